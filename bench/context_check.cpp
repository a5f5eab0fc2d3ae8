// What the library's question "is an OpenGL context current?" costs before
// each operation, next to the operation it guards: one box on Mesa. Asked
// through GLX (an SDL window on X11) and through EGL (a surfaceless context,
// as on Wayland). Prints nanoseconds per call and the ratios.
// Usage: context_check   (needs an X display: scripts/with-display)
#include <EGL/egl.h>
#include <SDL.h>
#include <zelvar/zelvar.h>

#include <chrono>
#include <cstdio>

#include "checks.h"

// After SDL's and our headers: GLX's X11 macros stay out of them.
#include <GL/glx.h>

namespace {

// Nanoseconds per call of CALL, the best of five rounds of COUNT calls.
template <class Call>
double nanoseconds_per_call(int count, Call&& call) {
    double best = 1e300;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) call();
        const std::chrono::duration<double, std::nano> spent =
            std::chrono::steady_clock::now() - start;
        if (spent.count() / count < best) best = spent.count() / count;
    }
    return best;
}

volatile bool answer;

double check_cost() {
    return nanoseconds_per_call(1000000, [] { answer = zelvar::internal::gl_context_current(); });
}

double box_cost() {
    const double ns = nanoseconds_per_call(20000, [] { zelvar::CUBO(-1, 0, -1, 1, 2.5f, 1, 1); });
    glFinish();
    return ns;
}

bool make_egl_context_current() {
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API)) return false;
    const EGLint config_wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config;
    EGLint configs = 0;
    if (!eglChooseConfig(display, config_wanted, &config, 1, &configs) || configs < 1) return false;
    const EGLint size[] = {EGL_WIDTH, 64, EGL_HEIGHT, 64, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    return eglMakeCurrent(display, surface, surface, context);
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !SDL_SetVideoMode(800, 600, 0, SDL_OPENGL)) {
        std::fprintf(stderr, "context_check: no OpenGL window: %s\n", SDL_GetError());
        return 1;
    }
    zelvar::WIDTH = 800;
    zelvar::HEIGHT = 600;
    zelvar::OPENGL_INIT(1000, 0, 0, 0, 0);
    const double glx = check_cost(), glx_box = box_cost();

    glXMakeCurrent(glXGetCurrentDisplay(), None, nullptr);
    if (!make_egl_context_current()) {
        std::fprintf(stderr, "context_check: no EGL context\n");
        return 1;
    }
    zelvar::OPENGL_INIT(1000, 0, 0, 0, 0);
    const double egl = check_cost(), egl_box = box_cost();

    std::printf("| asked through | check, ns/call | one box, ns/call | check / box |\n");
    std::printf("|---|---|---|---|\n");
    std::printf("| GLX | %.1f | %.0f | %.4f |\n", glx, glx_box, glx / glx_box);
    std::printf("| EGL | %.1f | %.0f | %.4f |\n", egl, egl_box, egl / egl_box);
    std::printf("the demo asks 12 times a frame\n");
    return 0;
}
