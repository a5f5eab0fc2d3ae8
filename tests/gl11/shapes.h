// The shapes several tests draw, written once.
#pragma once

#include <GL/gl.h>

namespace zelvar::gl11test {

struct Rgb {
    GLfloat r, g, b;
};

// A triangle with its base from (X, Y) to (X + WIDTH, Y) and its apex
// HEIGHT above the base's middle, wound counter-clockwise; each corner its
// own colour.
inline void corner_coloured_triangle(GLint x, GLint y, GLint width, GLint height,
                                     Rgb left = {1, 0, 0}, Rgb right = {0, 1, 0},
                                     Rgb apex = {0, 0, 1}) {
    glBegin(GL_TRIANGLES);
    glColor3f(left.r, left.g, left.b);
    glVertex2i(x, y);
    glColor3f(right.r, right.g, right.b);
    glVertex2i(x + width, y);
    glColor3f(apex.r, apex.g, apex.b);
    glVertex2i(x + width / 2, y + height);
    glEnd();
}

// A square over the whole viewport (identity matrices), texture
// coordinates from (S0, T0) at its lower left to (S1, T1) at its upper
// right.
inline void textured_square(GLfloat s0, GLfloat t0, GLfloat s1, GLfloat t1) {
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t0);
    glVertex2f(-1, -1);
    glTexCoord2f(s1, t0);
    glVertex2f(1, -1);
    glTexCoord2f(s1, t1);
    glVertex2f(1, 1);
    glTexCoord2f(s0, t1);
    glVertex2f(-1, 1);
    glEnd();
}

}  // namespace zelvar::gl11test
