// Spheres: SFERA at several sizes and subdivisions, from a coarse 4 segments
// (a spinning top) to a smooth 48.
#include <SDL.h>
#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#include "frame_limit.h"

int main(int argc, char** argv) {
    using namespace zelvar;
    // Read before the window opens, so a bad frame count ends the program without one.
    const long frames = frame_limit(argc, argv);

    SDLWINDOWSETTING(true, "");
    SDLCREATEOGLWINDOW("Zelvar spheres", 640, 480, 32, SDL_SYSTEM_MEMORY, false);
    OPENGL_INIT(100, 1, 0.05, 0.05, 0.1);
    SETGLREFRACTIVE();
    SETGLLIGHT(GL_LIGHT0, 2, 4, 6, 1);
    TEXTURELOADID(ZELVAR_EXAMPLE_DATA "/Hred24.bmp", 0);

    struct Ball {
        float x, radius;
        int32_t segments;
    };
    // Neighbours must not overlap: the first ball ends at -3.2 + 0.5 = -2.7 and the second starts
    // at -1.9 - 0.6 = -2.5.
    const Ball balls[] = {
        {-3.2f, 0.5f, 4}, {-1.9f, 0.6f, 8}, {-0.4f, 0.7f, 12}, {1.2f, 0.8f, 24}, {3.0f, 0.9f, 48}};

    for (long frame = 1; frame_wanted(frame, frames); ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(0, 0, -8);
        for (const Ball& ball : balls) {
            // Without the push and pop, each ball's move and turns would carry over to the next.
            glPushMatrix();
            glTranslatef(ball.x, 0, 0);
            // The tilt below reaches the vertices first, so this turn swings the tilted axis round
            // the vertical, once in 240 frames.
            glRotatef(1.5f * frame, 0, 1, 0);
            glRotatef(20, 1, 0, 0);
            SFERA(0, 0, 0, ball.radius, ball.segments);
            glPopMatrix();
        }
        SDL_GL_SwapBuffers();
        SDLSETEVENTS();  // ends the program on Escape
    }
    SDL_Quit();
    return 0;
}
