// glPixelStore and glPixelTransfer: how client images are laid out, and the
// scales, biases, shifts, offsets and maps applied to the pixels taken in and
// read back.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "context/context.h"
#include "context/recording.h"
#include "transfer/convert.h"

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glPixelStorei(GLenum pname, GLint param) {
    if (refused_inside_begin_end()) return;
    PixelStore& store =
        pname >= GL_PACK_SWAP_BYTES && pname <= GL_PACK_ALIGNMENT ? gl.pack : gl.unpack;
    switch (pname) {
        case GL_UNPACK_ALIGNMENT:
        case GL_PACK_ALIGNMENT:
            if (param != 1 && param != 2 && param != 4 && param != 8)
                return record_error(GL_INVALID_VALUE);
            store.alignment = param;
            return;
        case GL_UNPACK_ROW_LENGTH:
        case GL_PACK_ROW_LENGTH:
        case GL_UNPACK_SKIP_ROWS:
        case GL_PACK_SKIP_ROWS:
        case GL_UNPACK_SKIP_PIXELS:
        case GL_PACK_SKIP_PIXELS: {
            if (param < 0) return record_error(GL_INVALID_VALUE);
            const bool row_length = pname == GL_UNPACK_ROW_LENGTH || pname == GL_PACK_ROW_LENGTH;
            const bool skip_rows = pname == GL_UNPACK_SKIP_ROWS || pname == GL_PACK_SKIP_ROWS;
            (row_length  ? store.row_length
             : skip_rows ? store.skip_rows
                         : store.skip_pixels) = param;
            return;
        }
        case GL_UNPACK_SWAP_BYTES:
        case GL_PACK_SWAP_BYTES:
            store.swap_bytes = param != 0;
            return;
        case GL_UNPACK_LSB_FIRST:
        case GL_PACK_LSB_FIRST:
            store.lsb_first = param != 0;
            return;
        default:
            return record_error(GL_INVALID_ENUM);
    }
}

// Booleans are true for any non-zero value; the rest round to the nearest
// integer.
void GLAPIENTRY glPixelStoref(GLenum pname, GLfloat param) {
    const bool boolean = pname == GL_UNPACK_SWAP_BYTES || pname == GL_PACK_SWAP_BYTES ||
                         pname == GL_UNPACK_LSB_FIRST || pname == GL_PACK_LSB_FIRST;
    if (boolean) return glPixelStorei(pname, param != 0.0f ? 1 : 0);
    // Beyond the integer range the value is no valid size: refused as negative.
    if (!(param > -2147483648.0f && param < 2147483520.0f)) return glPixelStorei(pname, -1);
    glPixelStorei(pname, static_cast<GLint>(std::lround(param)));
}

void GLAPIENTRY glPixelTransferf(GLenum pname, GLfloat param) {
    ZELVAR_COMPILED([=] { glPixelTransferf(pname, param); });
    if (refused_inside_begin_end()) return;
    const int i = pixel_transfer_index(pname);
    if (i >= 0) {
        (pixel_transfer_is_scale(pname) ? gl.pixel_scale : gl.pixel_bias)[i] = param;
        return;
    }
    switch (pname) {
        case GL_MAP_COLOR:
            gl.map_color = param != 0;
            return;
        case GL_MAP_STENCIL:
            // Stencil maps (glPixelMap) are not in the subset either.
            if (param == 0) return;
            report_unsupported("stencil maps (GL_MAP_STENCIL)");
            return record_error(GL_INVALID_ENUM);
        case GL_INDEX_SHIFT:
            gl.index_shift = static_cast<GLint>(std::lround(std::clamp(param, -1e9f, 1e9f)));
            return;
        case GL_INDEX_OFFSET:
            // Beyond the integer range no offset means anything more.
            gl.index_offset = static_cast<GLint>(std::lround(std::clamp(param, -1e9f, 1e9f)));
            return;
        case GL_DEPTH_SCALE:
            gl.depth_scale = param;
            return;
        case GL_DEPTH_BIAS:
            gl.depth_bias = param;
            return;
        default:
            return record_error(GL_INVALID_ENUM);
    }
}

void GLAPIENTRY glPixelTransferi(GLenum pname, GLint param) {
    glPixelTransferf(pname, static_cast<GLfloat>(param));
}

}  // extern "C"
