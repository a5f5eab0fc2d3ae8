// The 3D view and a 2D overlay on top of it: each frame draws the scene in
// OPENGL_INIT's perspective view, then switches to OPENGL_I2D's flat view
// (4 units wide, origin in the middle) for a title and a bar showing the turn.
#include <SDL.h>
#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#include "frame_limit.h"

// Draws TEXT (the letters below and spaces) in blocks of SIZE units, its
// lower left corner at (X, Y) of the 2D view.
void draw_text(const char* text, float x, float y, float size) {
    struct Glyph {
        char letter;
        const char* rows[5];  // top row first
    };
    static const Glyph font[] = {
        {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'E', {"###", "#..", "##.", "#..", "###"}},
        {'L', {"#..", "#..", "#..", "#..", "###"}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
        {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}}, {'Z', {"###", "..#", ".#.", "#..", "###"}},
    };
    glBegin(GL_QUADS);
    for (; *text; ++text, x += 4 * size) {
        for (const Glyph& glyph : font) {
            if (glyph.letter != *text) continue;
            for (int row = 0; row < 5; ++row) {
                for (int column = 0; column < 3; ++column) {
                    if (glyph.rows[row][column] != '#') continue;
                    const float left = x + column * size, bottom = y + (4 - row) * size;
                    glVertex2f(left, bottom);
                    glVertex2f(left + size, bottom);
                    glVertex2f(left + size, bottom + size);
                    glVertex2f(left, bottom + size);
                }
            }
        }
    }
    glEnd();
}

// A filled rectangle from (X1, Y1) to (X2, Y2) of the 2D view.
void draw_rect(float x1, float y1, float x2, float y2) {
    glBegin(GL_QUADS);
    glVertex2f(x1, y1);
    glVertex2f(x2, y1);
    glVertex2f(x2, y2);
    glVertex2f(x1, y2);
    glEnd();
}

int main(int argc, char** argv) {
    using namespace zelvar;
    const long frames = frame_limit(argc, argv);

    SDLWINDOWSETTING(true, "");
    SDLCREATEOGLWINDOW("Zelvar 3D view and 2D overlay", 640, 480, 32, SDL_SYSTEM_MEMORY, false);
    SETGLREFRACTIVE();
    SETGLLIGHT(GL_LIGHT0, 2, 3, 4, 1);
    TEXTURELOADID(ZELVAR_EXAMPLE_DATA "/gray11.bmp", 0);

    for (long frame = 1; frame_wanted(frame, frames); ++frame) {
        const float angle = 2.0f * frame;

        // The 3D part: a lit, textured sphere and box.
        OPENGL_INIT(100, 1, 0.15, 0.15, 0.2);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_LIGHTING);
        glEnable(GL_TEXTURE_2D);
        glTranslatef(0, -0.3f, -7);
        glRotatef(angle, 0, 1, 0);
        CUBO(-2.5f, -1, -1.5f, 2.5f, -0.8f, 1.5f, 2);
        SFERA(0, 0.4f, 0, 1.2f, 24);

        // The 2D part: flat colours over the picture, nothing hidden by depth.
        OPENGL_I2D(1, 0.15, 0.15, 0.2);
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_DEPTH_TEST);
        const float top = 2.0f * HEIGHT / WIDTH;  // the 2D view's upper edge
        glColor3f(1, 0.8f, 0.2f);
        draw_text("ZELVAR", -1.85f, top - 0.4f, 0.05f);
        glColor3f(0.3f, 0.3f, 0.35f);  // the bar's track, then how far the turn has gone
        draw_rect(-1.85f, -top + 0.1f, 1.85f, -top + 0.2f);
        glColor3f(0.2f, 0.8f, 0.4f);
        draw_rect(-1.85f, -top + 0.1f, -1.85f + 3.7f * (static_cast<int>(angle) % 360) / 360.0f,
                  -top + 0.2f);

        SDL_GL_SwapBuffers();
        SDLSETEVENTS();  // ends the program on Escape
    }
    SDL_Quit();
    return 0;
}
