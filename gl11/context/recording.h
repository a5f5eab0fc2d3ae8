// Compiling into display lists: while a list is being compiled, each command
// that OpenGL compiles is kept as a call with its arguments copied. Every
// stage's entry points start with ZELVAR_COMPILED; the lists themselves are
// made and called in front/lists.cpp.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "context/context.h"

namespace zelvar::gl11 {

// True while commands go into a list: one is being compiled and none is
// being executed.
inline bool recording() { return gl.list_index != 0 && gl.list_depth == 0; }
// Keeps COMMAND, made by the function NAME, in the list being compiled; true
// when the caller must stop there (GL_COMPILE), false when it goes on to
// execute the command too.
inline bool keep(std::function<void()> command, const char* name = nullptr) {
    gl.list_commands.push_back({std::move(command), name});
    return gl.list_mode == GL_COMPILE;
}

// Runs COMMAND, made of other commands, without keeping those in the list
// being compiled (the caller has kept itself).
template <typename F>
void without_recording(F command) {
    ++gl.list_depth;
    command();
    --gl.list_depth;
}

}  // namespace zelvar::gl11

// At the top of a command OpenGL compiles into display lists: keeps the call
// COMMAND (a lambda repeating it with its arguments copied) while a list is
// recorded, and returns under GL_COMPILE. The lambda is made only then.
#define ZELVAR_COMPILED(...) \
    if (::zelvar::gl11::recording() && ::zelvar::gl11::keep(__VA_ARGS__, __func__)) return

namespace zelvar::gl11 {

// The N values at V, copied for a compiled command.
template <typename T>
std::vector<T> copy_of(const T* v, std::size_t n) {
    return std::vector<T>(v, v + n);
}

}  // namespace zelvar::gl11
