// Line stipple (GL_LINE_STIPPLE) for the draw path.
#pragma once

#include <vector>

#include "context/context.h"

namespace zelvar::gl11 {

// Gives each vertex of SEGMENTS (pairs of vertices, in drawing order) its
// distance in window pixels along the stipple, counted along the major
// axis: the count starts again at a segment whose RESTARTS entry is true
// and goes on from the previous segment otherwise.
void measure_line_stipple(std::vector<Vertex>& segments, const std::vector<bool>& restarts);

}  // namespace zelvar::gl11
