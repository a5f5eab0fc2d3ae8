// The drawing surface a peer draws on: an off-screen 800 x 600 EGL context
// natively, the page's canvas in the browser. One file per kind.
#pragma once

#include <string>
#include <vector>

namespace peers {

// Makes the context current with OpenGL 1.1 callable on it; a failure
// prints one line and ends the process with status 1.
void open_context();
// What draws: "Mesa OpenGL", "subset over ES 2", ...
std::string context_description();
// Waits until everything drawn so far is done (what ends a frame here).
void finish_frame();
// The colour buffer as red, green, blue bytes, top row first.
std::vector<unsigned char> read_rgb();

}  // namespace peers
