// The colour index state an RGBA context keeps, for glGet.
#pragma once

#include <GL/gl.h>

#include <vector>

namespace zelvar::gl11 {

// The colour index state glGet reports under PNAME (the current index, the
// clear index, the index write mask); false for other names.
bool query_color_index_state(GLenum pname, std::vector<double>* values);

}  // namespace zelvar::gl11
