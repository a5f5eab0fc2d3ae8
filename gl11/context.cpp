// Loading the subset onto an ES context, the state's initial values and
// OpenGL's error flag.
#include <cstdio>
#include <set>
#include <string>

#include "batch.h"
#include "es2.h"
#include "gl11.h"
#include "no_context.h"
#include "state.h"

namespace zelvar::gl11 {

Es2 es = no_context_entry_points();
Es2 es_direct = no_context_entry_points();
State gl;

State::State() {
    // Light 0 alone starts white; the others start black.
    for (int i = 0; i < 4; ++i) lights[0].diffuse[i] = lights[0].specular[i] = 1;
    enabled[GL_DITHER] = true;
    // s and t start as the planes x = 0 and y = 0 would give them.
    texgen[0].object_plane[0] = texgen[0].eye_plane[0] = 1;
    texgen[1].object_plane[1] = texgen[1].eye_plane[1] = 1;
}

void record_error(GLenum error) {
    if (gl.error == GL_NO_ERROR) gl.error = error;
}

void report_unsupported(const char* feature) {
    static std::set<std::string> reported;
    if (reported.insert(feature).second)
        std::fprintf(stderr,
                     "zelvar: %s: not available in the OpenGL 1.1 subset over OpenGL ES 2\n",
                     feature);
}

bool refused_inside_begin_end() {
    if (!gl.inside_begin_end) return false;
    record_error(GL_INVALID_OPERATION);
    return true;
}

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
    es = es_direct = no_context_entry_points();
    gl = State{};
    clear_attrib_stack();
    if (!lookup || !load_entry_points(lookup)) {
        es_direct = no_context_entry_points();
        return 0;
    }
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
