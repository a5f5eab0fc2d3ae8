// For the browser build on emscripten's legacy GL emulation
// (ZELVAR_WEB_GL=legacy-emulation, a measurement of that peer only): the
// emulation needs no binding, so the window's call to bind the subset
// succeeds and does nothing.
#include "gl11.h"

extern "C" int zelvar_gl11_load(zelvar_gl11_proc_lookup) { return 1; }
