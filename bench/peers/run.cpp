// One workload through one peer: frames per second over SECONDS after a
// warm-up, or (with PICTURE) the third frame saved as a binary PPM.
// Prints "fps=N" and, when OpenGL reported errors, "errors=0xE,...".
// Usage: peers_LAYER ASSETS_DIR WORKLOAD SECONDS [PICTURE.ppm]
#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "context.h"
#include "workloads.h"

namespace {

std::set<GLenum> errors;

void collect_errors() {
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        errors.insert(error);
}

bool write_ppm(const char* path, const std::vector<unsigned char>& rgb) {
    FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    std::fprintf(file, "P6\n%d %d\n255\n", peers::kWidth, peers::kHeight);
    const bool written = std::fwrite(rgb.data(), 1, rgb.size(), file) == rgb.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR WORKLOAD SECONDS [PICTURE.ppm]\n", argv[0]);
        return 2;
    }
    std::error_code no_folder;
    std::filesystem::current_path(argv[1], no_folder);
    if (no_folder) {
        std::fprintf(stderr, "peers: cannot enter \"%s\": %s\n", argv[1],
                     no_folder.message().c_str());
        return 1;
    }
    const peers::Workload* workload = peers::find_workload(argv[2]);
    if (!workload) {
        std::fprintf(stderr, "peers: no workload called \"%s\"\n", argv[2]);
        return 2;
    }
    const double seconds = std::atof(argv[3]);
    peers::open_context();
    peers::set_up(*workload);
    collect_errors();

    // Three frames: past the first compilations and uploads; the third is the picture.
    int frame = 0;
    for (; frame < 3; ++frame) workload->frame(frame);
    peers::finish_frame();
    collect_errors();
    if (argc == 5 && !write_ppm(argv[4], peers::read_rgb())) {
        std::fprintf(stderr, "peers: cannot write \"%s\"\n", argv[4]);
        return 1;
    }

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    int frames = 0;
    double elapsed = 0;
    while (elapsed < seconds || frames == 0) {
        workload->frame(frame++);
        peers::finish_frame();  // a frame counts once it is drawn
        ++frames;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    collect_errors();
    std::printf("fps=%.2f\n", frames / elapsed);
    if (!errors.empty()) {
        std::printf("errors=");
        for (GLenum error : errors)
            std::printf("%s0x%04X", error == *errors.begin() ? "" : ",", error);
        std::printf("\n");
    }
    std::fflush(stdout);
    // exit rather than return: in the browser, once main has waited for the
    // image decoder (ASYNCIFY), its return no longer ends the program.
    std::exit(0);
}
