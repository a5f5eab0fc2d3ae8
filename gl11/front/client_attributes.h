// glPushClientAttrib and glPopClientAttrib: the client state's stack.
#pragma once

#include <GL/gl.h>

#include <vector>

namespace zelvar::gl11 {

// Empties the stack: when the subset binds a new context.
void clear_client_attrib_stack();
// The client attribute state glGet reports under PNAME (the stack's depth
// and its limit); false for other names.
bool query_client_attrib_state(GLenum pname, std::vector<double>* values);

}  // namespace zelvar::gl11
