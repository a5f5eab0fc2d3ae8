// The state's initial values, the ES entry points and OpenGL's error flag.
#include "context/context.h"

#include <cstdio>
#include <set>
#include <string>

#include "context/es2.h"

namespace zelvar::gl11 {

Es2 es;
Es2 es_direct;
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

}  // namespace zelvar::gl11
