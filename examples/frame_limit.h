// The examples' one shared knob: a number on the command line makes a program
// end by itself after drawing that many frames (for tests and still
// pictures); without one it runs until Escape. In the browser the page's
// address does the same ("?frames=N").
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>

// The frame count given as the first argument, or 0 (no limit) without one.
// Anything but a whole number from 1 up ends the program with one line.
inline long frame_limit(int argc, char** argv) {
    if (argc < 2) return 0;
    char* end = nullptr;
    errno = 0;
    const long frames = std::strtol(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || errno == ERANGE || frames < 1) {
        std::fprintf(stderr, "zelvar: frame count \"%s\": not a whole number from 1 up\n", argv[1]);
        std::exit(2);
    }
    return frames;
}

// Whether frame number FRAME (the first is 1) is still to be drawn.
inline bool frame_wanted(long frame, long limit) { return limit == 0 || frame <= limit; }
