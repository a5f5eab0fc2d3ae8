// Off-screen contexts on EGL's surfaceless platform.
#include "gl11_contexts.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>

namespace zelvar::fuzz {
namespace {

// The static is initialised on the first call and shared by every context. A failure is remembered
// too, so later calls do not retry, but each of them still fills in *error.
EGLDisplay surfaceless_display(std::string* error) {
    static EGLDisplay display = [] {
        auto get_platform_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        // The platform entry point belongs to an EGL extension, so it has to be looked up at run
        // time and may be null.
        if (!get_platform_display) return EGL_NO_DISPLAY;
        EGLDisplay d =
            get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        return d != EGL_NO_DISPLAY && eglInitialize(d, &major, &minor) ? d : EGL_NO_DISPLAY;
    }();
    if (display == EGL_NO_DISPLAY) *error = "no surfaceless EGL display";
    return display;
}

}  // namespace

// Returns true with the new context already current. On false, *error says which step failed.
bool FuzzContext::open(Api api, int size, std::string* error) {
    EGLDisplay display = surfaceless_display(error);
    if (display == EGL_NO_DISPLAY) return false;
    const bool es = api == Api::Es2;
    // The sizes are minimums, so the chosen configuration may have deeper buffers than these.
    const EGLint config_attributes[] = {EGL_SURFACE_TYPE,
                                        EGL_PBUFFER_BIT,
                                        EGL_RENDERABLE_TYPE,
                                        es ? EGL_OPENGL_ES2_BIT : EGL_OPENGL_BIT,
                                        EGL_RED_SIZE,
                                        8,
                                        EGL_GREEN_SIZE,
                                        8,
                                        EGL_BLUE_SIZE,
                                        8,
                                        EGL_ALPHA_SIZE,
                                        8,
                                        EGL_DEPTH_SIZE,
                                        24,
                                        EGL_STENCIL_SIZE,
                                        8,
                                        EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig succeeds even when nothing matches, hence the separate test of count.
    if (!eglChooseConfig(display, config_attributes, &config, 1, &count) || count == 0) {
        *error = "no pbuffer configuration with 8-bit RGBA, 24-bit depth and 8-bit stencil";
        return false;
    }
    // The bound API decides which kind of context eglCreateContext makes, so this has to come
    // before it.
    if (!eglBindAPI(es ? EGL_OPENGL_ES_API : EGL_OPENGL_API)) {
        *error = "eglBindAPI failed";
        return false;
    }
    const EGLint es_attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    const EGLint surface_attributes[] = {EGL_WIDTH, size, EGL_HEIGHT, size, EGL_NONE};
    // Stored before anything is created: the destructor does nothing without display_, so this
    // lets it release a context or surface left by a partial failure.
    display_ = display;
    // Without the version attribute EGL would make an ES 1 context. Desktop GL takes the default
    // attributes.
    context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, es ? es_attributes : nullptr);
    surface_ = eglCreatePbufferSurface(display, config, surface_attributes);
    if (context_ == EGL_NO_CONTEXT || surface_ == EGL_NO_SURFACE ||
        !eglMakeCurrent(display, surface_, surface_, context_)) {
        char text[64];
        std::snprintf(text, sizeof text, "cannot make a context (EGL error 0x%04X)", eglGetError());
        *error = text;
        return false;
    }
    return true;
}

void FuzzContext::make_current() { eglMakeCurrent(display_, surface_, surface_, context_); }

FuzzContext::~FuzzContext() {
    // Still unset when open failed before creating anything.
    if (!display_) return;
    // Destroying a current context or surface is deferred until it is released, so release comes
    // first. This leaves no context current, even if another FuzzContext's was, so that one needs
    // make_current again. The display stays initialised because others share it.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
}

// A non-null result does not prove that the context supports the function, since EGL may return an
// address for a name it does not know.
void* FuzzContext::proc(const char* name) {
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}

}  // namespace zelvar::fuzz
