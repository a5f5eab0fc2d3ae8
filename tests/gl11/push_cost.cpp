// Microseconds per glPushAttrib(GL_ALL_ATTRIB_BITS) and glPopAttrib pair,
// with no textures held and with 16 MB of them, by Mesa's OpenGL or by the
// subset over ES 2 (whichever this program was built for), and their ratio:
// a push keeps the state, not the textures, so the ratio stays near 1.
// Usage: zelvar_gl11_push_cost_{gl,es} [SECONDS]   (default 1 per figure)
#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "offscreen_context.h"

using namespace zelvar::gl11test;

namespace {

double microseconds_per_push(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    long pairs = 0;
    double elapsed = 0;
    while (elapsed < seconds || pairs == 0) {
        for (int i = 0; i < 100; ++i) {
            glPushAttrib(GL_ALL_ATTRIB_BITS);
            glPopAttrib();
        }
        pairs += 100;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    return elapsed * 1e6 / static_cast<double>(pairs);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 1;
    auto context = open_context_or_die(64, 64);
    const double without = microseconds_per_push(seconds);
    constexpr int kTextures = 64, kSide = 256;  // 64 x 256 KB
    std::vector<GLuint> names(kTextures);
    glGenTextures(kTextures, names.data());
    const std::vector<GLubyte> texels(kSide * kSide * 4, 128);
    for (GLuint name : names) {
        glBindTexture(GL_TEXTURE_2D, name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texels.data());
    }
    const double with = microseconds_per_push(seconds);
    std::printf(
        "push and pop, all groups: %.2f us without textures, %.2f us with 16 MB of "
        "textures; with / without: %.2f\n",
        without, with, with / without);
    return 0;
}
