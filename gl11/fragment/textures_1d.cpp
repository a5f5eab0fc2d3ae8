// One-dimensional textures: kept as ES textures one texel high, sampled with
// t clamped to that row. Their border texels are left out as for 2D ones.
#include "context/context.h"
#include "context/recording.h"
#include "fragment/textures.h"
#include "transfer/convert.h"

using namespace zelvar::gl11;

namespace {

// Maps the one-dimensional texture image commands onto the helpers shared with 2D textures, giving
// each image a height of 1 and each update row 0. Every command passes its display-list step
// first, then the glBegin/glEnd refusal, then its argument checks. The kept command calls the same
// entry point again, so those checks apply when the list runs. Borders are cut off here, before
// the helpers are called.
bool valid_border(GLint border, GLsizei width) {
    // Border 1 needs width 2 or more, and width 2 leaves an empty image; border 0 still rejects a
    // negative width.
    if ((border == 0 || border == 1) && width >= 2 * border) return true;
    record_error(GL_INVALID_VALUE);
    return false;
}

}  // namespace

extern "C" {

void GLAPIENTRY glTexImage1D(GLenum target, GLint level, GLint internalformat, GLsizei width,
                             GLint border, GLenum format, GLenum type, const GLvoid* pixels) {
    // Proxy images are made at once, never compiled.
    if (target != GL_PROXY_TEXTURE_1D) ZELVAR_COMPILED([=, image = copy_image(pixels, width, 1, format, type)] {
        // The copied row has its own layout, so it must be read with that, not with the unpack
        // settings current when the list runs.
        with_unpack(image.store, [&] {
            glTexImage1D(target, level, internalformat, width, border, format, type,
                         image.pixels());
        });
    });
    if (refused_inside_begin_end()) return;
    if (target != GL_TEXTURE_1D && target != GL_PROXY_TEXTURE_1D)
        return record_error(GL_INVALID_ENUM);
    if (!valid_border(border, width)) return;
    // The border texel at each end is skipped in the client's row.
    PixelStore store = gl.unpack;
    // Added to the client's own skip: with width 66 and border 1, texels 1 to 64 are read.
    store.skip_pixels += border;
    with_unpack(store, [&] {
        texture_image(target, level, internalformat, width - 2 * border, 1, 0, format, type,
                      pixels);
    });
}

void GLAPIENTRY glTexSubImage1D(GLenum target, GLint level, GLint xoffset, GLsizei width,
                                GLenum format, GLenum type, const GLvoid* pixels) {
    ZELVAR_COMPILED([=, image = copy_image(pixels, width, 1, format, type)] {
        with_unpack(image.store, [&] {
            glTexSubImage1D(target, level, xoffset, width, format, type, image.pixels());
        });
    });
    if (refused_inside_begin_end()) return;
    if (target != GL_TEXTURE_1D) return record_error(GL_INVALID_ENUM);
    texture_sub_image(target, level, xoffset, 0, width, 1, format, type, pixels);
}

void GLAPIENTRY glCopyTexImage1D(GLenum target, GLint level, GLenum internalformat, GLint x,
                                 GLint y, GLsizei width, GLint border) {
    // Only the arguments are kept; the framebuffer is read when the list runs.
    ZELVAR_COMPILED([=] { glCopyTexImage1D(target, level, internalformat, x, y, width, border); });
    if (refused_inside_begin_end()) return;
    if (target != GL_TEXTURE_1D) return record_error(GL_INVALID_ENUM);
    if (!valid_border(border, width)) return;
    // With x 10, width 18 and border 1, this copies the 16 pixels from 11 to 26.
    copy_texture_image(target, level, internalformat, x + border, y, width - 2 * border, 1);
}

void GLAPIENTRY glCopyTexSubImage1D(GLenum target, GLint level, GLint xoffset, GLint x, GLint y,
                                    GLsizei width) {
    ZELVAR_COMPILED([=] { glCopyTexSubImage1D(target, level, xoffset, x, y, width); });
    if (refused_inside_begin_end()) return;
    if (target != GL_TEXTURE_1D) return record_error(GL_INVALID_ENUM);
    copy_texture_sub_image(target, level, xoffset, 0, x, y, width, 1);
}

}  // extern "C"
