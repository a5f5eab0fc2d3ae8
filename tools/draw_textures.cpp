// Draws the demo's three textures as 24-bit BMP files:
//   gray11.bmp   grey stone blocks (the pillars)
//   Floor04.bmp  floor tiles (the slab)
//   Hred24.bmp   a red pattern whose turning shows (the sphere)
// Usage: draw_textures OUTPUT_DIR
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
};

// A small deterministic hash for the grain of stone and tiles.
int grain(int x, int y, int amplitude) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h >> 16) % (2 * amplitude + 1)) - amplitude;
}

unsigned char clamp_byte(int v) { return static_cast<unsigned char>(v < 0 ? 0 : v > 255 ? 255 : v); }

template <typename Painter>
bool write_bmp(const std::string& path, int size, Painter paint) {
    const int stride = (size * 3 + 3) & ~3;
    const uint32_t image_bytes = static_cast<uint32_t>(stride * size);
    const uint32_t file_bytes = 54 + image_bytes;
    std::vector<unsigned char> file(file_bytes, 0);
    auto put16 = [&](int at, uint32_t v) {
        file[at] = v & 0xFF;
        file[at + 1] = (v >> 8) & 0xFF;
    };
    auto put32 = [&](int at, uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, file_bytes);
    put32(10, 54);     // pixel data offset
    put32(14, 40);     // BITMAPINFOHEADER
    put32(18, size);   // width
    put32(22, size);   // height: positive, bottom row first
    put16(26, 1);      // planes
    put16(28, 24);     // bits per pixel
    put32(34, image_bytes);
    put32(38, 2835);   // 72 dpi
    put32(42, 2835);
    for (int row = 0; row < size; ++row) {
        const int y = size - 1 - row;  // picture row, top = 0
        for (int x = 0; x < size; ++x) {
            const Rgb c = paint(x, y);
            unsigned char* p = &file[54 + row * stride + x * 3];
            p[0] = clamp_byte(c.b);
            p[1] = clamp_byte(c.g);
            p[2] = clamp_byte(c.r);
        }
    }
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    return std::fclose(out) == 0 && ok;
}

// Staggered grey blocks, 64 x 32, with dark mortar.
Rgb stone(int x, int y) {
    const int course = y / 32;
    const int bx = (x + (course % 2) * 32) % 64;
    const int by = y % 32;
    if (bx < 2 || by < 2) return {70, 70, 72};
    const int shade = 150 + ((course * 7 + (x + course * 32) / 64 * 13) % 5) * 8 + grain(x, y, 12);
    return {shade, shade, shade + 4};
}

// Checkered tiles, 64 x 64, warm and dark, with light grout.
Rgb floor_tile(int x, int y) {
    if (x % 64 < 3 || y % 64 < 3) return {215, 205, 185};
    const bool dark = ((x / 64) + (y / 64)) % 2 == 1;
    const int g = grain(x, y, 10);
    return dark ? Rgb{110 + g, 70 + g, 45 + g} : Rgb{190 + g, 150 + g, 100 + g};
}

// Red with white meridian stripes and a yellow band, so the turning shows.
Rgb red_pattern(int x, int y) {
    if (x % 32 < 4) return {250, 245, 240};
    if (y >= 56 && y < 72) return {250, 210, 40};
    const int g = grain(x, y, 8);
    return {200 + g, 20 + g / 2, 25 + g / 2};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_textures OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const bool ok = write_bmp(dir + "/gray11.bmp", 128, stone) &&
                    write_bmp(dir + "/Floor04.bmp", 256, floor_tile) &&
                    write_bmp(dir + "/Hred24.bmp", 128, red_pattern);
    if (!ok) {
        std::fprintf(stderr, "draw_textures: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
