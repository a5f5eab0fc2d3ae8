// Line stipple (GL_LINE_STIPPLE): which pixels of stippled lines are drawn,
// the same on Mesa's OpenGL and on the subset.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "exact_fixture.h"

namespace zelvar::gl11test {
namespace {

struct Point {
    int x, y;
};

struct StippleCase {
    const char* what;
    GLint factor;
    GLushort pattern;
    GLenum primitive;
    // Segments between pixel centres; a diagonal one never passes midway
    // between two pixels of a column (or row), so which pixel it lights
    // there is not a matter of rounding.
    std::vector<Point> vertices;
};

// Calls VISIT with the pixels a segment from A to B lights, one per step
// along its major axis, the last (B's) left out as OpenGL leaves it out.
void walk(Point a, Point b, const std::function<void(Point)>& visit) {
    const int dx = b.x - a.x, dy = b.y - a.y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int k = 0; k < steps; ++k) {
        // The line's minor coordinate at this pixel's centre, rounded down.
        auto along = [&](int from, int d) {
            return from + static_cast<int>(std::floor(0.5 + double(d) * k / steps));
        };
        visit({along(a.x, dx), along(a.y, dy)});
    }
}

// Each line of the case, by its segments.
void for_each_segment(const StippleCase& c, const std::function<void(Point, Point, bool)>& visit) {
    const std::size_t n = c.vertices.size();
    for (std::size_t i = 0; i + 1 < n; i += c.primitive == GL_LINES ? 2 : 1)
        visit(c.vertices[i], c.vertices[i + 1], c.primitive == GL_LINES || i == 0);
    if (c.primitive == GL_LINE_LOOP) visit(c.vertices[n - 1], c.vertices[0], false);
}

// The pixels along the segments as OpenGL stipples them: 'x' drawn, '.'
// not; the count goes one a pixel along the major axis, and restarts for
// each separate line.
std::string expected_pixels(const StippleCase& c) {
    std::string out;
    unsigned fragment = 0;
    for_each_segment(c, [&](Point a, Point b, bool restart) {
        if (restart) fragment = 0;
        walk(a, b, [&](Point) {
            const unsigned bit = (fragment++ / static_cast<unsigned>(c.factor)) & 15;
            out += (c.pattern >> bit) & 1 ? 'x' : '.';
        });
    });
    return out;
}

// The same pixels as drawn.
std::string drawn_pixels(const StippleCase& c) {
    std::string out;
    for_each_segment(c, [&](Point a, Point b, bool) {
        walk(a, b, [&](Point p) {
            GLubyte rgba[4] = {};
            glReadPixels(p.x, p.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
            out += rgba[0] > 127 ? 'x' : '.';
        });
    });
    return out;
}

TEST_F(Exact, StippledLinesDrawThePatternsPixels) {
    const StippleCase cases[] = {
        {"separate lines restart", 1, 0x00FF, GL_LINES, {{2, 2}, {40, 2}, {2, 4}, {30, 4}}},
        {"a strip goes on round its corner", 1, 0x0F8F, GL_LINE_STRIP, {{2, 6}, {26, 6}, {26, 40}}},
        {"a loop, factor 2", 2, 0x838F, GL_LINE_LOOP, {{4, 44}, {36, 44}, {36, 50}, {4, 50}}},
        {"a strip, factor 3, going left and down",
         3,
         0xF731,
         GL_LINE_STRIP,
         {{60, 60}, {30, 60}, {30, 52}}},
        // Counted along the major axis, not the length: a diagonal's
        // fragments are as many as its columns (or rows).
        {"a diagonal at 45 degrees", 1, 0x0F0F, GL_LINES, {{2, 2}, {50, 50}}},
        {"a shallow strip, then steep, factor 2",
         2,
         0x3C3C,
         GL_LINE_STRIP,
         {{2, 60}, {50, 44}, {62, 8}}},
        {"shallow lines going left, down and up",
         1,
         0x00FF,
         GL_LINES,
         {{60, 30}, {3, 11}, {4, 40}, {61, 59}}},
        {"factor 256 is the largest", 300, 0x0001, GL_LINES, {{40, 10}, {62, 10}}},
    };
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, 64, 0, 64, -1, 1);
    glEnable(GL_LINE_STIPPLE);
    for (const StippleCase& c : cases) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glLineStipple(c.factor, c.pattern);
        glBegin(c.primitive);
        for (const Point& p : c.vertices) glVertex2f(p.x + 0.5f, p.y + 0.5f);
        glEnd();
        StippleCase expected = c;
        expected.factor = std::min(c.factor, 256);
        EXPECT_EQ(drawn_pixels(c), expected_pixels(expected)) << c.what;
    }
    GLint values[2] = {};
    glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &values[0]);
    glGetIntegerv(GL_LINE_STIPPLE_REPEAT, &values[1]);
    EXPECT_EQ(values[0], 0x0001);
    EXPECT_EQ(values[1], 256);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, LineStippleIsPushedWithTheLineGroup) {
    glLineStipple(3, 0xABCD);
    glPushAttrib(GL_LINE_BIT);
    glLineStipple(1, 0x1111);
    glEnable(GL_LINE_STIPPLE);
    glPopAttrib();
    GLint pattern = 0, repeat = 0;
    glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &pattern);
    glGetIntegerv(GL_LINE_STIPPLE_REPEAT, &repeat);
    EXPECT_EQ(pattern, 0xABCD);
    EXPECT_EQ(repeat, 3);
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

}  // namespace
}  // namespace zelvar::gl11test
