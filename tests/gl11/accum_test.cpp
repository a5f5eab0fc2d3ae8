// The accumulation buffer. Mesa's OpenGL on EGL has none (glAccum raises
// GL_INVALID_OPERATION there), so this runs on the subset alone, against the
// values OpenGL's definitions of the operations give.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "exact_fixture.h"

namespace zelvar::gl11test {
namespace {

using Rgba = std::array<GLubyte, 4>;

// Fills the window without drawing. The colours used are multiples of 0.2, which are whole steps
// in 8 bits (0.2 * 255 = 51), so the results can be compared exactly. glClear obeys the scissor
// box and the colour mask, so the cases set those after the clears that must fill everything.
void clear_colour(float r, float g, float b, float a) {
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

Rgba pixel(int x, int y) {
    Rgba out{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

// The two points lie on either side of x = 32, the right edge of the scissor box in the scissor
// cases: (10, 10) is inside it and (50, 50) outside.
struct Case {
    const char* what;
    std::function<void()> run;
    std::vector<Rgba> expected;  // at (10, 10) and (50, 50)
};

TEST_F(Exact, AccumulationBufferOperationsGiveOpenGlsValues) {
    const Case cases[] = {
        {"GL_LOAD then GL_RETURN gives the picture back",
         [] {
             clear_colour(0.2f, 0.4f, 0.6f, 0.8f);
             glAccum(GL_LOAD, 1);
             clear_colour(0, 0, 0, 0);
             glAccum(GL_RETURN, 1);
         },
         {{51, 102, 153, 204}, {51, 102, 153, 204}}},
        {"two pictures averaged with GL_ACCUM",
         [] {
             // Red is 0.5 * 0.4 = 0.2, or 51, green 0.5 * 0.8 = 0.4, or 102, and alpha 0.5 + 0.5 =
             // 1. GL_ACCUM adds to what is there, so this relies on the buffer having been cleared
             // to 0 before the case runs.
             clear_colour(0.4f, 0, 0, 1);
             glAccum(GL_ACCUM, 0.5f);
             clear_colour(0, 0.8f, 0, 1);
             glAccum(GL_ACCUM, 0.5f);
             glAccum(GL_RETURN, 1);
         },
         {{51, 102, 0, 255}, {51, 102, 0, 255}}},
        {"GL_ADD and GL_MULT on every component",
         [] {
             clear_colour(0.2f, 0.2f, 0.2f, 0.2f);
             glAccum(GL_LOAD, 1);
             glAccum(GL_ADD, 0.2f);   // 0.4
             glAccum(GL_MULT, 0.5f);  // 0.2
             glAccum(GL_RETURN, 2);   // 0.4
         },
         {{102, 102, 102, 102}, {102, 102, 102, 102}}},
        {"GL_RETURN clamps to [0, 1]",
         [] {
             clear_colour(0.8f, 0.2f, 0, 1);
             glAccum(GL_LOAD, 1);
             glAccum(GL_ADD, -0.4f);  // 0.4, -0.2, -0.4, 0.6
             // Doubling gives 0.8, -0.4, -0.8 and 1.2, which become 204, 0, 0 and 255. The buffer
             // itself has to hold the negative values; the clamp comes on the way out.
             glAccum(GL_RETURN, 2);
         },
         {{204, 0, 0, 255}, {204, 0, 0, 255}}},
        {"glClear takes the glClearAccum value",
         [] {
             glClearAccum(0.6f, 0.4f, 0.2f, 1);
             glClear(GL_ACCUM_BUFFER_BIT);
             glAccum(GL_RETURN, 1);
         },
         {{153, 102, 51, 255}, {153, 102, 51, 255}}},
        {"the scissor box limits the operations",
         [] {
             clear_colour(1, 0, 0, 1);
             glEnable(GL_SCISSOR_TEST);
             glScissor(0, 0, 32, 64);
             glAccum(GL_LOAD, 1);
             // With the test off, GL_RETURN covers the whole window, so the right half turns from
             // blue to the 0 kept in the buffer, alpha included.
             glDisable(GL_SCISSOR_TEST);
             clear_colour(0, 0, 1, 1);
             glAccum(GL_RETURN, 1);  // the right half's buffer still holds 0
         },
         {{255, 0, 0, 255}, {0, 0, 0, 0}}},
        {"the scissor box limits GL_RETURN",
         [] {
             clear_colour(1, 0, 0, 1);
             glAccum(GL_LOAD, 0.2f);
             clear_colour(0, 0, 1, 1);
             glEnable(GL_SCISSOR_TEST);
             glScissor(0, 0, 32, 64);
             glAccum(GL_RETURN, 1);
         },
         {{51, 0, 0, 51}, {0, 0, 255, 255}}},
        {"the colour mask applies to GL_RETURN",
         [] {
             clear_colour(1, 1, 1, 1);
             glAccum(GL_LOAD, 0.2f);
             clear_colour(0, 0, 0, 0);
             // The mask comes after the clear, which would otherwise leave green and alpha at 1.
             // Here they keep the cleared 0 while red and blue take 0.2, or 51.
             glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
             glAccum(GL_RETURN, 1);
         },
         {{51, 0, 51, 0}, {51, 0, 51, 0}}},
        {"blending, the depth test and the viewport leave GL_RETURN alone",
         [] {
             clear_colour(0.2f, 0.2f, 0.2f, 1);
             glAccum(GL_LOAD, 1);
             clear_colour(0.4f, 0, 0, 1);
             // Each of these would spoil a GL_RETURN carried out as ordinary drawing: blending
             // would add the red already there, GL_NEVER would reject every fragment, and the
             // small viewport would miss (50, 50).
             glEnable(GL_BLEND);
             glBlendFunc(GL_ONE, GL_ONE);
             glEnable(GL_DEPTH_TEST);
             glDepthFunc(GL_NEVER);
             glViewport(0, 0, 16, 16);
             glAccum(GL_RETURN, 1);
         },
         {{51, 51, 51, 255}, {51, 51, 51, 255}}},
        {"glAccum kept in a display list",
         [] {
             // GL_COMPILE records without running, so the list's calls take effect at glCallList,
             // after the white clear. Green ends as 0.2 + 0.2 = 0.4, or 102, and the others as
             // 0.2, or 51.
             glNewList(1, GL_COMPILE);
             glClearAccum(0, 0.2f, 0, 0);
             glClear(GL_ACCUM_BUFFER_BIT);
             glAccum(GL_ADD, 0.2f);
             glAccum(GL_RETURN, 1);
             glEndList();
             clear_colour(1, 1, 1, 1);
             glCallList(1);
         },
         {{51, 102, 51, 51}, {51, 102, 51, 51}}},
    };
    for (const Case& c : cases) {
        context_ = nullptr;  // each case from OpenGL's initial state
        context_ = open_context_or_die(64, 64);
        // OpenGL does not define what a new accumulation buffer holds. The initial clear value is
        // 0, which the cases that add or load in part depend on.
        glClear(GL_ACCUM_BUFFER_BIT);
        c.run();
        EXPECT_EQ((std::vector<Rgba>{pixel(10, 10), pixel(50, 50)}), c.expected) << c.what;
        EXPECT_EQ(errors(), std::vector<GLenum>{}) << c.what;
    }
}

TEST_F(Exact, AccumulationBufferStateAndErrors) {
    GLint bits = 0;
    glGetIntegerv(GL_ACCUM_RED_BITS, &bits);
    EXPECT_GT(bits, 0);
    // The clear value is clamped to [-1, 1], so 2 is kept as 1 and -3 as -1.
    glClearAccum(2, -3, 0.5f, 0);
    GLfloat clear[4] = {};
    glGetFloatv(GL_ACCUM_CLEAR_VALUE, clear);
    EXPECT_EQ(std::vector<GLfloat>(clear, clear + 4), (std::vector<GLfloat>{1, -1, 0.5f, 0}));
    glPushAttrib(GL_ACCUM_BUFFER_BIT);
    glClearAccum(0, 0, 0, 0);
    glPopAttrib();
    glGetFloatv(GL_ACCUM_CLEAR_VALUE, clear);
    EXPECT_EQ(clear[0], 1) << "glPopAttrib brings the clear value back";
    EXPECT_EQ(errors(), std::vector<GLenum>{});

    // GL_LIGHTING is a real OpenGL constant but no accumulation operation, hence GL_INVALID_ENUM.
    glAccum(GL_LIGHTING, 1);
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_ENUM});
    glBegin(GL_POINTS);
    glAccum(GL_LOAD, 1);
    // glGetError is itself not allowed between glBegin and glEnd, so the pair is closed before the
    // errors are read.
    glEnd();
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_OPERATION});
}

}  // namespace
}  // namespace zelvar::gl11test
