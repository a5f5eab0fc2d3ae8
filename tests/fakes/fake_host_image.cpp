// The host's image service with nothing behind it: every load fails with one
// line on stderr, as the real service does for a file it cannot read.
#include <cstdio>

#include "host.h"

namespace zelvar::host {

std::optional<Bitmap> decode_bmp(const unsigned char*, std::size_t, std::string* why) {
    *why = "no image service in this test";
    return std::nullopt;
}

std::optional<Bitmap> load_bmp(const char* path, int32_t) {
    std::fprintf(stderr, "zelvar: cannot load texture \"%s\": no image service in this test\n",
                 path);
    return std::nullopt;
}

}  // namespace zelvar::host
