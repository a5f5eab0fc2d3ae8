// Turns a BMP file into 24-bit pixels laid out as the texture code expects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelvar::host {

// A decoded picture: 3 bytes per pixel in the order blue, green, red, the
// bottom row first, every row padded to a multiple of 4 bytes.
struct Bitmap {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<unsigned char> pixels;

    unsigned char* bits() { return pixels.data(); }
    std::size_t row_stride() const { return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3}; }
};

// Largest picture accepted, in pixels; bigger headers are refused before any
// pixel memory is set aside.
constexpr int64_t kMaxBitmapPixels = int64_t{1} << 26;

// Decodes a BMP held in memory. On failure returns nothing and puts the reason
// (e.g. "not a BMP file", "truncated") into *why.
std::optional<Bitmap> decode_bmp(const unsigned char* data, std::size_t size, std::string* why);

// Reads and decodes a BMP file. Any depth SDL reads is converted to 24 bit.
// On failure prints one line to stderr naming the file and the reason and
// returns nothing.
std::optional<Bitmap> load_bmp(const char* path);

}  // namespace zelvar::host
