// Every limit glGet reports holds exactly there: a use right at the limit
// works with no error, one past it fails with OpenGL's error, on Mesa's
// OpenGL and on the subset alike (each side asked for its own limit).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "exact_fixture.h"

namespace zelvar::gl11test {
namespace {

struct LimitCase {
    const char* what;
    GLenum limit;   // the glGet name that reports it
    GLint minimum;  // the least OpenGL 1.1 allows
    // Uses N (stack entries, nested lists, control points ...) and puts the
    // state back; whether the use took effect.
    std::function<bool(GLint n)> use;
    GLenum past_error;  // raised one past the limit; GL_NO_ERROR: ignored
    // For stacks: one pop from the bottom, which must underflow.
    std::function<void()> pop = nullptr;
};

GLint integer(GLenum name) {
    GLint value = -1;
    glGetIntegerv(name, &value);
    return value;
}

// Pushes until the stack DEPTH reports is N deep (its bottom being START
// deep), then pops back to the bottom; whether it was N deep.
bool fill_stack(GLint n, GLenum depth, GLint start, void (*push)(), void (*pop)()) {
    for (GLint d = start; d < n; ++d) push();
    const GLint reached = integer(depth);
    for (GLint d = start; d < reached; ++d) pop();
    return reached == n;
}

// The matrix stack of MODE, N deep.
bool fill_matrix_stack(GLint n, GLenum mode, GLenum depth) {
    glMatrixMode(mode);
    const bool filled = fill_stack(n, depth, 1, glPushMatrix, glPopMatrix);
    glMatrixMode(GL_MODELVIEW);
    return filled;
}

GLuint select_buffer[64];

// N lists, each calling the next, the innermost setting the clear colour:
// whether calling the outermost reached it.
bool nest_lists(GLint n) {
    const GLuint base = glGenLists(n);
    for (GLint k = 0; k < n; ++k) {
        glNewList(base + k, GL_COMPILE);
        if (k + 1 < n)
            glCallList(base + k + 1);
        else
            glClearColor(1, 0, 0, 0);
        glEndList();
    }
    glClearColor(0, 0, 0, 0);
    glCallList(base);
    GLfloat clear[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glDeleteLists(base, n);
    glClearColor(0, 0, 0, 0);
    return clear[0] == 1;
}

// Evaluator maps of order N: one-dimensional, or N in v of a
// two-dimensional one.
bool map_of_order(GLint n, bool two_dimensional) {
    const std::vector<GLfloat> points(3 * static_cast<std::size_t>(n), 0.5f);
    GLint order[2] = {};
    if (two_dimensional) {
        glMap2f(GL_MAP2_VERTEX_3, 0, 1, 3, 1, 0, 1, 3, n, points.data());
        glGetMapiv(GL_MAP2_VERTEX_3, GL_ORDER, order);
        return order[1] == n;
    }
    glMap1f(GL_MAP1_VERTEX_3, 0, 1, 3, n, points.data());
    glGetMapiv(GL_MAP1_VERTEX_3, GL_ORDER, order);
    return order[0] == n;
}

// Whether the capability CAP can be switched on (and is off again after).
bool switches_on(GLenum cap) {
    glEnable(cap);
    const bool on = glIsEnabled(cap);
    glDisable(cap);
    return on;
}

TEST_F(Exact, EveryLimitHoldsAtItsReportedValueAndNotOnePast) {
    const LimitCase cases[] = {
        {"name stack", GL_MAX_NAME_STACK_DEPTH, 64,
         [](GLint n) {
             glSelectBuffer(64, select_buffer);
             glRenderMode(GL_SELECT);
             const bool filled = fill_stack(
                 n, GL_NAME_STACK_DEPTH, 0, [] { glPushName(7); }, glPopName);
             glRenderMode(GL_RENDER);
             return filled;
         },
         GL_STACK_OVERFLOW,
         [] {
             glRenderMode(GL_SELECT);
             glPopName();
             glRenderMode(GL_RENDER);
         }},
        {"attribute stack", GL_MAX_ATTRIB_STACK_DEPTH, 16,
         [](GLint n) {
             return fill_stack(
                 n, GL_ATTRIB_STACK_DEPTH, 0, [] { glPushAttrib(GL_CURRENT_BIT); }, glPopAttrib);
         },
         GL_STACK_OVERFLOW, glPopAttrib},
        {"modelview stack", GL_MAX_MODELVIEW_STACK_DEPTH, 32,
         [](GLint n) { return fill_matrix_stack(n, GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH); },
         GL_STACK_OVERFLOW, glPopMatrix},
        {"projection stack", GL_MAX_PROJECTION_STACK_DEPTH, 2,
         [](GLint n) { return fill_matrix_stack(n, GL_PROJECTION, GL_PROJECTION_STACK_DEPTH); },
         GL_STACK_OVERFLOW,
         [] {
             glMatrixMode(GL_PROJECTION);
             glPopMatrix();
             glMatrixMode(GL_MODELVIEW);
         }},
        {"texture matrix stack", GL_MAX_TEXTURE_STACK_DEPTH, 2,
         [](GLint n) { return fill_matrix_stack(n, GL_TEXTURE, GL_TEXTURE_STACK_DEPTH); },
         GL_STACK_OVERFLOW,
         [] {
             glMatrixMode(GL_TEXTURE);
             glPopMatrix();
             glMatrixMode(GL_MODELVIEW);
         }},
        // Calls nested deeper than the limit are ignored without an error.
        {"list nesting", GL_MAX_LIST_NESTING, 64, nest_lists, GL_NO_ERROR},
        {"evaluator order", GL_MAX_EVAL_ORDER, 8, [](GLint n) { return map_of_order(n, false); },
         GL_INVALID_VALUE},
        {"evaluator order in v", GL_MAX_EVAL_ORDER, 8,
         [](GLint n) { return map_of_order(n, true); }, GL_INVALID_VALUE},
        {"pixel map size", GL_MAX_PIXEL_MAP_TABLE, 32,
         [](GLint n) {
             const std::vector<GLfloat> values(static_cast<std::size_t>(n), 0.25f);
             glPixelMapfv(GL_PIXEL_MAP_R_TO_R, n, values.data());
             const bool taken = integer(GL_PIXEL_MAP_R_TO_R_SIZE) == n;
             const GLfloat one = 0;
             glPixelMapfv(GL_PIXEL_MAP_R_TO_R, 1, &one);
             return taken;
         },
         GL_INVALID_VALUE},
        // The Nth light or clip plane is the last there is.
        {"lights", GL_MAX_LIGHTS, 8,
         [](GLint n) { return switches_on(GL_LIGHT0 + static_cast<GLenum>(n) - 1); },
         GL_INVALID_ENUM},
        {"clip planes", GL_MAX_CLIP_PLANES, 6,
         [](GLint n) { return switches_on(GL_CLIP_PLANE0 + static_cast<GLenum>(n) - 1); },
         GL_INVALID_ENUM},
    };
    for (const LimitCase& c : cases) {
        const GLint limit = integer(c.limit);
        ASSERT_GE(limit, c.minimum) << c.what;
        EXPECT_TRUE(c.use(limit)) << c.what << " at its limit " << limit;
        EXPECT_EQ(errors(), std::vector<GLenum>{}) << c.what << " at its limit " << limit;
        EXPECT_FALSE(c.use(limit + 1)) << c.what << " one past " << limit;
        const std::vector<GLenum> past =
            c.past_error == GL_NO_ERROR ? std::vector<GLenum>{} : std::vector<GLenum>{c.past_error};
        EXPECT_EQ(errors(), past) << c.what << " one past " << limit;
        if (!c.pop) continue;
        c.pop();
        EXPECT_EQ(errors(), std::vector<GLenum>{GL_STACK_UNDERFLOW}) << c.what << " popped empty";
    }
}

// A texture priority below 0 is taken as 0 (the value is read as a float,
// never turned into an enum it cannot be).
TEST_F(Exact, ANegativeTexturePriorityIsTakenAsZero) {
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_PRIORITY, -4);
    GLfloat priority = -1;
    glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_PRIORITY, &priority);
    EXPECT_EQ(priority, 0);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_PRIORITY, 1);
}

// A viewport past the largest is cut to it, and glGet answers what holds.
TEST_F(Exact, AViewportPastTheLargestIsCutToIt) {
    GLint dims[2] = {0, 0}, viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
    glViewport(2, 3, 1 << 20, 1 << 20);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 2);
    EXPECT_EQ(viewport[1], 3);
    EXPECT_EQ(viewport[2], dims[0]);
    EXPECT_EQ(viewport[3], dims[1]);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
    glViewport(0, 0, 64, 64);
}

// A copy into a texture larger than the largest is refused before a pixel
// is read (the framebuffer is not read into memory the size of the request).
TEST_F(Exact, TextureCopiesPastTheLargestAreRefused) {
    const GLint huge = 1 << 20;
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, huge, huge, 0);
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_VALUE});
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, 4, 4, 0);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
    const struct {
        GLint xoffset, yoffset;
        GLsizei width, height;
    } sub_cases[] = {{0, 0, huge, 1}, {0, 0, 1, huge}};
    for (const auto& c : sub_cases) {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, c.xoffset, c.yoffset, 0, 0, c.width, c.height);
        EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_VALUE})
            << c.xoffset << ", " << c.yoffset << " " << c.width << " x " << c.height;
    }
}

}  // namespace
}  // namespace zelvar::gl11test
