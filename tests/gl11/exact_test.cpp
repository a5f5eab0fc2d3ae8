// Exact checks where a picture cannot show the fault, built twice: against
// Mesa's OpenGL and against the subset. Both must give OpenGL 1.1's answers.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include "offscreen_context.h"

namespace {
using namespace zelvar::gl11test;
class Exact : public ::testing::Test {
protected:
    void SetUp() override { context_ = open_context_or_die(64, 64); }
    std::unique_ptr<OffscreenContext> context_;
};
TEST_F(Exact, Placeholder) { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); }
}  // namespace
