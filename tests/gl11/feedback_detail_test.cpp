// Feedback details where Mesa's OpenGL departs from OpenGL 1.1, so they are
// checked on the subset alone: which lines restart the stipple
// (GL_LINE_RESET_TOKEN), the flat colour of a flat-shaded primitive, a
// clipped polygon kept whole, and the pixel rectangles' tokens.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "exact_fixture.h"
#include "feedback_cases.h"

namespace zelvar::gl11test {
namespace {

// Runs a table of draws through expect_feedback, comparing what each writes with the exact tokens
// and window coordinates listed beside it. The viewport set before the loop fixes those numbers: x
// in the window is 32 + 32 * x, so 0.5 lands on 48. Shading and polygon mode go back to their
// defaults after each row, so one that changes them cannot alter the next.
TEST_F(Exact, FeedbackFollowsOpenGl11WhereMesaDeparts) {
    const float line = GL_LINE_TOKEN, reset = GL_LINE_RESET_TOKEN, polygon = GL_POLYGON_TOKEN;
    const FeedbackCase cases[] = {
        {"a strip restarts once, separate lines each time",
         GL_2D,
         [] {
             // Three strip vertices make two segments, and only the first carries the reset token;
             // the second glBegin then brings a reset of its own.
             glBegin(GL_LINE_STRIP);
             glVertex2f(0, 0);
             glVertex2f(0.5f, 0);
             glVertex2f(0.5f, 0.5f);
             glEnd();
             glBegin(GL_LINES);
             glVertex2f(0, 0);
             glVertex2f(0, 0.5f);
             glEnd();
         },
         {reset, 32, 32, 48, 32, line, 48, 32, 48, 48, reset, 32, 32, 32, 48}},
        {"a flat-shaded triangle takes its last vertex's colour",
         GL_3D_COLOR,
         [] {
             // The last vertex is blue, so all three corners report 0, 0, 1, 1. Their depth of 0.5
             // is z = 0 under the default depth range.
             glShadeModel(GL_FLAT);
             rgb_triangle();
         },
         {polygon, 3, 32, 32, 0.5f, 0,  0,    1, 1, 48, 32, 0.5f,
          0,       0, 1,  1,  32,   48, 0.5f, 0, 0, 1,  1}},
        {"a triangle cut by x = 1 stays one polygon of four corners",
         GL_2D,
         [] {
             // The edge from (2, 0) to (0, 0.5) meets x = 1 at y = 0.25, window (64, 40), and the
             // bottom edge meets it at (64, 32): two cut points replace one corner, giving four.
             glBegin(GL_TRIANGLES);
             glVertex2f(0, 0);
             glVertex2f(2, 0);
             glVertex2f(0, 0.5f);
             glEnd();
         },
         {polygon, 4, 32, 32, 64, 32, 64, 40, 32, 48}},
        {"polygon mode lines: the outline restarts at the first edge",
         GL_2D,
         [] {
             glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
             glBegin(GL_TRIANGLES);
             glVertex2f(0, 0);
             glVertex2f(0.5f, 0);
             glVertex2f(0, 0.5f);
             glEnd();
         },
         {reset, 32, 32, 48, 32, line, 48, 32, 32, 48, line, 32, 48, 32, 32}},
        {"pixel rectangles at the raster position",
         GL_2D,
         [] {
             const GLubyte pixel[4] = {};
             glRasterPos2f(0.5f, 0.5f);
             // An empty bitmap draws nothing but still moves the raster position 4 pixels right.
             // Its token holds the position before the move, 48; the two rectangles after it
             // report 52.
             glBitmap(0, 0, 0, 0, 4, 0, nullptr);
             glDrawPixels(1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
             glCopyPixels(0, 0, 1, 1, GL_COLOR);
         },
         {GL_BITMAP_TOKEN, 48, 48, GL_DRAW_PIXEL_TOKEN, 52, 48, GL_COPY_PIXEL_TOKEN, 52, 48}},
    };
    glViewport(0, 0, 64, 64);
    for (const FeedbackCase& c : cases) {
        // A failed ASSERT in expect_feedback returns from that helper only, so the loop still
        // reaches the resets below.
        expect_feedback(c, [](float v) { return v; });
        EXPECT_EQ(errors(), std::vector<GLenum>{}) << c.what;
        glShadeModel(GL_SMOOTH);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
}

}  // namespace
}  // namespace zelvar::gl11test
