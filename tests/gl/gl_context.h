// Helpers for the tests that run on a real OpenGL context. The test binary
// opens one SDL window before the first test and keeps it for all of them,
// so every test starts by putting the context back into a known state.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "matrices.h"

namespace zelvar::gltest {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

using support::Rgb;  // tests/support/bmp_writer.h

// Column-major 4x4 matrices as glGetDoublev returns them (tests/support).
using support::get_matrix;
using support::identity_matrix;
using support::matrices_near;
using support::Matrix;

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
