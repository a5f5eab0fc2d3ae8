// The 3D and 2D view set-up, read back from OpenGL's own state.
#include <GL/gl.h>

#include <cmath>
#include <ostream>
#include <string>

#include <zelvar/zelvar.h>

#include "gl_context.h"

namespace zelvar::gltest {
namespace {

// gluPerspective's matrix, written out from its definition.
Matrix perspective(double fovy_degrees, double aspect, double near, double far) {
    // f is the cotangent of half the vertical angle, taken in radians. For 45 degrees it is 1 /
    // tan(22.5 degrees) = 2.4142, and an aspect of 4/3 then makes m[0] 1.8107.
    const double f = 1.0 / std::tan(fovy_degrees / 2 * M_PI / 180);
    // Entries run column by column, as OpenGL returns them, so m[14] is row 2, column 3. Those not
    // set below, m[15] among them, must stay 0.
    Matrix m{};
    m[0] = f / aspect;
    m[5] = f;
    m[10] = (far + near) / (near - far);
    m[11] = -1;
    m[14] = 2 * far * near / (near - far);
    return m;
}

// glOrtho's matrix, written out from its definition.
Matrix ortho(double left, double right, double bottom, double top, double near, double far) {
    Matrix m{};
    // For the 800x600 window the bounds -2..2 and -1.5..1.5 give scales of 0.5 and 0.6667. Bounds
    // symmetric about 0 make the translations in m[12] to m[14] zero.
    m[0] = 2 / (right - left);
    m[5] = 2 / (top - bottom);
    m[10] = -2 / (far - near);
    m[12] = -(right + left) / (right - left);
    m[13] = -(top + bottom) / (top - bottom);
    m[14] = -(far + near) / (far - near);
    m[15] = 1;
    return m;
}

// The bound follows from a view 4 units wide: 2 * height / width, so 2 * 600 / 800 = 1.5 and 2 *
// 800 / 600 = 8/3. A new shape needs both derived values worked out by hand.
struct WindowShape {
    int width, height;
    double aspect;        // width / height
    double ortho_y_bound; // the 2D view spans -bound..bound vertically
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in WindowShape's namespace.
void PrintTo(const WindowShape& shape, std::ostream* os) {
    *os << shape.width << "x" << shape.height;
}

// One shape is wide and one is tall, so a swapped width and height or an inverted aspect cannot
// pass.
const WindowShape kShapes[] = {
    {800, 600, 4.0 / 3.0, 1.5},
    {600, 800, 3.0 / 4.0, 8.0 / 3.0},
};

class ViewTest : public GlTest, public ::testing::WithParamInterface<WindowShape> {};

TEST_P(ViewTest, PerspectiveViewIsGluPerspective45) {
    // The view calls take no size; the window's shape reaches them through these two globals,
    // which must be set first.
    WIDTH = GetParam().width;
    HEIGHT = GetParam().height;
    OPENGL_INIT(1000, 0, 0, 0, 0);
    EXPECT_TRUE(matrices_near(get_matrix(GL_PROJECTION_MATRIX),
                              perspective(45, GetParam().aspect, 0.1, 1000)));

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], GetParam().width);
    EXPECT_EQ(viewport[3], GetParam().height);
}

TEST_P(ViewTest, OrthoViewIsFourUnitsWideAndAsHighAsTheWindowShape) {
    WIDTH = GetParam().width;
    HEIGHT = GetParam().height;
    OPENGL_I2D(0, 0, 0, 0);
    const double y = GetParam().ortho_y_bound;
    EXPECT_TRUE(matrices_near(get_matrix(GL_PROJECTION_MATRIX), ortho(-2, 2, -y, y, -2, 2)));
}

// The scene's per-frame pair: the 2D view at once replaced by the 3D view.
TEST_P(ViewTest, PerspectiveAfterOrthoLeavesNoTraceOfTheOrthoView) {
    WIDTH = GetParam().width;
    HEIGHT = GetParam().height;
    OPENGL_I2D(0, 0, 0, 0);
    // The projection calls in OpenGL multiply the current matrix, so without a fresh identity the
    // result here would be the product of both views.
    OPENGL_INIT(1000, 0, 0, 0, 0);
    EXPECT_TRUE(matrices_near(get_matrix(GL_PROJECTION_MATRIX),
                              perspective(45, GetParam().aspect, 0.1, 1000)));
    EXPECT_TRUE(matrices_near(get_matrix(GL_MODELVIEW_MATRIX), identity_matrix()));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ViewTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // letters, digits and underscores, and it must be unique: "800x600",
                             // "600x800".
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// A caller's transformation, left in either matrix and with the projection
// matrix current, must not survive either view set-up.
TEST_F(GlTest, ViewSetUpDiscardsEarlierTransformations) {
    const struct {
        const char* name;
        void (*set_up)();
        Matrix projection;
    } kSetUps[] = {
        {"OPENGL_INIT", [] { OPENGL_INIT(1000, 0, 0, 0, 0); }, perspective(45, 4.0 / 3.0, 0.1, 1000)},
        {"OPENGL_I2D", [] { OPENGL_I2D(0, 0, 0, 0); }, ortho(-2, 2, -1.5, 1.5, -2, 2)},
    };
    for (const auto& c : kSetUps) {
        SCOPED_TRACE(c.name);
        // The projection matrix is left current on purpose: a set-up that assumed the modelview
        // matrix was current would reset the wrong one and fail below.
        glMatrixMode(GL_MODELVIEW);
        glTranslatef(1, 2, 3);
        glRotatef(30, 0, 1, 0);
        glMatrixMode(GL_PROJECTION);
        glScalef(2, 2, 2);

        c.set_up();

        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW);
        EXPECT_TRUE(matrices_near(get_matrix(GL_MODELVIEW_MATRIX), identity_matrix()));
        EXPECT_TRUE(matrices_near(get_matrix(GL_PROJECTION_MATRIX), c.projection));
    }
}

// The far distance also goes to glClearDepth, which OpenGL clamps to 0..1.
TEST_F(GlTest, ClearDepthIsTheFarDistanceClampedToOne) {
    // 1000 is cut to 1, while 0.5 is in range and passes through. A depth here must also exceed
    // the near distance of 0.1 for the projection check to make sense.
    const struct {
        double depth, clear_value;
    } kCases[] = {{1000, 1.0}, {0.5, 0.5}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.depth);
        OPENGL_INIT(c.depth, 0, 0, 0, 0);
        GLdouble clear_value = -1;
        glGetDoublev(GL_DEPTH_CLEAR_VALUE, &clear_value);
        EXPECT_DOUBLE_EQ(clear_value, c.clear_value);
        EXPECT_TRUE(matrices_near(get_matrix(GL_PROJECTION_MATRIX),
                                  perspective(45, 4.0 / 3.0, 0.1, c.depth)));
    }
}

// Arguments come alpha first; OpenGL gets red, green, blue, alpha.
TEST_F(GlTest, ClearColourTakesAlphaFirst) {
    // Four different values, so that any two components swapped show up.
    OPENGL_INIT(1000, 1, 0.2, 0.4, 0.6);
    GLfloat colour[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    EXPECT_FLOAT_EQ(colour[0], 0.2f);
    EXPECT_FLOAT_EQ(colour[1], 0.4f);
    EXPECT_FLOAT_EQ(colour[2], 0.6f);
    EXPECT_FLOAT_EQ(colour[3], 1.0f);

    OPENGL_I2D(0.25, 0.5, 0.75, 1);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    EXPECT_FLOAT_EQ(colour[0], 0.5f);
    EXPECT_FLOAT_EQ(colour[1], 0.75f);
    EXPECT_FLOAT_EQ(colour[2], 1.0f);
    EXPECT_FLOAT_EQ(colour[3], 0.25f);
}

}  // namespace
}  // namespace zelvar::gltest
