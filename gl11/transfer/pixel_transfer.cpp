// glPixelTransfer: the scales, biases, shifts, offsets and maps applied to
// the pixels taken in and read back.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "context/context.h"
#include "context/recording.h"
#include "transfer/convert.h"

using namespace zelvar::gl11;

extern "C" {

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
