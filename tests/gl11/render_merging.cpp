// Pairs of primitives with a change between them that decides how the second
// looks: drawn together with the first, or with the state of the first, it
// shows wrongly. The subset joins primitives drawn with unchanged state into
// one ES draw, so each pair here must be split at the change.
#include <GL/gl.h>

#include <vector>

#include "render_cases.h"
#include "shapes.h"

namespace zelvar::gl11test {
namespace {

void square(int x, int y, int size = 60) {
    glBegin(GL_QUADS);
    glVertex2i(x, y);
    glVertex2i(x + size, y);
    glVertex2i(x + size, y + size);
    glVertex2i(x, y + size);
    glEnd();
}

// A 2 x 2 texture of two colours in a checker.
void checker(GLuint name, const GLubyte* a, const GLubyte* b) {
    const GLubyte texels[12] = {a[0], a[1], a[2], b[0], b[1], b[2],
                                b[0], b[1], b[2], a[0], a[1], a[2]};
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
}

void textured_square(int x, int y) {
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2i(x, y);
    glTexCoord2f(1, 0);
    glVertex2i(x + 60, y);
    glTexCoord2f(1, 1);
    glVertex2i(x + 60, y + 60);
    glTexCoord2f(0, 1);
    glVertex2i(x, y + 60);
    glEnd();
}

void lit_square(int x, int y) {
    glNormal3f(0, 0, 1);
    square(x, y);
}

}  // namespace

void merged_draws(const Capture& capture) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kWidth, 0, kHeight, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.1f, 0.1f, 0.1f, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Texture: a bind between two squares.
    const GLubyte red[3] = {255, 0, 0}, white[3] = {255, 255, 255}, blue[3] = {0, 0, 255},
                  green[3] = {0, 255, 0};
    checker(1, red, white);
    checker(2, blue, green);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 1);
    textured_square(10, 10);
    glBindTexture(GL_TEXTURE_2D, 2);
    textured_square(80, 10);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    textured_square(150, 10);
    glDisable(GL_TEXTURE_2D);

    // Lighting with colour material: a colour between squares, then what
    // the colour stands for, then colour material off.
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glColor3f(1, 0.5f, 0);
    lit_square(220, 10);
    glColor3f(0, 0.5f, 1);
    lit_square(290, 10);
    glColorMaterial(GL_FRONT_AND_BACK, GL_EMISSION);
    glColor3f(0.2f, 0.6f, 0.2f);
    lit_square(360, 10);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glDisable(GL_COLOR_MATERIAL);
    glColor3f(1, 1, 0);  // the material keeps its last colour
    lit_square(430, 10);
    glDisable(GL_LIGHTING);

    // Matrix: the same square moved.
    glColor3f(0.9f, 0.9f, 0.9f);
    square(500, 10);
    glTranslatef(70, 0, 0);
    square(500, 10);
    glLoadIdentity();

    // Blend: two functions over a grey square.
    glColor3f(0.4f, 0.4f, 0.4f);
    glRecti(10, 100, 290, 180);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glColor4f(0.5f, 0, 0, 0.5f);
    square(20, 110);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    square(90, 110);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    glColor4f(0, 1, 1, 1);
    square(160, 110);
    glDisable(GL_BLEND);

    // Depth function: the second square, farther, passes only where the
    // first left a nearer depth; under the first's function it would not
    // show at all.
    glEnable(GL_DEPTH_TEST);
    glColor3f(0, 0.7f, 0);
    glBegin(GL_QUADS);
    glVertex3i(320, 100, 0);
    glVertex3i(400, 100, 0);
    glVertex3i(400, 180, 0);
    glVertex3i(320, 180, 0);
    glEnd();
    glDepthFunc(GL_GREATER);
    glColor3f(0.8f, 0, 0.8f);
    glBegin(GL_QUADS);
    glVertex3f(350, 120, -0.5f);
    glVertex3f(450, 120, -0.5f);
    glVertex3f(450, 200, -0.5f);
    glVertex3f(350, 200, -0.5f);
    glEnd();
    glDepthFunc(GL_LESS);
    glDisable(GL_DEPTH_TEST);

    // Line width and point size between primitives of the same kind.
    glColor3f(1, 1, 1);
    glBegin(GL_LINES);
    glVertex2i(480, 110);
    glVertex2i(600, 190);
    glEnd();
    glLineWidth(7);
    glBegin(GL_LINES);
    glVertex2i(500, 110);
    glVertex2i(620, 190);
    glEnd();
    glLineWidth(1);
    glBegin(GL_POINTS);
    glVertex2i(660, 120);
    glEnd();
    glPointSize(9);
    glBegin(GL_POINTS);
    glVertex2i(700, 120);
    glEnd();
    glPointSize(1);

    // glReadPixels between squares: the first is read, covered by the
    // second, and put back beside them from what was read.
    glColor3f(1, 0.8f, 0);
    square(10, 220);
    std::vector<GLubyte> pixels(40 * 40 * 4);
    glReadPixels(20, 230, 40, 40, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glColor3f(0.2f, 0.2f, 1);
    square(10, 220);
    glRasterPos2i(90, 230);
    glDrawPixels(40, 40, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    // A list with a blend change and a colour inside, replayed at three
    // places, and one compiled while executing that moves itself along.
    const GLuint list = glGenLists(2);
    glNewList(list, GL_COMPILE);
    glColor3f(0, 0.6f, 0.6f);
    square(0, 0, 40);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glColor3f(0.6f, 0, 0);
    square(20, 20, 40);
    glDisable(GL_BLEND);
    glEndList();
    for (int i = 0; i < 3; ++i) {
        glLoadIdentity();
        glTranslatef(160.0f + 80.0f * i, 220, 0);
        glCallList(list);
    }
    glLoadIdentity();
    glTranslatef(420, 220, 0);
    glNewList(list + 1, GL_COMPILE_AND_EXECUTE);
    glColor3f(0.8f, 0.4f, 0.8f);
    square(0, 0, 30);
    glTranslatef(40, 0, 0);
    glColor3f(0.4f, 0.8f, 0.4f);
    square(0, 0, 30);
    glTranslatef(40, 0, 0);
    glEndList();
    glCallList(list + 1);
    glCallList(list + 1);
    glDeleteLists(list, 2);
    glLoadIdentity();

    // Polygon mode and shading between squares of one kind.
    glColor3f(1, 1, 1);
    square(10, 320);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    square(80, 320);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_FLAT);
    corner_coloured_triangle(150, 320, 60, 60);
    glShadeModel(GL_SMOOTH);
    corner_coloured_triangle(220, 320, 60, 60);
    capture("merged_draws");
}

}  // namespace zelvar::gl11test
