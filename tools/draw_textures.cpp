// Draws the demo's three textures as 24-bit BMP files:
//   gray11.bmp   grey stone blocks (the pillars)
//   Floor04.bmp  floor tiles (the slab)
//   Hred24.bmp   a red pattern whose turning shows (the sphere)
// Usage: draw_textures OUTPUT_DIR
#include <cstdint>
#include <cstdio>
#include <string>

#include "bmp_writer.h"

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

// Writes SIZE x SIZE pixels of PAINT, clamped to bytes, as a 24-bit BMP.
template <typename Painter>
bool write_texture(const std::string& path, int size, Painter paint) {
    return zelvar::support::write_bmp(path, size, size, [&](int x, int y) {
        const Rgb c = paint(x, y);
        return zelvar::support::Rgb{clamp_byte(c.r), clamp_byte(c.g), clamp_byte(c.b)};
    });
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
    const bool ok = write_texture(dir + "/gray11.bmp", 128, stone) &&
                    write_texture(dir + "/Floor04.bmp", 256, floor_tile) &&
                    write_texture(dir + "/Hred24.bmp", 128, red_pattern);
    if (!ok) {
        std::fprintf(stderr, "draw_textures: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
