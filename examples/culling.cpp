// Culling: the same ring of one-sided panels twice, turning. On the left
// culling is off and every panel shows; on the right SETGLREFRACTIVE culls
// back faces, so the panels turned away from the viewer vanish.
#include <SDL.h>
#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#include <cmath>

#include "frame_limit.h"

// Eight panels on a circle of radius 1.5, their front faces outward.
void draw_ring() {
    using zelvar::FNORMAL;
    const float step = 2 * 3.14159265f / 8;
    glBegin(GL_QUADS);
    for (int panel = 0; panel < 8; ++panel) {
        const float x0 = 1.5f * std::cos(panel * step), z0 = 1.5f * std::sin(panel * step);
        const float x1 = 1.5f * std::cos((panel + 1) * step),
                    z1 = 1.5f * std::sin((panel + 1) * step);
        zelvar::FINDNORMAL(x0, -0.8, z0, x0, 0.8, z0, x1, 0.8, z1);
        glNormal3f(float(FNORMAL.x), float(FNORMAL.y), float(FNORMAL.z));
        glTexCoord2f(0, 0);
        glVertex3f(x0, -0.8f, z0);
        glTexCoord2f(0, 1);
        glVertex3f(x0, 0.8f, z0);
        glTexCoord2f(1, 1);
        glVertex3f(x1, 0.8f, z1);
        glTexCoord2f(1, 0);
        glVertex3f(x1, -0.8f, z1);
    }
    glEnd();
}

// Makes the left (0) or right (1) half of the window the drawing area, with
// its own perspective.
void use_half(int half) {
    using zelvar::HEIGHT;
    using zelvar::WIDTH;
    glViewport(half * WIDTH / 2, 0, WIDTH / 2, HEIGHT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double top = 0.1 * std::tan(3.14159265 / 8);  // 45 degrees high, near plane at 0.1
    const double right = top * (WIDTH / 2.0) / HEIGHT;
    glFrustum(-right, right, -top, top, 0.1, 100);
    glMatrixMode(GL_MODELVIEW);
}

int main(int argc, char** argv) {
    using namespace zelvar;
    const long frames = frame_limit(argc, argv);

    SDLWINDOWSETTING(true, "");
    SDLCREATEOGLWINDOW("Zelvar culling off and on", 640, 480, 32, SDL_SYSTEM_MEMORY, false);
    OPENGL_INIT(100, 1, 0.1, 0.1, 0.15);
    SETGLLIGHT(GL_LIGHT0, 0, 2, 6, 1);
    TEXTURELOADID(ZELVAR_EXAMPLE_DATA "/Floor04.bmp", 0);

    for (long frame = 1; frame_wanted(frame, frames); ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (int half = 0; half < 2; ++half) {
            use_half(half);
            if (half == 0) {
                glDisable(GL_CULL_FACE);  // culling off: front and back faces drawn
            } else {
                SETGLREFRACTIVE();  // back faces culled
            }
            glLoadIdentity();
            glTranslatef(0, 0, -6);
            glRotatef(25, 1, 0, 0);
            glRotatef(frame, 0, 1, 0);
            draw_ring();
        }
        SDL_GL_SwapBuffers();
        SDLSETEVENTS();  // ends the program on Escape
    }
    SDL_Quit();
    return 0;
}
