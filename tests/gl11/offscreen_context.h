// An 800 x 600 off-screen rendering context on Mesa through EGL's surfaceless
// platform: a pbuffer with 8-bit colour channels, a 24-bit depth buffer and
// an 8-bit stencil buffer, either desktop OpenGL (a compatibility context,
// OpenGL 1.1 and later) or OpenGL ES 2.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zelvar::gl11test {

enum class Api { DesktopGl, Es2 };

class OffscreenContext {
  public:
    // Null, with the reason in *error, when EGL cannot give such a context.
    // The new context is current; with SHARE, it shares that context's
    // texture objects and display lists.
    static std::unique_ptr<OffscreenContext> create(Api api, int width, int height,
                                                    std::string* error,
                                                    const OffscreenContext* share = nullptr);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Makes this context (and its surface) current again.
    void make_current() const;
    // The EGLContext, which names the context to the subset.
    const void* handle() const { return context_; }

    // The context's entry point NAME, through eglGetProcAddress.
    static void* proc(const char* name);
    // The colour buffer as red, green, blue bytes, top row first.
    std::vector<unsigned char> read_rgb() const;
    int width() const { return width_; }
    int height() const { return height_; }
    std::string renderer() const;

  private:
    OffscreenContext() = default;
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0, height_ = 0;
};

// What the program under test draws with: ES 2 through the subset, or Mesa's
// own OpenGL (api_desktop.cpp or api_subset.cpp).
Api api_under_test();
// Readies the current context for the OpenGL calls (binds the subset to it).
bool bind_api_to_current_context();
// Makes CONTEXT current for the OpenGL calls, for the subset under its own
// name (sharing SHARE's objects the first time, when given). False when the
// subset refuses it.
bool switch_api_to(const OffscreenContext& context, const OffscreenContext* share = nullptr);
// Forgets what the subset keeps for CONTEXT: call it before destroying it.
void release_api_of(const OffscreenContext& context);
// Makes a context of api_under_test(), bound to the subset where that is ES;
// a failure prints one line and ends the process with status 1.
std::unique_ptr<OffscreenContext> open_context_or_die(int width, int height);

}  // namespace zelvar::gl11test
