// Binding the subset to an ES context: a context that lacks an entry point is
// refused with one line naming it, and a new binding starts from OpenGL's
// initial state.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gl11.h"
#include "offscreen_context.h"

namespace zelvar::gl11test {
namespace {

void* lookup_without_draw_elements(const char* name) {
    return std::strcmp(name, "glDrawElements") == 0 ? nullptr : OffscreenContext::proc(name);
}

TEST(Load, AMissingEntryPointIsRefusedByName) {
    auto context = open_context_or_die(64, 64);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(zelvar_gl11_load(lookup_without_draw_elements), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "zelvar: cannot use OpenGL ES 2: no entry point glDrawElements\n");
    EXPECT_EQ(zelvar_gl11_load(nullptr), 0);
}

TEST(Load, LoadingAgainStartsFromTheInitialState) {
    auto context = open_context_or_die(64, 64);
    glPointSize(5);
    glTranslatef(1, 2, 3);
    glEnable(GL_LIGHTING);
    glPointSize(0);  // an error left pending
    ASSERT_EQ(zelvar_gl11_load(&OffscreenContext::proc), 1);
    GLfloat size = 0, matrix[16] = {};
    glGetFloatv(GL_POINT_SIZE, &size);
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    EXPECT_EQ(size, 1.0f);
    EXPECT_EQ(matrix[12], 0.0f);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace zelvar::gl11test
