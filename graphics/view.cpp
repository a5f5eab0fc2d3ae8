// View set-up: the 3D perspective view with the library's render settings,
// and the 2D orthographic view.
#include <GL/glu.h>
#include <zelvar/zelvar.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "checks.h"

namespace zelvar {
namespace {

constexpr double kNear = 0.1;

// Both views divide by the window's size, so it must be set and positive.
bool window_size_ready(const char* operation) {
    if (WIDTH > 0 && HEIGHT > 0) return true;
    internal::report(operation, "the window size " + std::to_string(WIDTH) + " x " +
                                    std::to_string(HEIGHT) +
                                    " is not positive (window creation sets WIDTH and HEIGHT)");
    return false;
}

// A far plane at or before the near one gives no view (the identity at the
// near plane itself, an inverted one below it), and one at infinity none either.
bool depth_ready(double depth) {
    if (depth > kNear && std::isfinite(depth)) return true;
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", depth);
    internal::report("OPENGL_INIT", std::string("DEPTH ") + shown +
                                        " is no far plane: it must be finite and beyond the "
                                        "near plane at 0.1");
    return false;
}

}  // namespace

void OPENGL_INIT(double DEPTH, double A, double R, double G, double B) {
    if (!internal::context_ready("OPENGL_INIT") || !window_size_ready("OPENGL_INIT") ||
        !depth_ready(DEPTH)) {
        return;
    }
    glClearColor(static_cast<GLfloat>(R), static_cast<GLfloat>(G), static_cast<GLfloat>(B),
                 static_cast<GLfloat>(A));
    glViewport(0, 0, WIDTH, HEIGHT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, static_cast<double>(WIDTH) / static_cast<double>(HEIGHT), kNear, DEPTH);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    glClearDepth(DEPTH);  // OpenGL clamps it to [0, 1]
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);  // recorded only; blending stays off
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_AUTO_NORMAL);
    glEnable(GL_NORMALIZE);
}

void OPENGL_I2D(double A, double R, double G, double B) {
    if (!internal::context_ready("OPENGL_I2D") || !window_size_ready("OPENGL_I2D")) return;
    glClearColor(static_cast<GLfloat>(R), static_cast<GLfloat>(G), static_cast<GLfloat>(B),
                 static_cast<GLfloat>(A));
    glViewport(0, 0, WIDTH, HEIGHT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // 4 units wide; the height follows the window's shape so units are square.
    const double half_height = 2.0 * HEIGHT / WIDTH;
    glOrtho(-2.0, 2.0, -half_height, half_height, -2.0, 2.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_NORMALIZE);
}

}  // namespace zelvar
