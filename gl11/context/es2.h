// The OpenGL ES 2 entry points the subset draws with, looked up at load time
// so that they never clash with the OpenGL 1.1 names the subset defines.
#pragma once

#include <GL/gl.h>
#include <GL/glext.h>

namespace zelvar::gl11 {

// X(return type, name without "gl", parameter list)
// clang-format off
#define ZELVAR_ES2_FUNCTIONS(X)                                                                 \
    X(void, ActiveTexture, (GLenum texture))                                                    \
    X(void, AttachShader, (GLuint program, GLuint shader))                                      \
    X(void, BindAttribLocation, (GLuint program, GLuint index, const GLchar* name))             \
    X(void, BindBuffer, (GLenum target, GLuint buffer))                                         \
    X(void, BindTexture, (GLenum target, GLuint texture))                                       \
    X(void, BlendFunc, (GLenum sfactor, GLenum dfactor))                                        \
    X(void, BufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage))       \
    X(void, Clear, (GLbitfield mask))                                                           \
    X(void, ClearColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha))              \
    X(void, ClearDepthf, (GLfloat depth))                                                       \
    X(void, ClearStencil, (GLint s))                                                            \
    X(void, CompileShader, (GLuint shader))                                                     \
    X(GLuint, CreateProgram, (void))                                                            \
    X(GLuint, CreateShader, (GLenum type))                                                      \
    X(void, CullFace, (GLenum mode))                                                            \
    X(void, DeleteProgram, (GLuint program))                                                    \
    X(void, DeleteShader, (GLuint shader))                                                      \
    X(void, DeleteBuffers, (GLsizei n, const GLuint* buffers))                                  \
    X(void, DeleteTextures, (GLsizei n, const GLuint* textures))                                \
    X(void, DepthFunc, (GLenum func))                                                           \
    X(void, DepthMask, (GLboolean flag))                                                        \
    X(void, Disable, (GLenum cap))                                                              \
    X(void, DrawArrays, (GLenum mode, GLint first, GLsizei count))                              \
    X(void, DrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices))        \
    X(void, Enable, (GLenum cap))                                                               \
    X(void, EnableVertexAttribArray, (GLuint index))                                            \
    X(void, Finish, (void))                                                                     \
    X(void, Flush, (void))                                                                      \
    X(void, FrontFace, (GLenum mode))                                                           \
    X(void, GenBuffers, (GLsizei n, GLuint * buffers))                                          \
    X(void, GenTextures, (GLsizei n, GLuint * textures))                                        \
    X(GLenum, GetError, (void))                                                                 \
    X(void, GetIntegerv, (GLenum pname, GLint * data))                                          \
    X(void, GetProgramInfoLog, (GLuint program, GLsizei size, GLsizei * length, GLchar * log))  \
    X(void, GetProgramiv, (GLuint program, GLenum pname, GLint * params))                       \
    X(void, GetShaderInfoLog, (GLuint shader, GLsizei size, GLsizei * length, GLchar * log))    \
    X(void, GetShaderiv, (GLuint shader, GLenum pname, GLint * params))                         \
    X(GLint, GetUniformLocation, (GLuint program, const GLchar* name))                          \
    X(void, LinkProgram, (GLuint program))                                                      \
    X(void, PixelStorei, (GLenum pname, GLint param))                                           \
    X(void, ShaderSource,                                                                       \
      (GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length))         \
    X(void, TexImage2D,                                                                         \
      (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height,         \
       GLint border, GLenum format, GLenum type, const void* pixels))                           \
    X(void, TexParameteri, (GLenum target, GLenum pname, GLint param))                          \
    X(void, Uniform1fv, (GLint location, GLsizei count, const GLfloat* value))                  \
    X(void, Uniform1i, (GLint location, GLint v0))                                              \
    X(void, Uniform2fv, (GLint location, GLsizei count, const GLfloat* value))                  \
    X(void, Uniform3fv, (GLint location, GLsizei count, const GLfloat* value))                  \
    X(void, Uniform4fv, (GLint location, GLsizei count, const GLfloat* value))                  \
    X(void, UniformMatrix3fv,                                                                   \
      (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value))               \
    X(void, UniformMatrix4fv,                                                                   \
      (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value))               \
    X(void, UseProgram, (GLuint program))                                                       \
    X(void, VertexAttribPointer,                                                                \
      (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,             \
       const void* pointer))                                                                    \
    X(void, ColorMask, (GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha)) \
    X(void, CopyTexImage2D, (GLenum target, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width, GLsizei height, GLint border)) \
    X(void, CopyTexSubImage2D, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y, GLsizei width, GLsizei height)) \
    X(void, DepthRangef, (GLfloat n, GLfloat f)) \
    X(const GLubyte*, GetString, (GLenum name)) \
    X(void, LineWidth, (GLfloat width)) \
    X(void, PolygonOffset, (GLfloat factor, GLfloat units)) \
    X(void, ReadPixels, (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels)) \
    X(void, Scissor, (GLint x, GLint y, GLsizei width, GLsizei height)) \
    X(void, StencilFunc, (GLenum func, GLint ref, GLuint mask)) \
    X(void, StencilMask, (GLuint mask)) \
    X(void, StencilOp, (GLenum fail, GLenum zfail, GLenum zpass)) \
    X(void, TexSubImage2D, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels)) \
    X(void, Viewport, (GLint x, GLint y, GLsizei width, GLsizei height))

// clang-format on

// Stands in for an entry point while no context is bound: does nothing,
// returns zero.
template <typename Function>
struct NoEntryPoint;
template <typename R, typename... Args>
struct NoEntryPoint<R (*)(Args...)> {
    // `R()` is a zero for the integer types, a null pointer for GetString and a valid expression
    // for void, so one body serves each row of the list. The arguments are ignored, so output
    // parameters are not written: after GetIntegerv, GenTextures or GetShaderiv the caller's
    // variable still holds what it held before, and must be initialised if it is read. Zero also
    // reads differently by function: from GetError it is GL_NO_ERROR, from CreateShader and
    // CreateProgram it means failure, but from GetUniformLocation it looks like a real location,
    // since "not found" is -1 there.
    static R call(Args...) { return R(); }
};

// A table of entry points; without a bound context each does nothing.
struct Es2 {
#define ZELVAR_ES2_POINTER(ret, name, params) \
    ret(GLAPIENTRY* name) params = &NoEntryPoint<ret(GLAPIENTRY*) params>::call;
    ZELVAR_ES2_FUNCTIONS(ZELVAR_ES2_POINTER)
#undef ZELVAR_ES2_POINTER
};
// The current context's tables, `es` and `es_direct`, are in context.h.

}  // namespace zelvar::gl11
