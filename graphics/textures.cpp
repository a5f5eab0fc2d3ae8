// Textures in numbered slots, loaded from 24-bit BMP files.
#include <cstddef>
#include <cstdio>
#include <utility>

#include <zelvar/zelvar.h>

#include "host.h"
#include "internal.h"

namespace zelvar {
namespace {

bool valid_slot(int32_t slot) { return slot >= 0 && slot < TEXTURE_SLOTS; }

}  // namespace

void internal::bgr_to_rgb(host::Bitmap& bitmap) {
    if (bitmap.width % 4 == 0) {
        SWAPRGB(bitmap.bits(), bitmap.width * bitmap.height);
        return;
    }
    for (int32_t row = 0; row < bitmap.height; ++row) {
        SWAPRGB(bitmap.bits() + static_cast<std::size_t>(row) * bitmap.row_stride(), bitmap.width);
    }
}

void SWAPRGB(unsigned char* DATA, int32_t SIZE) {
    for (int32_t group = 0; group < SIZE; ++group) {
        unsigned char* pixel = DATA + static_cast<std::size_t>(group) * 3;
        std::swap(pixel[0], pixel[2]);
    }
}

void TEXTURELOADID(const char* BMPFILE, int32_t NUM) {
    if (!valid_slot(NUM)) {
        std::fprintf(stderr, "zelvar: cannot load texture \"%s\": slot %d is outside 0..%d\n",
                     BMPFILE, NUM, TEXTURE_SLOTS - 1);
        return;
    }
    std::optional<host::Bitmap> bitmap = host::load_bmp(BMPFILE);
    if (!bitmap) return;  // the loader has said why; the slot keeps what it had
    internal::bgr_to_rgb(*bitmap);

    glEnable(GL_TEXTURE_2D);
    glGenTextures(1, &TEXTUREID2[NUM]);
    glBindTexture(GL_TEXTURE_2D, TEXTUREID2[NUM]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Internal format 3: three components. Rows are bottom-up, so t = 0 is the
    // picture's bottom row.
    glTexImage2D(GL_TEXTURE_2D, 0, 3, bitmap->width, bitmap->height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 bitmap->bits());
}

void TEXTURESELECTID(int32_t NUM) {
    if (!valid_slot(NUM)) return;
    glBindTexture(GL_TEXTURE_2D, TEXTUREID2[NUM]);
}

}  // namespace zelvar
