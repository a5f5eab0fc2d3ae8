// Pixel rectangles and bitmaps are textured with the raster position's
// texture coordinates, like any other fragments. Built
// twice, against Mesa's OpenGL and against the subset; both must give the
// same answers.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "exact_fixture.h"

namespace zelvar::gl11test {
namespace {

// One row of the test table. SETUP must choose its own environment mode, since the loop switches
// off texturing and fog between cases but leaves the mode as the last case set it.
struct ShadingCase {
    const char* what;
    std::function<void()> setup;  // texture, environment, fog
    std::vector<int> expected;    // the drawn pixel, RGBA bytes
};

// A 2 x 2 texture of one texel value in FORMAT.
void one_texel_texture(GLenum format, std::vector<GLubyte> texel) {
    // TEXEL must hold one byte per component of FORMAT. The four copies are packed without
    // padding, so the caller needs an unpack alignment of 1: at 4, two RGB texels (6 bytes) would
    // be read as rows 8 bytes apart, past the end of the 12 bytes.
    std::vector<GLubyte> texels;
    for (int i = 0; i < 4; ++i) texels.insert(texels.end(), texel.begin(), texel.end());
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), 2, 2, 0, format, GL_UNSIGNED_BYTE,
                 texels.data());
    // The initial minifying filter wants mipmaps; with level 0 alone the texture would be
    // incomplete and draw as if texturing were off.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_2D);
}

void environment(GLenum mode) { glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode); }

TEST_F(Exact, PixelRectanglesAreTextured) {
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, 64, 0, 64, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The image: (102, 204, 255, 255) everywhere.
    const GLubyte image[4 * 4] = {102, 204, 255, 255, 102, 204, 255, 255,
                                  102, 204, 255, 255, 102, 204, 255, 255};
    const ShadingCase cases[] = {
        {"modulate by an RGBA texel",
         [] {
             one_texel_texture(GL_RGBA, {255, 128, 0, 51});
             // The image's pixel is the fragment colour: 204 * 128 / 255 gives 102 for green, and
             // 255 * 51 / 255 gives 51 for alpha.
             environment(GL_MODULATE);
         },
         {102, 102, 0, 51}},
        {"decal of an RGB texel",
         [] {
             one_texel_texture(GL_RGB, {51, 102, 153});
             // Decal with an RGB texel takes the texel's colour and keeps the fragment's alpha,
             // 255.
             environment(GL_DECAL);
         },
         {51, 102, 153, 255}},
        {"replace by an alpha texel",
         [] {
             one_texel_texture(GL_ALPHA, {64});
             // An alpha texture has no colour to replace with, so only alpha changes.
             environment(GL_REPLACE);
         },
         {102, 204, 255, 64}},
        {"blend with a luminance texel",
         [] {
             one_texel_texture(GL_LUMINANCE, {255});
             const float red[4] = {1, 0, 0, 1};
             glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, red);
             // Luminance 255 weighs the environment colour fully and the fragment not at all,
             // which leaves red; alpha is 255 * 255 / 255.
             environment(GL_BLEND);
         },
         {255, 0, 0, 255}},
    };
    for (const ShadingCase& c : cases) {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_FOG);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        c.setup();
        // glRasterPos stores the texture coordinates current at that moment, so they must be set
        // before it.
        glTexCoord2f(0.5f, 0.5f);
        // Depth -1 lies exactly on the far plane, still inside the view volume; a clipped raster
        // position would draw nothing.
        glRasterPos3f(10, 10, -1);
        glDrawPixels(2, 2, GL_RGBA, GL_UNSIGNED_BYTE, image);
        GLubyte got[4] = {};
        glReadPixels(11, 11, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, got);
        // One step of tolerance allows for rounding, as in 102.4 for the modulated green.
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], c.expected[k], 1) << c.what << ", " << k;
    }
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, BitmapsAreTextured) {
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, 64, 0, 64, -1, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Red on the left half of the texture, green on the right.
    const GLubyte texels[2 * 3] = {255, 0, 0, 0, 255, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor3f(1, 1, 0.5f);
    // 0.75 is the centre of the right, green texel. Colour and coordinates both have to precede
    // glRasterPos, which latches them.
    glTexCoord2f(0.75f, 0.5f);
    glRasterPos2i(4, 4);
    // The highest bit is the leftmost pixel, so this is a single set pixel.
    const GLubyte bits[1] = {0x80};
    glBitmap(1, 1, 0, 0, 0, 0, bits);
    GLubyte got[4] = {};
    glReadPixels(4, 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, got);
    // (1, 1, 0.5) times green is (0, 1, 0). Untextured, the bitmap would keep its red and blue;
    // with s = 0 it would come out red.
    EXPECT_EQ(std::vector<int>(got, got + 3), (std::vector<int>{0, 255, 0}));
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

}  // namespace
}  // namespace zelvar::gl11test
