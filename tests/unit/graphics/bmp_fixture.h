// Small 24-bit BMP files written by the tests, in a private temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace zelvar::test {

struct Rgb {
    unsigned char r, g, b;
};
using Picture = std::function<Rgb(int x, int y)>;  // y = 0 is the top row

// A pattern whose red and blue differ everywhere and no byte is 0.
inline Rgb pattern(int x, int y) {
    return {static_cast<unsigned char>(10 + 3 * x + 40 * y),
            static_cast<unsigned char>(100 + x + y),
            static_cast<unsigned char>(200 + 2 * x + 5 * y)};
}

inline std::size_t row_stride(int width) {
    return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
}

// Writes PICTURE as an uncompressed 24-bit BMP: bottom row first, blue, green,
// red, every row padded to 4 bytes.
inline void write_bmp(const std::string& path, int width, int height, const Picture& picture) {
    const std::size_t stride = row_stride(width);
    const uint32_t image_size = static_cast<uint32_t>(stride * height);
    std::vector<unsigned char> file(54 + image_size, 0);
    auto put32 = [&](std::size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    file[0] = 'B', file[1] = 'M';
    put32(2, static_cast<uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    file[26] = 1;   // planes
    file[28] = 24;  // bits per pixel
    put32(34, image_size);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            const Rgb c = picture(x, height - 1 - row);
            unsigned char* p = &file[54 + row * stride + x * 3];
            p[0] = c.b, p[1] = c.g, p[2] = c.r;
        }
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), file.size());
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

// A fresh folder under the test temporary directory, removed at the end.
class TempDir {
  public:
    TempDir() {
        std::string tmpl = ::testing::TempDir() + "zelvar-XXXXXX";
        path_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
    }
    ~TempDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

}  // namespace zelvar::test
