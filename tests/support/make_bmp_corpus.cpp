// Writes the BMP corpus into a folder: every layout the image service reads
// and every broken kind it refuses (bmp_corpus.h lists them).
// Usage: make_bmp_corpus OUTPUT_DIR [--size WxH] [--solid RRGGBB]
//   --size   the pictures' size (default 8x4); the odd-width file is then
//            one pixel narrower
//   --solid  every picture in that one colour, for pictures seen on screen
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bmp_corpus.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: make_bmp_corpus OUTPUT_DIR [--size WxH] [--solid RRGGBB]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zelvar::support;
    if (argc < 2) return usage();
    const std::string dir = argv[1];
    int width = 0, height = 0;
    bool solid = false;
    Rgb colour{};
    for (int i = 2; i < argc; i += 2) {
        if (i + 1 >= argc) return usage();
        const std::string option = argv[i], value = argv[i + 1];
        if (option == "--size" && std::sscanf(value.c_str(), "%dx%d", &width, &height) == 2 &&
            width > 1 && height > 0) {
            continue;
        }
        unsigned rgb = 0;
        if (option == "--solid" && value.size() == 6 && std::sscanf(value.c_str(), "%x", &rgb) == 1) {
            solid = true;
            colour = {static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                      static_cast<unsigned char>(rgb)};
            continue;
        }
        return usage();
    }

    CorpusOptions options = corpus_options(solid ? &colour : nullptr);
    if (width > 0) {
        options.width = width;
        options.height = height;
        options.odd_widths = {width % 4 == 0 ? width - 1 : width};
    }
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    for (const CorpusFile& file : bmp_corpus(options)) {
        if (!write_file(dir + "/" + file.name, file.bytes)) {
            std::fprintf(stderr, "make_bmp_corpus: cannot write %s/%s\n", dir.c_str(), file.name.c_str());
            return 1;
        }
    }
    return 0;
}
