// Entry points of what ES 2 cannot carry: defined so that programs link,
// refused with OpenGL's error and one line where they would change the
// picture, accepted where OpenGL itself leaves the picture alone (state
// whose capability is refused when enabled).
#include "context/context.h"
#include "context/recording.h"

namespace zelvar::gl11 {
namespace {

bool back_buffer(GLenum mode) { return mode == GL_BACK || mode == GL_BACK_LEFT; }

void refuse(const char* feature, GLenum error) {
    report_unsupported(feature);
    record_error(error);
}

}  // namespace
}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glDrawBuffer(GLenum mode) {
    ZELVAR_COMPILED([=] { glDrawBuffer(mode); });
    if (refused_inside_begin_end() || back_buffer(mode)) return;
    refuse("drawing into buffers other than GL_BACK (glDrawBuffer)", GL_INVALID_OPERATION);
}

// The front buffer is taken as the one ES reads: the same buffer on a
// single-buffered surface; on a double-buffered one ES 2 cannot read the
// front, so reads come from the back (the picture being drawn).
void GLAPIENTRY glReadBuffer(GLenum mode) {
    ZELVAR_COMPILED([=] { glReadBuffer(mode); });
    if (refused_inside_begin_end()) return;
    switch (mode) {
        case GL_FRONT:
        case GL_FRONT_LEFT:
        case GL_BACK:
        case GL_BACK_LEFT:
        case GL_LEFT:
            gl.read_buffer = mode;
            return;
        case GL_FRONT_RIGHT:
        case GL_BACK_RIGHT:
        case GL_RIGHT:
        case GL_AUX0:
        case GL_AUX1:
        case GL_AUX2:
        case GL_AUX3:
            // Buffers a mono surface without auxiliary buffers lacks.
            return record_error(GL_INVALID_OPERATION);
        default:
            return record_error(GL_INVALID_ENUM);
    }
}

// Their capabilities are refused when enabled; the state itself is inert.

}  // extern "C"
