// The browser's buffer swap. WebGL shows whatever was drawn once control
// returns to the browser, so the swap only counts the frame and waits for the
// next animation frame (web_frame.js); emscripten's own swap does nothing.
#include <SDL.h>

extern "C" void zelvar_web_frame_done(int frame);

extern "C" void SDL_GL_SwapBuffers(void) {
    static int frames_drawn = 0;
    zelvar_web_frame_done(++frames_drawn);
}
