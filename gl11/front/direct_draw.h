// Primitives whose vertices are ready in the ES layout, drawn without going
// through glBegin/glEnd: vertex arrays converted once a draw.
#pragma once

#include <GL/gl.h>

#include <vector>

#include "context/context.h"

namespace zelvar::gl11 {

// Whether a primitive of MODE can be drawn directly under the current state
// with the picture glBegin/glEnd would give: no display list being compiled,
// rendering (not selecting or feeding back), polygons filled on both faces,
// smooth shading. Otherwise
// edge flags, polygon modes and provoking vertices need the assembly of
// immediate mode.
bool draws_directly(GLenum mode);

// Draws a primitive of MODE whose vertices, in the order it takes them, are
// VERTICES[ELEMENTS[k]]; call only where draws_directly(MODE).
void draw_ready_vertices(GLenum mode, const std::vector<Vertex>& vertices,
                         const std::vector<GLushort>& elements);

}  // namespace zelvar::gl11
