// The ES back end's drawing: a primitive with the context's state and what
// the fragment features prepared for it, pixel rectangles, and the programs
// and textures of the subset's own.
#pragma once

#include <GL/gl.h>

#include <vector>

#include "context/context.h"

namespace zelvar::gl11 {

// How the fragment shader samples the texture bound for a draw.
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

// The logic operation a draw combines with the destination pixels, copied
// into the texture on unit 1.
struct LogicOpDraw {
    unsigned op = 0;  // 0: none (off, or GL_COPY); else the operation - GL_CLEAR + 1
    // The window rectangle copied: x, y of its corner, 1 / width, 1 / height.
    float rect[4] = {0, 0, 1, 1};
};

// What the fragment stage prepared for one draw (the polygon stipple
// pattern, when on, is bound on unit 2).
struct FragmentDraw {
    TextureUse texture;
    LogicOpDraw logic_op;
};

// Draws one primitive with the current state: its vertices in ES order, or
// its distinct vertices and the INDICES that list them in ES order; from
// KEPT (es/batch.h) when given.
void draw_primitive(GLenum es_mode, const std::vector<Vertex>& vertices,
                    const std::vector<GLushort>* indices, const FragmentDraw& fragment,
                    KeptBuffers* kept = nullptr);

// Draws a WIDTH x HEIGHT block of pixels at the raster position, zoomed:
// RGBA bytes, or with SOLID_COLOR a mask of bytes (0: no fragment) drawn in
// that colour (bitmaps).
void draw_pixel_rectangle(const std::vector<unsigned char>& pixels, int width, int height,
                          const float* solid_color = nullptr);

// The program that draws points already in clip coordinates, one pixel
// each, in their own colour; 0 when ES refused it.
GLuint point_program();

// A new ES texture, bound, that samples its nearest texel and clamps to its
// edge: for images the shaders read pixel by pixel.
GLuint new_nearest_texture();

// Sets up the drawing objects on the current ES context and builds the first
// shader program; false when ES cannot compile it.
bool set_up_drawing();

}  // namespace zelvar::gl11
