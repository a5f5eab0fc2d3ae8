// Texture objects as the shader and the other texture commands see them.
#pragma once

#include <GL/gl.h>

#include "context/context.h"
#include "es/draw.h"

namespace zelvar::gl11 {

// Sets the bound ES texture's parameters for the next draw and says how the
// shader is to sample it.
TextureUse prepare_texture();

// The texture bound to TARGET (GL_TEXTURE_1D or GL_TEXTURE_2D, or their
// proxies), its ES texture made on first use.
Texture& texture_of(GLenum target);

// The image commands for either target, once the caller has checked TARGET
// (a proxy one takes only texture_image). A one-dimensional image is one
// texel high.
void texture_image(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height,
                   GLint border, GLenum format, GLenum type, const void* pixels);
void texture_sub_image(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width,
                       GLsizei height, GLenum format, GLenum type, const void* pixels);
// The same from the framebuffer's pixels at X, Y (borders already left out).
void copy_texture_image(GLenum target, GLint level, GLenum internalformat, GLint x, GLint y,
                        GLsizei width, GLsizei height);
void copy_texture_sub_image(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x,
                            GLint y, GLsizei width, GLsizei height);

}  // namespace zelvar::gl11
