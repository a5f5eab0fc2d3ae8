// OpenGL's conversions between colour-like floats and GLint: the integer
// forms of commands (glLightiv, glTexEnviv ...) and of queries
// (glGetLightiv ...) map [-1, 1] linearly onto the whole integer range.
#pragma once

#include <GL/gl.h>

#include <cmath>

namespace zelvar::gl11 {

inline float float_from_int_color(GLint c) {
    return static_cast<float>((2.0 * c + 1) / 4294967295.0);
}

// A double as a GLint, held inside the integer range.
inline GLint saturated_int(double v) {
    if (!(v > -2147483648.0)) return v != v ? 0 : -2147483647 - 1;  // below, or NaN
    return v >= 2147483647.0 ? 2147483647 : static_cast<GLint>(v);
}

inline GLint int_from_float_color(double v) {
    return saturated_int(std::floor(v * 2147483647.0 + 0.5));
}

// The N integers at PARAMS as floats: mapped as colours when COLOR, else
// taken as they are.
inline void floats_from_ints(const GLint* params, int n, bool color, GLfloat* out) {
    for (int i = 0; i < n; ++i)
        out[i] = color ? float_from_int_color(params[i]) : static_cast<GLfloat>(params[i]);
}

// The N floats at VALUES as integers: mapped as colours when COLOR, else
// rounded to the nearest.
inline void ints_from_floats(const GLfloat* values, int n, bool color, GLint* out) {
    for (int i = 0; i < n; ++i)
        out[i] = color ? int_from_float_color(values[i])
                       : saturated_int(std::floor(static_cast<double>(values[i]) + 0.5));
}

}  // namespace zelvar::gl11
