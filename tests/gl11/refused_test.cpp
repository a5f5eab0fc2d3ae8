// What ES 2 cannot carry is refused, never ignored: each case raises
// OpenGL's error and prints one line naming the feature, only the first
// time. (Mesa's OpenGL does all of these, so this runs on the subset alone.)
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exact_fixture.h"

namespace zelvar::gl11test {
namespace {

struct Refused {
    std::function<void()> call;
    GLenum error;
    const char* feature;  // as the line names it
};

TEST_F(Exact, WhatEsCannotDrawIsRefusedWithOneLine) {
    GLubyte pixels[16] = {};
    const Refused cases[] = {
        {[] { glEnable(GL_COLOR_LOGIC_OP); }, GL_INVALID_ENUM, "logic operations"},
        {[] { glEnable(GL_LINE_STIPPLE); }, GL_INVALID_ENUM, "line stipple"},
        {[] { glEnable(GL_POLYGON_STIPPLE); }, GL_INVALID_ENUM, "polygon stipple"},
        {[] { glEnable(GL_LINE_SMOOTH); }, GL_INVALID_ENUM, "antialiased lines"},
        {[] { glEnable(GL_POLYGON_OFFSET_LINE); }, GL_INVALID_ENUM, "polygon offset of points"},
        {[] { glRenderMode(GL_SELECT); }, GL_INVALID_ENUM, "selection and feedback"},
        {[] { glDrawBuffer(GL_FRONT); }, GL_INVALID_OPERATION, "drawing into buffers"},
        {[] { glReadBuffer(GL_FRONT); }, GL_INVALID_OPERATION, "reading buffers"},
        {[&] { glReadPixels(0, 0, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, pixels); },
         GL_INVALID_OPERATION, "reading depth or stencil values"},
        {[&] { glDrawPixels(1, 1, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, pixels); },
         GL_INVALID_OPERATION, "writing depth or stencil values"},
        {[] { glCopyPixels(0, 0, 1, 1, GL_DEPTH); }, GL_INVALID_OPERATION,
         "copying depth or stencil values"},
    };
    for (const Refused& c : cases) {
        for (int time = 0; time < 2; ++time) {
            ::testing::internal::CaptureStderr();
            c.call();
            const std::string printed = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(errors(), std::vector<GLenum>{c.error}) << c.feature;
            if (time == 0) {
                EXPECT_EQ(printed.rfind(std::string("zelvar: ") + c.feature, 0), 0u) << printed;
                EXPECT_NE(
                    printed.find(": not available in the OpenGL 1.1 subset over OpenGL ES 2\n"),
                    std::string::npos)
                    << printed;
                EXPECT_EQ(printed.find('\n'), printed.size() - 1) << "one line: " << printed;
            } else {
                EXPECT_EQ(printed, "") << "printed again: " << c.feature;
            }
        }
    }
    // Switching them off, and the state behind them, is no error.
    glDisable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_XOR);
    glLineStipple(1, 0xF0F0);
    glDrawBuffer(GL_BACK);
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

}  // namespace
}  // namespace zelvar::gl11test
