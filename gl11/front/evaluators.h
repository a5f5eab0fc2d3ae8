// Evaluators' state for glGet.
#pragma once

#include <GL/gl.h>

#include <vector>

namespace zelvar::gl11 {

// The evaluator state glGet reports under PNAME (the grids); false for
// other names.
bool query_evaluator_state(GLenum pname, std::vector<double>* values);

}  // namespace zelvar::gl11
