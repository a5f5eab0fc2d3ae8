// The demo's scene: a textured floor slab, four pillars and a sphere, lit by
// one light, turning about the vertical axis by 2.5 degrees a frame.
#pragma once

namespace zelvar::demo {

extern float ANG;  // the scene's turn in degrees, kept within [0, 360)

// Set-up, once, after the window exists: 3D view, culling, light, textures.
void scene_setup();
// One frame of the scene.
void OPENGL_DRAW();

// The set-up's texture loading, and the frame's three hooks.
void OPENGL_CREATELIST();
void OPENGL_TEXTURE();
void OPENGL_DRAW2D();
void OPENGL_MOUSE2D();
void OPENGL_KEYBOARD();

}  // namespace zelvar::demo
