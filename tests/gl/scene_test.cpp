// The demo's scene, set up and drawn for real.
#include <GL/gl.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <zelvar/zelvar.h>

#include "gl_context.h"
#include "scene.h"
#include "temp_dir.h"

namespace zelvar::gltest {
namespace {

// Runs the scene's set-up in a scratch directory holding the demo's three
// images, as the demo reads them from its working directory.
class SceneTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        ASSERT_FALSE(dir_.path().empty());
        for (const char* name : {"gray11.bmp", "Floor04.bmp", "Hred24.bmp"}) {
            std::error_code error;
            std::filesystem::copy_file(std::filesystem::path(ZELVAR_DEMO_ASSETS) / name,
                                       std::filesystem::path(dir_.path()) / name, error);
            ASSERT_FALSE(error) << "cannot copy " << name << " from " << ZELVAR_DEMO_ASSETS << ": "
                                << error.message();
        }
        in_dir_ = std::make_unique<support::WorkingDirectory>(dir_.path());
        ASSERT_TRUE(in_dir_->ok());

        demo::ANG = 0;
        demo::scene_setup();
        EXPECT_EQ(take_gl_errors(), std::vector<GLenum>{});
        for (int slot = 0; slot < 3; ++slot) ASSERT_NE(TEXTUREID2[slot], 0u) << "slot " << slot;
    }

private:
    support::TempDir dir_;
    std::unique_ptr<support::WorkingDirectory> in_dir_;  // gone before dir_
};

bool reddish(const Rgb& p) { return p.r >= 60 && p.r > 2 * p.g && p.r > 2 * p.b; }

TEST_F(SceneTest, FirstFrameShowsBlackSkyAndTheRedSphere) {
    demo::OPENGL_DRAW();
    EXPECT_EQ(take_gl_errors(), std::vector<GLenum>{GL_INVALID_VALUE});  // the marker's size 0

    // The horizon lies near the middle of the window: the top row is sky.
    const std::vector<Rgb> top_row = read_pixels(0, kWindowHeight - 1, kWindowWidth, 1);
    const auto lit = std::find_if(top_row.begin(), top_row.end(), [](const Rgb& p) { return !p.is_black(); });
    EXPECT_EQ(lit, top_row.end()) << "pixel " << lit - top_row.begin() << " of the top row is "
                                  << (lit != top_row.end() ? *lit : Rgb{});

    // The sphere's centre (0, 2.1, 0), tilted 15 degrees and moved by
    // (0, -5, -30), lands near window pixel (400, 227); its upper half, lit
    // from above and textured with the mostly red Hred24.bmp, is red.
    const std::vector<Rgb> upper_half = read_pixels(370, 232, 60, 36);
    const auto red = std::count_if(upper_half.begin(), upper_half.end(), reddish);
    EXPECT_GT(red, static_cast<long>(upper_half.size() / 2))
        << "only " << red << " of " << upper_half.size() << " pixels are red; centre pixel "
        << read_pixel(400, 250);
}

// A long run catches what a single frame does not: an error raised now and
// then, a matrix stack that creeps, a turn angle that goes astray.
TEST_F(SceneTest, ThousandsOfFramesRaiseOnlyTheMarkerSizeError) {
    // Far more than the 144 frames of one full turn: about 20 s on llvmpipe
    // with two quiet cores.
    constexpr int kFrames = 10000;
    for (int frame = 0; frame < kFrames; ++frame) {
        demo::OPENGL_DRAW();
        for (GLenum error : take_gl_errors()) {
            ASSERT_EQ(error, static_cast<GLenum>(GL_INVALID_VALUE)) << "frame " << frame;
        }
        // Drawing runs ahead of the CPU otherwise, and queued frames use memory.
        if (frame % 64 == 63) glFinish();
    }
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
}

}  // namespace
}  // namespace zelvar::gltest
