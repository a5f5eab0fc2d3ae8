// Selection and feedback (glRenderMode): primitives and raster positions
// sent to the program's buffers instead of being drawn.
#pragma once

#include <GL/gl.h>

namespace zelvar::gl11 {

// The current render mode: GL_RENDER, GL_SELECT or GL_FEEDBACK.
GLenum render_mode();
// Sends the primitive collected since glBegin to selection or feedback
// instead of drawing it.
void select_or_feed_back();
// A valid raster position (window coordinates, its colour and texture
// coordinate) in selection or feedback mode; TOKEN is the feedback token
// (GL_BITMAP_TOKEN, GL_DRAW_PIXEL_TOKEN, GL_COPY_PIXEL_TOKEN), 0 for none.
void select_or_feed_back_raster(GLfloat token);
// In selection or feedback mode pixel rectangles draw nothing; feedback
// writes TOKEN at the raster position instead. True when the caller must
// not draw.
bool pixels_not_drawn(GLfloat token);

}  // namespace zelvar::gl11
