// Exact checks where a picture cannot show the fault: error flags, refused
// values, clamping, matrices and stored light positions. Built twice, against
// Mesa's OpenGL and against the subset; both must give OpenGL 1.1's answers.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <zelvar/zelvar.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "exact_fixture.h"
#include "matrices.h"

namespace zelvar::gl11test {
namespace {

using support::get_matrix;
using support::Matrix;
using support::multiply;
using support::rotation_x;
using support::translation;

// The subset's float arithmetic lands a little further from the exact value.
void expect_matrix_near(const Matrix& actual, const Matrix& expected) {
    EXPECT_TRUE(support::matrices_near(actual, expected, 2e-6));
}

// One call that OpenGL must refuse and the one error it must leave behind.
struct ErrorCase {
    const char* what;
    std::function<void()> call;
    GLenum expected;
};

TEST_F(Exact, EachRefusedCallRaisesOpenGlsErrorOnce) {
    // A 1 x 1 image for the texture cases. They capture it by reference, and each spoils just one
    // other argument.
    GLubyte pixel[4] = {};
    const ErrorCase cases[] = {
        {"point size 0", [] { glPointSize(0); }, GL_INVALID_VALUE},
        {"point size -2", [] { glPointSize(-2); }, GL_INVALID_VALUE},
        {"unknown capability", [] { glEnable(0x1234); }, GL_INVALID_ENUM},
        {"unknown matrix mode", [] { glMatrixMode(GL_TEXTURE + 5); }, GL_INVALID_ENUM},
        {"pop at the bottom", [] { glPopMatrix(); }, GL_STACK_UNDERFLOW},
        {"glEnd without glBegin", [] { glEnd(); }, GL_INVALID_OPERATION},
        {"unknown primitive", [] { glBegin(0x20); }, GL_INVALID_ENUM},
        {"glEnable inside glBegin",
         [] {
             glBegin(GL_POINTS);
             glEnable(GL_LIGHTING);
             // glEnd has to come before the caller reads the error, because glGetError is itself
             // not allowed between glBegin and glEnd.
             glEnd();
         },
         GL_INVALID_OPERATION},
        {"unknown hint", [] { glHint(GL_LIGHTING, GL_NICEST); }, GL_INVALID_ENUM},
        {"unknown hint mode", [] { glHint(GL_FOG_HINT, GL_LIGHTING); }, GL_INVALID_ENUM},
        {"unknown light", [] { glLightf(GL_LIGHT0 + 8, GL_SPOT_EXPONENT, 1); }, GL_INVALID_ENUM},
        {"spot cutoff 95", [] { glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 95); }, GL_INVALID_VALUE},
        {"shininess 200", [] { glMaterialf(GL_FRONT, GL_SHININESS, 200); }, GL_INVALID_VALUE},
        {"unknown light model", [] { glLightModeli(GL_LIGHTING, 1); }, GL_INVALID_ENUM},
        {"clear bit outside the mask", [] { glClear(0x1); }, GL_INVALID_VALUE},
        {"negative viewport", [] { glViewport(0, 0, -1, 4); }, GL_INVALID_VALUE},
        {"unpack alignment 3", [] { glPixelStorei(GL_UNPACK_ALIGNMENT, 3); }, GL_INVALID_VALUE},
        {"wrap GL_LINEAR", [] { glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_LINEAR); },
         GL_INVALID_ENUM},
        {"depth function GL_LIGHTING", [] { glDepthFunc(GL_LIGHTING); }, GL_INVALID_ENUM},
        {"cull face GL_CW", [] { glCullFace(GL_CW); }, GL_INVALID_ENUM},
        {"internal format 5",
         [&] { glTexImage2D(GL_TEXTURE_2D, 0, 5, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, pixel); },
         GL_INVALID_VALUE},
        {"format GL_LIGHTING",
         [&] { glTexImage2D(GL_TEXTURE_2D, 0, 3, 1, 1, 0, GL_LIGHTING, GL_UNSIGNED_BYTE, pixel); },
         GL_INVALID_ENUM},
        {"border 2",
         [&] { glTexImage2D(GL_TEXTURE_2D, 0, 3, 1, 1, 2, GL_RGB, GL_UNSIGNED_BYTE, pixel); },
         GL_INVALID_VALUE},
        {"negative width",
         [&] { glTexImage2D(GL_TEXTURE_2D, 0, 3, -1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, pixel); },
         GL_INVALID_VALUE},
        {"negative texture count",
         [] {
             GLuint n;
             glGenTextures(-1, &n);
         },
         GL_INVALID_VALUE},
    };
    for (const ErrorCase& c : cases) {
        c.call();
        // errors() empties the queue, so the comparison fails both when nothing was raised and
        // when more than one error was. It also gives the next case a clean start.
        EXPECT_EQ(errors(), std::vector<GLenum>{c.expected}) << c.what;
    }
}

TEST_F(Exact, TheLibrarysCallsRaiseNoErrorButTheMarkersSize) {
    OPENGL_INIT(1000, 0, 0, 0, 0);
    OPENGL_I2D(0, 0, 0, 0);
    SETGLREFRACTIVE();
    SETGLLIGHT(GL_LIGHT0, 0, 0, 0, 0.1f);
    CUBO(-1, 0, -1, 1, 2, 1, 1);
    SFERA(0, 0, 0, 2, 32);
    // Read here so that an error from the calls above cannot be mistaken for the one expected from
    // PUTGLPOINTLIGHT below.
    EXPECT_EQ(errors(), std::vector<GLenum>{});
    PUTGLPOINTLIGHT(GL_LIGHT0, 0, 0, 5, 0, 0.1f);
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_VALUE});
}

TEST_F(Exact, ErrorsOfTheUnderlyingDriverAreReported) {
    // The context's own glEnable, bypassing the subset where there is one.
    using Enable = void (*)(GLenum);
    reinterpret_cast<Enable>(OffscreenContext::proc("glEnable"))(0x1234);
    // The bad call never went through the subset, so its glGetError must also pass on what the
    // driver recorded and not just its own errors.
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_ENUM});
}

TEST_F(Exact, PointSizeZeroOrLessKeepsTheOldSize) {
    GLfloat size = 0;
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(size, 1.0f);
    glPointSize(4);
    // Both calls are refused and must leave the 4 in place. The errors they raise stay pending, as
    // this test looks at the size alone.
    glPointSize(0);
    glPointSize(-1);
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(size, 4.0f);
}

TEST_F(Exact, ClearDepthIsClampedToZeroOne) {
    // Pairs of the depth given and the depth expected back.
    const double cases[][2] = {{1000, 1}, {0.5, 0.5}, {-3, 0}, {1, 1}};
    for (const auto& c : cases) {
        glClearDepth(c[0]);
        // Starts at -1, outside the clamped range, so a query that writes nothing fails the check.
        GLdouble value = -1;
        glGetDoublev(GL_DEPTH_CLEAR_VALUE, &value);
        EXPECT_NEAR(value, c[1], 1e-6) << "glClearDepth(" << c[0] << ")";
    }
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, ViewSetUpLeavesGluPerspectiveAndIdentity) {
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(1, 2, 3);  // gone after the set-up
    OPENGL_INIT(1000, 0, 0, 0, 0);
    // The cotangent of half a 45 degree field of view, about 2.414. Divided by the 800 / 600
    // aspect of the fixture's WIDTH and HEIGHT it gives about 1.811 for x.
    const double f = 1 / std::tan(22.5 * M_PI / 180);
    // Stored column by column, as OpenGL returns it. The depth terms come from near 0.1 and far
    // 1000: -(1000 + 0.1) / (1000 - 0.1), and -2 x 1000 x 0.1 / (1000 - 0.1) = -200 / 999.9.
    const Matrix perspective = {
        f / (800.0 / 600), 0, 0, 0, 0, f, 0, 0, 0, 0, -1000.1 / 999.9, -1, 0, 0, -200.0 / 999.9, 0};
    expect_matrix_near(get_matrix(GL_PROJECTION_MATRIX), perspective);
    expect_matrix_near(get_matrix(GL_MODELVIEW_MATRIX), translation(0, 0, 0));
    GLint mode = 0, hint = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glGetIntegerv(GL_PERSPECTIVE_CORRECTION_HINT, &hint);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_EQ(hint, GL_NICEST);

    OPENGL_I2D(0, 0, 0, 0);
    // A scale of 0.5 in x means a half width of 2, and 1 / 1.5 in y a half height of 1.5, the 4 :
    // 3 shape of 800 x 600. No translation terms means that the volume is centred on the origin.
    const Matrix ortho = {0.5, 0, 0, 0, 0, 1 / 1.5, 0, 0, 0, 0, -0.5, 0, 0, 0, 0, 1};
    expect_matrix_near(get_matrix(GL_PROJECTION_MATRIX), ortho);
}

TEST_F(Exact, PrimitivesLeaveTheMatrixStackAsTheyFoundIt) {
    glTranslatef(0, -5, -30);
    glRotatef(15, 1, 0, 0);
    const Matrix before = get_matrix(GL_MODELVIEW_MATRIX);
    // Each OpenGL call multiplies on the right, so the translation stands first in the product
    // although the rotation acts on the vertices first.
    expect_matrix_near(before, multiply(translation(0, -5, -30), rotation_x(15)));
    CUBO(-5, 0, -5, -1, 0, -1, 1, 2.5f, 1, 1);
    SFERA(0, 2.1f, 0, 2, 32);
    SFERA(0, 0, 0, 0, 3);
    expect_matrix_near(get_matrix(GL_MODELVIEW_MATRIX), before);
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    // The matrix alone would not show a forgotten glPopMatrix, because glPushMatrix copies the
    // top. The depth does: 1 is the bottom of the stack.
    EXPECT_EQ(depth, 1);

    // After a box the current normal and texture coordinate are its last ones.
    GLfloat normal[3], texcoord[4];
    glGetFloatv(GL_CURRENT_NORMAL, normal);
    // The 3 given last returns as the second texture coordinate below, and the last face drawn
    // leaves the normal along -x.
    CUBO(0, 0, 0, 1, 1, 1, 3);
    glGetFloatv(GL_CURRENT_NORMAL, normal);
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, texcoord);
    EXPECT_EQ(std::vector<GLfloat>(normal, normal + 3), (std::vector<GLfloat>{-1, 0, 0}));
    EXPECT_EQ(std::vector<GLfloat>(texcoord, texcoord + 4), (std::vector<GLfloat>{0, 3, 0, 1}));
}

TEST_F(Exact, LightPositionIsStoredInEyeCoordinatesWhenGiven) {
    glTranslatef(0, -5, -30);
    glRotatef(15, 1, 0, 0);
    PUTGLPOINTLIGHT(GL_LIGHT0, 0, 0, 5, 0, 0.1f);
    glRotatef(70, 0, 1, 0);  // later changes do not move the light
    GLfloat position[4];
    glGetLightfv(GL_LIGHT0, GL_POSITION, position);
    // Leaves out the 70 degree turn, since OpenGL transforms a light position by the matrix in
    // force when it is given.
    const Matrix mv = multiply(translation(0, -5, -30), rotation_x(15));
    const double object[4] = {0, 5, 0, 0.1};
    for (int row = 0; row < 4; ++row) {
        double eye = 0;
        // Row times vector, with element (row, k) at k * 4 + row because the matrix is stored by
        // columns. The translation counts only a tenth, as w is 0.1: y becomes about 4.83 - 0.5 =
        // 4.33.
        for (int k = 0; k < 4; ++k) eye += mv[k * 4 + row] * object[k];
        EXPECT_NEAR(position[row], eye, 1e-5) << "component " << row;
    }
}

TEST_F(Exact, LibrarySetUpLeavesOpenGlsStateAsDescribed) {
    OPENGL_INIT(1000, 0, 0, 0, 0);
    SETGLREFRACTIVE();
    SETGLLIGHT(GL_LIGHT0, 0, 0, 0, 0.1f);
    for (GLenum cap :
         {GL_DEPTH_TEST, GL_CULL_FACE, GL_LIGHTING, GL_LIGHT0, GL_NORMALIZE, GL_AUTO_NORMAL})
        EXPECT_TRUE(glIsEnabled(cap)) << std::hex << cap;
    for (GLenum cap : {GL_BLEND, GL_TEXTURE_2D, GL_LIGHT1, GL_COLOR_MATERIAL})
        EXPECT_FALSE(glIsEnabled(cap)) << std::hex << cap;
    GLfloat color[4];
    glGetFloatv(GL_CURRENT_COLOR, color);
    EXPECT_EQ(std::vector<GLfloat>(color, color + 4), (std::vector<GLfloat>{1, 1, 1, 0.5f}));
    GLint value = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &value);
    EXPECT_EQ(value, GL_LEQUAL);
    glGetIntegerv(GL_FRONT_FACE, &value);
    EXPECT_EQ(value, GL_CCW);
    glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &value);
    EXPECT_EQ(value, 1);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The viewport follows WIDTH and HEIGHT from the fixture, not the 64 x 64 surface of the
    // context.
    EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4), (std::vector<GLint>{0, 0, 800, 600}));
    GLfloat ambient[4];
    glGetLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    EXPECT_EQ(std::vector<GLfloat>(ambient, ambient + 4),
              (std::vector<GLfloat>{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(Exact, ViewportAndScissorBoxStartAsTheSurface) {
    for (GLenum box_name : {GL_VIEWPORT, GL_SCISSOR_BOX}) {
        GLint box[4] = {-1, -1, -1, -1};
        glGetIntegerv(box_name, box);
        EXPECT_EQ(std::vector<GLint>(box, box + 4), (std::vector<GLint>{0, 0, 64, 64})) << box_name;
    }
    // A program that never sets the box still draws everywhere with the
    // scissor test on, also after the scissor group was pushed and popped.
    glPushAttrib(GL_SCISSOR_BIT);
    glPopAttrib();
    glEnable(GL_SCISSOR_TEST);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    GLubyte corner[4] = {};
    // The corner farthest from the origin. A scissor box that came back too small or empty would
    // leave it unwritten by the clear.
    glReadPixels(63, 63, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner);
    EXPECT_EQ(corner[0], 255);
    glDisable(GL_SCISSOR_TEST);
}

TEST_F(Exact, TextureNamesAreNewAndBindingsReported) {
    GLuint names[3] = {};
    glGenTextures(3, names);
    // glGenTextures never gives out 0, which stands for the default texture.
    EXPECT_NE(names[0], 0u);
    EXPECT_NE(names[0], names[1]);
    EXPECT_NE(names[1], names[2]);
    glBindTexture(GL_TEXTURE_2D, names[1]);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), names[1]);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

// What the first context was given does not stand for the second one's state:
// enabling the depth test there too reaches that context.
TEST_F(Exact, ASecondContextTakesTheStateItIsGiven) {
    glEnable(GL_DEPTH_TEST);
    // Draws once with the depth test on, so the first context has really used that state before
    // the second is opened.
    glRectf(-1, -1, 1, 1);
    // The first context stays open in context_, so state remembered for it is still there while
    // the second is drawn to.
    auto second = open_context_or_die(64, 64);
    glEnable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // A near red square, then a far green one that the depth test hides.
    glBegin(GL_QUADS);
    glColor3f(1, 0, 0);
    // Under the identity matrices z = -0.5 becomes depth 0.25 and z = 0.5 becomes 0.75, so the
    // second square lies behind the first.
    for (float z : {-0.5f, 0.5f}) {
        glVertex3f(-1, -1, z);
        glVertex3f(1, -1, z);
        glVertex3f(1, 1, z);
        glVertex3f(-1, 1, z);
        // The colour belongs to the vertices that follow, so the red square already given is
        // unaffected and the next pass is green.
        glColor3f(0, 1, 0);
    }
    glEnd();
    GLubyte pixel[4] = {};
    glReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // Without the depth test the later green square would cover the red one, and this would read
    // 0.
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

}  // namespace
}  // namespace zelvar::gl11test
