// The current context's object and OpenGL's error flag.
#include "context/context.h"

#include <cstdio>
#include <set>
#include <string>

#include "context/es2.h"

namespace zelvar::gl11 {

Context current;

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
