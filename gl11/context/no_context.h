// The entry points the subset calls while no ES context is bound.
#pragma once

#include "context/es2.h"

namespace zelvar::gl11 {

// Every entry does nothing, returns zero and prints one line the first time
// any of them is called: OpenGL without a current context ignores the call.
Es2 no_context_entry_points();

// True, after the same one line, when no ES context is bound: for work that
// would otherwise fail on the stand-ins' zeros (compiling a program to draw).
bool ignored_without_context();

}  // namespace zelvar::gl11
