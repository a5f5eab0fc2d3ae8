// glPixelMap's tables: colour indices drawn and loaded as colours, and
// GL_MAP_COLOR on colours taken in and read back, against Mesa's OpenGL.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "exact_fixture.h"
#include "shapes.h"

namespace zelvar::gl11test {
namespace {

using Rgba = std::array<GLubyte, 4>;

// Index i gives red (i & 1), green (i & 2), blue 0.2 and alpha 0.6: each
// exact in 8 bits.
void load_index_tables() {
    // The I_TO tables must have a power-of-two size, because an index is masked with the size
    // minus one. With one entry the mask is 0, so blue and alpha come out the same for every
    // index.
    const GLfloat red[4] = {0, 1, 0, 1}, green[4] = {0, 0, 1, 1}, blue[1] = {0.2f},
                  alpha[1] = {0.6f};
    glPixelMapfv(GL_PIXEL_MAP_I_TO_R, 4, red);
    glPixelMapfv(GL_PIXEL_MAP_I_TO_G, 4, green);
    glPixelMapfv(GL_PIXEL_MAP_I_TO_B, 1, blue);
    glPixelMapfv(GL_PIXEL_MAP_I_TO_A, 1, alpha);
}

// 0.2 * 255 = 51 and 0.6 * 255 = 153, so the comparisons can be exact.
constexpr Rgba index0 = {0, 0, 51, 153}, index1 = {255, 0, 51, 153}, index2 = {0, 255, 51, 153},
               index3 = {255, 255, 51, 153};

// The first four pixels of the bottom row, read as they are.
std::vector<Rgba> bottom_row() {
    // glReadPixels runs through the same pixel transfer as drawing. Left on, GL_MAP_COLOR would
    // map the colours a second time on the way back. Both settings stay changed in the context
    // afterwards.
    glPixelTransferi(GL_MAP_COLOR, GL_FALSE);
    glPixelTransferf(GL_GREEN_SCALE, 1);
    std::vector<Rgba> out(4);
    glReadPixels(0, 0, 4, 1, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

// Covers the viewport with the bound texture's four texels repeated, one a
// pixel.
void draw_texture() {
    // The default minifying filter wants mipmaps, and only level 0 is loaded, so without this the
    // texture would be incomplete and not applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // GL_REPLACE hands on the texel's own colour and alpha, so the current colour cannot alter the
    // bytes compared.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_TEXTURE_2D);
    // 64 pixels across 4 texels makes 16 repeats, which puts texel i on pixel i of the bottom row.
    textured_square(0, 0, 16, 1);
}

struct Case {
    const char* what;
    std::function<void()> draw;
    std::vector<Rgba> expected;  // bottom_row() after it
};

// Each case draws four pixels, or a texture of four texels, at the lower left of a fresh context
// whose index tables are already loaded, and bottom_row() then reads them back. A case may replace
// tables or transfer settings without undoing them.
TEST_F(Exact, PixelMapsTurnIndicesAndColoursIntoColours) {
    // The arrays are static so that the lambdas below can use them without a capture.
    static const GLubyte indices[4] = {0, 1, 2, 3};
    static const GLubyte bits[4] = {0xA0, 0, 0, 0};  // 1, 0, 1, 0 from the high bit
    // Masked with 3, the indices 7, 6, 5, 4 become 3, 2, 1, 0.
    static const GLushort wide_indices[4] = {7, 6, 5, 4};
    const Case cases[] = {
        {"colour indices of bytes",
         [] { glDrawPixels(4, 1, GL_COLOR_INDEX, GL_UNSIGNED_BYTE, indices); },
         {index0, index1, index2, index3}},
        {"indices masked to the table's size",
         [] { glDrawPixels(4, 1, GL_COLOR_INDEX, GL_UNSIGNED_SHORT, wide_indices); },
         {index3, index2, index1, index0}},
        {"a bitmap of indices",
         [] { glDrawPixels(4, 1, GL_COLOR_INDEX, GL_BITMAP, bits); },
         {index1, index0, index1, index0}},
        {"a bitmap of indices, least significant bit first",
         [] {
             // Read from the low end, the first four bits of 0xA0 are all 0.
             glPixelStorei(GL_UNPACK_LSB_FIRST, GL_TRUE);
             glDrawPixels(4, 1, GL_COLOR_INDEX, GL_BITMAP, bits);
         },
         {index0, index0, index0, index0}},
        {"a texture of indices",
         [] {
             // The indices become colours while the texture is loaded, so the tables must be in
             // place before this call.
             glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 1, 0, GL_COLOR_INDEX, GL_UNSIGNED_BYTE,
                          indices);
             draw_texture();
         },
         {index0, index1, index2, index3}},
        {"a texture of a bitmap",
         [] {
             glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 1, 0, GL_COLOR_INDEX, GL_BITMAP, bits);
             draw_texture();
         },
         {index1, index0, index1, index0}},
        {"GL_MAP_COLOR on colours drawn",
         [] {
             // With two entries, red 0 picks the first (1) and red 255 the second (0).
             const GLfloat invert[2] = {1, 0};
             glPixelMapfv(GL_PIXEL_MAP_R_TO_R, 2, invert);
             glPixelTransferi(GL_MAP_COLOR, GL_TRUE);
             // Only twelve values are given; the fourth pixel is filled with zeros, and its red
             // therefore also turns to 255.
             const GLubyte colours[16] = {0, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255};
             glDrawPixels(4, 1, GL_RGBA, GL_UNSIGNED_BYTE, colours);
         },
         // G_TO_G, B_TO_B and A_TO_A hold one 0 each.
         {{255, 0, 0, 0}, {0, 0, 0, 0}, {255, 0, 0, 0}, {255, 0, 0, 0}}},
        {"indices go through no colour table",
         [] {
             const GLfloat zero[1] = {0};
             // If the colours made from indices went through R_TO_R as well, every red would come
             // out 0.
             glPixelMapfv(GL_PIXEL_MAP_R_TO_R, 1, zero);
             glPixelTransferi(GL_MAP_COLOR, GL_TRUE);
             glDrawPixels(4, 1, GL_COLOR_INDEX, GL_UNSIGNED_BYTE, indices);
         },
         {index0, index1, index2, index3}},
        {"tables kept in a display list",
         [] {
             // GL_COMPILE only records, so neither the new red table nor the drawing takes effect
             // before glCallList.
             glNewList(1, GL_COMPILE);
             const GLushort swapped[2] = {65535, 0};
             glPixelMapusv(GL_PIXEL_MAP_I_TO_R, 2, swapped);
             glDrawPixels(4, 1, GL_COLOR_INDEX, GL_UNSIGNED_BYTE, indices);
             glEndList();
             // Set after the list is compiled but before it runs, this table must still count: all
             // four pixels get green 255, while the list's own table gives red 255, 0, 255, 0.
             glPixelMapfv(GL_PIXEL_MAP_I_TO_G, 1, std::array<GLfloat, 1>{1}.data());
             glCallList(1);
         },
         {{255, 255, 51, 153}, {0, 255, 51, 153}, {255, 255, 51, 153}, {0, 255, 51, 153}}},
    };
    for (const Case& c : cases) {
        // Clearing the pointer first destroys the old context before the next one is made and
        // becomes current.
        context_ = nullptr;  // each case from OpenGL's initial state
        context_ = open_context_or_die(64, 64);
        glClear(GL_COLOR_BUFFER_BIT);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // With the initial identity matrices, (-1, -1) is the lower left corner of the viewport,
        // where bottom_row() reads.
        glRasterPos2f(-1, -1);
        load_index_tables();
        c.draw();
        EXPECT_EQ(bottom_row(), c.expected) << c.what;
        EXPECT_EQ(errors(), std::vector<GLenum>{}) << c.what;
    }
}

TEST_F(Exact, GlReadPixelsGoesThroughTheColourTables) {
    struct ReadCase {
        const char* what;
        GLfloat green_scale;
        Rgba expected;
    };
    // Tables of two: a component below one half reads as the first entry.
    const ReadCase cases[] = {
        {"tables alone", 1, {51, 153, 0, 51}},
        {"tables after the scale", 3, {51, 51, 0, 51}},
    };
    glClearColor(1, 0.2f, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const GLfloat table[2] = {0.6f, 0.2f};
    glPixelMapfv(GL_PIXEL_MAP_R_TO_R, 2, table);
    glPixelMapfv(GL_PIXEL_MAP_G_TO_G, 2, table);
    glPixelMapfv(GL_PIXEL_MAP_A_TO_A, 2, table);
    glPixelTransferi(GL_MAP_COLOR, GL_TRUE);
    for (const ReadCase& c : cases) {
        glPixelTransferf(GL_GREEN_SCALE, c.green_scale);
        Rgba out{};
        glReadPixels(3, 3, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        EXPECT_EQ(out, c.expected) << c.what;
    }
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, PixelMapsReadBackInEachType) {
    // Three entries are allowed here, as only tables looked up by an index need a power-of-two
    // size.
    const GLfloat colours[3] = {0, 0.5f, 2};  // 2 is clamped to 1
    glPixelMapfv(GL_PIXEL_MAP_G_TO_G, 3, colours);
    // 70000 does not fit in 16 bits and is far above 1, so clamping it like a colour would show.
    const GLuint indices[2] = {5, 70000};
    glPixelMapuiv(GL_PIXEL_MAP_I_TO_I, 2, indices);
    GLint sizes[2] = {};
    glGetIntegerv(GL_PIXEL_MAP_G_TO_G_SIZE, &sizes[0]);
    glGetIntegerv(GL_PIXEL_MAP_B_TO_B_SIZE, &sizes[1]);
    EXPECT_EQ(sizes[0], 3);
    EXPECT_EQ(sizes[1], 1) << "a table starts with one entry";
    GLfloat f[3] = {};
    glGetPixelMapfv(GL_PIXEL_MAP_G_TO_G, f);
    EXPECT_EQ(std::vector<GLfloat>(f, f + 3), (std::vector<GLfloat>{0, 0.5f, 1}));
    GLushort us[3] = {};
    glGetPixelMapusv(GL_PIXEL_MAP_G_TO_G, us);
    EXPECT_EQ(us[2], 65535);
    // Half of 65535 is 32767.5, so rounding either way passes.
    EXPECT_NEAR(us[1], 32767.5, 1);
    // I_TO_I has two entries, so only f[0] and f[1] are overwritten.
    glGetPixelMapfv(GL_PIXEL_MAP_I_TO_I, f);
    EXPECT_EQ(std::vector<GLfloat>(f, f + 2), (std::vector<GLfloat>{5, 70000}))
        << "indices are kept whole";
    GLuint ui[3] = {};
    glGetPixelMapuiv(GL_PIXEL_MAP_G_TO_G, ui);
    // A colour of 1 reads back as the largest value of the type asked for.
    EXPECT_EQ(ui[2], 4294967295u);
    GLint max_table = 0;
    glGetIntegerv(GL_MAX_PIXEL_MAP_TABLE, &max_table);
    EXPECT_GE(max_table, 32);
    // Starts as the opposite of the expected answer, so a query that writes nothing fails the
    // test.
    GLboolean map_color = GL_TRUE;
    glGetBooleanv(GL_MAP_COLOR, &map_color);
    EXPECT_EQ(map_color, GL_FALSE);
    EXPECT_EQ(errors(), std::vector<GLenum>{});

    // In order: a size that is no power of two, an empty table, one entry too many, two names that
    // are no pixel map, and bitmap data for RGBA. The oversized call must be refused before its
    // data is read, since the array holds three values.
    const std::pair<std::function<void()>, GLenum> refused[] = {
        {[&] { glPixelMapfv(GL_PIXEL_MAP_I_TO_R, 3, colours); }, GL_INVALID_VALUE},
        {[&] { glPixelMapfv(GL_PIXEL_MAP_R_TO_R, 0, colours); }, GL_INVALID_VALUE},
        {[&] { glPixelMapfv(GL_PIXEL_MAP_R_TO_R, max_table + 1, colours); }, GL_INVALID_VALUE},
        {[&] { glPixelMapfv(GL_LIGHTING, 1, colours); }, GL_INVALID_ENUM},
        {[&] { glGetPixelMapfv(GL_LIGHTING, f); }, GL_INVALID_ENUM},
        {[] { glDrawPixels(1, 1, GL_RGBA, GL_BITMAP, nullptr); }, GL_INVALID_ENUM},
    };
    for (const auto& [call, error] : refused) {
        call();
        // Exactly one error is expected per call, so none may carry over from the call before.
        EXPECT_EQ(errors(), std::vector<GLenum>{error});
    }
}

}  // namespace
}  // namespace zelvar::gl11test
