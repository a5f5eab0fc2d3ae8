// The one builder of the subset's shader programs.
#pragma once

#include <GL/gl.h>

#include <string>

namespace zelvar::gl11 {

// Compiles VERTEX and FRAGMENT (GLSL ES 1.00) and links them with the
// attributes at the Vertex layout's locations, deleting the shaders once
// linked. 0, after one line naming the WHAT program and ES's log, when ES
// refuses them; the caller keeps that answer, so a program is tried once.
GLuint build_shader_program(const std::string& vertex, const std::string& fragment,
                            const char* what);

// A program of the subset's own built on first use, a refusal included.
class LazyProgram {
  public:
    LazyProgram(const char* vertex, const char* fragment, const char* what)
        : vertex_(vertex), fragment_(fragment), what_(what) {}
    // The program's id, built now if never tried; 0 when ES refused it.
    GLuint id() {
        if (!tried_) id_ = build_shader_program(vertex_, fragment_, what_);
        tried_ = true;
        return id_;
    }

  private:
    const char* vertex_;
    const char* fragment_;
    const char* what_;
    GLuint id_ = 0;
    bool tried_ = false;
};

}  // namespace zelvar::gl11
