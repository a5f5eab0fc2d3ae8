// Reading a picture the image service decoded (host::Bitmap: bottom-up,
// blue-green-red rows padded to 4 bytes) as a person sees it.
#pragma once

#include <cstddef>

#include "bmp_writer.h"
#include "host.h"

namespace zelvar::support {

// The colour at column X, row Y counted from the top of the picture.
inline Rgb pixel(const host::Bitmap& bitmap, int x, int y) {
    const std::size_t row = static_cast<std::size_t>(bitmap.height - 1 - y);
    const unsigned char* p =
        bitmap.pixels.data() + row * bitmap.row_stride() + static_cast<std::size_t>(x) * 3;
    return {p[2], p[1], p[0]};
}

}  // namespace zelvar::support
