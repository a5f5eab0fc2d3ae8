// The subset over Mesa's OpenGL ES 2: the library's calls go to gl11/.
#include "gl11.h"
#include "offscreen_context.h"

namespace zelvar::gl11test {

Api api_under_test() { return Api::Es2; }
bool bind_api_to_current_context() { return zelvar_gl11_load(&OffscreenContext::proc) == 1; }

}  // namespace zelvar::gl11test
