// Back-face culling as seen in the drawn pixels, and the light's position and
// marker as OpenGL holds them.
#include <GL/gl.h>

#include <algorithm>

#include <zelvar/zelvar.h>

#include "gl_context.h"

namespace zelvar::gltest {
namespace {

constexpr int kCentreX = kWindowWidth / 2;
constexpr int kCentreY = kWindowHeight / 2;

// A black 3D view with culling on; everything is drawn flat white (the
// current colour OPENGL_INIT leaves), untextured and unlit.
void start_culled_frame() {
    OPENGL_INIT(1000, 0, 0, 0, 0);
    SETGLREFRACTIVE();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool all_black(const std::vector<Rgb>& pixels) {
    return std::all_of(pixels.begin(), pixels.end(), [](const Rgb& p) { return p.is_black(); });
}

// A 2 x 2 square 5 units ahead of the eye, covering the window's centre.
// Window y grows upward, as eye y does.
TEST_F(GlTest, CullingDropsClockwiseQuadsAndKeepsCounterClockwiseOnes) {
    const struct {
        const char* name;
        float corners[4][2];
        bool drawn;
    } kQuads[] = {
        {"clockwise", {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, false},
        {"counter-clockwise", {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, true},
    };
    for (const auto& q : kQuads) {
        SCOPED_TRACE(q.name);
        start_culled_frame();
        glBegin(GL_QUADS);
        for (const auto& c : q.corners) glVertex3f(c[0], c[1], -5);
        glEnd();
        const Rgb centre = read_pixel(kCentreX, kCentreY);
        if (q.drawn) {
            EXPECT_EQ(centre, (Rgb{255, 255, 255}));
        } else {
            EXPECT_TRUE(centre.is_black()) << centre;
        }
    }
}

TEST_F(GlTest, BoxSeenFromInsideDrawsNothing) {
    start_culled_frame();
    CUBO(-5, -5, -5, 5, 5, 5, 1);  // the eye sits at its centre
    EXPECT_TRUE(all_black(read_pixels(0, 0, kWindowWidth, kWindowHeight)));

    // The same box unculled covers the whole window: the emptiness above
    // comes from the faces' winding, not from a box out of sight.
    glDisable(GL_CULL_FACE);
    CUBO(-5, -5, -5, 5, 5, 5, 1);
    EXPECT_EQ(read_pixel(kCentreX, kCentreY), (Rgb{255, 255, 255}));
    EXPECT_EQ(read_pixel(0, 0), (Rgb{255, 255, 255}));
}

TEST_F(GlTest, BoxSeenFromOutsideIsDrawn) {
    start_culled_frame();
    CUBO(0, 0, -10, -1, -1, -1, 1, 1, 1, 1);
    EXPECT_EQ(read_pixel(kCentreX, kCentreY), (Rgb{255, 255, 255}));
    EXPECT_TRUE(read_pixel(0, 0).is_black());
}

// OpenGL stores a light's position through the modelview matrix of the
// moment: the camera's translation moves the light into eye space.
TEST_F(GlTest, PointLightIsStoredInEyeSpace) {
    OPENGL_INIT(1000, 0, 0, 0, 0);
    glTranslatef(0, -5, -30);
    PUTGLPOINTLIGHT(GL_LIGHT0, 0, 0, 5, 0, 0.1f);

    GLfloat position[4] = {};
    glGetLightfv(GL_LIGHT0, GL_POSITION, position);
    // (0, 5, 0, 0.1) + 0.1 * (0, -5, -30): the light at (0, 45, -30) in eye space.
    EXPECT_NEAR(position[0], 0.0f, 1e-6);
    EXPECT_NEAR(position[1], 4.5f, 1e-5);
    EXPECT_NEAR(position[2], -3.0f, 1e-5);
    EXPECT_NEAR(position[3], 0.1f, 1e-7);

    // Later matrix changes leave the stored position alone.
    glRotatef(90, 0, 1, 0);
    GLfloat after[4] = {};
    glGetLightfv(GL_LIGHT0, GL_POSITION, after);
    EXPECT_TRUE(std::equal(position, position + 4, after));
}

// OpenGL refuses a point size of 0 and keeps the one it had.
TEST_F(GlTest, MarkerPointSizeZeroKeepsTheOldSize) {
    OPENGL_INIT(1000, 0, 0, 0, 0);
    const struct {
        float size;
        float expected;
        GLenum error;
    } kCases[] = {
        {0, 1, GL_INVALID_VALUE},
        {4, 4, GL_NO_ERROR},
        {0, 4, GL_INVALID_VALUE},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.size);
        PUTGLPOINTLIGHT(GL_LIGHT0, c.size, 0, 5, 0, 0.1f);
        GLfloat size = 0;
        glGetFloatv(GL_POINT_SIZE, &size);
        EXPECT_EQ(size, c.expected);
        const std::vector<GLenum> errors = take_gl_errors();
        EXPECT_EQ(errors, c.error == GL_NO_ERROR ? std::vector<GLenum>{} : std::vector<GLenum>{c.error});
    }
}

}  // namespace
}  // namespace zelvar::gltest
