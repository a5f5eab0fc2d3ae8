// The image service of the desktop backends: BMP decoding through SDL's own
// reader, re-laid as bottom-up, blue-green-red rows padded to 4 bytes.
#include "host.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zelvar::host {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kMaxFileSize = std::size_t{1} << 30;

uint32_t read_u32(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t read_u16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Header sizes in use: OS/2 1.x (12), OS/2 2.x (16 to 64, a multiple of 4,
// which covers Windows' 40, 52 and 56), Windows V4 (108) and V5 (124).
bool known_header_size(uint32_t info_size) {
    return info_size == 12 || info_size == 108 || info_size == 124 ||
           (info_size >= 16 && info_size <= 64 && info_size % 4 == 0);
}

constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;

// Walks an RLE4/RLE8 stream without drawing it, so a stream that would write
// outside the picture or runs off the end of the file is refused up front
// instead of being left to the decoder's own tolerance.
const char* check_rle(const unsigned char* p, const unsigned char* end, int64_t width, int64_t height,
                      bool rle4) {
    int64_t x = 0, y = 0;
    while (true) {
        if (end - p < 2) return "truncated";
        const unsigned count = p[0], code = p[1];
        p += 2;
        if (count > 0) {  // a run of one colour (RLE4: two alternating ones)
            if (y >= height || x + count > width) return "corrupt compressed pixels";
            x += count;
        } else if (code == 0) {  // end of row
            x = 0;
            ++y;
        } else if (code == 1) {  // end of picture
            return nullptr;
        } else if (code == 2) {  // move right and up
            if (end - p < 2) return "truncated";
            x += p[0];
            y += p[1];
            p += 2;
            if (x > width || y > height) return "corrupt compressed pixels";
        } else {  // literal pixels, padded to an even byte count
            if (y >= height || x + code > width) return "corrupt compressed pixels";
            const std::size_t bytes = rle4 ? (code + 1) / 2 : code;
            const std::size_t padded = (bytes + 1) & ~std::size_t{1};
            if (static_cast<std::size_t>(end - p) < padded) return "truncated";
            x += code;
            p += padded;
        }
    }
}

// Checks what SDL's reader does not report clearly or tolerates silently: the
// signature, the header's own fields, a sane size, and that the pixels the
// header promises are in the file. Returns the reason for refusing, or nullptr.
const char* check_header(const unsigned char* data, std::size_t size) {
    if (size == 0) return "empty file";
    if (size > kMaxFileSize) return "file too large";  // SDL's memory stream takes an int size
    if (size < 2 || data[0] != 'B' || data[1] != 'M') return "not a BMP file";
    if (size < kFileHeaderSize + 4) return "truncated";
    // Some writers leave the file size at 0 or too small; a larger one means
    // the end of the file is missing.
    if (read_u32(data + 2) > size) return "truncated";
    const uint32_t info_size = read_u32(data + kFileHeaderSize);
    if (!known_header_size(info_size)) return "unsupported header";
    const bool core_header = info_size == 12;
    if (size < kFileHeaderSize + info_size) return "truncated";

    int64_t width, height;
    uint16_t planes, bits_per_pixel;
    uint32_t compression = 0, image_size = 0, colours_used = 0;
    int32_t x_density = 0, y_density = 0;
    if (core_header) {
        width = read_u16(data + 18);
        height = read_u16(data + 20);
        planes = read_u16(data + 22);
        bits_per_pixel = read_u16(data + 24);
    } else {
        width = static_cast<int32_t>(read_u32(data + 18));
        height = static_cast<int32_t>(read_u32(data + 22));
        planes = read_u16(data + 26);
        bits_per_pixel = read_u16(data + 28);
        // Short OS/2 2.x headers stop early; missing fields count as 0.
        if (info_size >= 20) compression = read_u32(data + 30);
        if (info_size >= 24) image_size = read_u32(data + 34);
        if (info_size >= 32) {
            x_density = static_cast<int32_t>(read_u32(data + 38));
            y_density = static_cast<int32_t>(read_u32(data + 42));
        }
        if (info_size >= 36) colours_used = read_u32(data + 46);
    }
    if (planes != 1) return "invalid plane count";
    const bool top_down = height < 0;
    if (top_down) height = -height;
    if (width <= 0 || height == 0) return "invalid picture size";
    if (width * height > kMaxBitmapPixels) return "picture too large";
    // Pixels per metre; a million is 25,400 dots per inch.
    constexpr int32_t kMaxDensity = 1000000;
    if (x_density < 0 || y_density < 0 || x_density > kMaxDensity || y_density > kMaxDensity) {
        return "invalid resolution";
    }
    if (bits_per_pixel <= 8 && colours_used > (1u << bits_per_pixel)) return "invalid palette size";

    const uint32_t pixel_offset = read_u32(data + 10);
    if (pixel_offset >= size) return "truncated";
    const std::size_t pixel_bytes = size - pixel_offset;
    if (image_size > pixel_bytes) return "truncated";
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    if (uncompressed && bits_per_pixel >= 1 && bits_per_pixel <= 32) {
        const int64_t row_bytes = (width * bits_per_pixel + 31) / 32 * 4;
        if (static_cast<int64_t>(pixel_bytes) < row_bytes * height) return "truncated";
    }
    const bool rle = (compression == kRle8 && bits_per_pixel == 8) || (compression == kRle4 && bits_per_pixel == 4);
    if (rle) {
        if (top_down) return "compressed pixels cannot be stored top-down";
        return check_rle(data + pixel_offset, data + size, width, height, compression == kRle4);
    }
    return nullptr;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Blue, green, red in memory order on a little-endian machine.
SDL_PixelFormat bgr24_format() {
    SDL_PixelFormat format{};
    format.BitsPerPixel = 24;
    format.BytesPerPixel = 3;
    format.Rshift = 16;
    format.Gshift = 8;
    format.Bshift = 0;
    format.Rmask = 0x00FF0000;
    format.Gmask = 0x0000FF00;
    format.Bmask = 0x000000FF;
    format.alpha = SDL_ALPHA_OPAQUE;
    return format;
}

}  // namespace

std::optional<Bitmap> decode_bmp(const unsigned char* data, std::size_t size, std::string* why) {
    if (const char* reason = check_header(data, size)) {
        *why = reason;
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    SurfacePtr decoded(stream ? SDL_LoadBMP_RW(stream, 1) : nullptr);
    if (!decoded) {
        *why = std::string("unsupported or corrupt BMP (") + SDL_GetError() + ")";
        return std::nullopt;
    }
    SDL_PixelFormat format = bgr24_format();
    SurfacePtr converted(SDL_ConvertSurface(decoded.get(), &format, SDL_SWSURFACE));
    if (!converted) {
        *why = std::string("cannot convert to 24 bit (") + SDL_GetError() + ")";
        return std::nullopt;
    }
    // The copy below trusts these; refuse rather than read past SDL's rows.
    if (converted->format->BytesPerPixel != 3 || converted->w < 1 || converted->h < 1 ||
        converted->pitch < static_cast<std::size_t>(converted->w) * 3) {
        *why = "cannot convert to 24 bit (unexpected layout)";
        return std::nullopt;
    }

    Bitmap bitmap;
    bitmap.width = converted->w;
    bitmap.height = converted->h;
    const std::size_t stride = bitmap.row_stride();
    const std::size_t row_bytes = static_cast<std::size_t>(bitmap.width) * 3;
    bitmap.pixels.assign(stride * static_cast<std::size_t>(bitmap.height), 0);
    // SDL keeps the top row first; the texture code wants the bottom row first.
    const auto* source = static_cast<const unsigned char*>(converted->pixels);
    for (int32_t y = 0; y < bitmap.height; ++y) {
        const unsigned char* row = source + static_cast<std::size_t>(bitmap.height - 1 - y) * converted->pitch;
        std::memcpy(bitmap.pixels.data() + static_cast<std::size_t>(y) * stride, row, row_bytes);
    }
    return bitmap;
}

std::optional<Bitmap> load_bmp(const char* path) {
    auto fail = [path](const std::string& reason) {
        std::fprintf(stderr, "zelvar: cannot load texture \"%s\": %s\n", path, reason.c_str());
        return std::nullopt;
    };
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), std::fclose);
    if (!file) return fail(errno == ENOENT ? "file not found" : std::strerror(errno));

    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        if (bytes.size() + got > kMaxFileSize) return fail("file too large");
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    if (std::ferror(file.get())) return fail(std::strerror(errno));

    std::string why;
    std::optional<Bitmap> bitmap = decode_bmp(bytes.data(), bytes.size(), &why);
    if (!bitmap) return fail(why);
    return bitmap;
}

}  // namespace zelvar::host
