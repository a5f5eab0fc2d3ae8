// The browser: the subset binds itself to whichever WebGL context the
// program's toolkit (emscripten's GLUT, SDL 1.2, EGL, html5) makes current,
// so a program written for OpenGL 1.1 needs no call of ours.
// web_contexts.js reports each change of the current context here.
#include <emscripten.h>
#include <emscripten/html5.h>

#include "context/es2.h"
#include "context/no_context.h"
#include "es/batch.h"
#include "gl11.h"

namespace zelvar::gl11 {
namespace {

// The context the subset is bound to, and its entry points while another one
// (or none) is current.
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE bound_context = 0;
Es2 bound_es;
Es2 bound_es_direct;

void* webgl_entry_point(const char* name) { return emscripten_webgl_get_proc_address(name); }

}  // namespace
}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

// Implemented in web_contexts.js: reports every later change of the current
// WebGL context to the two functions below.
void zelvar_gl11_watch_web_contexts(void);

// Called before the current context changes: draws held back go to the
// context they were drawn for, and the subset's calls to ES go nowhere.
EMSCRIPTEN_KEEPALIVE void zelvar_gl11_leaving_web_context(void) {
    if (bound_context == 0 || emscripten_webgl_get_current_context() != bound_context) return;
    flush_draws();
    bound_es = es;
    bound_es_direct = es_direct;
    es = es_direct = no_context_entry_points();
}

// Called once CONTEXT is current (0: none). The context last bound gets its
// entry points and state back; any other is bound afresh.
EMSCRIPTEN_KEEPALIVE void zelvar_gl11_entered_web_context(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) {
    if (context == 0) return;
    if (context == bound_context) {
        es = bound_es;
        es_direct = bound_es_direct;
        return;
    }
    bound_context = context;
    if (!zelvar_gl11_load(webgl_entry_point)) bound_context = 0;
}

int zelvar_gl11_bound_to_web_context(void) {
    return bound_context != 0 && emscripten_webgl_get_current_context() == bound_context;
}

}  // extern "C"

namespace {

// Before main: the first context a toolkit makes is seen as it is made.
const bool watching = (zelvar_gl11_watch_web_contexts(), true);

}  // namespace
