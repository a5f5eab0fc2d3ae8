// The one BMP writer of the project: the tests' pictures, the generated BMP
// corpus and the demo's textures are all written here.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zelvar::support {

using Bytes = std::vector<unsigned char>;

// One colour, the tests' one type for it: what they write, what a decoder or
// OpenGL hands back.
struct Rgb {
    unsigned char r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
    bool is_black() const { return r == 0 && g == 0 && b == 0; }
};
// "(r, g, b)" in numbers, for failure messages.
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}
using Picture = std::function<Rgb(int x, int y)>;  // y = 0 is the top row

enum class Header {
    Os2Core,  // 12 bytes, OS/2 1.x: 16-bit sizes, 3-byte palette entries
    Info,     // 40 bytes, BITMAPINFOHEADER
    V4,       // 108 bytes, masks inside the header
    V5,       // 124 bytes
};
enum class Compression { None, Rle8, Rle4, BitFields };

struct BmpFormat {
    int bits = 24;  // 1, 4 and 8 with a palette; 16, 24, 32 direct
    Header header = Header::Info;
    Compression compression = Compression::None;
    bool top_down = false;  // negative height, top row first
    // Red, green and blue masks for BitFields (16 and 32 bits).
    uint32_t masks[3] = {0, 0, 0};
};

// PICTURE, WIDTH x HEIGHT, as a BMP file in FORMAT. Paletted formats take the
// picture's colours in the order first met; more colours than the depth
// holds throw std::invalid_argument. 16-bit without masks is 5-5-5.
Bytes encode_bmp(int width, int height, const Picture& picture, const BmpFormat& format = {});

// A file with a 40-byte header of these fields and the palette (blue, green,
// red, 0 per entry) and pixel bytes exactly as given, padding included.
Bytes bmp_with_rows(int32_t width, int32_t height, int bits, const Bytes& palette,
                    const Bytes& rows);

// Writes BYTES to PATH; false when it cannot.
bool write_file(const std::string& path, const Bytes& bytes);

// Writes PICTURE as an uncompressed, bottom-up 24-bit BMP; false when it cannot.
bool write_bmp(const std::string& path, int width, int height, const Picture& picture);

// Little-endian fields, for building and patching files.
void put_u16(Bytes& out, uint16_t value);
void put_u32(Bytes& out, uint32_t value);
void patch_u32(Bytes& file, std::size_t offset, uint32_t value);

}  // namespace zelvar::support
