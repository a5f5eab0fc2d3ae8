// Selection and feedback (glRenderMode): what the subset keeps for them.
#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <vector>

namespace zelvar::gl11 {

constexpr std::size_t kMaxNameStackDepth = 64;

struct RenderModeState {
    GLenum mode = GL_RENDER;

    // Selection: the program's buffer, the name stack and the pending hit.
    GLuint* select_buffer = nullptr;
    GLsizei select_size = 0;
    bool select_buffer_given = false;
    std::vector<GLuint> names;
    bool hit = false;
    double min_z = 1, max_z = 0;
    GLint hits = 0;

    // Feedback: the program's buffer and what each vertex writes.
    GLfloat* feedback_buffer = nullptr;
    GLsizei feedback_size = 0;
    GLenum feedback_type = GL_2D;
    bool feedback_buffer_given = false;

    // Values (selection or feedback) written so far, counting those past
    // the buffer's end.
    std::size_t written = 0;
};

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
