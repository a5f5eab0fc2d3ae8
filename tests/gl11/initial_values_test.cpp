// Initial values OpenGL 1.1 gives where Mesa's OpenGL answers as later
// versions do, so they are checked on the subset alone: a texture level
// without an image has internal format 1 (Mesa answers GL_RGBA).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "exact_fixture.h"

namespace zelvar::gl11test {
namespace {

TEST_F(Exact, LevelWithoutAnImageHasInternalFormatOne) {
    for (GLenum target : {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_PROXY_TEXTURE_2D}) {
        GLint format = -7;
        glGetTexLevelParameteriv(target, 1, GL_TEXTURE_INTERNAL_FORMAT, &format);
        EXPECT_EQ(format, 1) << std::hex << target;
    }
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

}  // namespace
}  // namespace zelvar::gl11test
