// Is a context current? On the Linux desktop SDL makes it through GLX (X11)
// or EGL (Wayland, or X11 when asked); each API answers for its own.
#include <GL/glx.h>
#include <dlfcn.h>

#include "checks.h"

namespace zelvar::internal {
namespace {

using CurrentContextQuery = void* (*)();

// EGL is not linked: a process that has no EGL loaded has no EGL context.
// Once found, the library stays loaded (the handle is kept) and so does the
// function.
CurrentContextQuery egl_query() {
    static CurrentContextQuery query = nullptr;
    if (!query) {
        if (void* egl = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
            query = reinterpret_cast<CurrentContextQuery>(dlsym(egl, "eglGetCurrentContext"));
            if (!query) dlclose(egl);
        }
    }
    return query;
}

bool egl_current() {
    const CurrentContextQuery query = egl_query();
    return query && query();
}

bool glx_current() { return glXGetCurrentContext() != nullptr; }

}  // namespace

// Each question costs about as much as a system call (glvnd), so the
// API that answered yes last time is asked first: one question per
// operation on X11 and on Wayland alike.
bool gl_context_current() {
    static bool egl_first = false;
    bool (*const first)() = egl_first ? egl_current : glx_current;
    bool (*const second)() = egl_first ? glx_current : egl_current;
    if (first()) return true;
    if (!second()) return false;
    egl_first = !egl_first;
    return true;
}

}  // namespace zelvar::internal
