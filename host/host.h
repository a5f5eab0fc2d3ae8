// The platform seam: the services the rest of Zelvar needs from the host
// beyond SDL and OpenGL. Each backend provides them in files named
// <backend>_<service>.cpp; host/CMakeLists.txt picks one file per service.
// Internal: nothing here is exported from the libraries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelvar::host {

// ---- Question (linked into the demo, not the libraries) -------------------

enum class Answer { Yes, No, NotShown };

// Shows a modal question with a question icon and Yes/No buttons, Yes being
// the default, and waits for the answer. Answer::NotShown when the host has
// no way to show it (no desktop, or the null backend); callers count that as
// Yes.
Answer ask_yes_no(const char* text, const char* caption);

// ---- Image (linked into the graphics library) ----------------------------

// A decoded picture: 3 bytes per pixel in the order blue, green, red, the
// bottom row first, every row padded to a multiple of 4 bytes.
struct Bitmap {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<unsigned char> pixels;

    unsigned char* bits() { return pixels.data(); }
    std::size_t row_stride() const {
        return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    }
};

// Limits of the image service, checked from the file's size and its first
// bytes before any pixel is read or any pixel memory is set aside:
// - at most kMaxBitmapPixels pixels (8192 x 8192, 192 MiB at 24 bit), and no
//   side longer than the caller's limit (the graphics library passes
//   OpenGL's GL_MAX_TEXTURE_SIZE);
// - a file of at most kMaxBitmapFileSize bytes: the largest such picture at
//   32 bits a pixel, with 1 MiB for the headers and palette.
// Only regular files are read, so a FIFO or a device is refused, not waited on.
constexpr int64_t kMaxBitmapPixels = int64_t{1} << 26;
constexpr int64_t kMaxBitmapFileSize = kMaxBitmapPixels * 4 + (int64_t{1} << 20);

// Checks a whole BMP held in memory for what decoders do not report clearly
// or tolerate silently: the signature, the header's own fields, the limits
// above (MAX_SIDE > 0 limits each side), and that the pixels the header
// promises are in the file. Returns the reason for refusing ("not a BMP
// file", "truncated" ...), or an empty string. Shared by every backend.
std::string bmp_problem(const unsigned char* data, std::size_t size, int32_t max_side);

// The backend's decoder, for bytes bmp_problem has passed. It releases BYTES
// as soon as the decoder holds the picture, so that no more than one full
// copy of it exists beside the decoder's own. On failure returns nothing and
// puts the reason into *why.
std::optional<Bitmap> decode_checked_bmp(std::vector<unsigned char>& bytes, std::string* why);

// Decodes a BMP held in memory, with no side limit. On failure returns
// nothing and puts the reason (e.g. "not a BMP file", "truncated") into *why.
std::optional<Bitmap> decode_bmp(const unsigned char* data, std::size_t size, std::string* why);

// Reads and decodes a BMP file whose sides are at most MAX_SIDE pixels (0: no
// limit but the pixel count). Any depth the decoder reads is converted to 24
// bit. At any time it holds at most one full copy of the picture besides the
// decoder's own. On failure prints one line to stderr naming the file and
// the reason and returns nothing.
std::optional<Bitmap> load_bmp(const char* path, int32_t max_side);

}  // namespace zelvar::host
