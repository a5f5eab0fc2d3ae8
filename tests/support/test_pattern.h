// The test pattern the texture tests write (with the BMP writer) and
// the bytes a correct upload of it hands OpenGL.
#pragma once

#include <cstddef>
#include <vector>

#include "bmp_writer.h"
#include "temp_dir.h"

namespace zelvar::test {

using support::Picture;
using support::Rgb;
using support::TempDir;
using support::write_bmp;

// A pattern whose red and blue differ everywhere and no byte is 0.
inline Rgb pattern(int x, int y) {
    return {static_cast<unsigned char>(10 + 3 * x + 40 * y),
            static_cast<unsigned char>(100 + x + y),
            static_cast<unsigned char>(200 + 2 * x + 5 * y)};
}

inline std::size_t row_stride(int width) {
    return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
}

// The bytes a correct upload hands OpenGL: bottom row first, red, green, blue,
// rows 4-byte aligned with zero filler, through the last pixel.
inline std::vector<unsigned char> rgb_upload(int width, int height, const Picture& picture) {
    const std::size_t stride = row_stride(width);
    std::vector<unsigned char> out((height - 1) * stride + width * 3, 0);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            const Rgb c = picture(x, height - 1 - row);
            unsigned char* p = &out[row * stride + x * 3];
            p[0] = c.r, p[1] = c.g, p[2] = c.b;
        }
    return out;
}

}  // namespace zelvar::test
