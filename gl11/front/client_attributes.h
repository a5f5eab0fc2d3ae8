// glPushClientAttrib and glPopClientAttrib: the client state's stack.
#pragma once

#include <GL/gl.h>

#include <vector>

namespace zelvar::gl11 {

// The client attribute stack's depth, which glGet reports under PNAME;
// false for other names.
bool query_client_attrib_state(GLenum pname, std::vector<double>* values);

}  // namespace zelvar::gl11
