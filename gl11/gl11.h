// Zelvar's OpenGL 1.1 subset over OpenGL ES 2 / WebGL 1.
//
// A program linked with this module gets OpenGL 1.1 under its own names,
// declared by <GL/gl.h> as usual, with OpenGL 1.1's behaviour
// and errors, drawn by GLSL ES 1.00 programs (one per combination of
// features in use) through the ES 2 functions the embedder hands in.
// GLU is not part of it: a program links a GLU whose gl* calls reach these
// names (the system's libGLU natively, Debian's SGI GLU built with emscripten
// in the browser).
//
// Covered: immediate mode (every glVertex, glColor, glNormal, glTexCoord and
// glRect variant, glEdgeFlag); client vertex arrays (every pointer and
// stride, glDrawArrays, glDrawElements, glArrayElement, glInterleavedArrays);
// display lists (compile, compile-and-execute, nesting to 64, glCallLists
// with glListBase); the matrix stacks, glFrustum, glOrtho;
// lighting (8 lights, spot, attenuation, local viewer, two-sided, colour
// material); textures of internal formats 1 to 4 and the named ones (any
// size, GL_REPEAT / GL_CLAMP / GL_CLAMP_TO_EDGE, the border colour, mipmaps,
// the four environments; GL_COMPRESSED_RGB/RGBA kept uncompressed),
// glTexSubImage2D, glCopyTexImage2D, glCopyTexSubImage2D, glGetTexImage,
// glGetTexLevelParameter with GL_PROXY_TEXTURE_2D; one-dimensional textures
// (glTexImage1D, glTexSubImage1D, glCopyTexImage1D, glCopyTexSubImage1D,
// GL_PROXY_TEXTURE_1D; kept as images one texel high); texture coordinate
// generation (object linear, eye linear, sphere map); fog (linear, exp,
// exp2); the alpha test; 6 user clip planes; scissor, stencil, colour and
// depth masks, depth range, polygon offset (filled, and of points and
// outlines: worked out per polygon on the CPU), line width, points, polygon
// modes (points, outlines) with edge flags; evaluators (glMap1, glMap2,
// glEvalCoord, glMapGrid, glEvalMesh, glEvalPoint, glGetMap, GL_AUTO_NORMAL;
// computed on the CPU, order up to 8); the accumulation buffer (glAccum,
// glClearAccum, glClear of GL_ACCUM_BUFFER_BIT; kept on the CPU in floats,
// reported as 16 bits a component); glPushAttrib/glPopAttrib; selection (the
// name stack, hit records with their window depths) and feedback (all five
// types, glPassThrough), worked out on the CPU with clipping by the view
// volume and the clip planes; the 16 logic operations (the destination
// copied to a texture before each draw, combined bit by bit in the fragment
// shader); line stipple (the distance along the line measured on the CPU,
// the pattern applied per fragment); polygon stipple; the raster position
// with glDrawPixels, glBitmap, glCopyPixels and glPixelZoom, textured and
// fogged (one texel and one fog factor for the whole rectangle, from the
// raster position's texture coordinates and distance); glPixelStore (i and
// f); glPixelTransfer colour scales and biases; pixel maps (glPixelMap,
// glGetPixelMap, GL_MAP_COLOR, colour index and bitmap images taken in
// through the I_TO_R ... I_TO_A tables, GL_INDEX_SHIFT and GL_INDEX_OFFSET);
// glReadPixels of colour in every format and type under the pack state;
// depth values and stencil indices through glDrawPixels, glReadPixels and
// glCopyPixels (every type, zoom, the depth scale and bias, the index shift
// and offset; glCopyPixels also takes GL_DEPTH_STENCIL as Mesa does),
// carried by one-pixel points: a read takes one draw and one colour read per
// bit of the buffer, with the colours put back afterwards; glReadBuffer
// (GL_FRONT reads the buffer ES reads, which on a double-buffered surface is
// the back one); glGet, glGetString (GL_VERSION "1.1 Zelvar").
//
// Not covered, because ES 2 cannot do it: drawing into a buffer other than
// GL_BACK, colour index rendering (reading colour indices), antialiased
// points, lines and polygons, texture borders (their texels are left out).
// Enabling one of these capabilities or glDrawBuffer of another buffer
// raises the error OpenGL raises (GL_INVALID_ENUM, GL_INVALID_OPERATION) and
// prints one line naming the feature, once. Also not drawn as OpenGL would:
// feedback colours are unlit and its texture coordinates not generated (as
// for the raster position), logic operations on pixel rectangles (they are
// drawn as given), a primitive whose own pieces overlap under a logic
// operation (each piece meets the destination as it was before the
// primitive), the raster position's texture coordinates are not transformed
// by the texture matrix (as in Mesa), the back colour of two-sided lighting
// on outlines and points, lighting of the raster colour (the current colour
// is taken), material changes between the vertices of one primitive beyond
// one colour with colour material off (the last applies to all), stencil
// maps (GL_MAP_STENCIL: refused with GL_INVALID_ENUM and a line), stencil
// indices of type GL_BITMAP (GL_INVALID_ENUM), mipmap levels other than the
// base one for textures the shader samples itself (sizes not a power of two,
// GL_CLAMP).
//
// Textures whose size is not a power of two are kept at their own size; where
// OpenGL ES 2 cannot wrap or filter them itself (GL_REPEAT, GL_CLAMP, mipmap
// filters), the fragment shader wraps and filters them texel by texel.
//
// Consecutive primitives drawn with the same state (glBegin/glEnd blocks,
// array draws, display lists) go to ES as one draw: the subset holds draws
// back until a command changes what is drawn or reads it back, or until
// glFlush or glFinish. An embedder that shows the ES surface itself
// (eglSwapBuffers, the end of a browser frame) calls glFlush first. The
// draws held back belong to their context: binding another one keeps them
// for when their own is bound again; zelvar_gl11_load drops them.
//
// In the browser the subset binds itself to each WebGL context the
// program's toolkit makes current (emscripten's GLUT, SDL 1.2, EGL or html5
// calls): nothing need call zelvar_gl11_load there (a call binds the current
// context afresh, from OpenGL's initial state). Its one state goes with the
// last context bound; a context made current again after another one starts
// from OpenGL's initial state. With no context bound, a call that
// would reach ES does nothing and prints one line, once.
//
// Such a program must not also link libGL or libGLESv2: this module defines
// the same names. The real ES functions are found only through the lookup
// passed to zelvar_gl11_load (eglGetProcAddress natively,
// emscripten_webgl_get_proc_address or SDL_GL_GetProcAddress in a browser).
// The subset owns the ES context's program, buffer and texture bindings;
// everything runs on the thread that owns it.
#pragma once

// Visible from a shared build, whose C++ inside is hidden.
#if defined(__GNUC__) && !defined(_WIN32)
#define ZELVAR_GL11_API __attribute__((visibility("default")))
#else
#define ZELVAR_GL11_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Returns the address of the ES 2 entry point NAME ("glDrawArrays"), or null.
typedef void* (*zelvar_gl11_proc_lookup)(const char* name);

// The subset keeps one object per ES context: its OpenGL state, its ES
// objects and its draws held back. The embedder names each ES context by a
// handle of its own (its EGLContext, SDL_GLContext or
// EMSCRIPTEN_WEBGL_CONTEXT_HANDLE cast to a pointer: any non-null value that
// stands for that context alone while it lives) and calls zelvar_gl11_bind
// each time it makes one current:
//
//     eglMakeCurrent(display, surface, surface, a);
//     zelvar_gl11_bind(lookup, a, NULL);   /* first time: a new object */
//     ...
//     glFlush();
//     eglMakeCurrent(display, surface_b, surface_b, b);  /* shares with a */
//     zelvar_gl11_bind(lookup, b, a);      /* a's lists and textures */
//     ...
//     eglMakeCurrent(display, surface, surface, a);
//     zelvar_gl11_bind(lookup, a, NULL);   /* a's state as it was left */
//
// Binds the subset to the ES 2 context current on this thread, named
// CONTEXT. The first time, it loads the entry points through LOOKUP, builds
// the shader program and gives the context OpenGL's initial state; with
// SHARE_WITH (the name of a context bound before, as EGL's share_context),
// it shares that one's texture objects and display lists, else it has its
// own. Later, binding CONTEXT again switches back to its object as it was
// left; LOOKUP and SHARE_WITH are then not read. Returns 1 on success; 0
// (after one line on stderr naming the missing entry point, the shader's
// compile log or the unknown SHARE_WITH) when the context cannot carry the
// subset; no context is then bound.
ZELVAR_GL11_API int zelvar_gl11_bind(zelvar_gl11_proc_lookup lookup, const void* context, const void* share_with);

// Forgets the object of CONTEXT; call it when destroying that ES context (a
// context made later under the same name is then a new one). The texture
// objects and display lists it shared live on in the contexts sharing them.
// After releasing the current context, no context is bound.
ZELVAR_GL11_API void zelvar_gl11_release(const void* context);

// Binds the subset afresh to the ES 2 context current on this thread, for an
// embedder that uses one context at a time: as zelvar_gl11_bind under one
// name kept for it, released first, so that the context starts from
// OpenGL's initial state whichever context this call bound before. Call it
// after making the context current and before any other GL call. Returns as
// zelvar_gl11_bind does.
ZELVAR_GL11_API int zelvar_gl11_load(zelvar_gl11_proc_lookup lookup);

#ifdef __EMSCRIPTEN__
// In the browser, where the subset binds itself: 1 when it is bound to the
// WebGL context now current, 0 when no context is current or that context
// could not carry the subset (its line already printed).
int zelvar_gl11_bound_to_web_context(void);
#endif

#ifdef __cplusplus
}
#endif
