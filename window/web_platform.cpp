// The window module in the browser: the page's canvas is always there, sizes
// are the page's own, and WebGL draws through our OpenGL 1.1 subset.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdint>

#include "gl11.h"
#include "platform.h"

namespace zelvar::window_platform {

// A page always has its canvas: there is no display to look for.
void start_sdl() {
    prepare_sdl_environment();
    SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO);
}

namespace {

// Marks the full-screen canvas: the page (index.html) keeps it covering the
// viewport when that changes, and SDL reports each new size as a resize.
EM_JS(void, mark_canvas_follows_viewport, (),
      { Module["canvas"].dataset.followsViewport = "yes"; });

int32_t in_device_pixels(int32_t size, double ratio) {
    const double pixels = std::round(size * ratio);
    if (!(pixels > 0)) return 0;
    return pixels >= INT32_MAX ? INT32_MAX : static_cast<int32_t>(pixels);
}

}  // namespace

// A page measures in CSS pixels but draws in device pixels. The full-screen
// size is the viewport in device pixels already, and the canvas follows the
// viewport from then on; a size asked for is taken in the page's own units
// and becomes a drawing buffer of device pixels, sharp on dense screens.
void settle_size(int32_t* width, int32_t* height, bool full_screen) {
    if (full_screen) {
        mark_canvas_follows_viewport();
        return;
    }
    const double ratio = emscripten_get_device_pixel_ratio();
    *width = in_device_pixels(*width, ratio);
    *height = in_device_pixels(*height, ratio);
}

// WebGL has no OpenGL 1.1: the subset bound itself to the new context as
// SDL made it current (gl11.h), so it is only asked whether that worked.
void prepare_context() {
    if (!zelvar_gl11_bound_to_web_context()) fail_window("WebGL cannot carry OpenGL 1.1");
}

// The page is the display: it goes only with the program.
void check_display() {}

}  // namespace zelvar::window_platform
