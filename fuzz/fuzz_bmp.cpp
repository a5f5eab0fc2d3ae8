// Feeds arbitrary bytes to the BMP decoder and, when it accepts them, runs the
// pixels through the texture loader's own byte-order conversion and reads them
// the way the upload does, so a block smaller than its header says is caught
// here.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "bmp_reader.h"
#include "internal.h"

namespace {

// Touches every byte glTexImage2D(GL_RGB, GL_UNSIGNED_BYTE) reads with an
// unpack alignment of 4.
unsigned read_like_upload(const zelvar::host::Bitmap& bitmap) {
    unsigned sum = 0;
    const std::size_t row_bytes = static_cast<std::size_t>(bitmap.width) * 3;
    for (int32_t row = 0; row < bitmap.height; ++row) {
        const unsigned char* p =
            bitmap.pixels.data() + static_cast<std::size_t>(row) * bitmap.row_stride();
        for (std::size_t i = 0; i < row_bytes; ++i) sum += p[i];
    }
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string why;
    std::optional<zelvar::host::Bitmap> bitmap = zelvar::host::decode_bmp(data, size, &why);
    if (!bitmap) {
        // A refusal must come with a one-line reason.
        if (why.empty() || why.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const int64_t pixels = int64_t{bitmap->width} * bitmap->height;
    if (bitmap->width < 1 || bitmap->height < 1 || pixels > zelvar::host::kMaxBitmapPixels ||
        bitmap->pixels.size() != bitmap->row_stride() * static_cast<std::size_t>(bitmap->height)) {
        std::abort();
    }
    zelvar::internal::bgr_to_rgb(*bitmap);
    volatile unsigned sink = read_like_upload(*bitmap);
    (void)sink;
    return 0;
}
