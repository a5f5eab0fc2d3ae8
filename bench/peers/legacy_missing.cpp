// What emscripten's legacy GL emulation lacks and the measured programs call,
// supplied so that those programs run there at all (a measurement of that
// peer only; the tables say which programs needed it). The emulation has no
// local viewer, so GL_LIGHT_MODEL_LOCAL_VIEWER is dropped: its specular
// highlights are those of a viewer at infinity.
#include <GL/gl.h>

extern "C" {

void glLightModeli(GLenum name, GLint value) {
    if (name != GL_LIGHT_MODEL_LOCAL_VIEWER) glLightModelf(name, GLfloat(value));
}

void glNormal3d(GLdouble x, GLdouble y, GLdouble z) {
    glNormal3f(GLfloat(x), GLfloat(y), GLfloat(z));
}

void glVertex3d(GLdouble x, GLdouble y, GLdouble z) {
    glVertex3f(GLfloat(x), GLfloat(y), GLfloat(z));
}
}
