// Zelvar's OpenGL 1.1 subset over OpenGL ES 2 / WebGL 1.
//
// A program linked with this module gets OpenGL 1.1 under its own names,
// declared by <GL/gl.h> and <GL/glu.h> as usual, with OpenGL 1.1's behaviour
// and errors, drawn by GLSL ES 1.00 programs (one per combination of
// features in use) through the ES 2 functions the embedder hands in.
//
// Covered: immediate mode (every glVertex, glColor, glNormal, glTexCoord and
// glRect variant, glEdgeFlag); client vertex arrays (every pointer and
// stride, glDrawArrays, glDrawElements, glArrayElement,
// glInterleavedArrays); display lists (compile, compile-and-execute, nesting
// to 64, glCallLists with glListBase); the matrix stacks, glFrustum,
// glOrtho, gluPerspective; lighting (8 lights, spot, attenuation, local
// viewer, two-sided, colour material); textures of internal formats 1 to 4
// and the named ones (any size, GL_REPEAT / GL_CLAMP / GL_CLAMP_TO_EDGE, the
// border colour, mipmaps, the four environments; GL_COMPRESSED_RGB/RGBA kept
// uncompressed), glTexSubImage2D, glCopyTexImage2D, glCopyTexSubImage2D,
// glGetTexImage, glGetTexLevelParameter with GL_PROXY_TEXTURE_2D;
// one-dimensional textures (glTexImage1D, glTexSubImage1D, glCopyTexImage1D,
// glCopyTexSubImage1D, GL_PROXY_TEXTURE_1D; kept as images one texel high);
// texture coordinate generation (object linear, eye linear, sphere map); fog
// (linear, exp, exp2); the alpha test; 6 user clip planes; scissor, stencil,
// colour and depth masks, depth range, polygon offset (fill), line width,
// points, polygon modes (points, outlines) with edge flags; evaluators
// (glMap1, glMap2, glEvalCoord, glMapGrid, glEvalMesh, glEvalPoint,
// glGetMap, GL_AUTO_NORMAL; computed on the CPU, order up to 8); the
// accumulation buffer (glAccum, glClearAccum, glClear of
// GL_ACCUM_BUFFER_BIT; kept on the CPU in floats, reported as 16 bits a
// component); glPushAttrib/glPopAttrib; the raster position with
// glDrawPixels, glBitmap, glCopyPixels and glPixelZoom; glPixelStore (i and
// f); glPixelTransfer colour scales and biases; pixel maps (glPixelMap,
// glGetPixelMap, GL_MAP_COLOR, colour index and bitmap images taken in
// through the I_TO_R ... I_TO_A tables, GL_INDEX_SHIFT and GL_INDEX_OFFSET);
// glReadPixels of colour in every format and type under the pack state;
// glGet, glGetString (GL_VERSION "1.1 Zelvar").
//
// Not covered, because ES 2 cannot do it: selection and feedback, logic
// operations, reading or writing depth and stencil values (glReadPixels,
// glDrawPixels, glCopyPixels), front/back buffer selection (only GL_BACK),
// colour index mode, line and polygon stipple, polygon offset of points and
// lines, antialiased points, lines and polygons, texture borders (their
// texels are left out). Enabling one of these capabilities,
// glRenderMode(GL_SELECT or GL_FEEDBACK), glDrawBuffer/glReadBuffer of
// another buffer or a pixel operation on depth or stencil raises the error
// OpenGL raises (GL_INVALID_ENUM, GL_INVALID_OPERATION) and prints one line
// naming the feature, once. Also not drawn as OpenGL would: texturing and
// fog of pixel rectangles, the back colour of two-sided lighting on outlines
// and points, lighting of the raster colour (the current colour is taken),
// material changes between the vertices of one primitive beyond one colour
// with colour material off (the last applies to all), mipmap levels other
// than the base one for textures the shader samples itself (sizes not a
// power of two, GL_CLAMP).
//
// Textures whose size is not a power of two are kept at their own size; where
// OpenGL ES 2 cannot wrap or filter them itself (GL_REPEAT, GL_CLAMP, mipmap
// filters), the fragment shader wraps and filters them texel by texel.
//
// Such a program must not also link libGL or libGLESv2: this module defines
// the same names. The real ES functions are found only through the lookup
// passed to zelvar_gl11_load (eglGetProcAddress natively,
// emscripten_webgl_get_proc_address or SDL_GL_GetProcAddress in a browser).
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
