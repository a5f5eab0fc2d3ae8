// glDrawPixels, glReadPixels and glCopyPixels of depth values and stencil
// indices. ES 2 can neither read nor write them directly (but for the reads
// some drivers add), so they are carried by draws: a quad over a texture of
// the values whose fragments take their depth from it, or that writes one
// stencil bit plane (else a point at each pixel's centre with its own depth,
// or under a stencil test) writes values; reads search each value with
// depth or stencil tests whose outcome a marker colour shows.
#pragma once

#include <GL/gl.h>

namespace zelvar::gl11 {

// glDrawPixels of GL_DEPTH_COMPONENT or GL_STENCIL_INDEX at the raster
// position (the caller has checked the size and begin/end).
void draw_depth_stencil_pixels(GLsizei width, GLsizei height, GLenum format, GLenum type,
                               const void* pixels);
// glReadPixels of GL_DEPTH_COMPONENT or GL_STENCIL_INDEX.
void read_depth_stencil_pixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                               GLenum type, void* pixels);
// glCopyPixels of GL_DEPTH or GL_STENCIL.
void copy_depth_stencil_pixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum type);

// How depth and stencil reads are carried, fastest first: ES's own reads;
// a search of quads (depth fragments taking each pixel's candidate through
// GL_EXT_frag_depth); a search of points.
enum class DepthStencilReads { direct, quads, points };
// Reads take the fastest way ES offers but none faster than FASTEST (by
// default the fastest of all); tests hold them back to check each way
// against the others.
void limit_depth_stencil_reads(DepthStencilReads fastest);
// Whether glDrawPixels and glCopyPixels write depth and stencil as one point
// a pixel even where ES could take quads over a texture of the values (the
// slower way, kept where ES lacks GL_EXT_frag_depth, for stencil buffers
// deeper than 8 bits and for copies reaching outside the window); tests
// check each way against the other.
void write_depth_stencil_as_points(bool points);

}  // namespace zelvar::gl11
