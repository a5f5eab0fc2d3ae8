// What OpenGL does to pixel rectangles where Mesa's own drawing of them
// leaves a step out: glPixelTransfer's depth scale and bias and its index
// shift and offset on depth and stencil pixels, and fog. This runs on the
// subset alone.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "exact_fixture.h"

namespace zelvar::gl11test {
namespace {

struct TransferCase {
    const char* what;
    GLenum format;
    std::function<void()> set;
    std::vector<float> expected;  // depth values, or stencil indices
};

TEST_F(Exact, PixelTransferActsOnDepthAndStencilPixels) {
    glOrtho(0, 64, 0, 64, -1, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const float depths[4] = {0.0f, 0.25f, 0.5f, 1.0f};
    const GLubyte indices[4] = {0x00, 0x33, 0xA5, 0xFF};
    const TransferCase cases[] = {
        {"depth scaled and biased",
         GL_DEPTH_COMPONENT,
         [] {
             glPixelTransferf(GL_DEPTH_SCALE, 0.5f);
             glPixelTransferf(GL_DEPTH_BIAS, 0.25f);
         },
         {0.25f, 0.375f, 0.5f, 0.75f}},
        {"depth clamped to 1",
         GL_DEPTH_COMPONENT,
         [] { glPixelTransferf(GL_DEPTH_BIAS, 0.5f); },
         {0.5f, 0.75f, 1.0f, 1.0f}},
        {"indices shifted and offset",
         GL_STENCIL_INDEX,
         [] {
             glPixelTransferi(GL_INDEX_SHIFT, 1);
             glPixelTransferi(GL_INDEX_OFFSET, 1);
         },
         {0x01, 0x67, 0x4B, 0xFF}},
        {"indices shifted right",
         GL_STENCIL_INDEX,
         [] { glPixelTransferi(GL_INDEX_SHIFT, -4); },
         {0x00, 0x03, 0x0A, 0x0F}},
    };
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    for (const TransferCase& c : cases) {
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glRasterPos2i(2, 2);
        c.set();
        const bool depth = c.format == GL_DEPTH_COMPONENT;
        glDrawPixels(4, 1, c.format, depth ? GL_FLOAT : GL_UNSIGNED_BYTE,
                     depth ? static_cast<const void*>(depths) : indices);
        glPixelTransferf(GL_DEPTH_SCALE, 1);
        glPixelTransferf(GL_DEPTH_BIAS, 0);
        glPixelTransferi(GL_INDEX_SHIFT, 0);
        glPixelTransferi(GL_INDEX_OFFSET, 0);
        float got[4] = {};
        glReadPixels(2, 2, 4, 1, c.format, GL_FLOAT, got);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-6) << c.what << ", pixel " << i;
    }
    GLfloat scale = 0;
    glPixelTransferf(GL_DEPTH_SCALE, 2);
    glGetFloatv(GL_DEPTH_SCALE, &scale);
    EXPECT_EQ(scale, 2);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, PixelRectanglesAreFoggedAtTheRasterDistance) {
    glOrtho(0, 64, 0, 64, -1, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_FOG);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, 0);
    glFogf(GL_FOG_END, 2);
    const float blue[4] = {0, 0, 1, 1};
    glFogfv(GL_FOG_COLOR, blue);
    // The raster position lies 1 from the eye: halfway through the fog.
    glRasterPos3f(10, 10, -1);
    const GLubyte pixel[4] = {102, 204, 255, 255};
    glDrawPixels(1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    GLubyte got[4] = {};
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, got);
    const int expected[4] = {51, 102, 255, 255};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], expected[k], 1) << "component " << k;
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

// A sub-image whose offset and size together pass the largest int lies
// past the level's edge and is refused. (Mesa adds the two in 32 bits, takes
// these and writes where the sum wrapped to, so this runs on the subset.)
TEST_F(Exact, SubImagesWhoseEdgePassesTheLargestIntAreRefused) {
    const GLubyte texels[4 * 32] = {};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    const struct {
        GLint xoffset, yoffset;
        GLsizei width, height;
    } cases[] = {{0x7FFFFFF0, 0, 0x20, 1}, {1, 0x7FFFFFF0, 1, 0x20}};
    for (const auto& c : cases) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, c.xoffset, c.yoffset, c.width, c.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, texels);
        EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_VALUE}) << c.xoffset << ", " << c.yoffset;
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, c.xoffset, c.yoffset, 0, 0, c.width, c.height);
        EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_VALUE}) << c.xoffset << ", " << c.yoffset;
    }
}

}  // namespace
}  // namespace zelvar::gl11test
