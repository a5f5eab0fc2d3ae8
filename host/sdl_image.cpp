// The image service of the desktop backends: BMP decoding through SDL's own
// reader, re-laid as bottom-up, blue-green-red rows padded to 4 bytes. The
// file and its header are read and checked in bmp_file.cpp.
#include <SDL.h>

#include <cstring>
#include <memory>
#include <utility>

#include "bmp_reader.h"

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

bool is_bgr24(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 3 && format->Rmask == 0x00FF0000 &&
           format->Gmask == 0x0000FF00 && format->Bmask == 0x000000FF;
}

// Copies SDL's surface into the texture code's layout. SDL's reader keeps a
// 24-bit file as it is; other depths are converted first, and the surface
// they were read into goes as soon as the converted one exists.
std::optional<Bitmap> lay_out(SurfacePtr surface, std::string* why) {
    if (!is_bgr24(surface->format)) {
        SDL_PixelFormat format = bgr24_format();
        surface.reset(SDL_ConvertSurface(surface.get(), &format, SDL_SWSURFACE));
        if (!surface) {
            *why = std::string("cannot convert to 24 bit (") + SDL_GetError() + ")";
            return std::nullopt;
        }
    }
    // The copy below trusts these; refuse rather than read past SDL's rows.
    if (surface->format->BytesPerPixel != 3 || surface->w < 1 || surface->h < 1 ||
        surface->pitch < static_cast<std::size_t>(surface->w) * 3) {
        *why = "cannot convert to 24 bit (unexpected layout)";
        return std::nullopt;
    }

    Bitmap bitmap;
    bitmap.width = surface->w;
    bitmap.height = surface->h;
    const std::size_t stride = bitmap.row_stride();
    const std::size_t row_bytes = static_cast<std::size_t>(bitmap.width) * 3;
    bitmap.pixels.assign(stride * static_cast<std::size_t>(bitmap.height), 0);
    // SDL keeps the top row first; the texture code wants the bottom row first.
    const auto* source = static_cast<const unsigned char*>(surface->pixels);
    for (int32_t y = 0; y < bitmap.height; ++y) {
        const unsigned char* row =
            source + static_cast<std::size_t>(bitmap.height - 1 - y) * surface->pitch;
        std::memcpy(bitmap.pixels.data() + static_cast<std::size_t>(y) * stride, row, row_bytes);
    }
    return bitmap;
}

}  // namespace

std::optional<Bitmap> decode_checked_bmp(std::vector<unsigned char>& bytes, std::string* why) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr decoded(stream ? SDL_LoadBMP_RW(stream, 1) : nullptr);
    std::vector<unsigned char>().swap(bytes);  // SDL holds the picture now
    if (!decoded) {
        *why = std::string("unsupported or corrupt BMP (") + SDL_GetError() + ")";
        return std::nullopt;
    }
    return lay_out(std::move(decoded), why);
}

}  // namespace zelvar::host
