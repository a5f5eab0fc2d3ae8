// A program linked with the subset (whole archive) and the system's libGLU,
// drawing on an OpenGL ES 2 context as a user's OpenGL 1.1 program would:
// every OpenGL call GLU makes reaches the subset, never the driver's OpenGL
// that libGLU itself was linked against.
#include <GL/gl.h>
#include <GL/glu.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "offscreen_context.h"

namespace zelvar::gl11test {
namespace {

class GluOnTheSubset : public ::testing::Test {
  protected:
    // An ES 2 context with the subset bound to it (api_subset.cpp).
    void SetUp() override { context_ = open_context_or_die(64, 64); }
    std::unique_ptr<OffscreenContext> context_;
};

TEST_F(GluOnTheSubset, GlusOpenGlCallsBindToTheSubset) {
    // What gluLookAt, gluOrtho2D, gluBuild2DMipmaps and the quadrics call.
    struct Name {
        const char* name;
        void* subset;
    };
    const Name names[] = {
        {"glTranslated", reinterpret_cast<void*>(&glTranslated)},
        {"glMultMatrixd", reinterpret_cast<void*>(&glMultMatrixd)},
        {"glMultMatrixf", reinterpret_cast<void*>(&glMultMatrixf)},
        {"glOrtho", reinterpret_cast<void*>(&glOrtho)},
        {"glTexImage2D", reinterpret_cast<void*>(&glTexImage2D)},
        {"glGetIntegerv", reinterpret_cast<void*>(&glGetIntegerv)},
        {"glPixelStorei", reinterpret_cast<void*>(&glPixelStorei)},
        {"glBegin", reinterpret_cast<void*>(&glBegin)},
        {"glNormal3f", reinterpret_cast<void*>(&glNormal3f)},
    };
    for (const Name& n : names)
        EXPECT_EQ(dlsym(RTLD_DEFAULT, n.name), n.subset) << n.name << " binds elsewhere";
}

TEST_F(GluOnTheSubset, LookAtMovesTheEyeWithNoError) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 5, 0, 0, 0, 0, 1, 0);
    GLfloat m[16] = {};
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    EXPECT_FLOAT_EQ(m[14], -5);
    EXPECT_FLOAT_EQ(m[0], 1);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GluOnTheSubset, MipmapsAndAQuadricDraw) {
    // An image of no power of two: GLU scales it and builds every level.
    const std::vector<GLubyte> image(3 * 5 * 3, 255);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    EXPECT_EQ(
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGB, 3, 5, GL_RGB, GL_UNSIGNED_BYTE, image.data()), 0);
    GLint smallest = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 2, GL_TEXTURE_WIDTH, &smallest);
    EXPECT_EQ(smallest, 1);

    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(-1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3f(0, 1, 0);
    GLUquadric* quadric = gluNewQuadric();
    gluDisk(quadric, 0, 0.5, 24, 1);
    gluDeleteQuadric(quadric);
    glFinish();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    const std::vector<unsigned char> rgb = context_->read_rgb();  // top row first
    const auto pixel = [&](int x, int y) {
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * 64 + x) * 3];
        return std::vector<int>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(pixel(32, 32), (std::vector<int>{0, 255, 0})) << "the disk";
    EXPECT_EQ(pixel(2, 2), (std::vector<int>{0, 0, 255})) << "outside it";
}

}  // namespace
}  // namespace zelvar::gl11test
