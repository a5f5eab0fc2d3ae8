// Helpers for the tests that run on a real OpenGL context. The test binary
// opens one SDL window before the first test and keeps it for all of them,
// so every test starts by putting the context back into a known state.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace zelvar::gltest {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool is_black() const { return r == 0 && g == 0 && b == 0; }
};
std::ostream& operator<<(std::ostream& os, const Rgb& c);

// A column-major 4x4 matrix as glGetDoublev returns it.
using Matrix = std::array<double, 16>;
Matrix get_matrix(GLenum which);  // GL_PROJECTION_MATRIX or GL_MODELVIEW_MATRIX
Matrix identity_matrix();
// Element-wise comparison with a tolerance fit for OpenGL's float matrices.
::testing::AssertionResult matrices_near(const Matrix& actual, const Matrix& expected);

// Pixels of the back buffer, bottom row first, as OpenGL counts them.
std::vector<Rgb> read_pixels(int x, int y, int width, int height);
Rgb read_pixel(int x, int y);

// Returns the error flags OpenGL has raised since the last call, oldest first.
std::vector<GLenum> take_gl_errors();

// Every test on the shared context derives from this: the window size back at
// 800 x 600, lighting, culling and texturing off, point size 1, no pending
// errors, tightly packed pixel reads.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override;
};

}  // namespace zelvar::gltest
