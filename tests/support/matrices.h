// Column-major 4x4 matrices as OpenGL keeps them, for the tests that read
// OpenGL's matrices back: the expected ones built, the two compared. Needs
// GoogleTest and an OpenGL (or the subset's) current context.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace zelvar::support {

using Matrix = std::array<double, 16>;

// GL_PROJECTION_MATRIX or GL_MODELVIEW_MATRIX of the current context.
inline Matrix get_matrix(GLenum which) {
    Matrix m{};
    glGetDoublev(which, m.data());
    return m;
}

inline Matrix identity_matrix() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

// A * B, as glMultMatrix applies B after A.
inline Matrix multiply(const Matrix& a, const Matrix& b) {
    Matrix r{};
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            for (int k = 0; k < 4; ++k) r[col * 4 + row] += a[k * 4 + row] * b[col * 4 + k];
        }
    }
    return r;
}

inline Matrix translation(double x, double y, double z) {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
}

inline Matrix rotation_x(double degrees) {
    const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
    return {1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1};
}

// Element by element, within RELATIVE_TOLERANCE of each expected element (at
// least of 1): OpenGL keeps matrices in single precision.
inline ::testing::AssertionResult matrices_near(const Matrix& actual, const Matrix& expected,
                                                double relative_tolerance = 1e-6) {
    for (int i = 0; i < 16; ++i) {
        const double tolerance = relative_tolerance * std::fmax(1.0, std::fabs(expected[i]));
        if (std::fabs(actual[i] - expected[i]) > tolerance) {
            auto failure = ::testing::AssertionFailure();
            failure << "element " << i << " (column " << i / 4 << ", row " << i % 4 << ") is "
                    << actual[i] << ", expected " << expected[i] << "\n  actual:  ";
            for (double v : actual) failure << v << " ";
            failure << "\n  expected: ";
            for (double v : expected) failure << v << " ";
            return failure;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace zelvar::support
