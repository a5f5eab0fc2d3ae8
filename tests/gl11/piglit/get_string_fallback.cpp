// piglit reads GL_VERSION and GL_EXTENSIONS before anything else. Until the
// subset answers glGetString itself, this weak definition answers for it
// (the subset's own, when linked in, takes its place).
#include <GL/gl.h>

extern "C" __attribute__((weak)) const GLubyte* GLAPIENTRY glGetString(GLenum name) {
    switch (name) {
        case GL_VENDOR:
            return reinterpret_cast<const GLubyte*>("Zelvar");
        case GL_RENDERER:
            return reinterpret_cast<const GLubyte*>("OpenGL 1.1 subset over OpenGL ES 2");
        case GL_VERSION:
            return reinterpret_cast<const GLubyte*>("1.1 Zelvar");
        case GL_EXTENSIONS:
            return reinterpret_cast<const GLubyte*>("");
        default:
            return nullptr;
    }
}
