// Lighting and back-face culling.
#include <zelvar/zelvar.h>

#include <cstdio>

#include "checks.h"

namespace zelvar {
namespace {

// GL_LIGHT0 to GL_LIGHT7: the eight lights every OpenGL has. Any other number
// would reach glEnable as some other capability, or raise an error.
bool light_ready(const char* operation, GLenum light) {
    if (light >= GL_LIGHT0 && light <= GL_LIGHT7) return true;
    char reason[96];
    std::snprintf(reason, sizeof reason, "0x%04X is not a light (GL_LIGHT0 to GL_LIGHT7)", light);
    internal::report(operation, reason);
    return false;
}

}  // namespace

const float AMBIENTLIGHT[4] = {0.5f, 0.5f, 0.5f, 1.0f};
const float DIFFUSELIGHT[4] = {1.0f, 1.0f, 1.0f, 1.0f};
const float SPECULARLIGHT[4] = {1.0f, 1.0f, 1.0f, 1.0f};
float LIGHTPOSITION[4] = {0, 0, 0, 0};

void SETGLREFRACTIVE() {
    if (!internal::context_ready("SETGLREFRACTIVE")) return;
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
}

void SETGLLIGHT(GLenum NLIGHT, float L0, float L1, float L2, float L3) {
    if (!internal::context_ready("SETGLLIGHT") || !light_ready("SETGLLIGHT", NLIGHT)) return;
    glEnable(GL_LIGHTING);
    glLightfv(NLIGHT, GL_AMBIENT, AMBIENTLIGHT);
    glLightfv(NLIGHT, GL_DIFFUSE, DIFFUSELIGHT);
    glLightfv(NLIGHT, GL_SPECULAR, SPECULARLIGHT);
    glEnable(NLIGHT);
    LIGHTPOSITION[0] = L0;
    LIGHTPOSITION[1] = L1;
    LIGHTPOSITION[2] = L2;
    LIGHTPOSITION[3] = L3;
    // OpenGL stores the position in eye coordinates, through the current modelview.
    glLightfv(NLIGHT, GL_POSITION, LIGHTPOSITION);
}

void PUTGLPOINTLIGHT(GLenum NLIGHT, float SIZE, float LX, float LY, float LZ, float LVAL) {
    if (!internal::context_ready("PUTGLPOINTLIGHT") || !light_ready("PUTGLPOINTLIGHT", NLIGHT)) {
        return;
    }
    LIGHTPOSITION[0] = LX;
    LIGHTPOSITION[1] = LY;
    LIGHTPOSITION[2] = LZ;
    LIGHTPOSITION[3] = LVAL;
    glLightfv(NLIGHT, GL_POSITION, LIGHTPOSITION);
    glPointSize(SIZE);  // a size of 0 or less is refused and the old size stays
    glBegin(GL_POINTS);
    glNormal3f(0, 0, 1);
    glVertex3f(LIGHTPOSITION[0], LIGHTPOSITION[1], LIGHTPOSITION[2]);
    glEnd();
}

}  // namespace zelvar
