// Binding the subset to an ES context (zelvar_gl11_load) and glGetError.
#include <cstdio>

#include "context/context.h"
#include "context/es2.h"
#include "es/batch.h"
#include "gl11.h"

namespace zelvar::gl11 {
namespace {

bool load_entry_points(zelvar_gl11_proc_lookup lookup) {
#define ZELVAR_ES2_LOAD(ret, name, params)                                                    \
    es_direct.name = reinterpret_cast<decltype(es_direct.name)>(lookup("gl" #name));          \
    if (!es_direct.name) {                                                                    \
        std::fprintf(stderr, "zelvar: cannot use OpenGL ES 2: no entry point gl%s\n", #name); \
        return false;                                                                         \
    }
    ZELVAR_ES2_FUNCTIONS(ZELVAR_ES2_LOAD)
#undef ZELVAR_ES2_LOAD
    return true;
}

}  // namespace
}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

int zelvar_gl11_load(zelvar_gl11_proc_lookup lookup) {
    discard_draws();
    es = es_direct = Es2{};
    gl = State{};
    clear_attrib_stack();
    if (!lookup || !load_entry_points(lookup)) return 0;
    wrap_entry_points();
    // Uploads are repacked tightly on the CPU side.
    es.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Like OpenGL's, ES's viewport and scissor box start as the first
    // surface's size.
    es.GetIntegerv(GL_VIEWPORT, gl.viewport);
    es.GetIntegerv(GL_SCISSOR_BOX, gl.scissor);
    gl.surface_size[0] = gl.viewport[2];
    gl.surface_size[1] = gl.viewport[3];
    return build_program() ? 1 : 0;
}

GLenum GLAPIENTRY glGetError(void) {
    if (gl.inside_begin_end) {
        record_error(GL_INVALID_OPERATION);
        return 0;
    }
    GLenum error = gl.error;
    gl.error = GL_NO_ERROR;
    // Errors of our own come first; then whatever the ES context raised.
    if (error == GL_NO_ERROR && es.GetError) error = es.GetError();
    return error;
}

}  // extern "C"
