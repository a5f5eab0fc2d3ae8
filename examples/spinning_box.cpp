// A textured box turning in a window, drawn with the installed Zelvar library
// and its window module. Escape ends it; given a number, it also ends by
// itself after that many frames.
#include <SDL.h>

#include <cstdlib>

#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#if !ZELVAR_VERSION_AT_LEAST(1, 0, 0)
#error "this example needs Zelvar 1.0 or later"
#endif

int main(int argc, char** argv) {
    using namespace zelvar;
    const long frames = argc > 1 ? std::atol(argv[1]) : 0;  // 0: until Escape

    SDLWINDOWSETTING(true, "");
    SDLCREATEOGLWINDOW("Zelvar spinning box", 640, 480, 32, SDL_SYSTEM_MEMORY, false);
    OPENGL_INIT(100, 1, 0.1, 0.1, 0.2);
    SETGLREFRACTIVE();
    SETGLLIGHT(GL_LIGHT0, 2, 3, 4, 1);
    TEXTURELOADID(ZELVAR_EXAMPLE_TEXTURE, 0);  // the build passes the image's path

    float angle = 0;
    for (long frame = 0; frames <= 0 || frame < frames; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(0, 0, -6);
        glRotatef(angle, 1, 1, 0);
        CUBO(-1, -1, -1, 1, 1, 1, 1);
        angle += 1.5f;
        SDL_GL_SwapBuffers();
        SDLSETEVENTS();  // ends the program on Escape
    }
    SDL_Quit();
    return 0;
}
