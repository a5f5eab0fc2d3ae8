// glDrawPixels, glReadPixels and glCopyPixels of depth values and stencil
// indices. ES 2 can neither read nor write them directly, so every one is
// carried by draws of one-pixel points: a point at a pixel's centre with its
// own depth, or under a stencil test, writes a value; reads search each
// value with depth or stencil tests whose outcome a marker colour shows.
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

}  // namespace zelvar::gl11
