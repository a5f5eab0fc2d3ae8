// The Zelvar demo: two questions, one OpenGL window, a turning lit scene until
// Escape.
#include <SDL.h>

#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#include "host.h"
#include "scene.h"
#include "standard_streams.h"

namespace {
int32_t TYPEMEMORY = zelvar::SDL_SYSTEM_MEMORY;  // where the window surface lives
}

int main(int, char**) {
    using namespace zelvar;
    demo::open_missing_standard_streams();  // before GTK or SDL opens anything

    // Only No is told apart: a box that cannot be shown counts as Yes.
    FULLSCREEN = host::ask_yes_no("Settare lo schermo intero?  ", "Video!") != host::Answer::No;
    TYPEMEMORY =
        host::ask_yes_no("Scegli: SI per usare la meoria di sistema, NO per usare la meoria video",
                         "Memoria!") == host::Answer::No
            ? SDL_VIDEO_MEMORY
            : SDL_SYSTEM_MEMORY;

    SDLWINDOWSETTING(true, "");
    SDLCREATEOGLWINDOW("Zelvar SDL - Esempio di gestione OpenGL con SDL", 800, 600, 32, TYPEMEMORY,
                       FULLSCREEN);
    demo::scene_setup();

    for (;;) {  // ends inside SDLSETEVENTS, on Escape
        SDL_Delay(0);
        glClear(GL_COLOR_BUFFER_BIT);
        demo::OPENGL_DRAW();
        SDL_GL_SwapBuffers();
        SDLSETEVENTS();
    }
}
