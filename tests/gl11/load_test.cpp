// Binding the subset to an ES context: a context that lacks an entry point is
// refused with one line naming it, a new binding starts from OpenGL's
// initial state, and calls made before any binding go nowhere with one line.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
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

// A program's calls before its window (and context) exists, as a GLUT program
// that sets its colours before glutCreateWindow makes them: every kind of
// call that reaches ES. Exits 0 when OpenGL's error flag stays clear.
[[noreturn]] void call_without_a_context() {
    glClearColor(0, 0, 1, 1);
    glColor3f(1, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBegin(GL_TRIANGLES);
    glVertex2f(0, 0);
    glVertex2f(1, 0);
    glVertex2f(0, 1);
    glEnd();
    const GLubyte texel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    GLubyte pixel[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glFinish();
    std::exit(glGetError() == GL_NO_ERROR ? 0 : 2);
}

TEST(Load, CallsWithNoContextAreIgnoredWithOneLine) {
    // A fresh process: nothing bound yet, and the line not printed before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(call_without_a_context(), ::testing::ExitedWithCode(0),
                "^zelvar: OpenGL called with no OpenGL context current: the call is ignored\n$");
}

}  // namespace
}  // namespace zelvar::gl11test
