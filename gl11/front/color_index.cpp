// The colour index commands. The subset draws in RGBA, as an RGBA OpenGL
// context does, so the current index, the clear index and the index write
// mask are kept and read back but never drawn with.
#include "front/color_index.h"

#include "context/context.h"
#include "context/recording.h"

namespace zelvar::gl11 {
namespace {

// Allowed between glBegin and glEnd, as the other current values are.
void set_index(float index) {
    ZELVAR_COMPILED([=] { set_index(index); });
    gl.current_index = index;
}

}  // namespace

bool query_color_index_state(GLenum pname, std::vector<double>* values) {
    switch (pname) {
        case GL_CURRENT_INDEX:
            *values = {gl.current_index};
            return true;
        case GL_INDEX_CLEAR_VALUE:
            *values = {gl.clear_index};
            return true;
        case GL_INDEX_WRITEMASK:
            *values = {double(gl.index_mask)};
            return true;
        default:
            return false;
    }
}

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

#define ZELVAR_INDEX_VARIANTS(suffix, T)                                       \
    void GLAPIENTRY glIndex##suffix(T c) { set_index(static_cast<float>(c)); } \
    void GLAPIENTRY glIndex##suffix##v(const T* c) { set_index(static_cast<float>(*c)); }
ZELVAR_INDEX_VARIANTS(s, GLshort)
ZELVAR_INDEX_VARIANTS(i, GLint)
ZELVAR_INDEX_VARIANTS(f, GLfloat)
ZELVAR_INDEX_VARIANTS(d, GLdouble)
ZELVAR_INDEX_VARIANTS(ub, GLubyte)
#undef ZELVAR_INDEX_VARIANTS

void GLAPIENTRY glClearIndex(GLfloat c) {
    ZELVAR_COMPILED([=] { glClearIndex(c); });
    if (refused_inside_begin_end()) return;
    gl.clear_index = c;
}

void GLAPIENTRY glIndexMask(GLuint mask) {
    ZELVAR_COMPILED([=] { glIndexMask(mask); });
    if (refused_inside_begin_end()) return;
    gl.index_mask = mask;
}

}  // extern "C"
