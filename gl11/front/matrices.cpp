// The modelview, projection and texture matrix stacks, and gluPerspective.
#include <GL/glu.h>

#include <cmath>
#include <cstddef>
#include <utility>

#include "context/context.h"
#include "context/recording.h"

namespace zelvar::gl11 {

// Matrices here are sixteen floats stored column by column, so the entry at row r, column c sits
// at m[c * 4 + r]. The gl commands act on the top of the stack that gl.matrix_mode selects: the
// loads replace it, push and pop change the depth, and the rest build a matrix and multiply it in
// through multiply_current. A gl command first offers itself to the display list being compiled
// and checks its arguments after that. inverse and plane_to_eye serve code that must go back from
// eye coordinates.
Matrix identity_matrix() { return Matrix{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}; }

// Entry (row, col) sums a's row times b's column, so the product applied to a column vector runs b
// first and a second. The result is built in its own r, which lets a caller assign it back to one
// of the operands.
Matrix operator*(const Matrix& a, const Matrix& b) {
    Matrix r;
    for (std::size_t col = 0; col < 4; ++col)
        for (std::size_t row = 0; row < 4; ++row)
            r.m[col * 4 + row] = a.m[row] * b.m[col * 4] + a.m[4 + row] * b.m[col * 4 + 1] +
                                 a.m[8 + row] * b.m[col * 4 + 2] + a.m[12 + row] * b.m[col * 4 + 3];
    return r;
}

// Reduces the left half of [M | I] to the identity, which turns the right half into the inverse. A
// singular matrix gives the identity back, with no sign to the caller that this happened.
Matrix inverse(const Matrix& m) {
    // Gauss-Jordan elimination with partial pivoting, in double precision.
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // The work array is indexed row first while the matrix is stored by columns: a
            // translation's x, at m[12], lands in a[0][3].
            a[r][c] = m.m[c * 4 + r];
            a[r][c + 4] = r == c ? 1 : 0;
        }
    for (int col = 0; col < 4; ++col) {
        // Taking the largest entry left in the column keeps the division below away from zero and
        // from tiny values that magnify rounding. A zero on the diagonal is no obstacle as long as
        // a lower row has something in that column.
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // The test is for exact zero, so a nearly singular matrix still goes through and may give
        // very large entries.
        if (a[pivot][col] == 0) return identity_matrix();
        for (int c = 0; c < 8; ++c) std::swap(a[col][c], a[pivot][c]);
        const double scale = 1 / a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] *= scale;
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            // Read before the loop, since the loop's own step at c == col overwrites a[r][col].
            const double factor = a[r][col];
            for (int c = 0; c < 8; ++c) a[r][c] -= factor * a[col][c];
        }
    }
    Matrix out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.m[c * 4 + r] = static_cast<float>(a[r][c + 4]);
    return out;
}

// With M a translation by -5 along z, the inverse has 5 in m[14], so plane (0, 0, 1, 0) becomes
// (0, 0, 1, 5), which is zero at eye z = -5 as it should be. For a singular M the inverse is the
// identity and the plane keeps its numbers.
void plane_to_eye(const Matrix& m, const double* plane, float* eye) {
    // A plane is a row vector: in eye coordinates it is p times M's inverse.
    const Matrix inv = inverse(m);
    for (int c = 0; c < 4; ++c) {
        double v = 0;
        for (int r = 0; r < 4; ++r) v += plane[r] * inv.m[c * 4 + r];
        eye[c] = static_cast<float>(v);
    }
}

// Returns a reference, so callers change the stack in place. glMatrixMode admits three modes,
// which leaves GL_MODELVIEW for the default.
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
    // The new matrix goes on the right, so the latest command reaches a vertex first: after a
    // translation by 5 and a scale by 2 along x, x = 1 becomes 2 and then 7.
    top = top * m;
}

// Reads sixteen values in column order; doubles lose precision here, as the stacks hold floats.
template <typename T>
Matrix from_array(const T* values) {
    Matrix m;
    for (int i = 0; i < 16; ++i) m.m[i] = static_cast<float>(values[i]);
    return m;
}

// Builds the axis-angle matrix about the normalised axis. For 90 degrees about z, c is about 0 and
// s is 1, so m[1] becomes 1 and m[4] becomes -1: the x axis turns onto the y axis.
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
    // Turns the row-first r into column order; the fourth row and column stay those of the
    // identity.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) m.m[col * 4 + row] = static_cast<float>(r[row][col]);
    return m;
}

}  // namespace
}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glMatrixMode(GLenum mode) {
    // Recorded before the mode is looked at, so a bad mode kept in a list raises its error when
    // the list runs.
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
    // The sixteen values are copied because the caller may change or free its array before the
    // list is called.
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
    // Elements 12 to 14 are the top three of the fourth column, which a point's w of 1 adds to its
    // position.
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
    // A zero axis gives the identity, so the current matrix keeps its value.
    multiply_current(rotation(angle, x, y, z));
}

void GLAPIENTRY glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top,
                        GLdouble near_val, GLdouble far_val) {
    ZELVAR_COMPILED([=] { glOrtho(left, right, bottom, top, near_val, far_val); });
    // Tested here although multiply_current tests again: inside glBegin/glEnd that error has to
    // come before the one for bad values. The value check in turn must precede the divisions
    // below.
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

// The -1 in the third column makes clip w equal to -z. With near 1 and far 3 the z terms are -2
// and -3: z = -1 gives -1 / 1 = -1 and z = -3 gives 3 / 3 = 1, the two ends of the depth range.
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
    // A full stack is left as it was; otherwise the copy becomes the new top and the current
    // matrix keeps its value.
    if (stack.entries.size() >= stack.max_depth) return record_error(GL_STACK_OVERFLOW);
    stack.entries.push_back(stack.top());
}

void GLAPIENTRY glPopMatrix(void) {
    ZELVAR_COMPILED([=] { glPopMatrix(); });
    if (refused_inside_begin_end()) return;
    MatrixStack& stack = current_matrix_stack();
    // The last entry stays, so top() still has a matrix to return.
    if (stack.entries.size() <= 1) return record_error(GL_STACK_UNDERFLOW);
    stack.entries.pop_back();
}

// GLU's own construction: a matrix handed to glMultMatrixd, nothing done when
// the arguments leave it undefined.
void GLAPIENTRY gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
    // Half the field of view, in radians: a fovy of 90 gives a cotangent of 1, and an aspect of 2
    // then halves the x scale.
    const double radians = fovy / 2 * M_PI / 180;
    const double delta_z = zFar - zNear;
    const double sine = std::sin(radians);
    if (delta_z == 0 || sine == 0 || aspect == 0) return;
    const double cotangent = std::cos(radians) / sine;
    const double m[16] = {cotangent / aspect,
                          0,
                          0,
                          0,
                          0,
                          cotangent,
                          0,
                          0,
                          0,
                          0,
                          -(zFar + zNear) / delta_z,
                          -1,
                          0,
                          0,
                          -2 * zNear * zFar / delta_z,
                          0};
    // Going through glMultMatrixd brings the recording into lists and the glBegin/glEnd check; a
    // list keeps the finished matrix, not the angles.
    glMultMatrixd(m);
}

}  // extern "C"
