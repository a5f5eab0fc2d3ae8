// Depth values and stencil indices written with glDrawPixels and
// glCopyPixels and read back with glReadPixels, and the buffer colours are
// read from. Built twice, against Mesa's
// OpenGL and against the subset; both must give the same answers.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "exact_fixture.h"

namespace zelvar::gl11test {
namespace {

// Window coordinates for the raster position, tightly packed rows.
void window_coordinates() {
    // The 64s assume a viewport of 64 x 64 pixels; only then do the raster positions and
    // rectangles in these tests count in whole pixels.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 64, 0, 64, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // With the default alignment of 4, rows of two or three stencil bytes would be padded: the
    // second row of a 2 x 2 image would be taken from byte 4, past the end of its array.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// Values come row by row from the bottom left. The fill of -1 lies outside the depth range, so a
// pixel the read never wrote cannot pass for a depth.
std::vector<float> read_depth(int x, int y, int width, int height) {
    std::vector<float> out(static_cast<std::size_t>(width) * height, -1.0f);
    glReadPixels(x, y, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, out.data());
    return out;
}

// No test expects 0xEE, so an unwritten pixel shows up as a mismatch. Call window_coordinates()
// first, since the vector has no room for row padding.
std::vector<GLubyte> read_stencil(int x, int y, int width, int height) {
    std::vector<GLubyte> out(static_cast<std::size_t>(width) * height, 0xEE);
    glReadPixels(x, y, width, height, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, out.data());
    return out;
}

// Depth values as 24 bits hold them.
constexpr float kDepthTolerance = 2.0f / (1 << 24);

// The size check returns from this helper before the loop could index past the shorter vector. It
// does not end the calling test, which goes on to its next check.
void expect_depths(const std::vector<float>& got, const std::vector<float>& expected,
                   const char* what) {
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], kDepthTolerance) << what << ", pixel " << i;
}

// One way of drawing the same depth image. The test's loop does the drawing after setup, except
// for the display list case, which draws within its own setup.
struct DepthCase {
    const char* what;
    std::function<void()> setup;  // after the 3 x 2 image's raster position is set
    // The window rectangle read back and what it must hold.
    int x, y, width, height;
    std::vector<float> expected;
};

TEST_F(Exact, DepthValuesDrawnAreReadBack) {
    window_coordinates();
    // Bottom row first; values that 24 bits and 16 bits both hold well.
    const float image[6] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.125f};
    // With a zoom of -1 from x = 10, columns 0, 1 and 2 land on pixels 9, 8 and 7, so reading from
    // x = 7 gives them in reverse. The zoom of 2 turns three columns into six pixels, of which one
    // row is read.
    const DepthCase cases[] = {
        {"as given", [] {}, 10, 20, 3, 2, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.125f}},
        // Each value covers 2 x 2 window pixels.
        {"zoomed twice",
         [] { glPixelZoom(2, 2); },
         10,
         20,
         6,
         1,
         {0.0f, 0.0f, 0.25f, 0.25f, 0.5f, 0.5f}},
        // Drawn leftwards: the first column lands left of the raster position.
        {"zoomed leftwards", [] { glPixelZoom(-1, 1); }, 7, 20, 3, 1, {0.5f, 0.25f, 0.0f}},
        {"through a display list",
         [&image] {
             // Compiling only records the draw, and the clear afterwards makes sure that the
             // depths read back come from glCallList. The list draws at the raster position
             // current when it is called, which the loop set before setup.
             glNewList(1, GL_COMPILE);
             glDrawPixels(3, 2, GL_DEPTH_COMPONENT, GL_FLOAT, image);
             glEndList();
             glClear(GL_DEPTH_BUFFER_BIT);
             glCallList(1);
         },
         10,
         20,
         3,
         2,
         {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.125f}},
    };
    for (const DepthCase& c : cases) {
        // No image value equals 0.875, so a pixel left undrawn or drawn by mistake can be told
        // apart.
        glClearDepth(0.875);
        glClear(GL_DEPTH_BUFFER_BIT);
        // OpenGL writes depth only while the depth test is enabled, so the test is on with
        // GL_ALWAYS, which lets every value through.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        glRasterPos2i(10, 20);
        c.setup();
        // The list has already drawn the image, and a second draw here would hide a list that drew
        // nothing. The string must match the name in the table.
        if (std::strcmp(c.what, "through a display list") != 0)
            glDrawPixels(3, 2, GL_DEPTH_COMPONENT, GL_FLOAT, image);
        // Without this the zoom of one case would carry over into the next.
        glPixelZoom(1, 1);
        expect_depths(read_depth(c.x, c.y, c.width, c.height), c.expected, c.what);
        // Beside the image the cleared depth stays.
        expect_depths(read_depth(30, 30, 1, 1), {0.875f}, c.what);
    }
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, DepthValuesTravelInEveryType) {
    window_coordinates();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    // The first value is about a quarter of the range, 16384 / 65535 = 0.250004. The second is
    // exactly 1, which must come back as the largest value of the type read.
    const GLushort shorts[2] = {0x4000, 0xFFFF};
    glRasterPos2i(5, 5);
    glDrawPixels(2, 1, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, shorts);
    GLushort back_shorts[2] = {};
    glReadPixels(5, 5, 2, 1, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, back_shorts);
    // Going from 16 bits to the buffer's precision and back may round by one step.
    EXPECT_NEAR(back_shorts[0], 0x4000, 1);
    EXPECT_EQ(back_shorts[1], 0xFFFF);
    GLuint back_ints[2] = {};
    glReadPixels(5, 5, 2, 1, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, back_ints);
    // Each integer type spans the same range from 0 to 1, so both sides are divided by their
    // type's largest value before they are compared.
    EXPECT_NEAR(back_ints[0] / 4294967295.0, 0x4000 / 65535.0, 1e-6);
    GLubyte back_bytes[2] = {};
    glReadPixels(5, 5, 2, 1, GL_DEPTH_COMPONENT, GL_UNSIGNED_BYTE, back_bytes);
    EXPECT_NEAR(back_bytes[0], 64, 1);  // 63.75, rounded or cut
    EXPECT_EQ(back_bytes[1], 255);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, DepthPixelsPassTheDepthTestInTheRasterColour) {
    window_coordinates();
    glClearColor(0, 0, 0, 1);
    glClearDepth(0.5);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The raster position takes on the colour current when it is set, so glColor3f has to come
    // before glRasterPos2i.
    glColor3f(1, 0, 0);
    glRasterPos2i(4, 4);
    const float image[2] = {0.25f, 0.75f};  // nearer, then farther than the buffer
    glDrawPixels(2, 1, GL_DEPTH_COMPONENT, GL_FLOAT, image);
    // 0.25 is less than 0.5 and replaces it; 0.75 fails the test, so the second pixel keeps both
    // its cleared depth and its black colour.
    expect_depths(read_depth(4, 4, 2, 1), {0.25f, 0.5f}, "depth test");
    GLubyte colour[8] = {};
    glReadPixels(4, 4, 2, 1, GL_RGBA, GL_UNSIGNED_BYTE, colour);
    EXPECT_EQ(std::vector<GLubyte>(colour, colour + 8),
              (std::vector<GLubyte>{255, 0, 0, 255, 0, 0, 0, 255}));
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, ReadingDepthAndStencilLeavesColourAndStateAlone) {
    window_coordinates();
    // Times 255 these are 51, 102, 153 and 204, the bytes expected below. The clear comes before
    // the scissor is set, so it colours the whole surface.
    glClearColor(0.2f, 0.4f, 0.6f, 0.8f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // The box is smaller than the 16 x 16 area read, so a read carried out by drawing would be cut
    // off or blended unless it sets this state aside and restores it.
    glScissor(0, 0, 8, 8);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glDepthFunc(GL_GREATER);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    // The values are dropped on purpose: only what the reads do to colours and state matters here.
    read_depth(0, 0, 16, 16);
    read_stencil(0, 0, 16, 16);
    GLubyte colour[16 * 16 * 4];
    glReadPixels(0, 0, 16, 16, GL_RGBA, GL_UNSIGNED_BYTE, colour);
    for (std::size_t i = 0; i < sizeof colour; i += 4)
        ASSERT_EQ(std::vector<GLubyte>(colour + i, colour + i + 4),
                  (std::vector<GLubyte>{51, 102, 153, 204}))
            << "pixel " << i / 4;
    // The queries show the state OpenGL reports; the clear further down shows that the scissor is
    // also in force.
    GLint scissor[4] = {}, depth_func = 0, stencil_func = 0;
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    glGetIntegerv(GL_DEPTH_FUNC, &depth_func);
    glGetIntegerv(GL_STENCIL_FUNC, &stencil_func);
    EXPECT_EQ(std::vector<GLint>(scissor, scissor + 4), (std::vector<GLint>{0, 0, 8, 8}));
    EXPECT_EQ(depth_func, GL_GREATER);
    EXPECT_EQ(stencil_func, GL_NOTEQUAL);
    // The scissor and blending still act on a draw: a clear inside the box only.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    GLubyte inside[4], outside[4];
    glReadPixels(2, 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, inside);
    glReadPixels(12, 12, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, outside);
    // Index 1 is green: the clear took it to 0 at (2, 2), while (12, 12) lies outside the box and
    // keeps 102.
    EXPECT_EQ(inside[1], 0);
    EXPECT_EQ(outside[1], 102);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

// What setup may change is limited to what the loop undoes after the draw: the write mask and the
// two tests. A case that touches other state needs its own reset there.
struct StencilCase {
    const char* what;
    std::function<void()> setup;
    std::vector<GLubyte> expected;  // the 4 x 1 image's pixels after the draw
};

TEST_F(Exact, StencilIndicesDrawnAreReadBack) {
    window_coordinates();
    const GLubyte image[4] = {0x00, 0x33, 0xA5, 0xFF};
    // Under the mask 0x0F the low four bits come from the image and the high four from the cleared
    // 0xF0, so 0x33 becomes 0xF3 and 0xA5 becomes 0xF5.
    const StencilCase cases[] = {
        {"as given", [] {}, {0x00, 0x33, 0xA5, 0xFF}},
        {"under the write mask", [] { glStencilMask(0x0F); }, {0xF0, 0xF3, 0xF5, 0xFF}},
        // Only the scissor and the write mask act on stencil pixels.
        {"whatever the tests say",
         [] {
             // GL_NEVER would reject every fragment of ordinary drawing, so the unchanged indices
             // show that stencil pixels bypass both tests.
             glEnable(GL_STENCIL_TEST);
             glStencilFunc(GL_NEVER, 0, 0);
             glEnable(GL_DEPTH_TEST);
             glDepthFunc(GL_NEVER);
         },
         {0x00, 0x33, 0xA5, 0xFF}},
    };
    for (const StencilCase& c : cases) {
        glClearStencil(0xF0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glRasterPos2i(3, 3);
        c.setup();
        glDrawPixels(4, 1, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, image);
        // glClear obeys the stencil write mask too; if 0x0F stayed set, the next case's clear
        // would leave the high bits as they were.
        glStencilMask(0xFF);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_DEPTH_TEST);
        EXPECT_EQ(read_stencil(3, 3, 4, 1), c.expected) << c.what;
        EXPECT_EQ(read_stencil(20, 20, 1, 1), std::vector<GLubyte>{0xF0}) << c.what;
    }
    GLushort wide[4] = {};
    // Reads what the last case left behind, which equals the image. Indices are converted as plain
    // numbers, not scaled to the type's range: 0x33 comes back as 51 in shorts and in floats.
    glReadPixels(3, 3, 4, 1, GL_STENCIL_INDEX, GL_UNSIGNED_SHORT, wide);
    EXPECT_EQ(std::vector<GLushort>(wide, wide + 4),
              (std::vector<GLushort>{0x00, 0x33, 0xA5, 0xFF}));
    float floats[4] = {};
    glReadPixels(3, 3, 4, 1, GL_STENCIL_INDEX, GL_FLOAT, floats);
    EXPECT_EQ(std::vector<float>(floats, floats + 4), (std::vector<float>{0, 0x33, 0xA5, 0xFF}));
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, DrawnStencilMasksLaterDrawing) {
    window_coordinates();
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // A checkerboard of 1s over 8 x 8 pixels, zoomed to 16 x 16.
    GLubyte board[64];
    // Column plus row decides: board[0] is 0, board[1] and board[8] are 1, and board[9] is 0
    // again.
    for (int i = 0; i < 64; ++i) board[i] = ((i % 8) + (i / 8)) % 2 ? 1 : 0;
    glRasterPos2i(0, 0);
    glPixelZoom(2, 2);
    glDrawPixels(8, 8, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, board);
    glPixelZoom(1, 1);
    glEnable(GL_STENCIL_TEST);
    // Only pixels whose stencil is 1 take the green rectangle; the others stay black.
    glStencilFunc(GL_EQUAL, 1, 0xFF);
    glColor3f(0, 1, 0);
    glRecti(0, 0, 16, 16);
    glDisable(GL_STENCIL_TEST);
    GLubyte green[16 * 16];
    glReadPixels(0, 0, 16, 16, GL_GREEN, GL_UNSIGNED_BYTE, green);
    // Halving x and y undoes the zoom: pixel (2, 0) belongs to board column 1, row 0 and is green,
    // while (2, 2) belongs to column 1, row 1 and is black.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(green[y * 16 + x], ((x / 2) + (y / 2)) % 2 ? 255 : 0) << x << "," << y;
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, CopyPixelsCopiesDepthAndStencil) {
    window_coordinates();
    glClearDepth(1);
    glClearStencil(0);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    const float depths[4] = {0.125f, 0.25f, 0.375f, 0.5f};
    const GLubyte indices[4] = {7, 8, 9, 10};
    glRasterPos2i(2, 2);
    glDrawPixels(2, 2, GL_DEPTH_COMPONENT, GL_FLOAT, depths);
    glDrawPixels(2, 2, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, indices);
    // The copy overlaps its source by one column.
    glRasterPos2i(3, 10);
    // This destination, rows 10 and 11, lies clear of the source in rows 2 and 3, so both copies
    // must match the source exactly.
    glCopyPixels(2, 2, 2, 2, GL_DEPTH);
    glCopyPixels(2, 2, 2, 2, GL_STENCIL);
    // Now column 3 is both source and destination. The source has to be read before it is
    // overwritten, or column 4 would receive the new 0.125 in place of 0.25.
    glRasterPos2i(3, 2);
    glCopyPixels(2, 2, 2, 2, GL_DEPTH);
    glDisable(GL_DEPTH_TEST);
    expect_depths(read_depth(3, 10, 2, 2), {0.125f, 0.25f, 0.375f, 0.5f}, "copied depth");
    expect_depths(read_depth(2, 2, 3, 2), {0.125f, 0.125f, 0.25f, 0.375f, 0.375f, 0.5f},
                  "overlapping copy");
    // The second depth copy touches neither this area nor the stencil, so the indices of the first
    // copy are still here.
    EXPECT_EQ(read_stencil(3, 10, 2, 2), (std::vector<GLubyte>{7, 8, 9, 10}));
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, DepthAndStencilPixelsRefuseWhatOpenGlRefuses) {
    GLubyte pixels[16] = {};
    // GL_LIGHTING is a real OpenGL constant, but neither a pixel type nor something glCopyPixels
    // can copy.
    const std::function<void()> calls[] = {
        [&] { glReadPixels(0, 0, 1, 1, GL_DEPTH_COMPONENT, GL_LIGHTING, pixels); },
        [&] { glDrawPixels(1, 1, GL_STENCIL_INDEX, GL_LIGHTING, pixels); },
        [] { glCopyPixels(0, 0, 1, 1, GL_LIGHTING); },
    };
    // Checking after each call ties the error to that call, rather than to any of the three.
    for (const auto& call : calls) {
        call();
        EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_ENUM});
    }
    // Format and type are valid here, so the negative width alone causes the error.
    glReadPixels(0, 0, -1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, pixels);
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_VALUE});
}

TEST_F(Exact, ReadBufferTakesTheFrontBuffer) {
    glClearColor(0.2f, 0.4f, 0.6f, 0.8f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Nothing swaps buffers between the clear and the read, so this holds only where drawing lands
    // in the buffer GL_FRONT names.
    glReadBuffer(GL_FRONT);
    GLint buffer = 0;
    glGetIntegerv(GL_READ_BUFFER, &buffer);
    EXPECT_EQ(buffer, GL_FRONT);
    GLubyte colour[4] = {};
    glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, colour);
    EXPECT_EQ(std::vector<GLubyte>(colour, colour + 4), (std::vector<GLubyte>{51, 102, 153, 204}));
    EXPECT_EQ(errors(), std::vector<GLenum>{});
    // GL_AUX3 is a valid name for a buffer that does not exist, hence an invalid operation;
    // GL_LIGHTING names no buffer at all, hence an invalid enum.
    glReadBuffer(GL_AUX3);  // there are no auxiliary buffers
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_OPERATION});
    glReadBuffer(GL_LIGHTING);
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_ENUM});
    // A refused call changes no state, so GL_FRONT from the earlier call must still be selected.
    glGetIntegerv(GL_READ_BUFFER, &buffer);
    EXPECT_EQ(buffer, GL_FRONT);
}

}  // namespace
}  // namespace zelvar::gl11test
