// The platform seam: the services the rest of Zelvar needs from the host
// beyond SDL and OpenGL. Each backend provides them in files named
// <backend>_<service>.cpp; host/CMakeLists.txt picks one file per service.
// The image service's own parts (what its backends provide, and the checks
// the tests and the fuzzer call) are in bmp_reader.h. Internal: nothing here
// is exported from the libraries.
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

// ---- Display loss (linked into the window library, desktop only) ---------

// Watches the connection to the display that SDL's video driver DRIVER
// ("x11" or "wayland") has just opened; other drivers are not watched. Once
// the connection breaks, one line on stderr names the display, e.g.
// zelvar: lost the connection to the X display ":1"
// and the process ends at once with status 1. Called once, after SDL_Init.
void watch_display_loss(const std::string& driver);

// Looks at the watched connection where a loss is only seen by looking
// (Wayland; Xlib reports its own); cheap enough for every frame.
void check_display_loss();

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

// Reads and decodes a BMP file whose sides are at most MAX_SIDE pixels (0: no
// limit but the pixel count). Any depth the decoder reads is converted to 24
// bit. At any time it holds at most one full copy of the picture besides the
// decoder's own. On failure returns nothing and puts the reason ("file not
// found", "truncated" ...) into *why; it prints nothing, the caller says
// what could not be done.
std::optional<Bitmap> load_bmp(const char* path, int32_t max_side, std::string* why);

}  // namespace zelvar::host
