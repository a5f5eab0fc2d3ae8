// Off-screen Mesa contexts through EGL's surfaceless platform.
#include "offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>

namespace zelvar::gl11test {
namespace {

// Opens a pbuffer context of either API without a window system, and reads back what was drawn
// there. Creation goes through display, configuration, API, context and surface in that order, and
// ends with the context current on the calling thread. A step that fails puts its reason in the
// caller's string and yields null; open_context_or_die turns that into a message and an exit, and
// on success binds the API under test. Reading pixels and driver strings works on whichever
// context is current, through functions looked up by name.
std::string egl_failure(const char* what) {
    char text[96];
    // eglGetError reports on the latest EGL call and then resets, so no other EGL call may come
    // between the failure and this line.
    std::snprintf(text, sizeof text, "%s failed (EGL error 0x%04X)", what, eglGetError());
    return text;
}

}  // namespace

// The error string must not be null, and is written only on failure. With share given, the new
// context shares objects such as textures with it.
std::unique_ptr<OffscreenContext> OffscreenContext::create(Api api, int width, int height,
                                                           std::string* error,
                                                           const OffscreenContext* share) {
    auto get_platform_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!get_platform_display) {
        *error = "EGL has no eglGetPlatformDisplayEXT";
        return nullptr;
    }
    EGLDisplay display =
        get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    // Initialising a display that already is initialised succeeds, so several contexts can be
    // opened one after another.
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        *error = egl_failure("eglInitialize on the surfaceless platform");
        return nullptr;
    }
    const bool es = api == Api::Es2;
    // The sizes are minimums, so the configuration chosen may have more bits than asked for.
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
    // Finding no match is not an EGL error: the call succeeds with a count of 0, so both are
    // tested and the message carries no error code.
    if (!eglChooseConfig(display, config_attributes, &config, 1, &count) || count == 0) {
        *error =
            "EGL offers no pbuffer configuration with 8-bit RGBA, 24-bit depth and 8-bit stencil "
            "for " +
            std::string(es ? "OpenGL ES 2" : "OpenGL");
        return nullptr;
    }
    // eglCreateContext makes a context for the API bound on this thread, so this has to come
    // first.
    if (!eglBindAPI(es ? EGL_OPENGL_ES_API : EGL_OPENGL_API)) {
        *error = egl_failure("eglBindAPI");
        return nullptr;
    }
    // Without this attribute EGL would make an ES 1 context.
    const EGLint es_attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, share ? share->context_ : EGL_NO_CONTEXT,
                                          es ? es_attributes : nullptr);
    if (context == EGL_NO_CONTEXT) {
        *error = egl_failure("eglCreateContext");
        return nullptr;
    }
    const EGLint surface_attributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surface_attributes);
    // If the surface fails, eglMakeCurrent is not tried, so the error code belongs to the step
    // that failed.
    if (surface == EGL_NO_SURFACE || !eglMakeCurrent(display, surface, surface, context)) {
        *error = egl_failure("eglCreatePbufferSurface/eglMakeCurrent");
        return nullptr;
    }
    std::unique_ptr<OffscreenContext> result(new OffscreenContext);
    result->display_ = display;
    result->surface_ = surface;
    result->context_ = context;
    result->width_ = width;
    result->height_ = height;
    return result;
}

// Releases the context first, since EGL puts off destroying one that is current. The display stays
// initialised, as another context may be using it.
OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(display_, surface_);
    eglDestroyContext(display_, context_);
}

// Switches the EGL context only; it does not bind the subset to it.
void OffscreenContext::make_current() const {
    eglMakeCurrent(display_, surface_, surface_, context_);
}

void* OffscreenContext::proc(const char* name) {
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}

// Returns the surface as tightly packed RGB, top row first. This object's context must be current,
// since its size is used with whatever context is read.
std::vector<unsigned char> OffscreenContext::read_rgb() const {
    // Taken through EGL so that the subset's programs need no libGL: both
    // APIs share these two entry points.
    using Finish = void (*)();
    using ReadPixels = void (*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
    using PixelStorei = void (*)(GLenum, GLint);
    auto finish = reinterpret_cast<Finish>(proc("glFinish"));
    auto read_pixels = reinterpret_cast<ReadPixels>(proc("glReadPixels"));
    auto pixel_store = reinterpret_cast<PixelStorei>(proc("glPixelStorei"));
    glFlush();  // the API under test sends what it holds back, as a swap would make it
    finish();
    // RGBA with 4-byte alignment is the one combination every ES reads.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width_) * height_ * 4);
    pixel_store(GL_PACK_ALIGNMENT, 4);
    read_pixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<std::size_t>(width_) * height_ * 3);
    // OpenGL's rows start at the bottom, so the last is copied first: at 64 by 64 the output
    // begins with byte 63 * 64 * 4 = 16128. Alpha is dropped.
    for (int y = height_ - 1; y >= 0; --y)
        for (int x = 0; x < width_; ++x)
            for (int c = 0; c < 3; ++c)
                rgb.push_back(rgba[(static_cast<std::size_t>(y) * width_ + x) * 4 + c]);
    return rgb;
}

// Looked up by name, so the strings are the driver's own; a null one becomes a question mark.
std::string OffscreenContext::renderer() const {
    using GetString = const GLubyte* (*)(GLenum);
    auto get_string = reinterpret_cast<GetString>(proc("glGetString"));
    const GLubyte* r = get_string(GL_RENDERER);
    const GLubyte* v = get_string(GL_VERSION);
    return std::string(r ? reinterpret_cast<const char*>(r) : "?") + ", " +
           (v ? reinterpret_cast<const char*>(v) : "?");
}

std::unique_ptr<OffscreenContext> open_context_or_die(int width, int height) {
    const bool es = api_under_test() == Api::Es2;
    std::string error;
    auto context = OffscreenContext::create(api_under_test(), width, height, &error);
    if (!context) {
        std::fprintf(stderr, "zelvar: cannot open an %s context: %s\n",
                     es ? "OpenGL ES 2" : "OpenGL", error.c_str());
        std::exit(1);
    }
    // Needs a current context, which create has just left in place.
    if (!bind_api_to_current_context()) {
        std::fprintf(stderr, "zelvar: cannot bind the OpenGL 1.1 subset to OpenGL ES 2\n");
        std::exit(1);
    }
    return context;
}

}  // namespace zelvar::gl11test
