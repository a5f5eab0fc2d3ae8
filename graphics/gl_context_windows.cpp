// Is a context current? On Windows, WGL's own answer.
#include <windows.h>

#include "checks.h"

namespace zelvar::internal {

bool gl_context_current() { return wglGetCurrentContext() != nullptr; }

}  // namespace zelvar::internal
