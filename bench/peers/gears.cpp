// Gears: a ring of teeth around a hub with a hole, front and back faces,
// the teeth's outward faces and the hole's inner wall.
#include "gears.h"

#include <GL/gl.h>

#include <cmath>
#include <initializer_list>

namespace peers {
namespace {

constexpr float kPi = 3.14159265f;
GLuint gear_lists[3];

// A gear of TEETH teeth between radius HOLE and OUTER (teeth reach
// TOOTH_DEPTH past it), WIDTH thick along z.
void build_gear(float hole, float outer, float width, int teeth, float tooth_depth) {
    const float root = outer - tooth_depth / 2, tip = outer + tooth_depth / 2;
    const float step = 2 * kPi / teeth, quarter = step / 4;
    glShadeModel(GL_FLAT);
    for (float z : {width / 2, -width / 2}) {
        const float facing = z > 0 ? 1.0f : -1.0f;
        glNormal3f(0, 0, facing);
        glBegin(GL_QUAD_STRIP);  // the face between the hole and the teeth' roots
        for (int i = 0; i <= teeth; ++i) {
            const float a = i * step;
            glVertex3f(hole * std::cos(a), hole * std::sin(a), z);
            glVertex3f(root * std::cos(a), root * std::sin(a), z);
        }
        glEnd();
        glBegin(GL_QUADS);  // the teeth's faces
        for (int i = 0; i < teeth; ++i) {
            const float a = i * step;
            glVertex3f(root * std::cos(a), root * std::sin(a), z);
            glVertex3f(tip * std::cos(a + quarter), tip * std::sin(a + quarter), z);
            glVertex3f(tip * std::cos(a + 2 * quarter), tip * std::sin(a + 2 * quarter), z);
            glVertex3f(root * std::cos(a + 3 * quarter), root * std::sin(a + 3 * quarter), z);
        }
        glEnd();
    }
    glBegin(GL_QUAD_STRIP);  // around the teeth: rising flank, top land, falling flank, root land
    for (int i = 0; i <= teeth; ++i) {
        const float a = i * step;
        const float corners[4][2] = {
            {root, a}, {tip, a + quarter}, {tip, a + 2 * quarter}, {root, a + 3 * quarter}};
        for (int c = 0; c < (i == teeth ? 1 : 4); ++c) {
            const float r = corners[c][0], angle = corners[c][1];
            glNormal3f(std::cos(angle), std::sin(angle), 0);
            glVertex3f(r * std::cos(angle), r * std::sin(angle), width / 2);
            glVertex3f(r * std::cos(angle), r * std::sin(angle), -width / 2);
        }
    }
    glEnd();
    glShadeModel(GL_SMOOTH);
    glBegin(GL_QUAD_STRIP);  // the hole's wall, facing in
    for (int i = 0; i <= teeth; ++i) {
        const float a = i * step;
        glNormal3f(-std::cos(a), -std::sin(a), 0);
        glVertex3f(hole * std::cos(a), hole * std::sin(a), -width / 2);
        glVertex3f(hole * std::cos(a), hole * std::sin(a), width / 2);
    }
    glEnd();
}

}  // namespace

void gears_setup() {
    const GLfloat light_place[] = {5, 5, 10, 0};
    const GLfloat colours[3][4] = {{0.8f, 0.1f, 0, 1}, {0, 0.8f, 0.2f, 1}, {0.2f, 0.2f, 1, 1}};
    glLightfv(GL_LIGHT0, GL_POSITION, light_place);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_NORMALIZE);
    const struct {
        float hole, outer, width;
        int teeth;
    } shapes[3] = {{1, 4, 1, 20}, {0.5f, 2, 2, 10}, {1.3f, 2, 0.5f, 10}};
    for (int g = 0; g < 3; ++g) {
        gear_lists[g] = glGenLists(1);
        glNewList(gear_lists[g], GL_COMPILE);
        glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, colours[g]);
        build_gear(shapes[g].hole, shapes[g].outer, shapes[g].width, shapes[g].teeth, 0.7f);
        glEndList();
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-1, 1, -0.75, 0.75, 5, 60);
    glMatrixMode(GL_MODELVIEW);
}

void gears_frame(int frame) {
    const float angle = float(frame);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0, 0, -40);
    glRotatef(20, 1, 0, 0);
    glRotatef(30, 0, 1, 0);
    // Three gears meshing, as in the classic picture; the scene drawn four
    // times side by side for more lists per frame.
    for (int copy = 0; copy < 4; ++copy) {
        glPushMatrix();
        glTranslatef(copy % 2 ? 5.0f : -5.0f, copy / 2 ? 4.0f : -4.0f, 0);
        glScalef(0.6f, 0.6f, 0.6f);
        const struct {
            float x, y, turn;
        } placed[3] = {{-3, -2, angle}, {3.1f, -2, -2 * angle - 9}, {-3.1f, 4.2f, -2 * angle - 25}};
        for (int g = 0; g < 3; ++g) {
            glPushMatrix();
            glTranslatef(placed[g].x, placed[g].y, 0);
            glRotatef(placed[g].turn, 0, 0, 1);
            glCallList(gear_lists[g]);
            glPopMatrix();
        }
        glPopMatrix();
    }
}

}  // namespace peers
