// A program built on Zelvar as its users write one: a lit, textured box, the
// same still picture every frame, until Escape.
#include <SDL.h>
#include <zelvar/window.h>
#include <zelvar/zelvar.h>

int main() {
    using namespace zelvar;
    SDLWINDOWSETTING(true, "");
    SDLCREATEOGLWINDOW("Zelvar kit scene", 400, 300, 32, SDL_SYSTEM_MEMORY, false);
    OPENGL_INIT(100, 1, 0.1, 0.1, 0.2);
    SETGLREFRACTIVE();
    SETGLLIGHT(GL_LIGHT0, 2, 3, 4, 1);
    TEXTURELOADID("Floor04.bmp", 0);  // packaged beside the program
    for (;;) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(0, 0, -6);
        glRotatef(30, 1, 1, 0);
        CUBO(-1, -1, -1, 1, 1, 1, 1);
        SDL_GL_SwapBuffers();
        SDLSETEVENTS();  // ends the program on Escape
    }
}
