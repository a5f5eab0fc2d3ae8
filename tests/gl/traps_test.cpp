// The edges a user meets first, on the real OpenGL: each call does what the
// header says, printing its one line where it refuses the input.
#include <GL/gl.h>
#include <zelvar/zelvar.h>

#include <functional>
#include <string>
#include <vector>

#include "gl_context.h"
#include "stderr_lines.h"

// After the test headers: GLX's X11 macros (None, Bool) stay out of them.
#include <GL/glx.h>

namespace zelvar::gltest {
namespace {

// Calls the library at the edges of what it accepts and checks what each call leaves in real
// OpenGL state or pixels. Each Trap holds a call, the exact stderr text it must print and an
// outcome check. The loop at the end restores the shared context, clears it, captures stderr
// around the call, runs the outcome and finally expects no pending OpenGL error, so an outcome
// must itself consume any error it expects. Texture slots are not emptied between traps, which is
// why each loading trap uses its own slot.
const std::string kFloor = std::string(ZELVAR_DEMO_ASSETS) + "/Floor04.bmp";
constexpr int kCentreX = kWindowWidth / 2;
constexpr int kCentreY = kWindowHeight / 2;

// Releases the window's context for one call, as a program that calls the
// library before opening its window has none, then makes it current again.
void without_context(const std::function<void()>& call) {
    // All three handles are read before the release, because afterwards GLX reports no current
    // display, drawable or context to go back to.
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    const GLXContext context = glXGetCurrentContext();
    ASSERT_NE(context, nullptr) << "the window's context is not a GLX one";
    ASSERT_TRUE(glXMakeCurrent(display, None, nullptr));
    call();
    ASSERT_TRUE(glXMakeCurrent(display, drawable, context));
}

GLfloat get_float(GLenum what) {
    // Room for four values, since a query such as GL_COLOR_CLEAR_VALUE writes red, green, blue and
    // alpha; only the first is returned.
    GLfloat value[4] = {};
    glGetFloatv(what, value);
    return value[0];
}

float centre_depth() {
    float depth = 0;
    // Window depth runs from 0 at the near plane to 1 at the far plane, so a larger result means a
    // farther surface.
    glReadPixels(kCentreX, kCentreY, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    return depth;
}

// A white square across the window's centre at eye depth Z.
void square_at(float z) {
    // The corners run counter-clockwise as the eye sees them, which makes this a front face under
    // OpenGL's default winding.
    glBegin(GL_QUADS);
    glVertex3f(-1, -1, z);
    glVertex3f(1, -1, z);
    glVertex3f(1, 1, z);
    glVertex3f(-1, 1, z);
    glEnd();
}

// A sphere of radius 1, N segments, seen from straight below its bottom
// pole, culled as the library culls, white and unlit.
void sphere_from_below(int32_t segments) {
    // The turn takes (0, 5, 0) to (0, 0, -5), so the sphere's centre lies straight ahead and its
    // bottom pole, at y = 4, is the nearest point, in the window's centre.
    glRotatef(-90, 1, 0, 0);  // the eye looks up the y axis
    SETGLREFRACTIVE();
    SFERA(0, 5, 0, 1, segments);
}

::testing::AssertionResult holds(bool condition, const std::string& what) {
    return condition ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << what;
}

// The call runs while stderr is captured; the outcome runs afterwards and reads what the call left
// behind.
struct Trap {
    const char* label;
    std::function<void()> call;
    std::string line;  // stderr afterwards, exactly ("" for nothing)
    std::function<::testing::AssertionResult()> outcome;
};

TEST_F(GlTest, EachTrapEndsAsTheHeaderSays) {
    // These two live outside the table because one lambda of a trap writes them and the other
    // reads them, both by reference.
    GLuint loaded_first = 0;
    Matrix view_before{};
    const std::string no_context =
        ": no current OpenGL context (open the window first); nothing done\n";
    const std::vector<Trap> traps = {
        {"view set-up with no context",
         [] { without_context([] { OPENGL_INIT(1000, 1, 1, 0, 0); }); },
         "zelvar: OPENGL_INIT" + no_context,
         [] { return holds(get_float(GL_COLOR_CLEAR_VALUE) == 0, "the clear colour changed"); }},
        {"texture load with no context",
         [] { without_context([] { TEXTURELOADID(kFloor.c_str(), 40); }); },
         "zelvar: TEXTURELOADID" + no_context,
         [] { return holds(TEXTUREID2[40] == 0, "slot 40 got a texture"); }},
        {"sphere with no context", [] { without_context([] { SFERA(0, 0, -5, 1, 32); }); },
         "zelvar: SFERA" + no_context,
         [] { return holds(read_pixel(kCentreX, kCentreY).is_black(), "something was drawn"); }},
        {"far plane at the near plane",
         [&] {
             // Saves the projection and moves the modelview away from identity, so that a refused
             // call which still reset either matrix would be noticed.
             view_before = get_matrix(GL_PROJECTION_MATRIX);
             glTranslatef(1, 2, 3);
             OPENGL_INIT(0.1, 0, 0, 0, 0);
         },
         "zelvar: OPENGL_INIT: DEPTH 0.1 is no far plane: it must be finite and beyond the near "
         "plane at 0.1\n",
         [&] {
             // In a column-major matrix the translation sits in elements 12 to 14, so this is what
             // glTranslatef(1, 2, 3) makes of the identity.
             Matrix moved = identity_matrix();
             moved[12] = 1, moved[13] = 2, moved[14] = 3;
             return matrices_near(get_matrix(GL_PROJECTION_MATRIX), view_before) &&
                            matrices_near(get_matrix(GL_MODELVIEW_MATRIX), moved)
                        ? ::testing::AssertionSuccess()
                        : holds(false, "the view changed");
         }},
        {"far plane 0.5 hides what lies beyond half the depth range",
         [] { OPENGL_INIT(0.5, 0, 0, 0, 0); }, "",
         [] {
             // An exact comparison works here because 0.5 has an exact binary form.
             if (get_float(GL_DEPTH_CLEAR_VALUE) != 0.5f)
                 return holds(false, "clear depth not 0.5");
             glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
             // With planes at 0.1 and 0.5, window depth is 1.25 * (1 - 0.1 / distance): 0.4 gives
             // 0.9375 and 0.12 gives about 0.208. The first square fails the depth test and writes
             // nothing, so the second is still compared with the cleared 0.5.
             square_at(-0.4f);  // window depth 0.94, behind the cleared 0.5
             const bool far_hidden = read_pixel(kCentreX, kCentreY).is_black();
             square_at(-0.12f);  // window depth 0.21
             const bool near_drawn = !read_pixel(kCentreX, kCentreY).is_black();
             return holds(far_hidden && near_drawn, "the cleared depth does not split the view");
         }},
        {"culling passed as a light", [] { SETGLLIGHT(GL_CULL_FACE, 0, 0, 1, 0); },
         "zelvar: SETGLLIGHT: 0x0B44 is not a light (GL_LIGHT0 to GL_LIGHT7)\n",
         [] {
             // GL_CULL_FACE is a valid argument to glEnable, so passing it on unchecked would
             // switch culling on without raising an OpenGL error.
             return holds(!glIsEnabled(GL_CULL_FACE) && !glIsEnabled(GL_LIGHTING),
                          "culling or lighting was switched on");
         }},
        {"ninth light", [] { SETGLLIGHT(GL_LIGHT0 + 8, 0, 0, 1, 0); },
         "zelvar: SETGLLIGHT: 0x4008 is not a light (GL_LIGHT0 to GL_LIGHT7)\n",
         [] { return holds(!glIsEnabled(GL_LIGHTING), "lighting was switched on"); }},
        {"marker of size 0 leaves its error for the caller",
         [] { PUTGLPOINTLIGHT(GL_LIGHT0, 0, 0, 0, -5, 1); }, "",
         [] {
             const bool size_kept = get_float(GL_POINT_SIZE) == 1;
             // Takes the expected error here, as the loop's last check accepts none.
             return holds(size_kept && take_gl_errors() == std::vector<GLenum>{GL_INVALID_VALUE},
                          "no GL_INVALID_VALUE pending, or the point size changed");
         }},
        {"null file name", [] { TEXTURELOADID(nullptr, 41); },
         "zelvar: TEXTURELOADID: the file name is null\n",
         [] { return holds(TEXTUREID2[41] == 0, "slot 41 got a texture"); }},
        {"loading resets the caller's unpack state",
         [] {
             // Both values differ from OpenGL's defaults of 4 and 0, so a load that left them
             // alone would fail the outcome.
             glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
             glPixelStorei(GL_UNPACK_ROW_LENGTH, 7);
             TEXTURELOADID(kFloor.c_str(), 42);
         },
         "",
         [] {
             return holds(
                 get_float(GL_UNPACK_ALIGNMENT) == 4 && get_float(GL_UNPACK_ROW_LENGTH) == 0,
                 "the unpack state was not reset");
         }},
        {"reloading a slot keeps the old texture alive",
         [&] {
             TEXTURELOADID(kFloor.c_str(), 43);
             // Kept between the two loads, because the second one overwrites the slot.
             loaded_first = TEXTUREID2[43];
             TEXTURELOADID(kFloor.c_str(), 43);
         },
         "",
         [&] {
             // Evaluated before the deletion, after which glIsTexture would no longer recognise
             // the old name.
             const bool both = TEXTUREID2[43] != loaded_first && glIsTexture(loaded_first);
             glDeleteTextures(1, &loaded_first);  // the caller's to delete
             return holds(both, "the old texture is gone or the slot kept it");
         }},
        {"odd sphere: open around the bottom pole",
         [] {
             OPENGL_INIT(1000, 0, 0, 0, 0);
             sphere_from_below(5);
         },
         "",
         [] { return holds(read_pixel(kCentreX, kCentreY).is_black(), "the pole is covered"); }},
        {"even sphere: closed",
         [] {
             OPENGL_INIT(1000, 0, 0, 0, 0);
             // The same view with an even count must be lit, which shows that the black centre
             // above comes from the opening and not from a sphere out of sight.
             sphere_from_below(6);
         },
         "", [] { return holds(!read_pixel(kCentreX, kCentreY).is_black(), "the pole is open"); }},
        {"box with its corners the other way round shows its far inner side",
         [] {
             OPENGL_INIT(1000, 0, 0, 0, 0);
             SETGLREFRACTIVE();
             // Swapping only the X corners reverses the faces' winding, so culling removes the
             // near face at z = -4 and keeps the inside of the far one at z = -6.
             CUBO(0, 0, -5, 1, -1, -1, -1, 1, 1, 1);  // X1 > X2
         },
         "",
         [] {
             // Read before the clear below wipes it. The far side at 6 units has a window depth of
             // about 0.983, the properly ordered box's near face at 4 units about 0.975.
             const float inside_out = centre_depth();
             glClear(GL_DEPTH_BUFFER_BIT);
             CUBO(0, 0, -5, -1, -1, -1, 1, 1, 1, 1);
             return holds(inside_out > centre_depth(), "the near face was drawn");
         }},
    };
    for (const Trap& trap : traps) {
        SCOPED_TRACE(trap.label);
        // The test framework calls SetUp() once for the whole test, so each trap needs its own
        // call to undo the state left by the one before.
        SetUp();
        // Comes before glClear, which uses the clear colour and depth set here; otherwise the 0.5
        // from the far plane trap would carry over.
        OPENGL_INIT(1000, 0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        EXPECT_EQ(support::stderr_of(trap.call), trap.line);
        EXPECT_TRUE(trap.outcome());
        EXPECT_EQ(take_gl_errors(), std::vector<GLenum>{});
    }
}

}  // namespace
}  // namespace zelvar::gltest
