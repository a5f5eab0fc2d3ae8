// The window module in the browser: the page's canvas is always there, and
// WebGL gets our OpenGL 1.1 subset on each new context.
#include <SDL.h>

#include "gl11.h"
#include "platform.h"

namespace zelvar::window_platform {

// A page always has its canvas: there is no display to look for.
void start_sdl() {
    prepare_sdl_environment();
    SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO);
}

// WebGL has no OpenGL 1.1: our subset draws it on the new context.
void prepare_context() {
    if (!zelvar_gl11_load(SDL_GL_GetProcAddress)) fail_window("WebGL cannot carry OpenGL 1.1");
}

}  // namespace zelvar::window_platform
