// Logic operations (GL_COLOR_LOGIC_OP): each of the 16 on known source and
// destination bytes, the same on Mesa's OpenGL and on the subset.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "exact_fixture.h"

namespace zelvar::gl11test {
namespace {

using Op = unsigned (*)(unsigned s, unsigned d);

// Results are computed on full unsigned values, so inverting operations set bits above the low
// eight; whoever calls expected has to mask them off.
struct LogicCase {
    GLenum op;
    Op expected;
};

// In red, green and blue the two constants pair every source bit with every destination bit (0 on
// 0, 1 on 0, 0 on 1, 1 on 1), so any two operations differ there. Alpha has no 1 on 0: AND and
// COPY both give 0x81.
constexpr GLubyte kDestination[4] = {0x33, 0xCC, 0x0F, 0xA5};
constexpr GLubyte kSource[4] = {0x5A, 0xF0, 0x3C, 0x81};

// One unit is one pixel, so whole coordinates are pixel edges and halves are pixel centres.
void pixel_view() {
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 64, 0, 64, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Logic operations do not apply to glClear, so this works while one is still enabled from the case
// before.
void clear_to_destination() {
    glClearColor(kDestination[0] / 255.0f, kDestination[1] / 255.0f, kDestination[2] / 255.0f,
                 kDestination[3] / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<unsigned> pixel(int x, int y) {
    GLubyte p[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2], p[3]};
}

std::vector<unsigned> bytes(const GLubyte* v) { return {v[0], v[1], v[2], v[3]}; }

TEST_F(Exact, EachLogicOperationCombinesSourceAndDestinationBits) {
    const LogicCase cases[] = {
        {GL_CLEAR, [](unsigned, unsigned) { return 0u; }},
        {GL_AND, [](unsigned s, unsigned d) { return s & d; }},
        {GL_AND_REVERSE, [](unsigned s, unsigned d) { return s & ~d; }},
        {GL_COPY, [](unsigned s, unsigned) { return s; }},
        {GL_AND_INVERTED, [](unsigned s, unsigned d) { return ~s & d; }},
        {GL_NOOP, [](unsigned, unsigned d) { return d; }},
        {GL_XOR, [](unsigned s, unsigned d) { return s ^ d; }},
        {GL_OR, [](unsigned s, unsigned d) { return s | d; }},
        {GL_NOR, [](unsigned s, unsigned d) { return ~(s | d); }},
        {GL_EQUIV, [](unsigned s, unsigned d) { return ~(s ^ d); }},
        {GL_INVERT, [](unsigned, unsigned d) { return ~d; }},
        {GL_OR_REVERSE, [](unsigned s, unsigned d) { return s | ~d; }},
        {GL_COPY_INVERTED, [](unsigned s, unsigned) { return ~s; }},
        {GL_OR_INVERTED, [](unsigned s, unsigned d) { return ~s | d; }},
        {GL_NAND, [](unsigned s, unsigned d) { return ~(s & d); }},
        {GL_SET, [](unsigned, unsigned) { return 0xFFu; }},
    };
    pixel_view();
    glEnable(GL_COLOR_LOGIC_OP);
    // Blending is replaced by the logic operation, whichever it is.
    glEnable(GL_BLEND);
    // These factors would keep the destination, so if blending took part, every case but GL_NOOP
    // would fail.
    glBlendFunc(GL_ZERO, GL_ONE);
    for (const LogicCase& c : cases) {
        clear_to_destination();
        glLogicOp(c.op);
        glColor4ubv(kSource);
        glRecti(8, 8, 24, 24);
        std::vector<unsigned> expected(4);
        // For red under GL_NOR, 0x5A | 0x33 is 0x7B, its inverse 0xFFFFFF84, and the mask leaves
        // 0x84.
        for (int i = 0; i < 4; ++i) expected[i] = c.expected(kSource[i], kDestination[i]) & 0xFF;
        EXPECT_EQ(pixel(16, 16), expected) << "operation 0x" << std::hex << c.op;
        EXPECT_EQ(pixel(40, 40), bytes(kDestination))
            << "outside, operation 0x" << std::hex << c.op;
    }
    // GL_SET is the table's last operation, so it is still the mode in force.
    GLint mode = 0;
    glGetIntegerv(GL_LOGIC_OP_MODE, &mode);
    EXPECT_EQ(mode, GL_SET);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, XorTwiceRestoresLinesAndPoints) {
    pixel_view();
    clear_to_destination();
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_XOR);
    glColor4ubv(kSource);
    // Red goes from 0x33 to 0x69 in the first pass and back to 0x33 in the second. A pixel touched
    // twice within one pass would break both checks.
    for (int pass = 0; pass < 2; ++pass) {
        glBegin(GL_LINES);
        glVertex2f(4, 10.5f);
        glVertex2f(60, 10.5f);
        glEnd();
        glPointSize(3);
        glBegin(GL_POINTS);
        // Size 3 around this centre covers x 29 to 31 and y 39 to 41, so the probe at (31, 41) is
        // a corner pixel.
        glVertex2f(30.5f, 40.5f);
        glEnd();
        if (pass == 0) {
            std::vector<unsigned> xored(4);
            for (int i = 0; i < 4; ++i) xored[i] = kSource[i] ^ kDestination[i];
            EXPECT_EQ(pixel(20, 10), xored) << "line";
            EXPECT_EQ(pixel(31, 41), xored) << "point";
        }
    }
    EXPECT_EQ(pixel(20, 10), bytes(kDestination));
    EXPECT_EQ(pixel(31, 41), bytes(kDestination));
    glDisable(GL_COLOR_LOGIC_OP);
    EXPECT_FALSE(glIsEnabled(GL_COLOR_LOGIC_OP));
    // One below the first of the 16 consecutive operation values.
    glLogicOp(GL_CLEAR - 1);
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_ENUM});
}

}  // namespace
}  // namespace zelvar::gl11test
