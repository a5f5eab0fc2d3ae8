// Whether a polygon the fuzzer specified is one OpenGL 1.1 defines the
// drawing of: convex and planar. Of any other, implementations draw the
// triangles they choose to split it into.
#pragma once

#include <array>
#include <vector>

namespace zelvar::fuzz {

using Vertex4 = std::array<double, 4>;  // x, y, z, w as given to glVertex

// True when the vertices, in order, bound a planar convex polygon (no
// vertex at or behind w = 0, nothing non-finite). Projections keep such a
// polygon convex and planar, so this holds in window coordinates too.
bool convex_and_planar(const std::vector<Vertex4>& vertices);

}  // namespace zelvar::fuzz
