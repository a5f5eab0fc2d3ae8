// The double and integer forms of OpenGL's commands and queries, against
// their float siblings: doubles are taken as floats, integer colours map
// [-1, 1] onto the whole integer range, other integers are taken as they
// are. Built against Mesa's OpenGL and against the subset.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <vector>

#include "exact_fixture.h"

namespace zelvar::gl11test {
namespace {

// Starts from the identity each time, so the matrix returned is the work of the command alone and
// two results can be compared directly.
std::array<GLfloat, 16> modelview_after(const std::function<void()>& command) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    command();
    std::array<GLfloat, 16> m{};
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    return m;
}

// Values such as 3.1 and 33.3 have no exact binary form, so the double and float arguments differ
// until the double is narrowed. The comparison is exact and allows no difference left over from
// that.
TEST_F(Exact, DoubleMatrixCommandsMatchTheirFloatSiblings) {
    struct Case {
        const char* name;
        std::function<void()> as_double, as_float;
    };
    const Case cases[] = {
        {"translate", [] { glTranslated(1.5, -2.25, 3.1); },
         [] { glTranslatef(1.5f, -2.25f, 3.1f); }},
        {"rotate", [] { glRotated(33.3, 1, 2, 3); }, [] { glRotatef(33.3f, 1, 2, 3); }},
        {"scale", [] { glScaled(2, -0.5, 7.3); }, [] { glScalef(2, -0.5f, 7.3f); }},
    };
    for (const Case& c : cases) {
        const auto expected = modelview_after(c.as_float);
        EXPECT_EQ(modelview_after(c.as_double), expected) << c.name;
        // Compiled into a display list too.
        const GLuint list = glGenLists(1);
        // GL_COMPILE records without executing, so the matrix checked below comes from calling the
        // list and not from recording it.
        glNewList(list, GL_COMPILE);
        c.as_double();
        glEndList();
        // The list is called inside modelview_after, which resets the matrix first.
        EXPECT_EQ(modelview_after([&] { glCallList(list); }), expected) << c.name << " in a list";
        glDeleteLists(list, 1);
    }
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

// Maps to 0.5 as a colour, to within the tolerances used below.
constexpr GLint kHalf = INT_MAX / 2;

// One integer command and the float query that reads it back.
struct SetCase {
    const char* name;
    std::function<void(const GLint*)> set;
    std::function<void(GLfloat*)> get;
    // Must hold as many values as the command reads for its parameter: 4 for a colour, 3 for a
    // spot direction, 1 for a scalar.
    std::vector<GLint> given;
    // Its length also sizes the buffer handed to get, so it must cover every value the query
    // writes.
    std::vector<GLfloat> expected;
};

// Which rule applies depends on the parameter and not on the command: glLightiv maps a diffuse
// colour but takes a position as plain numbers. Integers are written and floats read back, the
// reverse of the queries test further down.
TEST_F(Exact, IntegerCommandsMapColoursAndTakeOtherValuesAsTheyAre) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // The texture cases change this object, which is deleted at the end, and leave the default
    // texture as it was.
    glBindTexture(GL_TEXTURE_2D, texture);
    const SetCase cases[] = {
        {"light diffuse",
         [](const GLint* v) { glLightiv(GL_LIGHT1, GL_DIFFUSE, v); },
         [](GLfloat* v) { glGetLightfv(GL_LIGHT1, GL_DIFFUSE, v); },
         {INT_MAX, kHalf, 0, -INT_MAX},
         {1, 0.5f, 0, -1}},
        {"light position",
         [](const GLint* v) { glLightiv(GL_LIGHT1, GL_POSITION, v); },
         [](GLfloat* v) { glGetLightfv(GL_LIGHT1, GL_POSITION, v); },
         {1, -2, 3, 1},
         {1, -2, 3, 1}},
        {"spot direction",
         [](const GLint* v) { glLightiv(GL_LIGHT2, GL_SPOT_DIRECTION, v); },
         [](GLfloat* v) { glGetLightfv(GL_LIGHT2, GL_SPOT_DIRECTION, v); },
         {0, 1, -4},
         {0, 1, -4}},
        {"spot cutoff",
         [](const GLint* v) { glLightiv(GL_LIGHT2, GL_SPOT_CUTOFF, v); },
         [](GLfloat* v) { glGetLightfv(GL_LIGHT2, GL_SPOT_CUTOFF, v); },
         {45},
         {45}},
        {"light model ambient",
         [](const GLint* v) { glLightModeliv(GL_LIGHT_MODEL_AMBIENT, v); },
         [](GLfloat* v) { glGetFloatv(GL_LIGHT_MODEL_AMBIENT, v); },
         {0, kHalf, INT_MAX, INT_MAX},
         {0, 0.5f, 1, 1}},
        {"two-sided",
         [](const GLint* v) { glLightModeliv(GL_LIGHT_MODEL_TWO_SIDE, v); },
         [](GLfloat* v) { glGetFloatv(GL_LIGHT_MODEL_TWO_SIDE, v); },
         {1},
         {1}},
        {"material ambient",
         [](const GLint* v) { glMaterialiv(GL_FRONT, GL_AMBIENT, v); },
         [](GLfloat* v) { glGetMaterialfv(GL_FRONT, GL_AMBIENT, v); },
         {kHalf, 0, INT_MAX, kHalf},
         {0.5f, 0, 1, 0.5f}},
        {"material shininess",
         [](const GLint* v) { glMaterialiv(GL_BACK, GL_SHININESS, v); },
         [](GLfloat* v) { glGetMaterialfv(GL_BACK, GL_SHININESS, v); },
         {20},
         {20}},
        {"material colour indexes",
         [](const GLint* v) { glMaterialiv(GL_FRONT_AND_BACK, GL_COLOR_INDEXES, v); },
         [](GLfloat* v) { glGetMaterialfv(GL_BACK, GL_COLOR_INDEXES, v); },
         {2, 5, 9},
         {2, 5, 9}},
        {"texture environment mode",
         [](const GLint* v) { glTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, v); },
         [](GLfloat* v) { glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, v); },
         {GL_DECAL},
         {GL_DECAL}},
        {"texture environment colour",
         [](const GLint* v) { glTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, v); },
         [](GLfloat* v) { glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, v); },
         {INT_MAX, 0, kHalf, INT_MAX},
         {1, 0, 0.5f, 1}},
        {"texture filter",
         [](const GLint* v) { glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, v); },
         [](GLfloat* v) { glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, v); },
         {GL_NEAREST},
         {GL_NEAREST}},
        {"texture border colour",
         [](const GLint* v) { glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, v); },
         [](GLfloat* v) { glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, v); },
         {kHalf, INT_MAX, 0, INT_MAX},
         {0.5f, 1, 0, 1}},
        {"texture priority",
         [](const GLint* v) { glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_PRIORITY, v); },
         [](GLfloat* v) { glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_PRIORITY, v); },
         {0},
         {0}},
    };
    for (const SetCase& c : cases) {
        // Light positions and spot directions are transformed by the modelview matrix when they
        // are set, so they read back as given only while that matrix is the identity.
        c.set(c.given.data());
        // No case expects -99, so a value the query failed to write stands out.
        std::vector<GLfloat> got(c.expected.size(), -99);
        c.get(got.data());
        // The tolerance covers the mapping itself: under OpenGL 1.1's (2c + 1) / (2^32 - 1), 0
        // becomes about 2.3e-10 and not exactly 0.
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-6) << c.name << " value " << i;
        EXPECT_EQ(errors(), std::vector<GLenum>{}) << c.name;
    }
    // The form that takes a single integer, read back exactly. The table sets only the back face's
    // shininess, so 64 has to come from this call.
    glMateriali(GL_FRONT, GL_SHININESS, 64);
    GLfloat shininess = 0;
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    EXPECT_EQ(shininess, 64);
    glDeleteTextures(1, &texture);
}

// One float command and the integer query that reads it back.
struct GetCase {
    const char* name;
    std::function<void()> set;
    // Writes straight into a buffer with as many elements as expected has.
    std::function<void(GLint*)> get;
    std::vector<GLint> expected;
    GLint tolerance;  // colours: the float they pass through holds 24 bits
};

// Colours and the texture priority spread [0, 1] over the integers up to INT_MAX, so 0.5 reads
// back near kHalf; positions, attenuation, shininess and colour indexes come back as plain
// numbers.
TEST_F(Exact, IntegerQueriesMapColoursAndRoundOtherValues) {
    // Floats between 2^30 and 2^31 lie 128 apart, so this allows two such steps.
    constexpr GLint kColor = 256;
    const GetCase cases[] = {
        {"light specular",
         [] {
             // The last value checks a quarter of the range: 0.25 reads back near INT_MAX / 4 =
             // 536870911.
             const GLfloat v[] = {1, 0.5f, 0, 0.25f};
             glLightfv(GL_LIGHT3, GL_SPECULAR, v);
         },
         [](GLint* v) { glGetLightiv(GL_LIGHT3, GL_SPECULAR, v); },
         {INT_MAX, kHalf, 0, INT_MAX / 4},
         kColor},
        {"light position",
         [] {
             // Small whole numbers pass through a float unchanged, so this case allows no
             // tolerance.
             const GLfloat v[] = {4, -5, 6, 1};
             glLightfv(GL_LIGHT3, GL_POSITION, v);
         },
         [](GLint* v) { glGetLightiv(GL_LIGHT3, GL_POSITION, v); },
         {4, -5, 6, 1},
         0},
        {"quadratic attenuation",
         [] { glLightf(GL_LIGHT3, GL_QUADRATIC_ATTENUATION, 3); },
         [](GLint* v) { glGetLightiv(GL_LIGHT3, GL_QUADRATIC_ATTENUATION, v); },
         {3},
         0},
        {"material emission",
         [] {
             const GLfloat v[] = {0, 1, 0.5f, 1};
             glMaterialfv(GL_BACK, GL_EMISSION, v);
         },
         [](GLint* v) { glGetMaterialiv(GL_BACK, GL_EMISSION, v); },
         {0, INT_MAX, kHalf, INT_MAX},
         kColor},
        {"material shininess",
         [] { glMaterialf(GL_FRONT, GL_SHININESS, 12); },
         [](GLint* v) { glGetMaterialiv(GL_FRONT, GL_SHININESS, v); },
         {12},
         0},
        {"initial colour indexes",
         [] {},
         [](GLint* v) { glGetMaterialiv(GL_FRONT, GL_COLOR_INDEXES, v); },
         {0, 1, 1},
         0},
        {"texture priority",
         [] { glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_PRIORITY, 0.5f); },
         [](GLint* v) { glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_PRIORITY, v); },
         {kHalf},
         kColor},
    };
    for (const GetCase& c : cases) {
        // The colour index case sets nothing and reads OpenGL's initial values, so no earlier case
        // may change the front material's indexes.
        c.set();
        std::vector<GLint> got(c.expected.size(), -99);
        c.get(got.data());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], c.tolerance) << c.name << " value " << i;
        // Checked per case, so an error is reported under the name of the case that raised it.
        EXPECT_EQ(errors(), std::vector<GLenum>{}) << c.name;
    }
}

// Covers two kinds of refusal: a name that does not belong to the command gives GL_INVALID_ENUM,
// and a value out of range for a valid name gives GL_INVALID_VALUE.
TEST_F(Exact, IntegerFormsRefuseWhatTheirSiblingsRefuse) {
    // A valid value for a spot cutoff, so in that case only the light's name can be at fault.
    const GLint one[] = {1};
    // Above 128, the limit for both the spot exponent and the shininess.
    const GLint too_large[] = {200};
    // Room for four values, as many as a colour has, so a query that is wrongly accepted still
    // writes within bounds.
    GLint out[4] = {};
    GLfloat out_f[4] = {};
    struct Case {
        const char* name;
        std::function<void()> call;
        GLenum error;
    };
    const Case cases[] = {
        {"glLightiv of no light", [&] { glLightiv(GL_LIGHT0 + 8, GL_SPOT_CUTOFF, one); },
         GL_INVALID_ENUM},
        {"glLightiv of no parameter", [&] { glLightiv(GL_LIGHT0, GL_SHININESS, one); },
         GL_INVALID_ENUM},
        {"glLightiv exponent beyond 128",
         [&] { glLightiv(GL_LIGHT0, GL_SPOT_EXPONENT, too_large); }, GL_INVALID_VALUE},
        {"glLightModeliv of no parameter", [&] { glLightModeliv(GL_SHININESS, one); },
         GL_INVALID_ENUM},
        {"glMaterialiv shininess beyond 128",
         [&] { glMaterialiv(GL_FRONT, GL_SHININESS, too_large); }, GL_INVALID_VALUE},
        {"glTexEnviv of no parameter", [&] { glTexEnviv(GL_TEXTURE_ENV, GL_SHININESS, one); },
         GL_INVALID_ENUM},
        {"glTexParameteriv of no target",
         [&] { glTexParameteriv(GL_LIGHT0, GL_TEXTURE_WRAP_S, one); }, GL_INVALID_ENUM},
        {"glGetLightiv of no parameter", [&] { glGetLightiv(GL_LIGHT0, GL_SHININESS, out); },
         GL_INVALID_ENUM},
        {"glGetMaterialiv of both faces",
         [&] { glGetMaterialiv(GL_FRONT_AND_BACK, GL_AMBIENT, out); }, GL_INVALID_ENUM},
        {"glGetTexParameterfv of no parameter",
         [&] { glGetTexParameterfv(GL_TEXTURE_2D, GL_SHININESS, out_f); }, GL_INVALID_ENUM},
    };
    for (const Case& c : cases) {
        c.call();
        // Exactly one error is expected from each call, so an extra one fails the case too.
        EXPECT_EQ(errors(), std::vector<GLenum>{c.error}) << c.name;
    }
}

}  // namespace
}  // namespace zelvar::gl11test
