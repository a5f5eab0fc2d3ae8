// The byte-to-byte conversion of client images (texture images, colour
// pixel rectangles) gives what the conversion through floats gives, for
// every colour format and type under odd unpack states.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "exact_fixture.h"
#include "transfer/convert.h"

namespace zelvar::gl11test {
namespace {

// Component picks of the ES formats textures are kept in.
const std::vector<std::vector<int>> kPicks = {{3}, {0}, {0, 3}, {0, 0}, {0, 1, 2}, {0, 1, 2, 3}};

// Client bytes that hold every kind of value: random bytes, and for floats
// also values out of [0, 1], infinities and NaN.
std::vector<unsigned char> client_bytes(std::size_t size, GLenum type, std::mt19937* random) {
    std::vector<unsigned char> bytes(size);
    // Keeps the low 8 bits of each draw. For the integer types any bit pattern is a valid value.
    for (auto& b : bytes) b = static_cast<unsigned char>((*random)());
    if (type == GL_FLOAT) {
        // Besides values to clamp, 1/255 is exactly one byte step and 0.5/255 lies on the boundary
        // between bytes 0 and 1, where rounding differences show. The modulus below must match the
        // number of entries.
        const float specials[] = {-1.5f,
                                  0,
                                  0.25f,
                                  0.5f,
                                  1,
                                  2,
                                  1.0f / 255,
                                  0.5f / 255,
                                  std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::quiet_NaN()};
        // Replaces about half of the whole floats and leaves the others as random bits; the bound
        // keeps each 4-byte copy inside the buffer.
        for (std::size_t i = 0; i + 4 <= size; i += 4)
            if ((*random)() % 2) std::memcpy(&bytes[i], &specials[(*random)() % 10], 4);
    }
    return bytes;
}

TEST_F(Exact, BytesConvertedDirectlyAgreeWithBytesThroughFloats) {
    const GLenum formats[] = {GL_RED, GL_GREEN,     GL_BLUE, GL_ALPHA,
                              GL_RGB, GL_LUMINANCE, GL_RGBA, GL_LUMINANCE_ALPHA};
    const GLenum types[] = {GL_UNSIGNED_BYTE, GL_BYTE, GL_UNSIGNED_SHORT, GL_SHORT,
                            GL_UNSIGNED_INT,  GL_INT,  GL_FLOAT};
    // The first entry is OpenGL's initial unpack state. The second has rows of 9 pixels, of which
    // 1 is skipped and 7 are read; the third adds a border, and its row length of 0 means the
    // image's own width.
    const struct {
        int alignment, row_length, skip_rows, skip_pixels, border;
        bool swap;
    } stores[] = {{4, 0, 0, 0, 0, false}, {1, 9, 2, 1, 0, true}, {8, 0, 1, 3, 1, false}};
    // A fixed seed repeats the same bytes on every run. All combinations draw from this one
    // generator, so adding a format or type changes the bytes of those after it.
    std::mt19937 random(27);
    const int width = 7, height = 5;
    for (const auto& store : stores) {
        // Must be set before the buffer is sized, since image_bytes works from the current unpack
        // state.
        glPixelStorei(GL_UNPACK_ALIGNMENT, store.alignment);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, store.row_length);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, store.skip_rows);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, store.skip_pixels);
        glPixelStorei(GL_UNPACK_SWAP_BYTES, store.swap);
        for (GLenum format : formats)
            for (GLenum type : types) {
                // The client image includes the border on both sides: with a border of 1 it is 9
                // by 7 around the 7 by 5 interior.
                const int outer_width = width + 2 * store.border;
                const auto bytes =
                    client_bytes(gl11::image_bytes(gl11::gl.unpack, outer_width,
                                                   height + 2 * store.border, format, type),
                                 type, &random);
                // The reference path: four floats per interior texel, converted once and reused
                // for every pick.
                const std::vector<float> rgba =
                    gl11::unpack_rgba(bytes.data(), width, height, store.border, format, type);
                for (const auto& pick : kPicks) {
                    SCOPED_TRACE(::testing::Message()
                                 << "format 0x" << std::hex << format << " type 0x" << type
                                 << std::dec << " alignment " << store.alignment << " picking "
                                 << pick.size() << " from " << pick[0]);
                    const int n = static_cast<int>(pick.size());
                    // One byte per picked component: picking {0, 3} from 35 texels gives 70 bytes.
                    std::vector<unsigned char> direct(static_cast<std::size_t>(width * height * n));
                    gl11::unpack_bytes(bytes.data(), width, height, store.border, format, type,
                                       pick.data(), n, direct.data());
                    std::vector<unsigned char> through_floats;
                    // Builds the expected bytes in the order of the pick, texel by texel, so {0,
                    // 0} repeats red.
                    for (std::size_t i = 0; i < rgba.size(); i += 4)
                        for (int k : pick)
                            through_floats.push_back(gl11::component_byte(rgba[i + k]));
                    // Comparing vectors checks the length as well, so the border must be left out
                    // on both paths.
                    EXPECT_EQ(direct, through_floats);
                }
            }
    }
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

}  // namespace
}  // namespace zelvar::gl11test
