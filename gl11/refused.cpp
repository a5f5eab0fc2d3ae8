// Entry points of what ES 2 cannot carry: defined so that programs link,
// refused with OpenGL's error and one line where they would change the
// picture, accepted where OpenGL itself leaves the picture alone (state
// whose capability is refused when enabled, the name stack outside
// selection mode).
#include "lists.h"
#include "state.h"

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

GLint GLAPIENTRY glRenderMode(GLenum mode) {
    if (refused_inside_begin_end()) return 0;
    if (mode == GL_RENDER) return 0;
    if (mode != GL_SELECT && mode != GL_FEEDBACK) {
        record_error(GL_INVALID_ENUM);
        return 0;
    }
    refuse("selection and feedback (glRenderMode)", GL_INVALID_ENUM);
    return 0;
}

// Outside selection mode OpenGL ignores the name stack.
void GLAPIENTRY glSelectBuffer(GLsizei size, GLuint*) {
    if (size < 0) record_error(GL_INVALID_VALUE);
}
void GLAPIENTRY glFeedbackBuffer(GLsizei size, GLenum, GLfloat*) {
    if (size < 0) record_error(GL_INVALID_VALUE);
}
void GLAPIENTRY glInitNames(void) { refused_inside_begin_end(); }
void GLAPIENTRY glLoadName(GLuint) { refused_inside_begin_end(); }
void GLAPIENTRY glPushName(GLuint) { refused_inside_begin_end(); }
void GLAPIENTRY glPopName(void) { refused_inside_begin_end(); }

void GLAPIENTRY glDrawBuffer(GLenum mode) {
    ZELVAR_COMPILED([=] { glDrawBuffer(mode); });
    if (refused_inside_begin_end() || back_buffer(mode)) return;
    refuse("drawing into buffers other than GL_BACK (glDrawBuffer)", GL_INVALID_OPERATION);
}

void GLAPIENTRY glReadBuffer(GLenum mode) {
    if (refused_inside_begin_end() || back_buffer(mode)) return;
    refuse("reading buffers other than GL_BACK (glReadBuffer)", GL_INVALID_OPERATION);
}

// Their capabilities are refused when enabled; the state itself is inert.
void GLAPIENTRY glLogicOp(GLenum opcode) {
    if (opcode < GL_CLEAR || opcode > GL_SET) record_error(GL_INVALID_ENUM);
}
void GLAPIENTRY glLineStipple(GLint, GLushort) { refused_inside_begin_end(); }
void GLAPIENTRY glPolygonStipple(const GLubyte*) { refused_inside_begin_end(); }

}  // extern "C"
