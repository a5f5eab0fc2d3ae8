// Is a context current? In the browser it is the WebGL context of the page's
// canvas, made current when the window is opened.
#include <emscripten/html5.h>

#include "checks.h"

namespace zelvar::internal {

bool gl_context_current() { return emscripten_webgl_get_current_context() != 0; }

}  // namespace zelvar::internal
