// View set-up, lighting and culling: each operation's exact call sequence.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <zelvar/zelvar.h>

#include "fake_gl.h"

namespace zelvar {
namespace {

using fake_gl::Call;

// A float argument as OpenGL receives it.
double F(double v) { return static_cast<float>(v); }

// Leaves the bytes field empty, as none of the calls expected here carries pixel data. The pointer
// matters only for calls that take an array, where it pins down which array was passed.
Call call(const std::string& name, std::vector<double> args, const void* pointer = nullptr) {
    return Call{name, std::move(args), {}, pointer};
}

// The 3D view set-up for the given clear colour, window, aspect and depth.
std::vector<Call> init_calls(std::vector<double> clear_rgba, double width, double height,
                             double aspect, double depth) {
    return {
        call("glClearColor", clear_rgba),
        call("glViewport", {0, 0, width, height}),
        call("glMatrixMode", {0x1701}),
        call("glLoadIdentity", {}),
        call("gluPerspective", {45.0, aspect, 0.1, depth}),
        call("glMatrixMode", {0x1700}),
        call("glLoadIdentity", {}),
        call("glClearDepth", {depth}),
        call("glEnable", {0x0B71}),
        call("glDepthFunc", {0x0203}),
        call("glColor4f", {1, 1, 1, 0.5}),
        call("glBlendFunc", {0x0302, 1}),
        call("glLightModeli", {0x0B51, 1}),
        call("glHint", {0x0C52, 0x1102}),
        call("glHint", {0x0C53, 0x1102}),
        call("glHint", {0x0C50, 0x1102}),
        call("glEnable", {0x0D80}),
        call("glEnable", {0x0BA1}),
    };
}

// The horizontal range is fixed at -2 to 2, and half_height is 2 * height / width so that both
// axes have the same scale: 800 x 600 gives 1.5, and 600 x 800 gives about 2.667. Callers pass the
// figure in, so the expected value is spelled out in the case table.
std::vector<Call> i2d_calls(double width, double height, double half_height) {
    return {
        call("glClearColor", {0, 0, 0, 0}),
        call("glViewport", {0, 0, width, height}),
        call("glMatrixMode", {0x1701}),
        call("glLoadIdentity", {}),
        call("glOrtho", {-2, 2, -half_height, half_height, -2, 2}),
        call("glMatrixMode", {0x1700}),
        call("glLoadIdentity", {}),
        call("glEnable", {0x0B71}),
        call("glDepthFunc", {0x0203}),
        call("glEnable", {0x0BA1}),
    };
}

// The operations take no window size as an argument; they read the globals WIDTH and HEIGHT, so
// each case carries the values to store there before run is called.
struct Case {
    const char* label;
    int32_t width, height;
    std::function<void()> run;
    std::vector<Call> expected;
    std::vector<float> light_position_after;  // empty: not checked
};

TEST(ViewAndLighting, EachOperationIssuesItsExactSequence) {
    // Arguments are compared exactly, so a value that passes through a float needs F(): 0.2 as a
    // float is not the double 0.2. In the second OPENGL_INIT case the arguments 0.5, 1, 0.2, 0.4,
    // 0.6 are the depth, then the fourth clear-colour component, then the first three; the depth
    // of 0.5 must arrive unchanged. For PUTGLPOINTLIGHT the second argument is the point size and
    // the next four are the position.
    const std::vector<Case> cases = {
        {"OPENGL_INIT 800x600, the demo's call",
         800,
         600,
         [] { OPENGL_INIT(1000, 0, 0, 0, 0); },
         init_calls({0, 0, 0, 0}, 800, 600, 800.0 / 600.0, 1000),
         {}},
        {"OPENGL_INIT colour order and a depth below 1",
         1920,
         1080,
         [] { OPENGL_INIT(0.5, 1, 0.2, 0.4, 0.6); },
         init_calls({F(0.2), F(0.4), F(0.6), 1}, 1920, 1080, 1920.0 / 1080.0, 0.5),
         {}},
        {"OPENGL_I2D 800x600",
         800,
         600,
         [] { OPENGL_I2D(0, 0, 0, 0); },
         i2d_calls(800, 600, 1.5),
         {}},
        {"OPENGL_I2D 600x800",
         600,
         800,
         [] { OPENGL_I2D(0, 0, 0, 0); },
         i2d_calls(600, 800, 2.0 * 800 / 600),
         {}},
        {"SETGLREFRACTIVE",
         800,
         600,
         [] { SETGLREFRACTIVE(); },
         {call("glEnable", {0x0B44}), call("glCullFace", {0x0405}), call("glFrontFace", {0x0901})},
         {}},
        {"SETGLLIGHT(GL_LIGHT0, 1, 2, 3, 4)",
         800,
         600,
         [] { SETGLLIGHT(GL_LIGHT0, 1, 2, 3, 4); },
         {call("glEnable", {0x0B50}),
          call("glLightfv", {0x4000, 0x1200, 0.5, 0.5, 0.5, 1}, AMBIENTLIGHT),
          call("glLightfv", {0x4000, 0x1201, 1, 1, 1, 1}, DIFFUSELIGHT),
          call("glLightfv", {0x4000, 0x1202, 1, 1, 1, 1}, SPECULARLIGHT),
          call("glEnable", {0x4000}),
          call("glLightfv", {0x4000, 0x1203, 1, 2, 3, 4}, LIGHTPOSITION)},
         {1, 2, 3, 4}},
        {"PUTGLPOINTLIGHT(GL_LIGHT0, 0, 5, 6, 7, 8)",
         800,
         600,
         [] { PUTGLPOINTLIGHT(GL_LIGHT0, 0, 5, 6, 7, 8); },
         {call("glLightfv", {0x4000, 0x1203, 5, 6, 7, 8}, LIGHTPOSITION), call("glPointSize", {0}),
          call("glBegin", {0}), call("glNormal3f", {0, 0, 1}), call("glVertex3f", {5, 6, 7}),
          call("glEnd", {})},
         {5, 6, 7, 8}},
        {"PUTGLPOINTLIGHT at the scene's light position, on GL_LIGHT1 with size 4",
         800,
         600,
         [] { PUTGLPOINTLIGHT(GL_LIGHT1, 4, 0, 5, 0, 0.1f); },
         {call("glLightfv", {0x4001, 0x1203, 0, 5, 0, F(0.1)}, LIGHTPOSITION),
          call("glPointSize", {4}), call("glBegin", {0}), call("glNormal3f", {0, 0, 1}),
          call("glVertex3f", {0, 5, 0}), call("glEnd", {})},
         {0, 5, 0, 0.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fake_gl::reset();
        // Set before run, because the globals still hold the sizes of the previous case.
        WIDTH = c.width;
        HEIGHT = c.height;
        c.run();
        // Compares the whole log, so a missing, extra or reordered call fails as surely as a wrong
        // argument.
        EXPECT_EQ(fake_gl::calls(), c.expected);
        if (!c.light_position_after.empty()) {
            // The log shows what OpenGL was given; this checks that the global array itself was
            // left holding the new position. Elements are compared as exact floats, which is why
            // the last case writes 0.1f.
            EXPECT_EQ(std::vector<float>(LIGHTPOSITION, LIGHTPOSITION + 4), c.light_position_after);
        }
    }
}

// The expected aspect is a literal here, while the table above computes it with a division of its
// own. Dividing 800 by 600 as whole numbers would give 1, far outside the tolerance around 1.3333.
TEST(ViewAndLighting, PerspectiveAspectIsTheQuotientOfTheWindowSize) {
    fake_gl::reset();
    WIDTH = 800;
    HEIGHT = 600;
    OPENGL_INIT(1000, 0, 0, 0, 0);
    // Has to be fatal, as the next line takes the first recorded call and would read past the end
    // of an empty list.
    ASSERT_EQ(fake_gl::count("gluPerspective"), 1u);
    // Index 1 is the aspect, which follows the view angle. The true quotient 1.33333... differs
    // from 1.3333 by about 0.00003, within the 0.0001 allowed.
    EXPECT_NEAR(fake_gl::calls_named("gluPerspective")[0].args[1], 1.3333, 1e-4);
}

}  // namespace
}  // namespace zelvar
