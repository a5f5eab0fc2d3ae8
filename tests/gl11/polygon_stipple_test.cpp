// Polygon stipple (GL_POLYGON_STIPPLE): which pixels of a filled square the
// pattern keeps, the same on Mesa's OpenGL and on the subset.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "exact_fixture.h"

namespace zelvar::gl11test {
namespace {

using Pattern = std::array<GLubyte, 128>;

struct StippleCase {
    const char* what;
    Pattern pattern;
    std::function<void(const Pattern&)> set;  // hands the pattern to OpenGL
    // Whether window pixel (x, y) is drawn.
    std::function<bool(int x, int y)> drawn;
};

Pattern filled(std::function<bool(int x, int y)> bit) {
    Pattern p{};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (bit(x, y)) p[y * 4 + x / 8] |= static_cast<GLubyte>(0x80 >> (x % 8));
    return p;
}

TEST_F(Exact, StippledPolygonsKeepThePatternsPixels) {
    auto checker = [](int x, int y) { return ((x / 4) + (y / 4)) % 2 == 0; };
    auto diagonal = [](int x, int y) { return (x + 2 * y) % 32 < 5; };
    const StippleCase cases[] = {
        {"a checkerboard, repeated every 32 pixels", filled(checker),
         [](const Pattern& p) { glPolygonStipple(p.data()); },
         [=](int x, int y) { return checker(x % 32, y % 32); }},
        {"a diagonal through a display list", filled(diagonal),
         [](const Pattern& p) {
             const GLuint list = glGenLists(1);
             glNewList(list, GL_COMPILE);
             glPolygonStipple(p.data());
             glEndList();
             glCallList(list);
             glDeleteLists(list, 1);
         },
         [=](int x, int y) { return diagonal(x % 32, y % 32); }},
        {"least significant bit first", filled(checker),
         [](const Pattern& p) {
             glPixelStorei(GL_UNPACK_LSB_FIRST, GL_TRUE);
             glPolygonStipple(p.data());
             glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
         },
         [=](int x, int y) { return checker((x % 32) / 8 * 8 + 7 - x % 8, y % 32); }},
    };
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, 64, 0, 64, -1, 1);
    glEnable(GL_POLYGON_STIPPLE);
    for (const StippleCase& c : cases) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        c.set(c.pattern);
        glColor3f(1, 1, 1);
        glRecti(0, 0, 64, 64);
        std::vector<GLubyte> pixels(64 * 64 * 4);
        glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        int wrong = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) wrong += (pixels[(y * 64 + x) * 4] > 127) != c.drawn(x, y);
        EXPECT_EQ(wrong, 0) << c.what;
    }
    // Read back as it was given, under the default pack state.
    const Pattern given = filled(diagonal);
    glPolygonStipple(given.data());
    Pattern back{};
    glGetPolygonStipple(back.data());
    EXPECT_EQ(back, given);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

}  // namespace
}  // namespace zelvar::gl11test
