// The modelview, projection and texture matrix stacks.
#include <GL/gl.h>

#include <cmath>

#include "context/context.h"
#include "context/recording.h"

namespace zelvar::gl11 {

MatrixStack& current_matrix_stack() {
    switch (gl.matrix_mode) {
        case GL_PROJECTION:
            return gl.projection;
        case GL_TEXTURE:
            return gl.texture_matrix;
        default:
            return gl.modelview;
    }
}

namespace {

// Post-multiplies the current matrix, as every OpenGL matrix command does.
void multiply_current(const Matrix& m) {
    if (refused_inside_begin_end()) return;
    Matrix& top = current_matrix_stack().top();
    top = top * m;
}

template <typename T>
Matrix from_array(const T* values) {
    Matrix m;
    for (int i = 0; i < 16; ++i) m.m[i] = static_cast<float>(values[i]);
    return m;
}

Matrix rotation(float angle_degrees, float x, float y, float z) {
    Matrix m = identity_matrix();
    const double length = std::sqrt(double{x} * x + double{y} * y + double{z} * z);
    if (length == 0) return m;  // no axis: OpenGL leaves the matrix alone
    const double ux = x / length, uy = y / length, uz = z / length;
    const double radians = angle_degrees * M_PI / 180.0;
    const double c = std::cos(radians), s = std::sin(radians), t = 1 - c;
    const double r[3][3] = {{t * ux * ux + c, t * ux * uy - s * uz, t * ux * uz + s * uy},
                            {t * ux * uy + s * uz, t * uy * uy + c, t * uy * uz - s * ux},
                            {t * ux * uz - s * uy, t * uy * uz + s * ux, t * uz * uz + c}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) m.m[col * 4 + row] = static_cast<float>(r[row][col]);
    return m;
}

}  // namespace
}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glMatrixMode(GLenum mode) {
    ZELVAR_COMPILED([=] { glMatrixMode(mode); });
    if (refused_inside_begin_end()) return;
    if (mode != GL_MODELVIEW && mode != GL_PROJECTION && mode != GL_TEXTURE)
        return record_error(GL_INVALID_ENUM);
    gl.matrix_mode = mode;
}

void GLAPIENTRY glLoadIdentity(void) {
    ZELVAR_COMPILED([=] { glLoadIdentity(); });
    if (refused_inside_begin_end()) return;
    current_matrix_stack().top() = identity_matrix();
}

void GLAPIENTRY glLoadMatrixf(const GLfloat* m) {
    ZELVAR_COMPILED([v = copy_of(m, 16)] { glLoadMatrixf(v.data()); });
    if (refused_inside_begin_end()) return;
    current_matrix_stack().top() = from_array(m);
}

void GLAPIENTRY glLoadMatrixd(const GLdouble* m) {
    ZELVAR_COMPILED([v = copy_of(m, 16)] { glLoadMatrixd(v.data()); });
    if (refused_inside_begin_end()) return;
    current_matrix_stack().top() = from_array(m);
}

void GLAPIENTRY glMultMatrixf(const GLfloat* m) {
    ZELVAR_COMPILED([v = copy_of(m, 16)] { glMultMatrixf(v.data()); });
    multiply_current(from_array(m));
}
void GLAPIENTRY glMultMatrixd(const GLdouble* m) {
    ZELVAR_COMPILED([v = copy_of(m, 16)] { glMultMatrixd(v.data()); });
    multiply_current(from_array(m));
}

void GLAPIENTRY glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    ZELVAR_COMPILED([=] { glTranslatef(x, y, z); });
    Matrix m = identity_matrix();
    m.m[12] = x;
    m.m[13] = y;
    m.m[14] = z;
    multiply_current(m);
}

void GLAPIENTRY glScalef(GLfloat x, GLfloat y, GLfloat z) {
    ZELVAR_COMPILED([=] { glScalef(x, y, z); });
    Matrix m = identity_matrix();
    m.m[0] = x;
    m.m[5] = y;
    m.m[10] = z;
    multiply_current(m);
}

void GLAPIENTRY glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    ZELVAR_COMPILED([=] { glRotatef(angle, x, y, z); });
    multiply_current(rotation(angle, x, y, z));
}

// The double forms are taken in single precision, as the matrices are kept.
void GLAPIENTRY glTranslated(GLdouble x, GLdouble y, GLdouble z) {
    glTranslatef(static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(z));
}
void GLAPIENTRY glScaled(GLdouble x, GLdouble y, GLdouble z) {
    glScalef(static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(z));
}
void GLAPIENTRY glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) {
    glRotatef(static_cast<GLfloat>(angle), static_cast<GLfloat>(x), static_cast<GLfloat>(y),
              static_cast<GLfloat>(z));
}

void GLAPIENTRY glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top,
                        GLdouble near_val, GLdouble far_val) {
    ZELVAR_COMPILED([=] { glOrtho(left, right, bottom, top, near_val, far_val); });
    if (refused_inside_begin_end()) return;
    if (left == right || bottom == top || near_val == far_val)
        return record_error(GL_INVALID_VALUE);
    // clang-format off
    const double m[16] = {2 / (right - left), 0, 0, 0,
                          0, 2 / (top - bottom), 0, 0,
                          0, 0, -2 / (far_val - near_val), 0,
                          -(right + left) / (right - left), -(top + bottom) / (top - bottom),
                          -(far_val + near_val) / (far_val - near_val), 1};
    // clang-format on
    multiply_current(from_array(m));
}

void GLAPIENTRY glFrustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top,
                          GLdouble near_val, GLdouble far_val) {
    ZELVAR_COMPILED([=] { glFrustum(left, right, bottom, top, near_val, far_val); });
    if (refused_inside_begin_end()) return;
    if (near_val <= 0 || far_val <= 0 || left == right || bottom == top || near_val == far_val)
        return record_error(GL_INVALID_VALUE);
    // clang-format off
    const double m[16] = {2 * near_val / (right - left), 0, 0, 0,
                          0, 2 * near_val / (top - bottom), 0, 0,
                          (right + left) / (right - left), (top + bottom) / (top - bottom),
                          -(far_val + near_val) / (far_val - near_val), -1,
                          0, 0, -2 * far_val * near_val / (far_val - near_val), 0};
    // clang-format on
    multiply_current(from_array(m));
}

void GLAPIENTRY glPushMatrix(void) {
    ZELVAR_COMPILED([=] { glPushMatrix(); });
    if (refused_inside_begin_end()) return;
    MatrixStack& stack = current_matrix_stack();
    if (stack.entries.size() >= stack.max_depth) return record_error(GL_STACK_OVERFLOW);
    stack.entries.push_back(stack.top());
}

void GLAPIENTRY glPopMatrix(void) {
    ZELVAR_COMPILED([=] { glPopMatrix(); });
    if (refused_inside_begin_end()) return;
    MatrixStack& stack = current_matrix_stack();
    if (stack.entries.size() <= 1) return record_error(GL_STACK_UNDERFLOW);
    stack.entries.pop_back();
}

}  // extern "C"
