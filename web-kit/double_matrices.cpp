// glTranslated, glRotated and glScaled for GLU and GLUT (gluLookAt, the
// shapes), through their float siblings until the OpenGL 1.1 subset defines
// them itself: weak, so the subset's own definitions win once they exist.
#include <GL/gl.h>

extern "C" {

__attribute__((weak)) void GLAPIENTRY glTranslated(GLdouble x, GLdouble y, GLdouble z) {
    glTranslatef(static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(z));
}

__attribute__((weak)) void GLAPIENTRY glRotated(GLdouble angle, GLdouble x, GLdouble y,
                                                GLdouble z) {
    glRotatef(static_cast<GLfloat>(angle), static_cast<GLfloat>(x), static_cast<GLfloat>(y),
              static_cast<GLfloat>(z));
}

__attribute__((weak)) void GLAPIENTRY glScaled(GLdouble x, GLdouble y, GLdouble z) {
    glScalef(static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(z));
}

}  // extern "C"
