// BMP files turned into textures, read back texel by texel.
#include <GL/gl.h>
#include <zelvar/zelvar.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "gl_context.h"
#include "stderr_lines.h"
#include "temp_dir.h"

namespace zelvar::gltest {
namespace {

// A picture as a person sees it: rows from the top down, left to right.
struct Picture {
    int width, height;
    std::vector<Rgb> top_down;
    Rgb at(int column, int row_from_top) const { return top_down[row_from_top * width + column]; }
};

// Writes the picture with the BMP writer: 24 bits, bottom row first.
void write_bmp(const std::string& path, const Picture& picture) {
    const bool written = support::write_bmp(path, picture.width, picture.height,
                                            [&](int x, int y) { return picture.at(x, y); });
    ASSERT_TRUE(written) << "cannot write " << path;
}

// Level 0 of the bound texture as red, green, blue texels, row t = 0 first.
std::vector<Rgb> bound_texels(int width, int height) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
    std::vector<Rgb> texels;
    for (std::size_t i = 0; i < bytes.size(); i += 3)
        texels.push_back({bytes[i], bytes[i + 1], bytes[i + 2]});
    return texels;
}

// Every colour has red and blue apart, so a missed or misplaced byte swap
// shows. The 3-pixel width gives rows with 3 filler bytes.
const Picture kPictures[] = {
    {4, 1, {{200, 30, 40}, {20, 210, 50}, {25, 35, 220}, {250, 240, 10}}},
    {3,
     2,
     {{255, 0, 0},
      {0, 255, 0},
      {0, 0, 255},  // top row
      {10, 100, 200},
      {90, 60, 30},
      {250, 128, 1}}},
};

TEST_F(GlTest, LoadedTextureHoldsThePicturesOwnColours) {
    support::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    int32_t slot = 10;
    for (const Picture& picture : kPictures) {
        const std::string name =
            std::to_string(picture.width) + "x" + std::to_string(picture.height);
        SCOPED_TRACE(name);
        const std::string path = dir.path() + "/" + name + ".bmp";
        ASSERT_NO_FATAL_FAILURE(write_bmp(path, picture));

        TEXTURELOADID(path.c_str(), slot);
        EXPECT_EQ(take_gl_errors(), std::vector<GLenum>{});
        ASSERT_NE(TEXTUREID2[slot], 0u);
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(static_cast<GLuint>(bound), TEXTUREID2[slot]);
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));

        GLint width = 0, height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        ASSERT_EQ(width, picture.width);
        ASSERT_EQ(height, picture.height);

        // Row t = 0 of the texture is the picture's bottom row.
        const std::vector<Rgb> texels = bound_texels(width, height);
        for (int t = 0; t < height; ++t) {
            for (int s = 0; s < width; ++s) {
                EXPECT_EQ(texels[t * width + s], picture.at(s, height - 1 - t))
                    << "texel s=" << s << " t=" << t;
            }
        }
        ++slot;
    }
}

// One pixel wider than this driver's limit: refused from the file's header
// with one line; the slot and the binding keep the texture they had.
TEST_F(GlTest, APicturePastTheDriversLimitIsRefusedAndTheSlotKeepsItsTexture) {
    support::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    ASSERT_GT(limit, 0);
    const std::string good = dir.path() + "/good.bmp", wide = dir.path() + "/wide.bmp";
    ASSERT_NO_FATAL_FAILURE(write_bmp(good, kPictures[0]));
    ASSERT_TRUE(support::write_bmp(wide, limit + 1, 1, [](int, int) {
        return support::Rgb{1, 2, 3};
    }));

    TEXTURELOADID(good.c_str(), 20);
    const GLuint kept = TEXTUREID2[20];
    ASSERT_NE(kept, 0u);
    EXPECT_EQ(support::stderr_of([&] { TEXTURELOADID(wide.c_str(), 20); }),
              support::texture_refusal(wide, "picture too large (" + std::to_string(limit + 1) +
                                                 " x 1; OpenGL here takes at most " +
                                                 std::to_string(limit) + " a side)"));
    EXPECT_EQ(TEXTUREID2[20], kept);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), kept);
    EXPECT_EQ(take_gl_errors(), std::vector<GLenum>{});
}

TEST_F(GlTest, SelectingANeverLoadedSlotBindsTheDefaultTexture) {
    ASSERT_EQ(TEXTUREID2[499], 0u);
    GLuint other = 0;
    glGenTextures(1, &other);
    glBindTexture(GL_TEXTURE_2D, other);

    TEXTURESELECTID(499);
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(take_gl_errors(), std::vector<GLenum>{});
    glDeleteTextures(1, &other);
}

}  // namespace
}  // namespace zelvar::gltest
