// The BMP corpus: one file of each layout the image service must read, and
// one of each kind of broken file it must refuse, with what loading each must
// give. make_bmp_corpus writes it at build time; the loader's tests read it.
#pragma once

#include <string>
#include <vector>

#include "bmp_writer.h"

namespace zelvar::support {

struct CorpusOptions {
    int width = 8;  // of every picture but the odd widths below
    int height = 4;
    std::vector<int> odd_widths = {1, 2, 3, 5, 7, 13};  // 24-bit files rgb24_wN.bmp
    Picture colours;      // up to 16 colours; default: a pattern of 12
    Picture two_colours;  // for the 1-bit file; default: a checkerboard
};

struct CorpusFile {
    std::string name;  // file name
    std::string what;  // what the file is, for test output
    Bytes bytes;
    // A file that loads: its size, picture and the largest difference per
    // channel (the 16-bit files lose the low bits).
    int width = 0, height = 0;
    Picture picture;
    int tolerance = 0;
    // A file that is refused: the reason the loader gives.
    std::string refusal;
};

// The default options; with SOLID set every picture is that one colour.
CorpusOptions corpus_options(const Rgb* solid = nullptr);
std::vector<CorpusFile> bmp_corpus(const CorpusOptions& options);

}  // namespace zelvar::support
