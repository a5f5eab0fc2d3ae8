// OpenGL 1.1's lighting of one vertex on the CPU, for the primitives that
// are not drawn (feedback): the same equation the vertex shader applies.
#pragma once

#include <array>

#include "context/context.h"

namespace zelvar::gl11 {

// The colour lighting gives vertex V's front face (SIDE 0) or back face
// (SIDE 1, its normal reversed), under the current lights, light model,
// materials and modelview; clamped to [0, 1].
std::array<double, 4> lit_color(const Vertex& v, int side);

}  // namespace zelvar::gl11
