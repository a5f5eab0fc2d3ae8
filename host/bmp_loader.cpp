// BMP decoding through SDL's own reader, re-laid as bottom-up, blue-green-red
// rows padded to 4 bytes.
#include "bmp_loader.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zelvar::host {
namespace {

// The info header starts right after these 14 bytes and opens with its own size; the field offsets
// in check_header (18, 22, 28, 30) count from the start of the file, not of that header.
constexpr std::size_t kFileHeaderSize = 14;
// 1 GiB, enforced twice: while load_bmp reads and again in check_header, which also covers callers
// that pass their own buffer to decode_bmp.
constexpr std::size_t kMaxFileSize = std::size_t{1} << 30;

// Little-endian, built byte by byte so neither alignment nor the host's byte order matters: 36 00
// 00 00 in hex gives 54. Widening before the shift keeps the top byte out of a sign bit.
uint32_t read_u32(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t read_u16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Checks what SDL's reader does not report clearly: the signature, a sane
// size, and (for uncompressed files) that every row the header promises is
// there. Returns the reason for refusing, or nullptr.
const char* check_header(const unsigned char* data, std::size_t size) {
    // Must come first: the data pointer of an empty vector may be null.
    if (size == 0) return "empty file";
    if (size > kMaxFileSize) return "file too large";  // SDL's memory stream takes an int size
    if (size < 2 || data[0] != 'B' || data[1] != 'M') return "not a BMP file";
    if (size < kFileHeaderSize + 4) return "truncated";
    const uint32_t info_size = read_u32(data + kFileHeaderSize);
    const bool core_header = info_size == 12;
    if (!core_header && info_size < 16) return "unsupported header";
    // Guarantees the reads below: a 12-byte header ends at byte 26, and bits_per_pixel of the
    // longer ones ends at byte 30.
    if (size < kFileHeaderSize + (core_header ? 12 : 16)) return "truncated";

    // 64 bits, so that negating the lowest 32-bit height and multiplying the sides cannot
    // overflow.
    int64_t width, height;
    uint16_t bits_per_pixel;
    uint32_t compression = 0;
    if (core_header) {
        width = read_u16(data + 18);
        height = read_u16(data + 20);
        bits_per_pixel = read_u16(data + 24);
    } else {
        // The cast through int32_t keeps the sign: 0xFFFFFFFE becomes -2, a top-down picture of 2
        // rows.
        width = static_cast<int32_t>(read_u32(data + 18));
        height = static_cast<int32_t>(read_u32(data + 22));
        bits_per_pixel = read_u16(data + 28);
        if (size >= kFileHeaderSize + 20) compression = read_u32(data + 30);
    }
    if (height < 0) height = -height;  // top-down rows
    if (width <= 0 || height == 0) return "invalid picture size";
    if (width * height > kMaxBitmapPixels) return "picture too large";

    const uint32_t pixel_offset = read_u32(data + 10);
    // Also keeps the unsigned subtraction below from wrapping.
    if (pixel_offset >= size) return "truncated";
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    if (uncompressed && bits_per_pixel >= 1 && bits_per_pixel <= 32) {
        // Rows are rounded up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31)
        // / 32 = 4 words, 16 bytes. Two such rows need 32 bytes after pixel_offset.
        const int64_t row_bytes = (width * bits_per_pixel + 31) / 32 * 4;
        if (static_cast<int64_t>(size - pixel_offset) < row_bytes * height) return "truncated";
    }
    return nullptr;
}

// Frees the decoded and converted surfaces on every way out of decode_bmp, early returns included.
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

// Checks the header, lets SDL decode, converts to 24 bit and copies the rows into a Bitmap. WHY is
// written only on failure.
std::optional<Bitmap> decode_bmp(const unsigned char* data, std::size_t size, std::string* why) {
    if (const char* reason = check_header(data, size)) {
        *why = reason;
        return std::nullopt;
    }
    // The size fits an int because check_header has capped it at 2^30. The stream reads DATA in
    // place.
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 makes SDL close the stream, whether or not decoding succeeds.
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
    // Zero fill gives the filler bytes a fixed value: at width 5 a row has 15 bytes of pixels and
    // 1 of filler.
    bitmap.pixels.assign(stride * static_cast<std::size_t>(bitmap.height), 0);
    // SDL keeps the top row first; the texture code wants the bottom row first.
    const auto* source = static_cast<const unsigned char*>(converted->pixels);
    for (int32_t y = 0; y < bitmap.height; ++y) {
        // With height 3, y = 0 takes source row 2. Rows are copied singly because SDL's pitch may
        // differ from our stride.
        const unsigned char* row = source + static_cast<std::size_t>(bitmap.height - 1 - y) * converted->pitch;
        std::memcpy(bitmap.pixels.data() + static_cast<std::size_t>(y) * stride, row, row_bytes);
    }
    return bitmap;
}

std::optional<Bitmap> load_bmp(const char* path) {
    // Prints the reason and yields the empty result, so each failure is a single return.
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
        // Tested before appending, so the buffer never grows past the limit.
        if (bytes.size() + got > kMaxFileSize) return fail("file too large");
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart.
    if (std::ferror(file.get())) return fail(std::strerror(errno));

    std::string why;
    std::optional<Bitmap> bitmap = decode_bmp(bytes.data(), bytes.size(), &why);
    if (!bitmap) return fail(why);
    return bitmap;
}

}  // namespace zelvar::host
