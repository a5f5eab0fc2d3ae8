// What every exact check starts from: a fresh 64 x 64 context in OpenGL's
// initial state, and the errors raised so far.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <zelvar/zelvar.h>

#include <memory>
#include <vector>

#include "offscreen_context.h"

namespace zelvar::gl11test {

class Exact : public ::testing::Test {
  protected:
    void SetUp() override {
        context_ = open_context_or_die(64, 64);
        WIDTH = 800;
        HEIGHT = 600;
    }
    std::unique_ptr<OffscreenContext> context_;
};

// The pending OpenGL errors, oldest first (at most 8).
inline std::vector<GLenum> errors() {
    std::vector<GLenum> out;
    for (GLenum e; out.size() < 8 && (e = glGetError()) != GL_NO_ERROR;) out.push_back(e);
    return out;
}

}  // namespace zelvar::gl11test
