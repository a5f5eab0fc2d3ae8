// Every way the subset reads depth values and stencil indices gives what
// ES's own reads (GL_NV_read_depth, GL_NV_read_stencil, which Mesa has)
// give, and leaves the colours as they were; every way it writes them
// (quads over a texture of the values, one point a pixel) puts back what was
// read.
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

// Window coordinates for the raster position, tightly packed rows.
void window_coordinates() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kSize, 0, kSize, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

TEST_F(Exact, EveryWayOfWritingDepthAndStencilPutsBackWhatWasRead) {
    draw_picture();
    window_coordinates();
    const auto depth = read<GLuint>(GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
    const auto stencil = read<GLubyte>(GL_STENCIL_INDEX, GL_UNSIGNED_BYTE);
    // The picture's depth or stencil copied 8 pixels right over itself: the
    // copy's last 8 columns reach outside the window.
    auto moved = [](const auto& values) {
        auto out = values;
        for (int y = 0; y < kSize; ++y)
            for (int x = 8; x < kSize; ++x) out[y * kSize + x] = values[y * kSize + x - 8];
        return out;
    };
    const struct {
        bool points;
        const char* name;
        double depth_tolerance;  // as for reads: points may miss by one 24-bit step
    } ways[] = {{false, "quads", 0}, {true, "points", 256}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        gl11::write_depth_stencil_as_points(w.points);
        glClearDepth(0.5);
        glClearStencil(0x0F);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        glRasterPos2i(0, 0);
        glDrawPixels(kSize, kSize, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, depth.data());
        glDrawPixels(kSize, kSize, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, stencil.data());
        EXPECT_TRUE(same_values(read<GLuint>(GL_DEPTH_COMPONENT, GL_UNSIGNED_INT), depth,
                                w.depth_tolerance));
        EXPECT_TRUE(same_values(read<GLubyte>(GL_STENCIL_INDEX, GL_UNSIGNED_BYTE), stencil));

        // Copied 8 pixels right over itself.
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDrawPixels(kSize, kSize, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, depth.data());
        glDrawPixels(kSize, kSize, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, stencil.data());
        glRasterPos2i(8, 0);
        glCopyPixels(0, 0, kSize, kSize, GL_DEPTH);
        glCopyPixels(0, 0, kSize, kSize, GL_STENCIL);
        EXPECT_TRUE(same_values(read<GLuint>(GL_DEPTH_COMPONENT, GL_UNSIGNED_INT), moved(depth),
                                w.depth_tolerance));
        EXPECT_TRUE(same_values(read<GLubyte>(GL_STENCIL_INDEX, GL_UNSIGNED_BYTE), moved(stencil)));

        // Under a stencil write mask only its bits change; a copy from
        // within the window (no outside pixels) takes the quads.
        glClear(GL_STENCIL_BUFFER_BIT);
        glStencilMask(0x5A);
        glRasterPos2i(0, 0);
        glDrawPixels(kSize, kSize, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, stencil.data());
        glStencilMask(0xFF);
        auto masked = stencil;
        for (auto& s : masked) s = static_cast<GLubyte>((s & 0x5A) | (0x0F & ~0x5A));
        EXPECT_TRUE(same_values(read<GLubyte>(GL_STENCIL_INDEX, GL_UNSIGNED_BYTE), masked));
        glDisable(GL_DEPTH_TEST);
    }
    gl11::write_depth_stencil_as_points(false);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

}  // namespace
}  // namespace zelvar::gl11test
