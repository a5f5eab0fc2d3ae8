// The two off-screen Mesa contexts the differential fuzzer draws in: OpenGL
// ES 2 for the subset and desktop OpenGL for Mesa's own, each on a small
// pbuffer of EGL's surfaceless platform (8-bit RGBA, 24-bit depth, 8-bit
// stencil, as the subset's picture tests use). Kept from one input to the
// next (gl11_reset.h), made anew when a finding is confirmed.
#pragma once

#include <string>

namespace zelvar::fuzz {

class FuzzContext {
  public:
    enum class Api { Es2, DesktopGl };
    // Makes a SIZE x SIZE context of API current; false with the reason in
    // *error when EGL cannot.
    bool open(Api api, int size, std::string* error);
    // Makes the opened context current again after the other one was.
    void make_current();
    ~FuzzContext();
    FuzzContext() = default;
    FuzzContext(const FuzzContext&) = delete;
    FuzzContext& operator=(const FuzzContext&) = delete;

    // The entry point NAME of whichever context is current.
    static void* proc(const char* name);

  private:
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace zelvar::fuzz
