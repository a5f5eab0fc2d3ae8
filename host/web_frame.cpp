// The browser's buffer swap. WebGL shows whatever was drawn once control
// returns to the browser, so the swap only sends the draws the OpenGL 1.1
// subset still holds back, counts the frame and waits for the next
// animation frame (web_frame.js); emscripten's own swap does nothing.
#include <GL/gl.h>
#include <SDL.h>

extern "C" void zelvar_web_frame_done(int frame);

extern "C" void SDL_GL_SwapBuffers(void) {
    static int frames_drawn = 0;
    glFlush();
    zelvar_web_frame_done(++frames_drawn);
}
