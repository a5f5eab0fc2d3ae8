// Polygon offset of polygons drawn as outlines or points
// (GL_POLYGON_OFFSET_LINE, GL_POLYGON_OFFSET_POINT): drawn over the same
// polygon filled, the offset decides which is seen, the same on Mesa's
// OpenGL and on the subset.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "exact_fixture.h"

namespace zelvar::gl11test {
namespace {

struct OffsetCase {
    const char* what;
    GLenum mode;          // the second drawing's polygon mode
    float tilt;           // depth rises by this from left to right
    float factor, units;  // the second drawing's offset
    bool second_shows;    // else the filled first stays
};

// The square 20..60 x 20..60, its depth from -tilt / 2 to +tilt / 2 left
// to right.
void square(float tilt) {
    glBegin(GL_QUADS);
    glVertex3f(20, 20, -tilt / 2);
    glVertex3f(60, 20, tilt / 2);
    glVertex3f(60, 60, tilt / 2);
    glVertex3f(20, 60, -tilt / 2);
    glEnd();
}

TEST_F(Exact, OffsetOutlinesAndPointsPassOrFailTheDepthTest) {
    const OffsetCase cases[] = {
        {"outline pulled in front by units", GL_LINE, 0, 0, -4, true},
        {"outline pushed behind by units", GL_LINE, 0, 0, 4, false},
        {"points pulled in front by units", GL_POINT, 0, 0, -4, true},
        {"points pushed behind by units", GL_POINT, 0, 0, 4, false},
        {"tilted outline pulled in front by its slope", GL_LINE, 1, -1, 0, true},
        {"tilted outline pushed behind by its slope", GL_LINE, 1, 1, 0, false},
        {"tilted points pulled in front by their slope", GL_POINT, 1, -1, 0, true},
    };
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, 64, 0, 64, -1, 1);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_LINE);
    glEnable(GL_POLYGON_OFFSET_POINT);
    glLineWidth(3);
    glPointSize(3);
    for (const OffsetCase& c : cases) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glPolygonOffset(0, 0);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glColor3f(1, 0, 0);
        square(c.tilt);
        glPolygonOffset(c.factor, c.units);
        glPolygonMode(GL_FRONT_AND_BACK, c.mode);
        glColor3f(0, 0, 1);
        square(c.tilt);
        // A pixel of the fill that the outline's bottom edge or the
        // bottom-right corner point covers too.
        GLubyte pixel[4] = {};
        glReadPixels(c.mode == GL_LINE ? 40 : 59, 20, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        EXPECT_EQ(pixel[2] > 127, c.second_shows) << c.what;
        EXPECT_EQ(pixel[0] > 127, !c.second_shows) << c.what;
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    EXPECT_TRUE(glIsEnabled(GL_POLYGON_OFFSET_POINT));
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

}  // namespace
}  // namespace zelvar::gl11test
