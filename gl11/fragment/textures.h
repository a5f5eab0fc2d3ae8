// Texture objects as the shader and the other texture commands see them.
#pragma once

#include <GL/gl.h>

#include "context/context.h"

namespace zelvar::gl11 {

struct TextureUse {
    bool enabled = false;                     // texturing on and the bound texture complete
    bool one_dimensional = false;             // its ES texture is bound for this draw alone
    bool in_shader = false;                   // the shader wraps and filters texel by texel
    bool has_color = true, has_alpha = true;  // which components the format holds
    bool intensity = false;                   // alpha and colour are one value
    float size[2] = {1, 1};
    int wrap[2] = {0, 0};     // 0 repeat, 1 clamp (to the border colour), 2 clamp to edge
    bool linear = true;       // magnification filter
    bool min_linear = false;  // minification filter, within the one level sampled
    float min_threshold = 1;  // squared texels per pixel above which it minifies
    float border[4] = {0, 0, 0, 0};
};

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
