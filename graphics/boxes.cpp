// Axis-aligned boxes of six lit, textured quads.
#include <zelvar/zelvar.h>

#include "checks.h"

namespace zelvar {
namespace {

// One corner of a face: which of the two box corners gives each coordinate
// (false: X1/Y1/Z1, true: X2/Y2/Z2) and whether s and t are 0 or TSIZE.
struct Corner {
    bool x, y, z, s, t;
};

// The six faces in drawing order, each counter-clockwise seen from outside an
// ordinary box, with the image upright and unmirrored.
constexpr Corner kFaces[6][4] = {
    {{0, 0, 1, 0, 0}, {1, 0, 1, 1, 0}, {1, 1, 1, 1, 1}, {0, 1, 1, 0, 1}},  // front, z = Z2
    {{0, 0, 0, 1, 0}, {0, 1, 0, 1, 1}, {1, 1, 0, 0, 1}, {1, 0, 0, 0, 0}},  // back, z = Z1
    {{0, 1, 0, 0, 1}, {0, 1, 1, 0, 0}, {1, 1, 1, 1, 0}, {1, 1, 0, 1, 1}},  // top, y = Y2
    {{0, 0, 0, 1, 1}, {1, 0, 0, 0, 1}, {1, 0, 1, 0, 0}, {0, 0, 1, 1, 0}},  // bottom, y = Y1
    {{1, 0, 0, 1, 0}, {1, 1, 0, 1, 1}, {1, 1, 1, 0, 1}, {1, 0, 1, 0, 0}},  // right, x = X2
    {{0, 0, 0, 0, 0}, {0, 0, 1, 1, 0}, {0, 1, 1, 1, 1}, {0, 1, 0, 0, 1}},  // left, x = X1
};

// Two vertices, each after its texture coordinate when TEXTURE is set.
void two_vertices(float TX1, float TY1, float TX2, float TY2, float X1, float Y1, float Z1,
                  float X2, float Y2, float Z2, bool TEXTURE) {
    if (TEXTURE) glTexCoord2f(TX1, TY1);
    glVertex3f(X1, Y1, Z1);
    if (TEXTURE) glTexCoord2f(TX2, TY2);
    glVertex3f(X2, Y2, Z2);
}

struct Vertex {
    float x, y, z, s, t;
};

void draw_box_quads(float X1, float Y1, float Z1, float X2, float Y2, float Z2, float TSIZE) {
    auto place = [&](const Corner& c) {
        return Vertex{c.x ? X2 : X1, c.y ? Y2 : Y1, c.z ? Z2 : Z1, c.s ? TSIZE : 0.0f,
                      c.t ? TSIZE : 0.0f};
    };
    glBegin(GL_QUADS);
    for (const auto& face : kFaces) {
        const Vertex v1 = place(face[0]), v2 = place(face[1]), v3 = place(face[2]),
                     v4 = place(face[3]);
        FINDNORMAL(v1.x, v1.y, v1.z, v2.x, v2.y, v2.z, v3.x, v3.y, v3.z);
        glNormal3f(static_cast<float>(FNORMAL.x), static_cast<float>(FNORMAL.y),
                   static_cast<float>(FNORMAL.z));
        two_vertices(v1.s, v1.t, v2.s, v2.t, v1.x, v1.y, v1.z, v2.x, v2.y, v2.z, true);
        two_vertices(v3.s, v3.t, v4.s, v4.t, v3.x, v3.y, v3.z, v4.x, v4.y, v4.z, true);
    }
    glEnd();
}

}  // namespace

void LINEFREE(float TX1, float TY1, float TX2, float TY2, float X1, float Y1, float Z1, float X2,
              float Y2, float Z2, bool TEXTURE) {
    if (!internal::context_ready("LINEFREE")) return;
    two_vertices(TX1, TY1, TX2, TY2, X1, Y1, Z1, X2, Y2, Z2, TEXTURE);
}

void CUBO(float X1, float Y1, float Z1, float X2, float Y2, float Z2, float TSIZE) {
    if (!internal::context_ready("CUBO")) return;
    glPushMatrix();
    draw_box_quads(X1, Y1, Z1, X2, Y2, Z2, TSIZE);
    glPopMatrix();
}

void CUBO(float X, float Y, float Z, float X1, float Y1, float Z1, float X2, float Y2, float Z2,
          float TSIZE) {
    if (!internal::context_ready("CUBO")) return;
    glPushMatrix();
    glTranslatef(X, Y, Z);
    draw_box_quads(X1, Y1, Z1, X2, Y2, Z2, TSIZE);
    glPopMatrix();
}

}  // namespace zelvar
