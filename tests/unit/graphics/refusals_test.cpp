// Calls the library refuses: each prints exactly one line naming the
// operation and the reason, and sends nothing to OpenGL.
#include <gtest/gtest.h>
#include <zelvar/zelvar.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "fake_gl.h"
#include "stderr_lines.h"

namespace zelvar {
namespace {

// Runs calls that must be refused and compares what they print and what reaches the recorded
// OpenGL stream. The cases sit in a table, each with its call, whether a context is current and
// the exact line expected. For each one the loop restores the shared globals, sets the context
// flag, runs the call under stderr capture and then checks the recording and the marker values. A
// second test takes the valid lights and expects no output.
struct Refusal {
    const char* label;
    bool context_current;
    std::function<void()> call;
    std::string line;  // what stderr must hold afterwards, exactly
};

// Carries its own newline, because the captured text is compared as a whole.
const std::string kNoContext = "no current OpenGL context (open the window first); nothing done\n";

class RefusalTest : public ::testing::Test {
  protected:
    // GoogleTest runs this once per test, but the tests also call it for each case. Without that,
    // the WIDTH = 0 set by one case would leak into the next, whose message would then read 0 x -1
    // instead of 800 x -1.
    void SetUp() override {
        fake_gl::reset();
        // A valid size leaves the reason under test as the only one for a refusal.
        WIDTH = 800;
        HEIGHT = 600;
        // Slot 7 is the texture number the cases pass. The 42 here and the 9s below are markers
        // that show whether a refused call wrote to the globals.
        TEXTUREID2[7] = 42;
        LIGHTPOSITION[0] = LIGHTPOSITION[1] = LIGHTPOSITION[2] = LIGHTPOSITION[3] = 9;
    }
    // The size is global to the process, so it is cleared to keep 800 x 600 from reaching later
    // tests.
    void TearDown() override { WIDTH = HEIGHT = 0; }
};

TEST_F(RefusalTest, PrintsOneLineAndSendsNothing) {
    // Building the table runs none of the calls; each lambda runs later, inside the loop. The
    // values sit on the edges of what is accepted: a far plane of 0.1 equals the near plane and is
    // still refused, and 0x3FFF and 0x4008 are the neighbours of the valid lights 0x4000 to
    // 0x4007. NaN has its own case because a check such as DEPTH <= 0.1 is false for it and would
    // let it through.
    const std::vector<Refusal> cases = {
        // No window yet: every operation that needs OpenGL.
        {"3D view", false, [] { OPENGL_INIT(1000, 0, 0, 0, 0); },
         "zelvar: OPENGL_INIT: " + kNoContext},
        {"2D view", false, [] { OPENGL_I2D(0, 0, 0, 0); }, "zelvar: OPENGL_I2D: " + kNoContext},
        {"culling", false, [] { SETGLREFRACTIVE(); }, "zelvar: SETGLREFRACTIVE: " + kNoContext},
        {"light", false, [] { SETGLLIGHT(GL_LIGHT0, 0, 0, 1, 0); },
         "zelvar: SETGLLIGHT: " + kNoContext},
        {"light marker", false, [] { PUTGLPOINTLIGHT(GL_LIGHT0, 4, 0, 5, 0, 1); },
         "zelvar: PUTGLPOINTLIGHT: " + kNoContext},
        {"texture load", false, [] { TEXTURELOADID("Floor04.bmp", 7); },
         "zelvar: TEXTURELOADID: " + kNoContext},
        {"texture select", false, [] { TEXTURESELECTID(7); },
         "zelvar: TEXTURESELECTID: " + kNoContext},
        {"two vertices", false, [] { LINEFREE(0, 0, 1, 1, 0, 0, 0, 1, 1, 1, true); },
         "zelvar: LINEFREE: " + kNoContext},
        {"box", false, [] { CUBO(0, 0, 0, 1, 1, 1, 1); }, "zelvar: CUBO: " + kNoContext},
        {"moved box", false, [] { CUBO(5, 0, 0, 0, 0, 0, 1, 1, 1, 1); },
         "zelvar: CUBO: " + kNoContext},
        {"sphere", false, [] { SFERA(0, 0, 0, 1, 32); }, "zelvar: SFERA: " + kNoContext},
        // A window size that was never set.
        {"3D view, no size", true,
         [] {
             // Has to happen inside the call, since SetUp runs just before it and would restore
             // 800. One bad dimension is enough for a refusal, and the message shows both.
             WIDTH = 0;
             OPENGL_INIT(1000, 0, 0, 0, 0);
         },
         "zelvar: OPENGL_INIT: the window size 0 x 600 is not positive (window creation sets "
         "WIDTH and HEIGHT)\n"},
        {"2D view, negative size", true,
         [] {
             HEIGHT = -1;
             OPENGL_I2D(0, 0, 0, 0);
         },
         "zelvar: OPENGL_I2D: the window size 800 x -1 is not positive (window creation sets "
         "WIDTH and HEIGHT)\n"},
        // Far planes that make no view.
        {"far plane at the near plane", true, [] { OPENGL_INIT(0.1, 0, 0, 0, 0); },
         "zelvar: OPENGL_INIT: DEPTH 0.1 is no far plane: it must be finite and beyond the near "
         "plane at 0.1\n"},
        {"far plane behind the eye", true, [] { OPENGL_INIT(-5, 0, 0, 0, 0); },
         "zelvar: OPENGL_INIT: DEPTH -5 is no far plane: it must be finite and beyond the near "
         "plane at 0.1\n"},
        {"far plane NaN", true, [] { OPENGL_INIT(std::nan(""), 0, 0, 0, 0); },
         "zelvar: OPENGL_INIT: DEPTH nan is no far plane: it must be finite and beyond the near "
         "plane at 0.1\n"},
        {"far plane at infinity", true, [] { OPENGL_INIT(HUGE_VAL, 0, 0, 0, 0); },
         "zelvar: OPENGL_INIT: DEPTH inf is no far plane: it must be finite and beyond the near "
         "plane at 0.1\n"},
        // Numbers that are not lights.
        {"culling passed as a light", true, [] { SETGLLIGHT(GL_CULL_FACE, 0, 0, 1, 0); },
         "zelvar: SETGLLIGHT: 0x0B44 is not a light (GL_LIGHT0 to GL_LIGHT7)\n"},
        {"ninth light", true, [] { SETGLLIGHT(GL_LIGHT0 + 8, 0, 0, 1, 0); },
         "zelvar: SETGLLIGHT: 0x4008 is not a light (GL_LIGHT0 to GL_LIGHT7)\n"},
        {"marker of light 0 - 1", true, [] { PUTGLPOINTLIGHT(GL_LIGHT0 - 1, 4, 0, 5, 0, 1); },
         "zelvar: PUTGLPOINTLIGHT: 0x3FFF is not a light (GL_LIGHT0 to GL_LIGHT7)\n"},
        // A file name that is no string.
        {"null file name", true, [] { TEXTURELOADID(nullptr, 7); },
         "zelvar: TEXTURELOADID: the file name is null\n"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        // Set after SetUp, so that the reset in there cannot override the choice made by the case.
        fake_gl::context_current = c.context_current;
        // The capture surrounds the call alone. Exact equality also catches a second line or a
        // missing newline.
        EXPECT_EQ(support::stderr_of(c.call), c.line);
        EXPECT_EQ(fake_gl::names(), std::vector<std::string>{});
        // Nothing the call would have changed has changed.
        EXPECT_EQ(TEXTUREID2[7], 42u);
        // The first and last components are sampled, which notices a write of the whole position.
        EXPECT_EQ(LIGHTPOSITION[0], 9);
        EXPECT_EQ(LIGHTPOSITION[3], 9);
    }
}

// The last light and the first that is not: the check is not off by one.
TEST_F(RefusalTest, AcceptsEveryLightOfOpenGL) {
    // Starts afresh for each light, so the count below belongs to one light. The context flag is
    // not set here: the test relies on reset() leaving a context current.
    for (GLenum light = GL_LIGHT0; light <= GL_LIGHT7; ++light) {
        SetUp();
        const std::string printed = support::stderr_of([light] {
            SETGLLIGHT(light, 0, 0, 1, 0);
            PUTGLPOINTLIGHT(light, 0, 0, 5, 0, 1);
        });
        EXPECT_EQ(printed, "") << light;
        // The sum over both calls for one light, not the number either of them sends.
        EXPECT_EQ(fake_gl::count("glLightfv"), 5u) << light;
    }
}

}  // namespace
}  // namespace zelvar
