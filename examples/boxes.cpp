// Boxes: CUBO's two forms, corner to corner and moved by an offset, beside a
// shape of the program's own (a pyramid) whose faces get their normals from
// FINDNORMAL, as CUBO's do.
#include <SDL.h>
#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#include "frame_limit.h"

// A four-sided pyramid on the square from (-1, 0, -1) to (1, 0, 1), its tip at
// (0, 1.5, 0); each side counter-clockwise seen from outside.
void draw_pyramid() {
    using zelvar::FNORMAL;
    const float base[5][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    glBegin(GL_TRIANGLES);
    for (int side = 0; side < 4; ++side) {
        const float* a = base[side];
        const float* b = base[side + 1];
        zelvar::FINDNORMAL(a[0], 0, a[1], b[0], 0, b[1], 0, 1.5, 0);
        glNormal3f(float(FNORMAL.x), float(FNORMAL.y), float(FNORMAL.z));
        glTexCoord2f(0, 0);
        glVertex3f(a[0], 0, a[1]);
        glTexCoord2f(1, 0);
        glVertex3f(b[0], 0, b[1]);
        glTexCoord2f(0.5f, 1);
        glVertex3f(0, 1.5f, 0);
    }
    glEnd();
}

int main(int argc, char** argv) {
    using namespace zelvar;
    const long frames = frame_limit(argc, argv);

    SDLWINDOWSETTING(true, "");
    SDLCREATEOGLWINDOW("Zelvar boxes", 640, 480, 32, SDL_SYSTEM_MEMORY, false);
    OPENGL_INIT(100, 1, 0.1, 0.12, 0.15);
    SETGLREFRACTIVE();
    SETGLLIGHT(GL_LIGHT0, -3, 4, 5, 1);
    TEXTURELOADID(ZELVAR_EXAMPLE_DATA "/gray11.bmp", 0);
    TEXTURELOADID(ZELVAR_EXAMPLE_DATA "/Floor04.bmp", 1);
    TEXTURELOADID(ZELVAR_EXAMPLE_DATA "/Hred24.bmp", 2);

    for (long frame = 1; frame_wanted(frame, frames); ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(0, -0.5f, -8);
        glRotatef(25, 1, 0, 0);
        glRotatef(frame, 0, 1, 0);

        TEXTURESELECTID(0);
        CUBO(-3, -0.2f, -2, 3, 0, 2, 3);  // corner to corner: a slab
        TEXTURESELECTID(1);
        CUBO(-2, 0, 0, -0.6f, 0, -0.6f, 0.6f, 1.2f, 0.6f, 1);  // a cube moved to (-2, 0, 0)
        CUBO(0, 0, 0, -0.4f, 0, -0.4f, 0.4f, 2, 0.4f, 0.5f);   // a pillar moved to the middle
        TEXTURESELECTID(2);
        glPushMatrix();
        glTranslatef(2, 0, 0);
        glScalef(0.8f, 0.8f, 0.8f);
        draw_pyramid();
        glPopMatrix();

        SDL_GL_SwapBuffers();
        SDLSETEVENTS();  // ends the program on Escape
    }
    SDL_Quit();
    return 0;
}
