// The accumulation buffer, for glClear and glGet.
#pragma once

namespace zelvar::gl11 {

// The bits a component reports; the subset keeps floats.
constexpr double kAccumBits = 16;

// glClear's GL_ACCUM_BUFFER_BIT: the clear value into every pixel, within
// the scissor box when the scissor test is on.
void clear_accum_buffer();

}  // namespace zelvar::gl11
