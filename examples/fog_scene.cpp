// A small scene with the library and three more OpenGL 1.1 tools: a wavy
// ground drawn from vertex arrays, a ring of pillars and balls recorded once
// in a display list of CUBO and SFERA calls, and fog that fades everything
// into the sky's colour with distance.
#include <SDL.h>
#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#include <cmath>
#include <vector>

#include "frame_limit.h"

// The ground: a grid of CELLS x CELLS squares of side 1, centred on the
// origin, as arrays of positions, normals and texture coordinates and a
// list of triangles.
struct Ground {
    std::vector<GLfloat> positions, normals, texture_coordinates;
    std::vector<GLushort> triangles;
};

Ground make_ground(int cells) {
    Ground ground;
    const float half = cells / 2.0f;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const float x = column - half, z = row - half;
            const float y = 0.3f * std::sin(0.6f * x) * std::cos(0.6f * z);
            // The height's slope along x and z gives the normal (-dy/dx, 1, -dy/dz).
            const float slope_x = 0.18f * std::cos(0.6f * x) * std::cos(0.6f * z);
            const float slope_z = -0.18f * std::sin(0.6f * x) * std::sin(0.6f * z);
            ground.positions.insert(ground.positions.end(), {x, y, z});
            ground.normals.insert(ground.normals.end(), {-slope_x, 1, -slope_z});
            ground.texture_coordinates.insert(ground.texture_coordinates.end(), {x / 2, z / 2});
        }
    }
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const GLushort corner = static_cast<GLushort>(row * (cells + 1) + column);
            const GLushort below = static_cast<GLushort>(corner + cells + 1);
            // Counter-clockwise seen from above.
            ground.triangles.insert(
                ground.triangles.end(),
                {corner, below, static_cast<GLushort>(corner + 1),
                 static_cast<GLushort>(corner + 1), below, static_cast<GLushort>(below + 1)});
        }
    }
    return ground;
}

int main(int argc, char** argv) {
    using namespace zelvar;
    const long frames = frame_limit(argc, argv);

    SDLWINDOWSETTING(true, "");
    SDLCREATEOGLWINDOW("Zelvar scene with fog", 640, 480, 32, SDL_SYSTEM_MEMORY, false);
    const GLfloat sky[4] = {0.55f, 0.6f, 0.7f, 1};
    OPENGL_INIT(100, 1, sky[0], sky[1], sky[2]);
    SETGLREFRACTIVE();
    SETGLLIGHT(GL_LIGHT0, 3, 10, 4, 0);  // far away, like the sun (w = 0)
    TEXTURELOADID(ZELVAR_EXAMPLE_DATA "/Floor04.bmp", 0);
    TEXTURELOADID(ZELVAR_EXAMPLE_DATA "/Hred24.bmp", 1);

    glEnable(GL_FOG);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, 6);
    glFogf(GL_FOG_END, 24);
    glFogfv(GL_FOG_COLOR, sky);

    const Ground ground = make_ground(24);
    glVertexPointer(3, GL_FLOAT, 0, ground.positions.data());
    glNormalPointer(GL_FLOAT, 0, ground.normals.data());
    glTexCoordPointer(2, GL_FLOAT, 0, ground.texture_coordinates.data());

    // Ten pillars, each with a ball on top, recorded once and replayed every frame.
    const GLuint pillars = glGenLists(1);
    glNewList(pillars, GL_COMPILE);
    for (int i = 0; i < 10; ++i) {
        const float angle = i * 2 * 3.14159265f / 10;
        const float x = 7 * std::cos(angle), z = 7 * std::sin(angle), height = 1.5f + (i % 3);
        CUBO(x, 0, z, -0.4f, -0.5f, -0.4f, 0.4f, height, 0.4f, 1);
        SFERA(x, height + 0.5f, z, 0.5f, 16);
    }
    glEndList();

    for (long frame = 1; frame_wanted(frame, frames); ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(0, -2, -15);
        glRotatef(20, 1, 0, 0);
        glRotatef(0.5f * frame, 0, 1, 0);

        TEXTURESELECTID(0);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(ground.triangles.size()),
                       GL_UNSIGNED_SHORT, ground.triangles.data());
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);

        TEXTURESELECTID(1);
        glCallList(pillars);

        SDL_GL_SwapBuffers();
        SDLSETEVENTS();  // ends the program on Escape
    }
    SDL_Quit();
    return 0;
}
