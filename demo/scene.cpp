// The demo's scene.
#include "scene.h"

#include <zelvar/zelvar.h>

namespace zelvar::demo {

float ANG = 0;

namespace {

constexpr double kFarPlane = 1000;
constexpr float kTurnPerFrame = 2.5f;

struct Pillar {
    float x, y, z, x1, y1, z1, x2, y2, z2, texture_size;
};
// Four 2 x 2 pillars at the corners (+-5, +-5), 2.5, 4, 5 and 1 unit high.
constexpr Pillar kPillars[] = {
    {-5, 0, -5, -1, 0, -1, 1, 2.5f, 1, 1},
    {-5, 0, 5, -1, 0, -1, 1, 4, 1, 1},
    {5, 0, -5, -1, 0, -1, 1, 5, 1, 1},
    {5, 0, 5, -1, 0, -1, 1, 1, 1, 1},
};

}  // namespace

void scene_setup() {
    OPENGL_INIT(kFarPlane, 0, 0, 0, 0);
    SETGLREFRACTIVE();
    SETGLLIGHT(GL_LIGHT0, 0, 0, 0, 0.1f);
    OPENGL_CREATELIST();
}

void OPENGL_CREATELIST() { OPENGL_TEXTURE(); }

void OPENGL_TEXTURE() {
    TEXTURELOADID("gray11.bmp", 0);   // the pillars
    TEXTURELOADID("Floor04.bmp", 1);  // the floor slab
    TEXTURELOADID("Hred24.bmp", 2);   // the sphere
}

void OPENGL_DRAW() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    OPENGL_DRAW2D();
    OPENGL_MOUSE2D();
    OPENGL_KEYBOARD();

    // Camera: the scene's origin 30 units ahead, 5 below, tilted to show the floor.
    glTranslatef(0, -5, -30);
    glRotatef(15, 1, 0, 0);
    // Placed before the turn, so the light stays put while the scene turns.
    PUTGLPOINTLIGHT(GL_LIGHT0, 0, 0, 5, 0, 0.1f);

    glRotatef(ANG, 0, 1, 0);
    // Wrapped so that the float keeps exact 2.5-degree steps however long it runs.
    ANG += kTurnPerFrame;
    if (ANG >= 360) ANG -= 360;

    TEXTURESELECTID(0);
    for (const Pillar& p : kPillars) CUBO(p.x, p.y, p.z, p.x1, p.y1, p.z1, p.x2, p.y2, p.z2, p.texture_size);
    TEXTURESELECTID(1);
    CUBO(-20, 0, -20, 20, 0.1f, 20, 3);
    TEXTURESELECTID(2);
    SFERA(0, 2.1f, 0, 2, 32);
}

// The 2D view is set up and at once replaced by the 3D view: the frame starts
// from freshly set view state.
void OPENGL_DRAW2D() {
    OPENGL_I2D(0, 0, 0, 0);
    OPENGL_INIT(kFarPlane, 0, 0, 0, 0);
}

// Hooks for a program's own mouse and keyboard handling; the demo has none.
void OPENGL_MOUSE2D() {}
void OPENGL_KEYBOARD() {}

}  // namespace zelvar::demo
