// The demo scene against the recording OpenGL fake: the set-up's order, what
// a frame draws where and with which texture, and the turn from frame to
// frame.
#include "scene.h"

#include <gtest/gtest.h>
#include <zelvar/zelvar.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "fake_gl.h"
#include "stderr_lines.h"
#include "test_pattern.h"

namespace zelvar {
namespace {

using fake_gl::Call;
using Point = std::array<double, 3>;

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

// One thing a frame draws: the texture bound while it is drawn, where it is
// put (its own translation, in the turned scene's coordinates), the box its
// vertices span there, and its primitive.
struct Drawn {
    double texture = 0;
    Point at{0, 0, 0};
    Point low{1e9, 1e9, 1e9}, high{-1e9, -1e9, -1e9};
    double primitive = -1;
};

// The things a frame draws between its pushes and pops of the modelview
// matrix, in order (the light's marker, drawn outside any, is not one).
std::vector<Drawn> drawn(const std::vector<Call>& calls) {
    std::vector<Drawn> out;
    double texture = 0;
    int depth = 0;
    Drawn current;
    for (const Call& c : calls) {
        if (c.name == "glBindTexture") texture = c.args[1];
        if (c.name == "glPushMatrix" && depth++ == 0) current = Drawn{texture};
        if (depth == 0) continue;
        if (c.name == "glTranslatef") current.at = {c.args[0], c.args[1], c.args[2]};
        if (c.name == "glBegin") current.primitive = c.args[0];
        if (c.name == "glVertex3f") {
            for (int i = 0; i < 3; ++i) {
                const double v = current.at[i] + c.args[i];
                current.low[i] = std::min(current.low[i], v);
                current.high[i] = std::max(current.high[i], v);
            }
        }
        if (c.name == "glPopMatrix" && --depth == 0) out.push_back(current);
    }
    return out;
}

::testing::AssertionResult near(const Point& actual, const Point& expected) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(actual[i] - expected[i]) > 1e-5) {
            return ::testing::AssertionFailure()
                   << "(" << actual[0] << ", " << actual[1] << ", " << actual[2] << "), expected ("
                   << expected[0] << ", " << expected[1] << ", " << expected[2] << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// Index of the first call matching PREDICATE, or the call count.
std::size_t first(const std::vector<Call>& calls,
                  const std::function<bool(const Call&)>& predicate) {
    return static_cast<std::size_t>(std::find_if(calls.begin(), calls.end(), predicate) -
                                    calls.begin());
}

// What the frame shows: the pillars in the gray texture at the corners, the
// floor slab under them, the red sphere standing on the slab, in that order.
TEST_F(Scene, FrameDrawsEachThingInItsPlaceWithItsTexture) {
    TEXTUREID2[0] = 11, TEXTUREID2[1] = 12, TEXTUREID2[2] = 13;
    struct Thing {
        const char* what;
        double texture;
        Point at, low, high;
        double primitive;
    };
    const double slab = 0.1f, centre = 2.1f;
    const Thing things[] = {
        {"pillar 2.5 high", 11, {-5, 0, -5}, {-6, 0, -6}, {-4, 2.5, -4}, GL_QUADS},
        {"pillar 4 high", 11, {-5, 0, 5}, {-6, 0, 4}, {-4, 4, 6}, GL_QUADS},
        {"pillar 5 high", 11, {5, 0, -5}, {4, 0, -6}, {6, 5, -4}, GL_QUADS},
        {"pillar 1 high", 11, {5, 0, 5}, {4, 0, 4}, {6, 1, 6}, GL_QUADS},
        {"floor slab", 12, {0, 0, 0}, {-20, 0, -20}, {20, slab, 20}, GL_QUADS},
        {"sphere of radius 2",
         13,
         {0, centre, 0},
         {-2, centre - 2, -2},
         {2, centre + 2, 2},
         GL_QUAD_STRIP},
    };
    // Two frames: the same scene, only turned further.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const std::vector<Call> calls = record(demo::OPENGL_DRAW);
        const std::vector<Drawn> shown = drawn(calls);
        ASSERT_EQ(shown.size(), std::size(things));
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Thing& thing = things[i];
            SCOPED_TRACE(thing.what);
            EXPECT_EQ(shown[i].texture, thing.texture);
            EXPECT_TRUE(near(shown[i].at, thing.at));
            EXPECT_TRUE(near(shown[i].low, thing.low));
            EXPECT_TRUE(near(shown[i].high, thing.high));
            EXPECT_EQ(shown[i].primitive, thing.primitive);
        }

        // A fresh frame: both buffers cleared first, the view over the whole
        // window set up again, 3D last.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0],
                  (Call{"glClear", {GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT}, {}, nullptr}));
        const std::vector<Call> perspective = fake_gl::calls_named("gluPerspective");
        ASSERT_EQ(perspective.size(), 1u);
        EXPECT_EQ(perspective[0].args, (std::vector<double>{45, 800.0 / 600.0, 0.1, 1000}));
        auto named = [](const char* name) {
            return [name](const Call& c) { return c.name == name; };
        };
        EXPECT_LT(first(calls, named("glOrtho")), first(calls, named("gluPerspective")));

        // The camera, then the light and its marker, then the turn: the light
        // stays where it is while everything after the turn turns.
        const std::size_t camera = first(calls, [](const Call& c) {
            return c.name == "glTranslatef" && c.args == std::vector<double>{0, -5, -30};
        });
        const std::size_t tilt = first(calls, [](const Call& c) {
            return c.name == "glRotatef" && c.args == std::vector<double>{15, 1, 0, 0};
        });
        const std::size_t light = first(calls, named("glLightfv"));
        const std::size_t turn = first(calls, [](const Call& c) {
            return c.name == "glRotatef" && c.args[1] == 0 && c.args[2] == 1 && c.args[3] == 0;
        });
        EXPECT_TRUE(camera < tilt && tilt < light && light < turn &&
                    turn < first(calls, named("glPushMatrix")))
            << camera << " " << tilt << " " << light << " " << turn;
        EXPECT_EQ(calls[light].args,
                  (std::vector<double>{GL_LIGHT0, GL_POSITION, 0, 5, 0, double(0.1f)}));
        EXPECT_EQ(calls[turn].args[0], 2.5 * frame);
    }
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
