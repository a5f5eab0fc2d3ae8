// The subset over Mesa's OpenGL ES 2: the library's calls go to gl11/.
#include <GL/gl.h>

#include "gl11.h"
#include "offscreen_context.h"

namespace zelvar::gl11test {

Api api_under_test() { return Api::Es2; }
bool bind_api_to_current_context() { return zelvar_gl11_load(&OffscreenContext::proc) == 1; }
bool switch_api_to(const OffscreenContext& context, const OffscreenContext* share) {
    glFlush();  // what the context before holds back goes to its own surface
    context.make_current();
    return zelvar_gl11_bind(&OffscreenContext::proc, context.handle(),
                            share ? share->handle() : nullptr) == 1;
}
void release_api_of(const OffscreenContext& context) { zelvar_gl11_release(context.handle()); }

}  // namespace zelvar::gl11test
