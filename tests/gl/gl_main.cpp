// Opens the one real OpenGL window the tests share and implements the
// helpers of gl_context.h.
#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#include <cstdio>
#include <ostream>

#include "gl_context.h"

namespace zelvar::gltest {

std::vector<Rgb> read_pixels(int x, int y, int width, int height) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
    std::vector<Rgb> pixels;
    pixels.reserve(bytes.size() / 3);
    for (std::size_t i = 0; i < bytes.size(); i += 3)
        pixels.push_back({bytes[i], bytes[i + 1], bytes[i + 2]});
    return pixels;
}

Rgb read_pixel(int x, int y) { return read_pixels(x, y, 1, 1)[0]; }

std::vector<GLenum> take_gl_errors() {
    std::vector<GLenum> errors;
    // Bounded: a lost context reports GL_CONTEXT_LOST on every call.
    for (GLenum e; errors.size() < 16 && (e = glGetError()) != GL_NO_ERROR;) errors.push_back(e);
    return errors;
}

void GlTest::SetUp() {
    WIDTH = kWindowWidth;
    HEIGHT = kWindowHeight;
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    glPointSize(1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    take_gl_errors();
}

namespace {

// Opens the window once per process, before the first test; listing the
// tests (as test discovery does) opens nothing.
class WindowEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        SDLCREATEOGLWINDOW("zelvar gl tests", kWindowWidth, kWindowHeight, 32, SDL_SYSTEM_MEMORY,
                           false);
        std::fprintf(stderr, "OpenGL renderer: %s\n",
                     reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    }
};

}  // namespace
}  // namespace zelvar::gltest

// SDL's video start-up leaves a small D-Bus allocation behind for the life of
// the process; LeakSanitizer (in sanitizer builds) should not count it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new zelvar::gltest::WindowEnvironment);
    return RUN_ALL_TESTS();
}
