// Mesa's own OpenGL: the library's calls go straight to libGL.
#include "offscreen_context.h"

namespace zelvar::gl11test {

Api api_under_test() { return Api::DesktopGl; }
bool bind_api_to_current_context() { return true; }
bool switch_api_to(const OffscreenContext& context, const OffscreenContext*) {
    context.make_current();
    return true;
}
void release_api_of(const OffscreenContext&) {}

}  // namespace zelvar::gl11test
