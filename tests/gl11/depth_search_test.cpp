// Every way the subset reads depth values and stencil indices gives what
// ES's own reads (GL_NV_read_depth, GL_NV_read_stencil, which Mesa has)
// give, and leaves the colours as they were.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "exact_fixture.h"
#include "pixels/depth_stencil_pixels.h"

namespace zelvar::gl11test {
namespace {

using gl11::DepthStencilReads;

constexpr int kSize = 64;

// A picture whose depth differs from pixel to pixel (the top half squeezed
// into the last thousandth of the range, where depth values lie closest),
// whose stencil counts the triangles drawn over each pixel, and whose
// colours vary.
void draw_picture() {
    glClearStencil(0xA0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glShadeModel(GL_SMOOTH);
    const struct {
        double near_value, far_value;
        float y0, y1;
    } bands[] = {{0, 1, -1, 0}, {0.999, 1, 0, 1}};
    for (const auto& band : bands) {
        glDepthRange(band.near_value, band.far_value);
        glBegin(GL_TRIANGLES);
        glColor3f(1, 0, 0);
        glVertex3f(-1, band.y0, -1);
        glColor3f(0, 1, 0);
        glVertex3f(1, band.y0, 0.3f);
        glColor3f(0, 0, 1);
        glVertex3f(1, band.y1, 1);
        glColor3f(1, 1, 0);
        glVertex3f(-1, band.y0, -1);
        glColor3f(0, 1, 1);
        glVertex3f(1, band.y1, 1);
        glColor3f(1, 0, 1);
        glVertex3f(-1, band.y1, -0.2f);
        glEnd();
    }
    glDepthRange(0, 1);
    // Overlapping fans raise the stencil of some pixels further.
    for (int i = 0; i < 5; ++i) {
        glBegin(GL_TRIANGLES);
        glVertex2f(-1 + 0.3f * i, -1);
        glVertex2f(1, -1 + 0.2f * i);
        glVertex2f(0, 1);
        glEnd();
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
}

// How many values differ by more than TOLERANCE, and the first that does:
// vectors of 4096 values say little more when printed whole.
template <typename T>
::testing::AssertionResult same_values(const std::vector<T>& got, const std::vector<T>& wanted,
                                       double tolerance = 0) {
    std::size_t differ = 0, first = 0;
    for (std::size_t i = 0; i < got.size(); ++i)
        if (std::abs(double(got[i]) - double(wanted[i])) > tolerance && differ++ == 0) first = i;
    if (differ == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differ << " values differ; the first at pixel (" << first % kSize << ", "
           << first / kSize << "): " << +got[first] << " instead of " << +wanted[first];
}

template <typename T>
std::vector<T> read(GLenum format, GLenum type) {
    std::vector<T> out(kSize * kSize);
    glReadPixels(0, 0, kSize, kSize, format, type, out.data());
    return out;
}

TEST_F(Exact, EveryWayOfReadingDepthAndStencilAgreesWithEsOwnReads) {
    draw_picture();
    const auto depth = read<GLuint>(GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
    const auto stencil = read<GLubyte>(GL_STENCIL_INDEX, GL_UNSIGNED_BYTE);
    const auto colors = read<GLuint>(GL_RGBA, GL_UNSIGNED_BYTE);
    // Points take their depth through ES's viewport transform in floats,
    // which near the far end can miss a 24-bit depth value by one (256 as
    // an unsigned integer); a fragment's own depth hits each exactly.
    const struct {
        DepthStencilReads way;
        const char* name;
        double depth_tolerance;
    } ways[] = {{DepthStencilReads::quads, "quads", 0}, {DepthStencilReads::points, "points", 256}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        gl11::limit_depth_stencil_reads(w.way);
        EXPECT_TRUE(same_values(read<GLuint>(GL_DEPTH_COMPONENT, GL_UNSIGNED_INT), depth,
                                w.depth_tolerance));
        EXPECT_TRUE(same_values(read<GLubyte>(GL_STENCIL_INDEX, GL_UNSIGNED_BYTE), stencil));
        gl11::limit_depth_stencil_reads(DepthStencilReads::direct);
        EXPECT_TRUE(same_values(read<GLuint>(GL_RGBA, GL_UNSIGNED_BYTE), colors));
    }
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

}  // namespace
}  // namespace zelvar::gl11test
