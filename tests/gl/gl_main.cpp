// Opens the one real OpenGL window the tests share and implements the
// helpers of gl_context.h.
#include <cmath>
#include <cstdio>
#include <ostream>

#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#include "gl_context.h"

namespace zelvar::gltest {

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Matrix get_matrix(GLenum which) {
    Matrix m{};
    glGetDoublev(which, m.data());
    return m;
}

Matrix identity_matrix() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

::testing::AssertionResult matrices_near(const Matrix& actual, const Matrix& expected) {
    for (int i = 0; i < 16; ++i) {
        // OpenGL keeps matrices in single precision.
        const double tolerance = 1e-6 * std::fmax(1.0, std::fabs(expected[i]));
        if (std::fabs(actual[i] - expected[i]) > tolerance) {
            auto failure = ::testing::AssertionFailure();
            failure << "element " << i << " (column " << i / 4 << ", row " << i % 4 << ") is "
                    << actual[i] << ", expected " << expected[i] << "\n  actual:  ";
            for (double v : actual) failure << v << " ";
            failure << "\n  expected: ";
            for (double v : expected) failure << v << " ";
            return failure;
        }
    }
    return ::testing::AssertionSuccess();
}

std::vector<Rgb> read_pixels(int x, int y, int width, int height) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
    std::vector<Rgb> pixels;
    pixels.reserve(bytes.size() / 3);
    for (std::size_t i = 0; i < bytes.size(); i += 3) pixels.push_back({bytes[i], bytes[i + 1], bytes[i + 2]});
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
