// In the browser: a WebGL context on the page's canvas. With
// PEERS_LAYER_SUBSET the subset is bound to it; otherwise emscripten's
// legacy GL emulation (linked with -sLEGACY_GL_EMULATION) draws on it.
#include <GL/gl.h>
#include <SDL/SDL.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstdlib>

#include "context.h"
#include "workloads.h"
#ifdef PEERS_LAYER_SUBSET
#include "gl11.h"
#endif

namespace peers {

void open_context() {
    // Through SDL, as the library's pages make theirs: the legacy emulation
    // sets itself up only on a context made this way.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !SDL_SetVideoMode(kWidth, kHeight, 32, SDL_OPENGL)) {
        std::fprintf(stderr, "peers: cannot make a WebGL context on #canvas: %s\n", SDL_GetError());
        std::exit(1);
    }
#ifdef PEERS_LAYER_SUBSET
    if (!zelvar_gl11_load(emscripten_webgl_get_proc_address)) {
        std::fprintf(stderr, "peers: cannot bind the OpenGL 1.1 subset to WebGL\n");
        std::exit(1);
    }
#endif
}

std::string context_description() {
#ifdef PEERS_LAYER_SUBSET
    return "subset over WebGL";
#else
    return "emscripten's legacy GL emulation over WebGL";
#endif
}

// The browser's glFinish returns before the GPU process has drawn (its draws
// from buffers already sent queue up without bound); reading a pixel waits.
void finish_frame() {
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

std::vector<unsigned char> read_rgb() {
    glFlush();
    std::vector<unsigned char> rgba(std::size_t(kWidth) * kHeight * 4), rgb;
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (int y = kHeight - 1; y >= 0; --y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c) rgb.push_back(rgba[(std::size_t(y) * kWidth + x) * 4 + c]);
    return rgb;
}

}  // namespace peers
