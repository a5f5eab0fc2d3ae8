// The one builder of the subset's shader programs.
#pragma once

#include <GL/gl.h>

#include <string>

#include "context/es_objects.h"

namespace zelvar::gl11 {

// Compiles VERTEX and FRAGMENT (GLSL ES 1.00) and links them with the
// attributes at the Vertex layout's locations, deleting the shaders once
// linked. 0, after one line naming the WHAT program and ES's log, when ES
// refuses them; the caller keeps that answer, so a program is tried once.
GLuint build_shader_program(const std::string& vertex, const std::string& fragment,
                            const char* what);

// The program SLOT holds, built now from VERTEX and FRAGMENT if never
// tried; 0 when ES refused it.
inline GLuint built_program(BuiltProgram& slot, const char* vertex, const char* fragment,
                            const char* what) {
    if (!slot.tried) slot.id = build_shader_program(vertex, fragment, what);
    slot.tried = true;
    return slot.id;
}

}  // namespace zelvar::gl11
