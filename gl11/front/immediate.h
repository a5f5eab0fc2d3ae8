// Immediate mode: the commands every glVertex, glColor ... variant, the
// vertex arrays and the evaluators go through.
#pragma once

#include <GL/gl.h>

namespace zelvar::gl11 {

// Each is compiled into a display list when one is being made.
void begin(GLenum mode);
void end();
void add_vertex(float x, float y, float z, float w);
void set_color(float r, float g, float b, float a);
void set_normal(float x, float y, float z);
void set_texcoord(float s, float t, float r, float q);
void set_edge_flag(bool flag);

// Called before glMaterial changes a material: between glBegin and glEnd,
// each vertex from then on keeps its own materials.
void keep_vertex_materials();

}  // namespace zelvar::gl11
