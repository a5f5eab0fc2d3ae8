// Compiling and linking the subset's shader programs.
#include "es/program.h"

#include <cstdio>

#include "context/context.h"
#include "context/es2.h"
#include "es/shaders.h"

namespace zelvar::gl11 {
namespace {

// The shader compiled from SOURCE; 0 with ES's log in *LOG when refused.
GLuint compile(GLenum type, const std::string& source, std::string* log) {
    const GLuint shader = es.CreateShader(type);
    const char* text = source.c_str();
    // With a null length array ES reads the text up to its terminator, which c_str() supplies.
    es.ShaderSource(shader, 1, &text, nullptr);
    es.CompileShader(shader);
    GLint ok = 0;
    es.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char text_log[2048] = "";
    // The log goes with the shader, so it is read before the delete; anything past 2047 characters
    // is cut off.
    es.GetShaderInfoLog(shader, sizeof text_log, nullptr, text_log);
    *log = text_log;
    es.DeleteShader(shader);
    return 0;
}

}  // namespace

GLuint build_shader_program(const std::string& vertex, const std::string& fragment,
                            const char* what) {
    std::string log;
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex, &log);
    if (!vs) {
        std::fprintf(stderr, "zelvar: cannot compile the %s vertex shader: %s\n", what,
                     log.c_str());
        return 0;
    }
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, &log);
    if (!fs) {
        // No program holds the vertex shader yet, so this early return must delete it or it would
        // leak.
        es.DeleteShader(vs);
        std::fprintf(stderr, "zelvar: cannot compile the %s fragment shader: %s\n", what,
                     log.c_str());
        return 0;
    }
    GLuint id = es.CreateProgram();
    es.AttachShader(id, vs);
    es.AttachShader(id, fs);
    // Bindings take effect only at the next link, so they must precede LinkProgram. Names a
    // variant does not declare, such as a_stipple without LINE_STIPPLE, are ignored without an
    // error.
    for (GLuint i = 0; i < kAttributeCount; ++i) es.BindAttribLocation(id, i, kAttributeNames[i]);
    es.LinkProgram(id);
    // The program keeps what it needs of them.
    es.DeleteShader(vs);
    es.DeleteShader(fs);
    GLint ok = 0;
    es.GetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text_log[2048] = "";
        es.GetProgramInfoLog(id, sizeof text_log, nullptr, text_log);
        std::fprintf(stderr, "zelvar: cannot link the %s program: %s\n", what, text_log);
        // The shaders, already marked for deletion, stay alive only while attached, so this frees
        // them too.
        es.DeleteProgram(id);
        // built_program() stores this 0 with its tried flag set, so later calls do not compile
        // again.
        id = 0;
    }
    return id;
}

}  // namespace zelvar::gl11
