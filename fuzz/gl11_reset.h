// Puts an OpenGL context the differential fuzzer has run a sequence in back
// to OpenGL 1.1's initial state, through OpenGL calls alone, so that one
// context serves every input: opening a context and compiling its shaders
// costs far more than a sequence. The same calls run through the subset and
// through Mesa, and the fuzzer checks them against fresh contexts
// (ZELVAR_GL11_FUZZ_CHECK_RESET).
#pragma once

#include "gl11_api.h"

namespace zelvar::fuzz {

// Resets every piece of state the fuzzer's operations can change on a
// SIZE x SIZE surface whose context is current through GL. False when that
// cannot be done (a default texture was given an image): the context must
// be made anew.
bool reset_state(const GlApi& gl, int size);

}  // namespace zelvar::fuzz
