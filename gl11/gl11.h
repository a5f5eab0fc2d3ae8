// Zelvar's OpenGL 1.1 subset over OpenGL ES 2 / WebGL 1.
//
// A program linked with this module gets, under their OpenGL 1.1 names and
// with OpenGL 1.1's behaviour, the immediate-mode, matrix, lighting, texture
// and raster entry points the Zelvar library and its demo call, plus
// gluPerspective and a few glGet queries; they are declared by <GL/gl.h> and
// <GL/glu.h> as usual. Underneath, GLSL ES 1.00 programs (one per combination
// of features in use: lighting, texturing, points ...; the demo's scene uses
// two) draw everything with the ES 2 functions the embedder hands in, one draw
// per glEnd, sending only the uniforms that changed.
//
// Such a program must not also link libGL or libGLESv2: this module defines
// the same names. The real ES functions are found only through the lookup
// passed to zelvar_gl11_load (eglGetProcAddress natively,
// emscripten_webgl_get_proc_address or SDL_GL_GetProcAddress in a browser).
//
// Textures whose size is not a power of two are kept at their own size; where
// OpenGL ES 2 cannot wrap or filter them itself (GL_REPEAT, GL_CLAMP, mipmap
// filters), the fragment shader wraps and filters them texel by texel.
// The subset owns the ES context's program, buffer and texture bindings;
// everything runs on the thread that owns it.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Returns the address of the ES 2 entry point NAME ("glDrawArrays"), or null.
typedef void* (*zelvar_gl11_proc_lookup)(const char* name);

// Binds the subset to the ES 2 context current on this thread: loads its
// entry points through LOOKUP, builds the shader program and resets every
// piece of emulated state to OpenGL's initial values. Call it once per
// context, after making the context current and before any other GL call.
// Returns 1 on success; 0 (after one line on stderr naming the missing entry
// point or the shader's compile log) when the context cannot carry the subset.
int zelvar_gl11_load(zelvar_gl11_proc_lookup lookup);

#ifdef __cplusplus
}
#endif
