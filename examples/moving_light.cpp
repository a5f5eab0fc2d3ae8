// A light that moves: SETGLLIGHT turns lighting on once, then each frame
// PUTGLPOINTLIGHT carries the light round a circle above a tiled floor and
// marks where it is with a point. The floor is many small boxes, so the lit
// patch follows the light (OpenGL lights each corner, not each pixel).
#include <SDL.h>
#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#include <cmath>

#include "frame_limit.h"

int main(int argc, char** argv) {
    using namespace zelvar;
    const long frames = frame_limit(argc, argv);

    SDLWINDOWSETTING(true, "");
    SDLCREATEOGLWINDOW("Zelvar moving light", 640, 480, 32, SDL_SYSTEM_MEMORY, false);
    OPENGL_INIT(100, 1, 0, 0, 0);
    SETGLREFRACTIVE();
    SETGLLIGHT(GL_LIGHT0, 0, 2, 0, 1);  // a positional light (w = 1)
    TEXTURELOADID(ZELVAR_EXAMPLE_DATA "/gray11.bmp", 0);

    for (long frame = 1; frame_wanted(frame, frames); ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(0, -1, -9);
        glRotatef(35, 1, 0, 0);

        const float turn = 0.05f * frame;
        PUTGLPOINTLIGHT(GL_LIGHT0, 6, 2 * std::cos(turn), 0.5f, 2 * std::sin(turn), 1);

        for (int row = -5; row < 5; ++row) {
            for (int column = -5; column < 5; ++column) {
                CUBO(0.6f * column, -0.1f, 0.6f * row, 0.6f * column + 0.55f, 0, 0.6f * row + 0.55f,
                     0.25f);
            }
        }
        SFERA(0, 0.6f, 0, 0.6f, 24);

        SDL_GL_SwapBuffers();
        SDLSETEVENTS();  // ends the program on Escape
    }
    SDL_Quit();
    return 0;
}
