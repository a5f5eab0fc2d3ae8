// The matrix type and the transforms the stages work out on the CPU: a
// matrix times a vector, and clip coordinates mapped to the window.
#pragma once

#include <GL/gl.h>

#include <array>

namespace zelvar::gl11 {

// Column-major 4x4 matrix, single precision as OpenGL keeps it.
struct Matrix {
    std::array<float, 16> m;
};
Matrix identity_matrix();
Matrix operator*(const Matrix& a, const Matrix& b);
// The inverse of M; the identity when M has none.
Matrix inverse(const Matrix& m);
// The inverse transpose of MV's upper 3 x 3, which carries normals into eye
// coordinates; column-major.
void normal_matrix(const Matrix& mv, float out[9]);
// The plane (a, b, c, d) given under the modelview M, in eye coordinates.
void plane_to_eye(const Matrix& m, const double* plane, float* eye);

// M times the point V (x, y, z, w), worked out in the precision T: float
// where the result stands for what ES computes, double where the CPU
// decides on it.
template <typename T = float>
std::array<T, 4> transform(const Matrix& m, const float* v) {
    std::array<T, 4> out;
    for (int row = 0; row < 4; ++row)
        out[row] = static_cast<T>(m.m[row]) * v[0] + static_cast<T>(m.m[4 + row]) * v[1] +
                   static_cast<T>(m.m[8 + row]) * v[2] + static_cast<T>(m.m[12 + row]) * v[3];
    return out;
}

// M times the direction V (x, y, z): the translation left out.
inline std::array<float, 3> transform_direction(const Matrix& m, const float* v) {
    std::array<float, 3> out;
    for (int row = 0; row < 3; ++row)
        out[row] = m.m[row] * v[0] + m.m[4 + row] * v[1] + m.m[8 + row] * v[2];
    return out;
}

// Window x, y and depth of the clip coordinates CLIP (w not 0) under
// VIEWPORT (x, y, width, height) and DEPTH_RANGE (near, far).
template <typename T>
std::array<T, 3> to_window(const std::array<T, 4>& clip, const GLint* viewport,
                           const float* depth_range) {
    const T z_near = depth_range[0], z_far = depth_range[1];
    return {static_cast<T>(viewport[0]) + (clip[0] / clip[3] + 1) * static_cast<T>(viewport[2]) / 2,
            static_cast<T>(viewport[1]) + (clip[1] / clip[3] + 1) * static_cast<T>(viewport[3]) / 2,
            z_near + (clip[2] / clip[3] + 1) * (z_far - z_near) / 2};
}

}  // namespace zelvar::gl11
