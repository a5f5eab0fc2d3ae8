// The browser: the subset binds itself to whichever WebGL context the
// program's toolkit (emscripten's GLUT, SDL 1.2, EGL, html5) makes current,
// so a program written for OpenGL 1.1 needs no call of ours.
// web_contexts.js reports each change of the current context here.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <map>

#include "es/batch.h"
#include "gl11.h"

namespace zelvar::gl11 {
namespace {

// The WebGL context the subset is bound to now; 0 when none is.
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE bound_context = 0;

void* webgl_entry_point(const char* name) { return emscripten_webgl_get_proc_address(name); }

}  // namespace
}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

// Implemented in web_contexts.js: reports every later change of the current
// WebGL context to the two functions below.
void zelvar_gl11_watch_web_contexts(void);

// Called before the current context changes: draws held back go to the
// context they were drawn for.
EMSCRIPTEN_KEEPALIVE void zelvar_gl11_leaving_web_context(void) {
    if (bound_context == 0 || emscripten_webgl_get_current_context() != bound_context) return;
    flush_draws();
}

// Called once CONTEXT is current (0: none). Each context has its own object
// in the subset (zelvar_gl11_bind): one seen before gets its state back, a
// new one starts from OpenGL's initial state.
EMSCRIPTEN_KEEPALIVE void zelvar_gl11_entered_web_context(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) {
    if (context == 0) return;
    // The subset names a context by an address: one kept for each handle.
    static std::map<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE, char> names;
    const void* name = &names[context];
    bound_context = zelvar_gl11_bind(webgl_entry_point, name, nullptr) ? context : 0;
}

int zelvar_gl11_bound_to_web_context(void) {
    return bound_context != 0 && emscripten_webgl_get_current_context() == bound_context;
}

}  // extern "C"

namespace {

// Before main: the first context a toolkit makes is seen as it is made.
const bool watching = (zelvar_gl11_watch_web_contexts(), true);

}  // namespace
