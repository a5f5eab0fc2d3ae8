// Textures in numbered slots, loaded from 24-bit BMP files.
#include <zelvar/zelvar.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

#include "host.h"
#include "internal.h"

namespace zelvar {
namespace {

bool valid_slot(int32_t slot) { return slot >= 0 && slot < TEXTURE_SLOTS; }

// The one line every texture that cannot be loaded gets, whatever the reason.
void refuse(const char* path, const std::string& reason) {
    std::fprintf(stderr, "zelvar: cannot load texture \"%s\": %s\n", path, reason.c_str());
}

// OpenGL keeps an error until it is read; earlier calls' errors are cleared
// so that the one read after the upload is the upload's own. Bounded: some
// implementations keep one flag per kind of error.
void clear_gl_errors() {
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

std::string upload_refusal(GLenum error, const host::Bitmap& bitmap) {
    const std::string size = std::to_string(bitmap.width) + " x " + std::to_string(bitmap.height);
    if (error == GL_OUT_OF_MEMORY) return "OpenGL is out of memory for a " + size + " texture";
    if (error == GL_INVALID_VALUE) return "OpenGL cannot hold a " + size + " texture";
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", error);
    return "OpenGL refused the " + size + " texture (error " + code + ")";
}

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
        refuse(BMPFILE, "slot " + std::to_string(NUM) + " is outside 0.." +
                            std::to_string(TEXTURE_SLOTS - 1));
        return;
    }
    // A picture past the driver's limit is refused from its header, unread.
    GLint max_side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_side);
    std::string why;
    std::optional<host::Bitmap> bitmap = host::load_bmp(BMPFILE, max_side, &why);
    if (!bitmap) {
        refuse(BMPFILE, why);  // the slot keeps what it had
        return;
    }
    internal::bgr_to_rgb(*bitmap);

    const GLuint kept = TEXTUREID2[NUM];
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
    clear_gl_errors();
    glTexImage2D(GL_TEXTURE_2D, 0, 3, bitmap->width, bitmap->height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 bitmap->bits());
    // The driver may still refuse it (out of memory, a limit of its own): the
    // slot and the binding go back to what they were.
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        refuse(BMPFILE, upload_refusal(error, *bitmap));
        glDeleteTextures(1, &TEXTUREID2[NUM]);
        TEXTUREID2[NUM] = kept;
        glBindTexture(GL_TEXTURE_2D, kept);
    }
}

void TEXTURESELECTID(int32_t NUM) {
    if (!valid_slot(NUM)) return;
    glBindTexture(GL_TEXTURE_2D, TEXTUREID2[NUM]);
}

}  // namespace zelvar
