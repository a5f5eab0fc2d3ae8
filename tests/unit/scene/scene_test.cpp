// The demo scene against the recording OpenGL fake: the set-up's order, one
// frame's sequence, and the turn from frame to frame.
#include "scene.h"

#include <gtest/gtest.h>
#include <zelvar/zelvar.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fake_gl.h"
#include "stderr_lines.h"
#include "test_pattern.h"

namespace zelvar {
namespace {

using fake_gl::Call;

// The calls that F issues.
std::vector<Call> record(const std::function<void()>& f) {
    fake_gl::reset();
    f();
    return fake_gl::calls();
}

// Equal call lists, reporting the first difference rather than both lists.
::testing::AssertionResult same_calls(const std::vector<Call>& actual,
                                      const std::vector<Call>& expected) {
    const std::size_t n = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i)
        if (actual[i] != expected[i])
            return ::testing::AssertionFailure()
                   << "call " << i << " is " << fake_gl::to_string(actual[i]) << ", expected "
                   << fake_gl::to_string(expected[i]);
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << actual.size() << " calls, expected " << expected.size();
    return ::testing::AssertionSuccess();
}

// The angles of the frame's turns about the vertical axis.
std::vector<double> turns() {
    std::vector<double> out;
    for (const Call& c : fake_gl::calls_named("glRotatef"))
        if (c.args[1] == 0 && c.args[2] == 1 && c.args[3] == 0) out.push_back(c.args[0]);
    return out;
}

class Scene : public ::testing::Test {
  protected:
    void SetUp() override {
        fake_gl::reset();
        WIDTH = 800;
        HEIGHT = 600;
        std::fill(std::begin(TEXTUREID2), std::end(TEXTUREID2), 0u);
        demo::ANG = 0;
    }
};

TEST_F(Scene, SetUpSetsTheViewCullingAndLightThenLoadsTheThreeTexturesInSlotOrder) {
    test::TempDir dir;
    // Distinct widths tell the three files apart in the uploads.
    test::write_bmp(dir.file("gray11.bmp"), 4, 1, test::pattern);
    test::write_bmp(dir.file("Floor04.bmp"), 8, 1, test::pattern);
    test::write_bmp(dir.file("Hred24.bmp"), 16, 1, test::pattern);
    const std::vector<Call> view_and_light = record([] {
        OPENGL_INIT(1000, 0, 0, 0, 0);
        SETGLREFRACTIVE();
        SETGLLIGHT(GL_LIGHT0, 0, 0, 0, 0.1f);
    });
    std::vector<Call> calls;
    {
        support::WorkingDirectory in(dir.path());
        ASSERT_TRUE(in.ok());
        calls = record(demo::scene_setup);
    }
    ASSERT_GT(calls.size(), view_and_light.size());
    EXPECT_TRUE(same_calls({calls.begin(), calls.begin() + view_and_light.size()}, view_and_light));

    std::vector<double> widths;
    std::vector<const void*> slots;
    for (const Call& c : fake_gl::calls_named("glTexImage2D")) widths.push_back(c.args[3]);
    for (const Call& c : fake_gl::calls_named("glGenTextures")) slots.push_back(c.pointer);
    EXPECT_EQ(widths, (std::vector<double>{4, 8, 16}));
    EXPECT_EQ(slots, (std::vector<const void*>{&TEXTUREID2[0], &TEXTUREID2[1], &TEXTUREID2[2]}));
    EXPECT_EQ(std::vector<GLuint>(TEXTUREID2, TEXTUREID2 + 4), (std::vector<GLuint>{1, 2, 3, 0}));
}

TEST_F(Scene, SetUpWithoutTheImagesNamesEachMissingFileInSlotOrder) {
    test::TempDir dir;
    std::string err;
    {
        support::WorkingDirectory in(dir.path());
        ASSERT_TRUE(in.ok());
        err = support::stderr_of(demo::scene_setup);
    }
    const std::size_t gray = err.find("\"gray11.bmp\""), floor = err.find("\"Floor04.bmp\""),
                      red = err.find("\"Hred24.bmp\"");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 3) << err;
    EXPECT_TRUE(gray < floor && floor < red && red != std::string::npos) << err;
    EXPECT_EQ(fake_gl::count("glTexImage2D"), 0u);
    EXPECT_EQ(std::vector<GLuint>(TEXTUREID2, TEXTUREID2 + 3), (std::vector<GLuint>{0, 0, 0}));
}

TEST_F(Scene, FrameIssuesTheScenesSequence) {
    TEXTUREID2[0] = 11, TEXTUREID2[1] = 12, TEXTUREID2[2] = 13;
    const std::vector<Call> expected = record([] {
        glClear(0x4100);
        glLoadIdentity();
        OPENGL_I2D(0, 0, 0, 0);
        OPENGL_INIT(1000, 0, 0, 0, 0);
        glTranslatef(0, -5, -30);
        glRotatef(15, 1, 0, 0);
        PUTGLPOINTLIGHT(GL_LIGHT0, 0, 0, 5, 0, 0.1f);
        glRotatef(0, 0, 1, 0);
        TEXTURESELECTID(0);
        CUBO(-5, 0, -5, -1, 0, -1, 1, 2.5f, 1, 1);
        CUBO(-5, 0, 5, -1, 0, -1, 1, 4, 1, 1);
        CUBO(5, 0, -5, -1, 0, -1, 1, 5, 1, 1);
        CUBO(5, 0, 5, -1, 0, -1, 1, 1, 1, 1);
        TEXTURESELECTID(1);
        CUBO(-20, 0, -20, 20, 0.1f, 20, 3);
        TEXTURESELECTID(2);
        SFERA(0, 2.1f, 0, 2, 32);
    });
    const std::vector<Call> frame = record(demo::OPENGL_DRAW);
    EXPECT_TRUE(same_calls(frame, expected));

    // The frame's placements, spelled out.
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame[0], (Call{"glClear", {0x4100}, {}, nullptr}));
    EXPECT_EQ(fake_gl::calls_named("glLightfv"),
              (std::vector<Call>{
                  {"glLightfv", {0x4000, 0x1203, 0, 5, 0, double(0.1f)}, {}, LIGHTPOSITION}}));
    std::vector<std::vector<double>> translations;
    for (const Call& c : fake_gl::calls_named("glTranslatef")) translations.push_back(c.args);
    EXPECT_EQ(
        translations,
        (std::vector<std::vector<double>>{
            {0, -5, -30}, {-5, 0, -5}, {-5, 0, 5}, {5, 0, -5}, {5, 0, 5}, {0, double(2.1f), 0}}));
    std::vector<double> bound;
    for (const Call& c : fake_gl::calls_named("glBindTexture")) bound.push_back(c.args[1]);
    EXPECT_EQ(bound, (std::vector<double>{11, 12, 13}));
}

TEST_F(Scene, FirstFrameTurnsByZeroAndTheNextBy2Point5) {
    demo::OPENGL_DRAW();
    EXPECT_EQ(turns(), std::vector<double>{0});
    EXPECT_EQ(demo::ANG, 2.5f);
    fake_gl::reset();
    demo::OPENGL_DRAW();
    EXPECT_EQ(turns(), std::vector<double>{2.5});
}

TEST_F(Scene, TurnWrapsAtAFullCircleAndStaysExact) {
    for (int k = 0; k < 2 * 144 + 5; ++k) {
        SCOPED_TRACE(k);
        fake_gl::reset();
        demo::OPENGL_DRAW();
        ASSERT_EQ(turns(), std::vector<double>{2.5 * (k % 144)});
        ASSERT_GE(demo::ANG, 0);
        ASSERT_LT(demo::ANG, 360);
        if ((k + 1) % 144 == 0) {
            ASSERT_EQ(demo::ANG, 0);
        }
    }
}

}  // namespace
}  // namespace zelvar
