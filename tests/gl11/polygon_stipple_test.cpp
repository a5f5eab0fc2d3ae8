// Polygon stipple (GL_POLYGON_STIPPLE): which pixels of a filled square the
// pattern keeps, the same on Mesa's OpenGL and on the subset.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "exact_fixture.h"

namespace zelvar::gl11test {
namespace {

using Pattern = std::array<GLubyte, 128>;

// One way of handing over a pattern, with the picture it should give. SET must leave the unpack
// state at its defaults, because later cases and the read-back rely on them.
struct StippleCase {
    const char* what;
    Pattern pattern;
    std::function<void(const Pattern&)> set;  // hands the pattern to OpenGL
    // Whether window pixel (x, y) is drawn.
    std::function<bool(int x, int y)> drawn;
};

// Packs BIT into OpenGL's default layout: 4 bytes a row, bottom row first, the highest bit
// leftmost. Pixel (10, 3) goes to byte 3 * 4 + 1 = 13 under mask 0x80 >> 2 = 0x20.
Pattern filled(std::function<bool(int x, int y)> bit) {
    Pattern p{};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (bit(x, y)) p[y * 4 + x / 8] |= static_cast<GLubyte>(0x80 >> (x % 8));
    return p;
}

TEST_F(Exact, StippledPolygonsKeepThePatternsPixels) {
    auto checker = [](int x, int y) { return ((x / 4) + (y / 4)) % 2 == 0; };
    // The slanted stripe is 5 pixels wide and moves 2 pixels left per row, so mirrored or
    // upside-down rows would show.
    auto diagonal = [](int x, int y) { return (x + 2 * y) % 32 < 5; };
    const StippleCase cases[] = {
        {"a checkerboard, repeated every 32 pixels", filled(checker),
         [](const Pattern& p) { glPolygonStipple(p.data()); },
         [=](int x, int y) { return checker(x % 32, y % 32); }},
        {"a diagonal through a display list", filled(diagonal),
         [](const Pattern& p) {
             const GLuint list = glGenLists(1);
             glNewList(list, GL_COMPILE);
             // Compiled, not executed: the pattern takes effect only at glCallList, and deleting
             // the list afterwards leaves it current.
             glPolygonStipple(p.data());
             glEndList();
             glCallList(list);
             glDeleteLists(list, 1);
         },
         [=](int x, int y) { return diagonal(x % 32, y % 32); }},
        {"least significant bit first", filled(checker),
         [](const Pattern& p) {
             // Reading each byte from its other end mirrors every group of 8 pixels: window x = 1
             // shows the pattern's column 6.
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
        // The square covers the whole 64 x 64 window, so every pattern bit is tested in four
        // places.
        glRecti(0, 0, 64, 64);
        std::vector<GLubyte> pixels(64 * 64 * 4);
        glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        int wrong = 0;
        // Mismatches are counted, so a bad case reports one number, not up to 4096 failures.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) wrong += (pixels[(y * 64 + x) * 4] > 127) != c.drawn(x, y);
        EXPECT_EQ(wrong, 0) << c.what;
    }
    // Read back as it was given, under the default pack state.
    const Pattern given = filled(diagonal);
    // The last case left a checkerboard current, so a call that changed nothing could not pass.
    glPolygonStipple(given.data());
    Pattern back{};
    glGetPolygonStipple(back.data());
    EXPECT_EQ(back, given);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

struct PackCase {
    const char* what;
    GLint skip_rows, skip_pixels, row_length, alignment;
    GLboolean lsb_first;
};

// The bytes glGetPolygonStipple of PATTERN writes under the pack state of C
// over a buffer of BYTES, all 0xEE before: each row's bytes written whole.
std::vector<GLubyte> packed(const Pattern& pattern, const PackCase& c, std::size_t bytes) {
    // BYTES must reach past the last row's end; nothing here checks it. Bytes still 0xEE at the
    // end are ones OpenGL must not touch.
    std::vector<GLubyte> out(bytes, 0xEE);
    const int row_bits = c.row_length > 0 ? c.row_length : 32;
    // Whole bytes per row, rounded up to the alignment: 40 bits are 5 bytes, which become 8 at
    // alignment 8 and 6 at alignment 2.
    const int stride = ((row_bits + 7) / 8 + c.alignment - 1) / c.alignment * c.alignment;
    for (int y = 0; y < 32; ++y) {
        GLubyte* row = out.data() + (y + c.skip_rows) * stride;
        // Zeroes each byte the row touches, partial ones too: skipping 11 pixels clears bytes 1 to
        // 5 and leaves byte 0. Rows must go in ascending order. With 3 pixels skipped and a stride
        // of 4, a row's last 3 pixels fall in the next row's first byte, which that row then
        // clears; only the last row keeps them.
        std::fill(row + c.skip_pixels / 8, row + (c.skip_pixels + 32 + 7) / 8, GLubyte{0});
        for (int x = 0; x < 32; ++x) {
            if (!(pattern[y * 4 + x / 8] & (0x80 >> (x % 8)))) continue;
            const int bit = x + c.skip_pixels;
            // With 5 pixels skipped, pixel 0 is bit 5: 0x20 when the least significant bit comes
            // first, else 0x04.
            row[bit / 8] |= static_cast<GLubyte>(c.lsb_first ? 1 << (bit % 8) : 0x80 >> (bit % 8));
        }
    }
    return out;
}

TEST_F(Exact, StippleReadBackThroughThePackState) {
    // The pattern repeats every 7 pixels across, out of step with the bytes, so a row shifted by a
    // whole byte differs.
    const Pattern given = filled([](int x, int y) { return (x * 3 + y * 5) % 7 < 3; });
    const PackCase cases[] = {
        {"rows skipped", 2, 0, 0, 4, GL_FALSE},
        {"pixels skipped, a whole byte and 3 bits", 0, 11, 48, 1, GL_FALSE},
        {"longer rows, aligned to 8 bytes", 1, 0, 40, 8, GL_FALSE},
        {"least significant bit first, pixels skipped", 0, 5, 40, 2, GL_TRUE},
        {"rows sharing a byte: 3 pixels skipped in rows of 32", 0, 3, 0, 1, GL_FALSE},
    };
    glPolygonStipple(given.data());
    for (const PackCase& c : cases) {
        // All five values are set for each case, so none carries over from the one before.
        glPixelStorei(GL_PACK_SKIP_ROWS, c.skip_rows);
        glPixelStorei(GL_PACK_SKIP_PIXELS, c.skip_pixels);
        glPixelStorei(GL_PACK_ROW_LENGTH, c.row_length);
        glPixelStorei(GL_PACK_ALIGNMENT, c.alignment);
        glPixelStorei(GL_PACK_LSB_FIRST, c.lsb_first);
        std::vector<GLubyte> back(512, 0xEE);
        glGetPolygonStipple(back.data());
        // The whole buffer is compared, so a write outside the expected bytes fails too.
        EXPECT_EQ(back, packed(given, c, back.size())) << c.what;
    }
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

}  // namespace
}  // namespace zelvar::gl11test
