// Milliseconds per operation on the paths where the subset once ran
// hundreds of times slower than Mesa's OpenGL, on an off-screen context, by
// Mesa's OpenGL or by the subset over ES 2 (whichever this program was built
// for): a 2048 x 2048 RGBA texture image, a 250 x 250 read of depth values
// and of stencil indices, 250 x 250 draws and copies of both, a lit mesh
// from client vertex arrays.
// slow_paths.sh runs both in turn and prints their ratios.
#include <GL/gl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "offscreen_context.h"

using namespace zelvar::gl11test;

namespace {

constexpr int kSize = 250;

// Milliseconds per call of STEP, over at least SECONDS, after one call
// untimed (the first pays for allocations and shader builds once).
template <typename F>
double milliseconds_per(double seconds, F step) {
    step();
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    int calls = 0;
    double elapsed = 0;
    while (elapsed < seconds || calls == 0) {
        step();
        ++calls;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    return elapsed * 1000 / calls;
}

// Depth rising from left to right, a stencil index per column.
void draw_depth_and_stencil() {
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
    glDisable(GL_STENCIL_TEST);
    glDepthFunc(GL_LESS);
}

double texture_image_ms(double seconds) {
    constexpr int kTexture = 2048;
    std::vector<GLubyte> texels(kTexture * kTexture * 4);
    for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<GLubyte>(i * 7);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const double ms = milliseconds_per(seconds, [&] {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTexture, kTexture, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texels.data());
        glFinish();
    });
    glDeleteTextures(1, &texture);
    return ms;
}

// A lit sphere of 64 x 64 quads as triangles from client arrays (positions
// and normals, indexed), as GLUT's solid shapes draw theirs; one frame is
// a clear, the draw and glFinish.
double vertex_arrays_ms(double seconds) {
    constexpr int kSteps = 64;
    std::vector<GLfloat> points;
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j) {
            const double theta = M_PI * i / kSteps, phi = 2 * M_PI * j / kSteps;
            points.push_back(static_cast<GLfloat>(std::sin(theta) * std::cos(phi)));
            points.push_back(static_cast<GLfloat>(std::sin(theta) * std::sin(phi)));
            points.push_back(static_cast<GLfloat>(std::cos(theta)));
        }
    std::vector<GLushort> indices;
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kSteps; ++j) {
            const auto at = [](int a, int b) {
                return static_cast<GLushort>(a * (kSteps + 1) + b);
            };
            for (GLushort index : {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j),
                                   at(i + 1, j + 1), at(i, j + 1)})
                indices.push_back(index);
        }
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_DEPTH_TEST);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, points.data());
    glNormalPointer(GL_FLOAT, 0, points.data());  // a unit sphere's normals are its points
    const double ms = milliseconds_per(seconds, [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT,
                       indices.data());
        glFinish();
    });
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisable(GL_LIGHTING);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SECONDS\n", argv[0]);
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    auto context = open_context_or_die(kSize, kSize);
    std::printf("texture_image_ms=%.2f\n", texture_image_ms(seconds));
    draw_depth_and_stencil();
    std::vector<GLfloat> depth(kSize * kSize);
    std::vector<GLubyte> stencil(kSize * kSize);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);  // rows of 250 stencil bytes
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::printf("depth_read_ms=%.2f\n", milliseconds_per(seconds, [&] {
                    glReadPixels(0, 0, kSize, kSize, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
                }));
    std::printf("stencil_read_ms=%.2f\n", milliseconds_per(seconds, [&] {
                    glReadPixels(0, 0, kSize, kSize, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE,
                                 stencil.data());
                }));
    // Writes of the same size: the values read above drawn and copied back.
    glRasterPos2f(-1, -1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    std::printf("depth_draw_ms=%.2f\n", milliseconds_per(seconds, [&] {
                    glDrawPixels(kSize, kSize, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
                    glFinish();
                }));
    std::printf("depth_copy_ms=%.2f\n", milliseconds_per(seconds, [&] {
                    glCopyPixels(0, 0, kSize, kSize, GL_DEPTH);
                    glFinish();
                }));
    glDepthFunc(GL_LESS);
    glDisable(GL_DEPTH_TEST);
    std::printf("stencil_draw_ms=%.2f\n", milliseconds_per(seconds, [&] {
                    glDrawPixels(kSize, kSize, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, stencil.data());
                    glFinish();
                }));
    std::printf("stencil_copy_ms=%.2f\n", milliseconds_per(seconds, [&] {
                    glCopyPixels(0, 0, kSize, kSize, GL_STENCIL);
                    glFinish();
                }));
    std::printf("vertex_arrays_ms=%.2f\n", vertex_arrays_ms(seconds));
    return 0;
}
