// Draw merging: consecutive primitives drawn with the same ES state go to ES
// as one draw, as OpenGL drivers batch immediate mode themselves.
#pragma once

#include <GL/gl.h>

#include <vector>

#include "context/context.h"

namespace zelvar::gl11 {

// Holds back VERTICES (in ES order, or listed by INDICES) as ES primitives
// of ES_MODE (GL_POINTS, GL_LINES or GL_TRIANGLES), to be drawn with the ES
// state as it stands now; they join the draws held back before them.
void queue_draw(GLenum es_mode, const std::vector<Vertex>& vertices,
                const std::vector<GLushort>* indices);

// Draws VERTICES (with INDICES, or none) as ES_MODE from KEPT, filled with
// them first unless it holds them already: the draws held back go first.
void draw_kept(GLenum es_mode, const std::vector<Vertex>& vertices,
               const std::vector<GLushort>* indices, KeptBuffers& kept);

// Deletes KEPT's ES buffers; a context sharing them must be current.
void delete_kept(KeptBuffers& kept);

// Fills the stream buffer with VERTICES, with the attributes pointing into
// it, for a draw of their own (pixel rectangles, depth and stencil pixels).
void fill_stream_buffer(const std::vector<Vertex>& vertices);

// Points the vertex attributes into the GL_ARRAY_BUFFER bound, at the
// layout of Vertex.
void point_attributes();

// Sends the draws held back to ES. Every other ES call the subset makes
// does this first (see wrap_entry_points), so a held-back draw never sees a
// later state; a command that changes what is drawn without an ES call
// (glRenderMode, say) calls it itself.
void flush_draws();

// Forgets the draws held back, which belong to a context no longer current.
void discard_draws();

// Fills the table `es` with entry points that flush the held-back draws and
// then call the one of the same name in `es_direct`.
void wrap_entry_points();

}  // namespace zelvar::gl11
