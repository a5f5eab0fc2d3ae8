// Milliseconds to read a 250 x 250 rectangle of depth values (GL_FLOAT) and
// of stencil indices on an off-screen context, by Mesa's OpenGL or by the
// subset over ES 2 (whichever this program was built for); depth_read.sh
// runs both and prints their ratios.
#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "offscreen_context.h"

using namespace zelvar::gl11test;

namespace {

constexpr int kSize = 250;

// Milliseconds per glReadPixels of FORMAT, over at least SECONDS.
double milliseconds_per_read(GLenum format, GLenum type, double seconds) {
    std::vector<float> out(kSize * kSize);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    int reads = 0;
    double elapsed = 0;
    while (elapsed < seconds || reads == 0) {
        glReadPixels(0, 0, kSize, kSize, format, type, out.data());
        ++reads;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    return elapsed * 1000 / reads;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SECONDS\n", argv[0]);
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    auto context = open_context_or_die(kSize, kSize);
    // Depth rising from left to right, a stencil index per column.
    glClearStencil(0);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glBegin(GL_TRIANGLE_STRIP);
    glVertex3f(-1, -1, -1);
    glVertex3f(-1, 1, -1);
    glVertex3f(1, -1, 1);
    glVertex3f(1, 1, 1);
    glEnd();
    std::printf("depth_ms=%.1f\n", milliseconds_per_read(GL_DEPTH_COMPONENT, GL_FLOAT, seconds));
    std::printf("stencil_ms=%.1f\n",
                milliseconds_per_read(GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, seconds));
    return 0;
}
