// The image service of the desktop backends: BMP decoding through SDL's own
// reader, re-laid as bottom-up, blue-green-red rows padded to 4 bytes. The
// file and its header are read and checked in bmp_file.cpp.
#include "host.h"

#include <SDL.h>

#include <cstring>
#include <memory>

namespace zelvar::host {
namespace {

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
    if (const char* reason = bmp_problem(data, size)) {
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

}  // namespace zelvar::host
