// Frame rate of the demo's loop in a real 800 x 600 window: the empty loop
// (clear, swap, events) against the full scene, measured in one run on the
// same display, alternating, each round after a warm-up.
// Usage: frame_rate ASSETS_DIR [SECONDS_PER_ROUND] [ROUNDS]
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#include "scene.h"

namespace {

using Clock = std::chrono::steady_clock;

// One pass of the demo's frame loop, with or without the scene.
void frame(bool with_scene) {
    SDL_Delay(0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (with_scene) zelvar::demo::OPENGL_DRAW();
    SDL_GL_SwapBuffers();
    zelvar::SDLSETEVENTS();
}

// Frames per second over `seconds`, after a warm-up of a quarter of that.
double frames_per_second(bool with_scene, double seconds) {
    const auto run_for = [&](double s) {
        long frames = 0;
        const auto start = Clock::now();
        const auto end = start + std::chrono::duration<double>(s);
        Clock::time_point now;
        do {
            frame(with_scene);
            ++frames;
        } while ((now = Clock::now()) < end);
        return frames / std::chrono::duration<double>(now - start).count();
    };
    run_for(seconds / 4);
    return run_for(seconds);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: frame_rate ASSETS_DIR [SECONDS_PER_ROUND] [ROUNDS]\n");
        return 2;
    }
    const double seconds = argc > 2 ? std::atof(argv[2]) : 3.0;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 5;

    zelvar::SDLWINDOWSETTING(true, "");
    zelvar::SDLCREATEOGLWINDOW("Zelvar frame rate", 800, 600, 32, zelvar::SDL_SYSTEM_MEMORY, false);
    zelvar::demo::scene_setup();

    std::vector<double> empty, scene;
    for (int round = 0; round < rounds; ++round) {
        empty.push_back(frames_per_second(false, seconds));
        scene.push_back(frames_per_second(true, seconds));
    }
    const double empty_fps = median(empty), scene_fps = median(scene);
    const char* scaling = std::getenv("SDL12COMPAT_OPENGL_SCALING");
    std::printf("opengl_scaling=%s empty_fps=%.1f scene_fps=%.1f scene_over_empty=%.3f\n",
                scaling ? scaling : "unset", empty_fps, scene_fps, scene_fps / empty_fps);
    return 0;
}
