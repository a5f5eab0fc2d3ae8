// Frames per second of the demo's scene on an off-screen 800 x 600 context,
// drawn by Mesa's OpenGL or by the subset over ES 2 (whichever this program
// was built for); frame_rate.sh runs both and prints their ratio.
#include <GL/gl.h>
#include <zelvar/zelvar.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "offscreen_context.h"
#include "render_cases.h"
#include "scene.h"

using namespace zelvar::gl11test;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR SECONDS\n", argv[0]);
        return 2;
    }
    std::error_code error;
    std::filesystem::current_path(argv[1], error);
    if (error) {
        std::fprintf(stderr, "frame_rate: cannot enter \"%s\": %s\n", argv[1],
                     error.message().c_str());
        return 1;
    }
    const double seconds = std::atof(argv[2]);
    auto context = open_context_or_die(kWidth, kHeight);
    zelvar::WIDTH = kWidth;
    zelvar::HEIGHT = kHeight;
    zelvar::demo::scene_setup();

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    int frames = 0;
    double elapsed = 0;
    while (elapsed < seconds) {
        glClear(GL_COLOR_BUFFER_BIT);
        zelvar::demo::OPENGL_DRAW();
        glFinish();  // a frame counts once it is drawn
        ++frames;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    std::printf("frames_per_second=%.1f\n", frames / elapsed);
    return 0;
}
