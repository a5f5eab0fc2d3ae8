// A textured box turning in a window: the shortest whole program.
#include <SDL.h>
#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#include "frame_limit.h"

#if !ZELVAR_VERSION_AT_LEAST(1, 0, 0)
#error "this example needs Zelvar 1.0 or later"
#endif

int main(int argc, char** argv) {
    using namespace zelvar;
    const long frames = frame_limit(argc, argv);

    SDLWINDOWSETTING(true, "");
    SDLCREATEOGLWINDOW("Zelvar spinning box", 640, 480, 32, SDL_SYSTEM_MEMORY, false);
    OPENGL_INIT(100, 1, 0.1, 0.1, 0.2);
    SETGLREFRACTIVE();
    SETGLLIGHT(GL_LIGHT0, 2, 3, 4, 1);
    TEXTURELOADID(ZELVAR_EXAMPLE_DATA "/Floor04.bmp", 0);  // the build names the images' folder

    for (long frame = 1; frame_wanted(frame, frames); ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(0, 0, -6);
        glRotatef(1.5f * frame, 1, 1, 0);
        CUBO(-1, -1, -1, 1, 1, 1, 1);
        SDL_GL_SwapBuffers();
        SDLSETEVENTS();  // ends the program on Escape
    }
    SDL_Quit();
    return 0;
}
