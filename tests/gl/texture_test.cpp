// BMP files turned into textures, read back texel by texel.
#include <GL/gl.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <zelvar/zelvar.h>

#include "gl_context.h"

namespace zelvar::gltest {
namespace {

// A picture as a person sees it: rows from the top down, left to right.
struct Picture {
    int width, height;
    std::vector<Rgb> top_down;
    Rgb at(int column, int row_from_top) const { return top_down[row_from_top * width + column]; }
};

void put_u16(std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(v & 0xFF);
    out.push_back(v >> 8);
}
void put_u32(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back((v >> shift) & 0xFF);
}

// Writes a 24-bit uncompressed BMP: blue, green, red bytes, the bottom row
// first, each row padded with zeros to a multiple of 4 bytes.
void write_bmp(const std::string& path, const Picture& picture) {
    const uint32_t stride = (picture.width * 3 + 3) / 4 * 4;
    const uint32_t pixel_bytes = stride * picture.height;
    std::vector<unsigned char> file = {'B', 'M'};
    put_u32(file, 14 + 40 + pixel_bytes);  // file size
    put_u32(file, 0);                      // reserved
    put_u32(file, 14 + 40);                // offset of the pixels
    put_u32(file, 40);                     // BITMAPINFOHEADER
    put_u32(file, picture.width);
    put_u32(file, picture.height);  // positive: bottom-up
    put_u16(file, 1);               // planes
    put_u16(file, 24);              // bits per pixel
    put_u32(file, 0);               // no compression
    put_u32(file, pixel_bytes);
    put_u32(file, 2835);  // 72 dpi, both ways
    put_u32(file, 2835);
    put_u32(file, 0);  // palette size
    put_u32(file, 0);  // important colours
    for (int row = picture.height - 1; row >= 0; --row) {
        for (int column = 0; column < picture.width; ++column) {
            const Rgb c = picture.at(column, row);
            file.insert(file.end(), {static_cast<unsigned char>(c.b), static_cast<unsigned char>(c.g),
                                     static_cast<unsigned char>(c.r)});
        }
        file.resize(file.size() + (stride - picture.width * 3), 0);
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

// Level 0 of the bound texture as red, green, blue texels, row t = 0 first.
std::vector<Rgb> bound_texels(int width, int height) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
    std::vector<Rgb> texels;
    for (std::size_t i = 0; i < bytes.size(); i += 3) texels.push_back({bytes[i], bytes[i + 1], bytes[i + 2]});
    return texels;
}

// Every colour has red and blue apart, so a missed or misplaced byte swap
// shows. The 3-pixel width gives rows with 3 filler bytes.
const Picture kPictures[] = {
    {4, 1, {{200, 30, 40}, {20, 210, 50}, {25, 35, 220}, {250, 240, 10}}},
    {3, 2, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255},  // top row
            {10, 100, 200}, {90, 60, 30}, {250, 128, 1}}},
};

TEST_F(GlTest, LoadedTextureHoldsThePicturesOwnColours) {
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    int32_t slot = 10;
    for (const Picture& picture : kPictures) {
        const std::string name = std::to_string(picture.width) + "x" + std::to_string(picture.height);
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
