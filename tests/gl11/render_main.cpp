// Draws every case of render_cases.cpp on a fresh 800 x 600 context and
// writes each picture as OUTDIR/NAME.ppm, with the OpenGL errors raised up to
// that picture in OUTDIR/NAME.errors. Built once against Mesa's OpenGL and
// once against the subset over ES 2; compare_images checks the two agree.
#include <GL/gl.h>
#include <zelvar/zelvar.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "offscreen_context.h"
#include "render_cases.h"

using namespace zelvar::gl11test;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path output = std::filesystem::absolute(argv[2]);
    std::error_code error;
    std::filesystem::create_directories(output, error);
    std::filesystem::current_path(argv[1], error);  // the demo reads its images from here
    if (error) {
        std::fprintf(stderr, "render: cannot enter \"%s\": %s\n", argv[1], error.message().c_str());
        return 1;
    }

    std::vector<const RenderCase*> cases;
    for (int i = 0; i < kRenderCaseCount; ++i) cases.push_back(&kRenderCases[i]);
    for (int i = 0; i < kFeatureCaseCount; ++i) cases.push_back(&kFeatureCases[i]);
    bool first = true;
    for (const RenderCase* render_case : cases) {
        auto context = open_context_or_die(kWidth, kHeight);
        if (first) std::printf("renderer: %s\n", context->renderer().c_str());
        first = false;
        zelvar::WIDTH = kWidth;
        zelvar::HEIGHT = kHeight;
        render_case->draw([&](const std::string& name) {
            const auto rgb = context->read_rgb();
            std::ofstream image(output / (name + ".ppm"), std::ios::binary);
            image << "P6\n" << kWidth << " " << kHeight << "\n255\n";
            image.write(reinterpret_cast<const char*>(rgb.data()),
                        static_cast<std::streamsize>(rgb.size()));
            std::ofstream errors(output / (name + ".errors"));
            for (int n = 0; n < 16; ++n) {
                const GLenum e = glGetError();
                if (e == GL_NO_ERROR) break;
                errors << "0x" << std::hex << e << "\n";
            }
            if (!image || !errors) {
                std::fprintf(stderr, "render: cannot write %s in %s\n", name.c_str(),
                             output.c_str());
                std::exit(1);
            }
            std::printf("wrote %s\n", (output / (name + ".ppm")).c_str());
        });
    }
    return 0;
}
