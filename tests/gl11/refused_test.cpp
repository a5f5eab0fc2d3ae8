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
        {[] { glEnable(GL_LINE_SMOOTH); }, GL_INVALID_ENUM, "antialiased lines"},
        {[] { glDrawBuffer(GL_FRONT); }, GL_INVALID_OPERATION, "drawing into buffers"},
        {[&] { glReadPixels(0, 0, 1, 1, GL_COLOR_INDEX, GL_UNSIGNED_BYTE, pixels); },
         GL_INVALID_OPERATION, "colour index mode"},
        {[] { glPixelTransferi(GL_MAP_STENCIL, 1); }, GL_INVALID_ENUM, "stencil maps"},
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
    glDisable(GL_LINE_SMOOTH);
    glDrawBuffer(GL_BACK);
    EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

}  // namespace
}  // namespace zelvar::gl11test
