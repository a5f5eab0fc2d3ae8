// The entry points the subset calls while no ES context is bound.
#pragma once

#include "context/es2.h"

namespace zelvar::gl11 {

// Every entry does nothing, returns zero and prints one line the first time
// any of them is called: OpenGL without a current context ignores the call.
Es2 no_context_entry_points();

}  // namespace zelvar::gl11
