// Selection and feedback (glRenderMode): hit records, feedback values and
// their errors, the same on Mesa's OpenGL and on the subset.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "exact_fixture.h"
#include "feedback_cases.h"

namespace zelvar::gl11test {
namespace {

// A 64 x 64 viewport showing x, y in [-1, 1] and depth z in [-1, 1]
// (window depth (1 - z) / 2: glOrtho looks down -z).
void unit_view() {
    // Sets the scale the expected numbers rest on: window x = 32 + 32 x and y = 32 + 32 y, so
    // another viewport size would break the feedback cases. The identity modelview also leaves
    // clip planes and light positions as given.
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// With x0 < x1 and y0 < y1 the corners run counter-clockwise, a front face. All lie at one z, so
// one quad alone gives a hit whose least and greatest depth are equal.
void quad(float x0, float y0, float x1, float y1, float z) {
    glBegin(GL_QUADS);
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y1, z);
    glEnd();
}

// One hit record as read back. The names run from the bottom of the name stack to its top, and are
// empty for a hit made with an empty stack.
struct Hit {
    std::vector<GLuint> names;
    double min_z, max_z;  // window depth in [0, 1]
};

// A drawing and the records it must leave, in order. The cases run one after another in one
// context, so each draw must undo the state it changes; names may stay on the stack, as select()
// clears it.
struct SelectCase {
    const char* what;
    std::function<void()> draw;
    std::vector<Hit> hits;
};

// Runs DRAW in selection mode and reads the hit records back.
std::vector<Hit> select(const std::function<void()>& draw, GLint* returned) {
    // GL writes through this pointer until selection mode is left, so the vector must not be
    // resized or freed before then. The buffer has to be given before glRenderMode(GL_SELECT),
    // which is otherwise refused.
    std::vector<GLuint> buffer(256, 0xDEADBEEF);
    glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    // Has to follow the change of mode, because name stack commands are ignored outside selection.
    glInitNames();
    draw();
    *returned = glRenderMode(GL_RENDER);
    // *returned is the number of records, or -1 if the buffer overflowed; then the loop does not
    // run and the result is empty.
    std::vector<Hit> hits;
    std::size_t at = 0;
    // A record is a name count, the least and greatest depth, then the names, so its length
    // varies: one name takes 4 words, two take 5. The tests on at keep a wrong count from leading
    // reads past the buffer.
    for (GLint i = 0; i < *returned && at + 3 <= buffer.size(); ++i) {
        const GLuint count = buffer[at];
        // Depths are stored as unsigned integers scaled by 2^32 - 1. Dividing in double brings
        // them back to [0, 1] with far more precision than the tolerance of the checks.
        Hit hit{{}, buffer[at + 1] / 4294967295.0, buffer[at + 2] / 4294967295.0};
        for (GLuint k = 0; k < count && at + 3 + k < buffer.size(); ++k)
            hit.names.push_back(buffer[at + 3 + k]);
        hits.push_back(hit);
        at += 3 + count;
    }
    return hits;
}

TEST_F(Exact, SelectionRecordsEachNamedHitWithItsDepthRange) {
    const SelectCase cases[] = {
        {"two named quads at their depths",
         [] {
             // A pending hit is written out when the name stack changes or the mode is left.
             // glLoadName(2) thus writes the record of name 1, and glRenderMode(GL_RENDER) that of
             // name 2. Depths: (1 - 0.5) / 2 = 0.25 and (1 + 0.5) / 2 = 0.75.
             glPushName(1);
             quad(-0.5f, -0.5f, 0.5f, 0.5f, 0.5f);
             glLoadName(2);
             quad(-0.5f, -0.5f, 0.5f, 0.5f, -0.5f);
         },
         {{{1}, 0.25, 0.25}, {{2}, 0.75, 0.75}}},
        {"nested names, a slanted line widens the range",
         [] {
             // The ends lie at (1 - 0.8) / 2 = 0.1 and (1 + 0.4) / 2 = 0.7. glPopName writes the
             // record before it removes the 8, so both names are in it.
             glPushName(7);
             glPushName(8);
             glBegin(GL_LINES);
             glVertex3f(-0.5f, 0, 0.8f);
             glVertex3f(0.5f, 0, -0.4f);
             glEnd();
             glPopName();
         },
         {{{7, 8}, 0.1, 0.7}}},
        {"a polygon cut by x = 1 reaches only the depth at the cut",
         [] {
             // The edges to the vertex at x = 2 are cut halfway, where z = -0.5 and the depth is
             // 0.75. Without clipping the range would reach 1, the depth of that vertex.
             glPushName(3);
             glBegin(GL_TRIANGLES);
             glVertex3f(0, -0.5f, 0);
             glVertex3f(2, 0, -1);
             glVertex3f(0, 0.5f, 0);
             glEnd();
         },
         {{{3}, 0.5, 0.75}}},
        {"outside the view volume: no hit",
         [] {
             // Everything here is clipped away, so no hit is pending when the mode is left, and a
             // name on the stack alone writes no record.
             glPushName(4);
             quad(2, 2, 3, 3, 0);
             glBegin(GL_POINTS);
             glVertex2f(-1.5f, 0);
             glEnd();
         },
         {}},
        {"a clip plane keeps half of a line",
         [] {
             // The plane keeps points with -x >= 0. The line enters at depth 0 and is cut at x =
             // 0, z = 0, depth 0.5. glLoadName(6) then writes the record of name 5, and nothing is
             // left to write for 6.
             const GLdouble keep_x_below_0[4] = {-1, 0, 0, 0};
             glClipPlane(GL_CLIP_PLANE0, keep_x_below_0);
             glEnable(GL_CLIP_PLANE0);
             glPushName(5);
             glBegin(GL_LINES);
             glVertex3f(-1, 0, 1);
             glVertex3f(1, 0, -1);
             glEnd();
             glLoadName(6);
             quad(0.2f, 0.2f, 0.8f, 0.8f, 0);  // removed by the plane
             glDisable(GL_CLIP_PLANE0);
         },
         {{{5}, 0.0, 0.5}}},
        {"a culled polygon makes no hit, points and an empty stack do",
         [] {
             // glPopName finds no pending hit, since the triangle was culled, and writes nothing.
             // The point then hits with an empty stack: a record with a count of 0 and the depth
             // (1 - 0.6) / 2 = 0.2.
             glEnable(GL_CULL_FACE);
             glPushName(9);
             glBegin(GL_TRIANGLES);  // clockwise: a back face
             glVertex3f(0, 0, 0);
             glVertex3f(0, 0.5f, 0);
             glVertex3f(0.5f, 0, 0);
             glEnd();
             glDisable(GL_CULL_FACE);
             glPopName();
             glBegin(GL_POINTS);
             glVertex3f(0, 0, 0.6f);
             glEnd();
         },
         {{{}, 0.2, 0.2}}},
        {"vertex arrays and display lists are selected too",
         [] {
             // glDrawArrays reads the array while the list is compiled, but the array pointer and
             // its enable are client state that no list records, so they are set first. Both
             // points fall under one name and make one record, from 0.4 to 0.45.
             const GLfloat points[6] = {0, 0, 0.2f, 0.1f, 0.1f, 0.1f};
             glEnableClientState(GL_VERTEX_ARRAY);
             glVertexPointer(3, GL_FLOAT, 0, points);
             const GLuint list = glGenLists(1);
             glNewList(list, GL_COMPILE);
             glPushName(11);
             glDrawArrays(GL_POINTS, 0, 2);
             glEndList();
             glCallList(list);
             glDeleteLists(list, 1);
             glDisableClientState(GL_VERTEX_ARRAY);
         },
         {{{11}, 0.4, 0.45}}},
    };
    unit_view();
    for (const SelectCase& c : cases) {
        GLint returned = 0;
        const std::vector<Hit> hits = select(c.draw, &returned);
        // Stops the test on a wrong count, -1 included, because the loop below indexes the
        // expected hits by the returned ones.
        ASSERT_EQ(returned, static_cast<GLint>(c.hits.size())) << c.what;
        for (std::size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(hits[i].names, c.hits[i].names) << c.what << ", hit " << i;
            EXPECT_NEAR(hits[i].min_z, c.hits[i].min_z, 1e-5) << c.what << ", hit " << i;
            EXPECT_NEAR(hits[i].max_z, c.hits[i].max_z, 1e-5) << c.what << ", hit " << i;
        }
        EXPECT_EQ(errors(), std::vector<GLenum>{}) << c.what;
    }
}

// A name stack command refused with an error has no effect: the hit pending
// before it goes on through the quad after it, one record for both.
TEST_F(Exact, RefusedNameStackCommandsWriteNoHitRecord) {
    // A command that must fail with the given error once the first names are on the stack.
    struct RefusedCase {
        const char* what;
        GLuint names;  // pushed first, 0, 1, ...
        std::function<void()> refused;
        GLenum error;
    };
    // The last case counts on a name stack exactly 64 deep: names 0 to 63 fill it and the push of
    // 99 is refused.
    const RefusedCase cases[] = {
        {"glLoadName on an empty stack", 0, [] { glLoadName(1); }, GL_INVALID_OPERATION},
        {"glPopName on an empty stack", 0, [] { glPopName(); }, GL_STACK_UNDERFLOW},
        {"glPushName on a full stack", 64, [] { glPushName(99); }, GL_STACK_OVERFLOW},
    };
    unit_view();
    for (const RefusedCase& c : cases) {
        std::vector<GLuint> names;
        for (GLuint i = 0; i < c.names; ++i) names.push_back(i);
        GLint returned = 0;
        const std::vector<Hit> hits = select(
            [&c, &names] {
                // The pushes come before any drawing, so they write no record. The refused command
                // stands between depths 0.25 and 0.75: had it written out the pending hit, two
                // records would come back instead of one spanning both.
                for (GLuint name : names) glPushName(name);
                quad(-0.5f, -0.5f, 0.5f, 0.5f, 0.5f);
                c.refused();
                quad(-0.5f, -0.5f, 0.5f, 0.5f, -0.5f);
            },
            &returned);
        EXPECT_EQ(errors(), std::vector<GLenum>{c.error}) << c.what;
        ASSERT_EQ(returned, 1) << c.what;
        EXPECT_EQ(hits[0].names, names) << c.what;
        EXPECT_NEAR(hits[0].min_z, 0.25, 1e-5) << c.what;
        EXPECT_NEAR(hits[0].max_z, 0.75, 1e-5) << c.what;
    }
}

// Two names need a record of 3 + 2 = 5 words, but only 4 are given. The count, both depths and the
// bottom name fit, and the name 2 is dropped. The fifth element is hidden from GL and must keep
// its 77.
TEST_F(Exact, SelectionBufferTooSmallReturnsMinusOneAndKeepsWhatFits) {
    unit_view();
    GLuint buffer[5] = {0, 0, 0, 0, 77};
    glSelectBuffer(4, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(1);
    glPushName(2);
    quad(-0.5f, -0.5f, 0.5f, 0.5f, 0);
    EXPECT_EQ(glRenderMode(GL_RENDER), -1);
    EXPECT_EQ(buffer[0], 2u);
    EXPECT_EQ(buffer[3], 1u);
    EXPECT_EQ(buffer[4], 77u) << "written past the size given";
    // The overflow is reported by the -1 alone and raises no GL error.
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

// Mesa marks no line as restarting the stipple (GL_LINE_RESET_TOKEN) where
// OpenGL 1.1 does; both tokens count alike here, and which lines restart is
// checked on the subset alone.
float same_line_token(float value) {
    // Exact comparison works because the tokens are small integers that a float holds exactly.
    // Coordinates here reach 64 at most, so no vertex value can be mistaken for the token.
    return value == static_cast<float>(GL_LINE_RESET_TOKEN) ? static_cast<float>(GL_LINE_TOKEN)
                                                            : value;
}

// A display list called once to draw (its blocks' vertices made then) is
// selected and fed back vertex by vertex, as the same block outside a list.
TEST_F(Exact, ListsDrawnBeforeAreSelectedAndFedBackAsImmediateMode) {
    unit_view();
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    quad(-0.5f, -0.5f, 0.5f, 0.5f, 0.5f);
    glEndList();
    // This call in render mode has to come before the selection and feedback below, as the test is
    // about a list that was already drawn.
    glCallList(list);
    GLint returned = 0;
    const std::vector<Hit> hits = select(
        [list] {
            glPushName(3);
            glCallList(list);
        },
        &returned);
    ASSERT_EQ(returned, 1);
    EXPECT_EQ(hits[0].names, std::vector<GLuint>{3});
    EXPECT_NEAR(hits[0].min_z, 0.25, 1e-3);

    // Runs the drawing in feedback mode and returns just the values written. A quad in GL_2D takes
    // 2 + 4 x 2 = 10 of the 64. An overflow returns -1, which becomes an empty vector.
    auto fed_back = [](const std::function<void()>& draw) {
        std::vector<GLfloat> values(64, -1);
        glFeedbackBuffer(static_cast<GLsizei>(values.size()), GL_2D, values.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        values.resize(static_cast<std::size_t>(std::max(0, glRenderMode(GL_RENDER))));
        return values;
    };
    const std::vector<GLfloat> immediate = fed_back([] { quad(-0.5f, -0.5f, 0.5f, 0.5f, 0.5f); });
    // Without this check two failed runs, both empty, would compare equal below.
    EXPECT_FALSE(immediate.empty());
    EXPECT_EQ(fed_back([list] { glCallList(list); }), immediate);
    glDeleteLists(list, 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Exact, FeedbackWritesTokensAndVerticesOfEachType) {
    // Window x = 32 + 32 x, y = 32 + 32 y, z = (1 - z) / 2.
    const float point = GL_POINT_TOKEN, line = GL_LINE_TOKEN, reset = GL_LINE_RESET_TOKEN;
    const float polygon = GL_POLYGON_TOKEN, pass = GL_PASS_THROUGH_TOKEN;
    const FeedbackCase cases[] = {
        {"a point, 2D",
         GL_2D,
         [] {
             // GL_2D writes only x and y after the token: 32 + 32 x 0.5 = 48 and 32 - 32 x 0.5 =
             // 16.
             glBegin(GL_POINTS);
             glVertex3f(0.5f, -0.5f, 0.5f);
             glEnd();
         },
         {point, 48, 16}},
        {"a point with colour and texture coordinate, 4D",
         GL_4D_COLOR_TEXTURE,
         [] {
             // Colour and texture coordinate are current state taken up by the vertex, so they are
             // set before it and put back after it for later cases. The vertex gives x, y, z, w,
             // four colour values and four texture coordinates, 13 values with the token.
             glColor4f(1, 0.5f, 0.25f, 1);
             glTexCoord4f(0.1f, 0.2f, 0.3f, 1);
             glBegin(GL_POINTS);
             glVertex3f(0.5f, -0.5f, 0.5f);
             glEnd();
             glColor4f(1, 1, 1, 1);
             glTexCoord4f(0, 0, 0, 1);
         },
         {point, 48, 16, 0.25f, 1, 1, 0.5f, 0.25f, 1, 0.1f, 0.2f, 0.3f, 1}},
        {"a line strip: reset, then continued; pass-through between",
         GL_3D,
         [] {
             // Three vertices make two segments, and each segment is written with both its ends,
             // so the middle vertex (32, 32) appears twice.
             glPassThrough(5);
             glBegin(GL_LINE_STRIP);
             glVertex3f(-0.5f, 0, 0);
             glVertex3f(0, 0, 0);
             glVertex3f(0, 0.5f, 0);
             glEnd();
         },
         {pass, 5, reset, 16, 32, 0.5f, 32, 32, 0.5f, line, 32, 32, 0.5f, 32, 48, 0.5f}},
        {"a line cut by x = 1; separate lines",
         GL_2D,
         [] {
             // The first line leaves the volume halfway, at x = 1, y = 0.25, which is (64, 40) in
             // the window. In GL_LINES each segment restarts the stipple, hence two reset tokens.
             glBegin(GL_LINES);
             glVertex2f(0, 0);
             glVertex2f(2, 0.5f);
             glVertex2f(0, 0);
             glVertex2f(0, -0.5f);
             glEnd();
         },
         {reset, 32, 32, 64, 40, reset, 32, 32, 32, 16}},
        {"a smooth triangle with its colours",
         GL_3D_COLOR,
         rgb_triangle,
         {polygon, 3, 32, 32, 0.5f, 1,  0,    0, 1, 48, 32, 0.5f,
          0,       1, 0,  1,  32,   48, 0.5f, 0, 0, 1,  1}},
    };
    unit_view();
    for (const FeedbackCase& c : cases) {
        expect_feedback(c, same_line_token);
        EXPECT_EQ(errors(), std::vector<GLenum>{}) << c.what;
    }
}

// A point at the origin facing the viewer, lit under the state SET_UP
// (undone by glPopAttrib).
std::function<void()> lit_point(std::function<void()> set_up) {
    // The returned function holds its own copy of set_up, so it can be called after the lambda
    // passed in is gone.
    return [set_up] {
        // These groups cover the lights and materials, the enable flags, and the current colour
        // and normal, which is all that the set-ups here change.
        glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        // Must come before the vertex, whose colour is worked out from the normal, light and
        // material current at that moment.
        set_up();
        glBegin(GL_POINTS);
        glVertex2f(0, 0);
        glEnd();
        glPopAttrib();
    };
}

TEST_F(Exact, FeedbackGivesTheColoursLightingGives) {
    const float point = GL_POINT_TOKEN, polygon = GL_POLYGON_TOKEN;
    const FeedbackCase cases[] = {
        // 0.2 x 0.2 of the scene's ambient light, 0.8 of the light's diffuse.
        {"the default light and material",
         GL_3D_COLOR,
         lit_point([] { glNormal3f(0, 0, 1); }),
         {point, 32, 32, 0.5f, 0.84f, 0.84f, 0.84f, 1}},
        {"colour material, the light at an angle",
         GL_3D_COLOR,
         lit_point([] {
             // Colour material makes the colour both ambient and diffuse. The ambient part is 0.2
             // of it, the diffuse part 0.8, the cosine between normal and light; together they
             // give the colour itself. Alpha is that of the diffuse material, 0.5.
             glEnable(GL_COLOR_MATERIAL);
             glColor4f(1, 0.5f, 0, 0.5f);
             glNormal3f(0, 0.6f, 0.8f);
         }),
         {point, 32, 32, 0.5f, 1, 0.5f, 0, 0.5f}},
        {"a light nearby, attenuated, with its highlight",
         GL_3D_COLOR,
         lit_point([] {
             // The light is at distance 2, so attenuation is 1 / (1 + 0.5 x 2) = 0.5. Diffuse 0.8
             // and specular 1 (the default shininess 0 makes its power 1) give 1.8 x 0.5 = 0.9,
             // and the scene's ambient adds 0.04.
             const GLfloat position[] = {0, 0, 2, 1}, white[] = {1, 1, 1, 1};
             glLightfv(GL_LIGHT0, GL_POSITION, position);
             glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, 0.5f);
             glMaterialfv(GL_FRONT, GL_SPECULAR, white);
             glNormal3f(0, 0, 1);
         }),
         {point, 32, 32, 0.5f, 0.94f, 0.94f, 0.94f, 1}},
        {"the back of a two-sided lit triangle",
         GL_3D_COLOR,
         [] {
             glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
             glEnable(GL_LIGHTING);
             glEnable(GL_LIGHT0);
             // The back is lit with the normal reversed, away from the light, so no diffuse part
             // remains. What is left is 0.04 of ambient plus the back's own emission, 0.5 in blue:
             // 0.04, 0.04, 0.54.
             glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
             const GLfloat blue[] = {0, 0, 0.5f, 1};
             glMaterialfv(GL_BACK, GL_EMISSION, blue);
             glNormal3f(0, 0, 1);
             glBegin(GL_TRIANGLES);  // clockwise: its back faces the viewer
             glVertex2f(0, 0);
             glVertex2f(0, 0.5f);
             glVertex2f(0.5f, 0);
             glEnd();
             glPopAttrib();
         },
         {polygon, 3,     32,    32, 0.5f, 0.04f, 0.04f, 0.54f, 1,     32,    48, 0.5f,
          0.04f,   0.04f, 0.54f, 1,  48,   32,    0.5f,  0.04f, 0.04f, 0.54f, 1}},
    };
    unit_view();
    for (const FeedbackCase& c : cases) {
        expect_feedback(c, same_line_token);
        EXPECT_EQ(errors(), std::vector<GLenum>{}) << c.what;
    }
}

TEST_F(Exact, FeedbackBufferTooSmallReturnsMinusOne) {
    unit_view();
    // A point in GL_2D takes 3 values, so the first fills the size given and the second overflows
    // it. The fourth element lies beyond that size and must stay 99.
    GLfloat buffer[4] = {0, 0, 0, 99};
    glFeedbackBuffer(3, GL_2D, buffer);
    glRenderMode(GL_FEEDBACK);
    glBegin(GL_POINTS);
    glVertex2f(0, 0);
    glVertex2f(0, 0);
    glEnd();
    EXPECT_EQ(glRenderMode(GL_RENDER), -1);
    EXPECT_EQ(buffer[0], static_cast<GLfloat>(GL_POINT_TOKEN));
    EXPECT_EQ(buffer[3], 99) << "written past the size given";
}

// A call and the single error it must raise; GL_NO_ERROR stands for none.
struct ModeErrorCase {
    const char* what;
    std::function<void()> call;
    GLenum expected;
};

// Selection mode with an 8-name buffer.
void selecting() {
    // Static because GL keeps the pointer after this function returns, until selection mode is
    // left.
    static GLuint names[8];
    glSelectBuffer(8, names);
    glRenderMode(GL_SELECT);
}

TEST_F(Exact, RenderModeErrorsAreOpenGls) {
    // Static storage lets the lambdas use the buffers without a capture. The first two cases below
    // need a context that has been given no buffer yet, so no case that gives one may be placed
    // before them.
    static GLuint names[8];
    static GLfloat values[8];
    // Each case starts in GL_RENDER. (Mesa enters a mode even when it
    // refuses it for want of a buffer, so each case ends by leaving it.)
    const ModeErrorCase cases[] = {
        {"selection before glSelectBuffer", [] { glRenderMode(GL_SELECT); }, GL_INVALID_OPERATION},
        {"feedback before glFeedbackBuffer", [] { glRenderMode(GL_FEEDBACK); },
         GL_INVALID_OPERATION},
        {"unknown mode", [] { glRenderMode(GL_POINT); }, GL_INVALID_ENUM},
        {"negative selection size", [] { glSelectBuffer(-1, names); }, GL_INVALID_VALUE},
        {"negative feedback size", [] { glFeedbackBuffer(-1, GL_2D, values); }, GL_INVALID_VALUE},
        {"unknown feedback type", [] { glFeedbackBuffer(8, GL_RGB, values); }, GL_INVALID_ENUM},
        {"name stack outside selection: ignored",
         [] {
             // In render mode these commands do nothing, not even raise the underflow that
             // glPopName on an empty stack would raise while selecting.
             glLoadName(3);
             glPopName();
             glPushName(1);
         },
         GL_NO_ERROR},
        {"glSelectBuffer while selecting",
         [] {
             selecting();
             glSelectBuffer(8, names);
         },
         GL_INVALID_OPERATION},
        {"glLoadName on an empty stack",
         [] {
             selecting();
             glLoadName(1);
         },
         GL_INVALID_OPERATION},
        {"glPopName on an empty stack",
         [] {
             selecting();
             glPopName();
         },
         GL_STACK_UNDERFLOW},
        {"glRenderMode between glBegin and glEnd",
         [] {
             // The refused call leaves the mode as it was, so glEnd still closes an ordinary
             // block.
             glBegin(GL_POINTS);
             glRenderMode(GL_SELECT);
             glEnd();
         },
         GL_INVALID_OPERATION},
        {"glFeedbackBuffer while in feedback",
         [] {
             glFeedbackBuffer(8, GL_2D, values);
             glRenderMode(GL_FEEDBACK);
             glFeedbackBuffer(8, GL_2D, values);
         },
         GL_INVALID_OPERATION},
    };
    for (const ModeErrorCase& c : cases) {
        c.call();
        const std::vector<GLenum> expected =
            c.expected == GL_NO_ERROR ? std::vector<GLenum>{} : std::vector<GLenum>{c.expected};
        EXPECT_EQ(errors(), expected) << c.what;
        // Returns to render mode for the next case and discards errors that leaving may raise, so
        // that they are not counted against that case.
        glRenderMode(GL_RENDER);
        errors();
    }
    GLint mode = 0;
    // Checks that the mode can be queried while selecting and after leaving. Nothing is drawn
    // between, so the hit count returned is 0.
    glSelectBuffer(8, names);
    glRenderMode(GL_SELECT);
    glGetIntegerv(GL_RENDER_MODE, &mode);
    EXPECT_EQ(mode, GL_SELECT);
    EXPECT_EQ(glRenderMode(GL_RENDER), 0);
    glGetIntegerv(GL_RENDER_MODE, &mode);
    EXPECT_EQ(mode, GL_RENDER);
}

}  // namespace
}  // namespace zelvar::gl11test
