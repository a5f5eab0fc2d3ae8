// One-dimensional textures: what they draw and what they report, built
// against Mesa's OpenGL and against the subset with the same expectations.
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

// Every colour has alpha 255, so a texel that loses its alpha on the way fails the comparison as
// surely as one with a wrong hue.
constexpr Rgba kRed = {255, 0, 0, 255}, kGreen = {0, 255, 0, 255}, kBlue = {0, 0, 255, 255},
               kWhite = {255, 255, 255, 255}, kGrey = {128, 128, 128, 255},
               kYellow = {255, 255, 0, 255};

// Four texels: red, green, blue, white.
const GLubyte kTexels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};

// Fills level 0 of whatever texture is bound to GL_TEXTURE_1D; it neither binds a texture nor
// enables texturing, which stays with the caller.
void load_four_texels() {
    glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, kTexels);
    // OpenGL's initial minifying filter reads mipmaps, and with level 0 alone the texture would be
    // incomplete and not drawn at all.
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    // Nearest sampling keeps each column one exact texel colour; the initial GL_LINEAR would blend
    // neighbours.
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Covers the 64 x 64 viewport, s from S0 to S1 left to right and t from
// far below 0 to far above 1 bottom to top (t must not matter).
void draw_quad(float s0, float s1) {
    // This colour shows only where no texture is applied, so kGrey in a result means the quad was
    // drawn untextured.
    glColor3ub(128, 128, 128);
    // On the rows that columns() reads, t is about -6.1 (y = 3) and 8.1 (y = 60), both well
    // outside [0, 1].
    textured_square(s0, -7, s1, 9);
}

// Reads one pixel, with y counted from the bottom. Four bytes fill a row exactly under the default
// pack alignment of 4.
Rgba pixel(int x, int y) {
    Rgba out{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

// The colours at the centres of the four 16-pixel-wide columns, on a low
// and a high row.
std::vector<Rgba> columns() {
    std::vector<Rgba> out;
    // With s from 0 to 1, x = 8 samples s = 8.5 / 64 = 0.13, and 0.13 * 4 = 0.53 falls in the
    // middle of texel 0; the next columns land in texels 1, 2 and 3 in the same way.
    for (int y : {3, 60})
        for (int x : {8, 24, 40, 56}) out.push_back(pixel(x, y));
    return out;
}

// Repeats the expected row for the second height that columns() reads, since a 1D texture must
// look the same on both. The copy matters: a vector must not insert a range of its own elements.
std::vector<Rgba> twice(std::vector<Rgba> row) {
    std::vector<Rgba> out = row;
    out.insert(out.end(), row.begin(), row.end());
    return out;
}

// One picture to check. The loop in the test prepares the context, then set_up loads the textures
// and also draws, so that only reading back is left.
struct DrawCase {
    const char* what;
    std::function<void()> set_up;
    std::vector<Rgba> expected;  // columns() after the draw
};

// Every case is sampled at the same eight pixels, so an expected row follows from the s range of
// its quad and the texels loaded.
TEST_F(Exact, OneDimensionalTexturesDrawAlongSAlone) {
    const GLubyte one_texel[] = {255, 255, 0, 255};
    const DrawCase cases[] = {
        {"s picks the texel",
         [] {
             load_four_texels();
             draw_quad(0, 1);
         },
         twice({kRed, kGreen, kBlue, kWhite})},
        {"GL_REPEAT wraps s",
         [] {
             load_four_texels();
             // The wrap mode is left at its initial GL_REPEAT. The columns sample s = 0.27, 0.77,
             // 1.27 and 1.77; their fractions times 4 give texels 1, 3, 1 and 3.
             draw_quad(0, 2);
         },
         twice({kGreen, kWhite, kGreen, kWhite})},
        {"GL_CLAMP_TO_EDGE holds the last texel",
         [] {
             load_four_texels();
             glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
             // The columns sample s = -0.23, 0.27, 0.77 and 1.27: the first is held at texel 0,
             // the last at texel 3, and the middle two pick texels 1 and 3.
             draw_quad(-0.5f, 1.5f);
         },
         twice({kRed, kGreen, kWhite, kWhite})},
        {"the texture matrix moves s",
         [] {
             load_four_texels();
             glMatrixMode(GL_TEXTURE);
             // Adds half a texture to s, so the first column moves from texel 0 to texel 2 and the
             // last two wrap round to texels 0 and 1.
             glTranslatef(0.5f, 0, 0);
             glMatrixMode(GL_MODELVIEW);
             draw_quad(0, 1);
         },
         twice({kBlue, kWhite, kRed, kGreen})},
        {"border texels are left out",
         [] {
             const GLubyte bordered[] = {9, 9, 9, 9, 255, 0, 0, 255, 0, 255, 0, 255, 9, 9, 9, 9};
             // The width of 4 counts one border texel at each end, which leaves red and green as
             // the image, each two columns wide. A 9 in the result would come from the border.
             glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, 4, 1, GL_RGBA, GL_UNSIGNED_BYTE, bordered);
             glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
             glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
             draw_quad(0, 1);
         },
         twice({kRed, kRed, kGreen, kGreen})},
        {"glTexSubImage1D replaces texels",
         [&] {
             load_four_texels();
             // Offset 2, width 1: only the blue texel changes.
             glTexSubImage1D(GL_TEXTURE_1D, 0, 2, 1, GL_RGBA, GL_UNSIGNED_BYTE, one_texel);
             draw_quad(0, 1);
         },
         twice({kRed, kGreen, kYellow, kWhite})},
        {"the default filter wants mipmaps: drawn untextured",
         [] {
             // No filter is set here, so the mipmapped default applies to a texture with one
             // level. OpenGL then draws as if texturing were off, and GL_REPLACE has nothing to
             // put in place of the grey.
             glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, kTexels);
             draw_quad(0, 1);
         },
         twice({kGrey, kGrey, kGrey, kGrey})},
        {"GL_TEXTURE_2D wins when both are on",
         [&] {
             load_four_texels();
             GLuint two_d = 0;
             glGenTextures(1, &two_d);
             glBindTexture(GL_TEXTURE_2D, two_d);
             glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, one_texel);
             glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
             // The loop has already enabled GL_TEXTURE_1D, so both targets are on for this draw.
             glEnable(GL_TEXTURE_2D);
             draw_quad(0, 1);
         },
         twice({kYellow, kYellow, kYellow, kYellow})},
        {"after a 1D draw, 2D images go to the 2D texture",
         [&] {
             load_four_texels();
             // Leaves the 1D texture as the last one used, the state in which a following 2D
             // upload might go astray.
             draw_quad(0, 1);
             glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, one_texel);
             glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
             // With the 1D target off, yellow can come only from the image just given to the 2D
             // texture.
             glDisable(GL_TEXTURE_1D);
             glEnable(GL_TEXTURE_2D);
             draw_quad(0, 1);
         },
         twice({kYellow, kYellow, kYellow, kYellow})},
        {"glCopyTexImage1D takes a row of the framebuffer",
         [] {
             // Left half green, right half blue; the row copied from x = 16.
             glEnable(GL_SCISSOR_TEST);
             // The scissor box limits glClear, which lets two clears paint the two halves.
             glScissor(0, 0, 32, 64);
             glClearColor(0, 1, 0, 1);
             glClear(GL_COLOR_BUFFER_BIT);
             glScissor(32, 0, 32, 64);
             glClearColor(0, 0, 1, 1);
             glClear(GL_COLOR_BUFFER_BIT);
             glDisable(GL_SCISSOR_TEST);
             // Copies x = 16 to 47 of row 5, that is 16 green texels and then 16 blue ones, so the
             // seam falls in the middle of the quad.
             glCopyTexImage1D(GL_TEXTURE_1D, 0, GL_RGB8, 16, 5, 32, 0);
             glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
             glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
             glClearColor(0, 0, 0, 0);
             // Wipes the source picture, which has the same colours in the same places as the
             // expected one and would otherwise pass without any draw.
             glClear(GL_COLOR_BUFFER_BIT);
             draw_quad(0, 1);
         },
         twice({kGreen, kGreen, kBlue, kBlue})},
    };
    for (const DrawCase& c : cases) {
        // Letting go of the old context first keeps two from being open at once, as the right side
        // of the next assignment runs before the old value is replaced.
        context_ = nullptr;  // each case from OpenGL's initial state
        context_ = open_context_or_die(64, 64);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_TEXTURE_1D);
        // The initial GL_MODULATE would multiply each texel by the quad's grey and darken 255 to
        // 128.
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        c.set_up();
        // Reading the pixels comes before the error check, so an error raised by the read is
        // reported too.
        EXPECT_EQ(columns(), c.expected) << c.what;
        EXPECT_EQ(errors(), std::vector<GLenum>{}) << c.what;
    }
}

// Queries level 0. The -1 survives if the query is refused, which keeps a failure apart from the 0
// that an empty image reports.
GLint level_parameter(GLenum target, GLenum pname) {
    GLint value = -1;
    glGetTexLevelParameteriv(target, 0, pname, &value);
    return value;
}

// Runs as one sequence on one context: the four texels loaded first are still expected at the very
// end, after the proxies and the named textures.
TEST_F(Exact, OneDimensionalTexturesReportTheirImage) {
    load_four_texels();
    EXPECT_EQ(level_parameter(GL_TEXTURE_1D, GL_TEXTURE_WIDTH), 4);
    EXPECT_EQ(level_parameter(GL_TEXTURE_1D, GL_TEXTURE_HEIGHT), 1);
    EXPECT_EQ(level_parameter(GL_TEXTURE_2D, GL_TEXTURE_WIDTH), 0) << "went to the 2D texture";
    // The image needs 16 bytes; the rest is a guard that shows a write past the end.
    GLubyte back[20];
    std::fill(std::begin(back), std::end(back), GLubyte{0xEE});
    glGetTexImage(GL_TEXTURE_1D, 0, GL_RGBA, GL_UNSIGNED_BYTE, back);
    EXPECT_EQ(std::vector<GLubyte>(back, back + 16), std::vector<GLubyte>(kTexels, kTexels + 16));
    EXPECT_EQ(back[16], 0xEE) << "wrote past the image";
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(filter, GL_NEAREST);

    // A proxy asks without storing; one too wide fits nowhere.
    glTexImage1D(GL_PROXY_TEXTURE_1D, 0, GL_RGB, 64, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    EXPECT_EQ(level_parameter(GL_PROXY_TEXTURE_1D, GL_TEXTURE_WIDTH), 64);
    // The proxy query must leave the real texture's width alone.
    EXPECT_EQ(level_parameter(GL_TEXTURE_1D, GL_TEXTURE_WIDTH), 4);
    GLint max_size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
    // A proxy that does not fit reports width 0 and raises no error, which the error check at the
    // end of the test relies on.
    glTexImage1D(GL_PROXY_TEXTURE_1D, 0, GL_RGB, 2 * max_size, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 nullptr);
    EXPECT_EQ(level_parameter(GL_PROXY_TEXTURE_1D, GL_TEXTURE_WIDTH), 0);

    // Names are shared with 2D textures; each keeps its first target.
    GLuint names[2] = {};
    // Generated names have no target yet; the first bind gives each its own.
    glGenTextures(2, names);
    glBindTexture(GL_TEXTURE_1D, names[0]);
    glBindTexture(GL_TEXTURE_2D, names[1]);
    GLint bound[2] = {};
    glGetIntegerv(GL_TEXTURE_BINDING_1D, &bound[0]);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound[1]);
    EXPECT_EQ(bound[0], static_cast<GLint>(names[0]));
    EXPECT_EQ(bound[1], static_cast<GLint>(names[1]));
    EXPECT_EQ(level_parameter(GL_TEXTURE_1D, GL_TEXTURE_WIDTH), 0) << "a new texture is empty";
    EXPECT_TRUE(glIsTexture(names[0]));
    // Deletes the texture while it is bound, so the binding has to fall back by itself.
    glDeleteTextures(1, &names[0]);
    glGetIntegerv(GL_TEXTURE_BINDING_1D, &bound[0]);
    EXPECT_EQ(bound[0], 0) << "deleting the bound texture binds texture 0";
    EXPECT_EQ(level_parameter(GL_TEXTURE_1D, GL_TEXTURE_WIDTH), 4) << "texture 0 kept its image";
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

struct ErrorCase {
    const char* what;
    std::function<void()> call;
    GLenum expected;
};

// Each call is wrong in one respect, so the error it raises can be tied to that.
TEST_F(Exact, OneDimensionalCommandsRefuseWhatOpenGlRefuses) {
    const ErrorCase cases[] = {
        {"glTexImage1D on the 2D target",
         [] { glTexImage1D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, kTexels); },
         GL_INVALID_ENUM},
        {"glTexImage2D on the 1D target",
         [] {
             glTexImage2D(GL_TEXTURE_1D, 0, GL_RGBA, 4, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kTexels);
         },
         GL_INVALID_ENUM},
        {"border of 2",
         [] { glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, 8, 2, GL_RGBA, GL_UNSIGNED_BYTE, nullptr); },
         GL_INVALID_VALUE},
        {"sub-image past the end",
         [] {
             // Gives the sub-image call a real image of 4 texels, so that only the range is wrong:
             // offset 3 plus width 2 reaches 5.
             load_four_texels();
             glTexSubImage1D(GL_TEXTURE_1D, 0, 3, 2, GL_RGBA, GL_UNSIGNED_BYTE, kTexels);
         },
         GL_INVALID_VALUE},
        {"copy of an unknown format",
         [] { glCopyTexImage1D(GL_TEXTURE_1D, 0, GL_LIGHTING, 0, 0, 4, 0); }, GL_INVALID_ENUM},
        {"a 2D texture bound as 1D",
         [] {
             GLuint name = 0;
             glGenTextures(1, &name);
             // The first bind makes this a 2D texture for good, so the second must be refused.
             glBindTexture(GL_TEXTURE_2D, name);
             glBindTexture(GL_TEXTURE_1D, name);
         },
         GL_INVALID_OPERATION},
    };
    for (const ErrorCase& c : cases) {
        c.call();
        // Compares the whole list, so a second error fails a case as much as a missing one. The
        // cases share a context.
        EXPECT_EQ(errors(), std::vector<GLenum>{c.expected}) << c.what;
    }
}

}  // namespace
}  // namespace zelvar::gl11test
