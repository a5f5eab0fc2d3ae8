// Exact checks of the OpenGL 1.1 features beyond the library's own calls:
// pixel reads, queries, display lists and client arrays. Built twice, against
// Mesa's OpenGL and against the subset; both must give the same answers.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "exact_fixture.h"
#include "shapes.h"

namespace zelvar::gl11test {
namespace {

// A clear colour every channel of which 8 bits hold exactly.
constexpr GLubyte kClear[4] = {51, 153, 102, 204};

void clear_to_known_colour() {
    // Dividing by 255 gives fractions that an 8-bit buffer turns back into exactly these bytes, so
    // the tests can compare without a tolerance for rounding.
    glClearColor(kClear[0] / 255.0f, kClear[1] / 255.0f, kClear[2] / 255.0f, kClear[3] / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

TEST_F(Exact, ReadPixelsGivesEachFormatAndType) {
    clear_to_known_colour();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // A read of one pixel. The number of expected values is also the number of components the
    // format writes.
    struct Case {
        GLenum format, type;
        std::vector<double> expected;  // as the type's own values
    };
    // Luminance is 51 + 153 + 102 = 306, clamped to 255. A byte becomes a short by 257, so 51
    // reads 13107. Signed bytes have about half the range: (51 - 1) / 2 = 25 and (153 - 1) / 2 =
    // 76.
    const Case cases[] = {
        {GL_RGBA, GL_UNSIGNED_BYTE, {51, 153, 102, 204}},
        {GL_RGB, GL_UNSIGNED_BYTE, {51, 153, 102}},
        {GL_RED, GL_UNSIGNED_BYTE, {51}},
        {GL_GREEN, GL_UNSIGNED_BYTE, {153}},
        {GL_BLUE, GL_UNSIGNED_BYTE, {102}},
        {GL_ALPHA, GL_UNSIGNED_BYTE, {204}},
        {GL_LUMINANCE, GL_UNSIGNED_BYTE, {255}},  // red + green + blue, clamped
        {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, {255, 204}},
        {GL_RGBA, GL_UNSIGNED_SHORT, {51 * 257, 153 * 257, 102 * 257, 204 * 257}},
        {GL_RGBA, GL_FLOAT, {51 / 255.0, 153 / 255.0, 102 / 255.0, 204 / 255.0}},
        {GL_RED, GL_BYTE, {25}},
        {GL_GREEN, GL_BYTE, {76}},
    };
    for (const Case& c : cases) {
        unsigned char out[64];
        // The filler 0xEE is 238, which none of the byte cases expects, so both missing and excess
        // writes show.
        std::memset(out, 0xEE, sizeof out);
        // The clear made every pixel alike, so the position (5, 7) has no meaning of its own.
        glReadPixels(5, 7, 1, 1, c.format, c.type, out);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            double got = 0;
            if (c.type == GL_UNSIGNED_BYTE) got = out[i];
            if (c.type == GL_BYTE) got = static_cast<GLbyte>(out[i]);
            if (c.type == GL_UNSIGNED_SHORT) {
                GLushort v;
                // Copied out byte by byte because the buffer is plain characters, with no promise
                // that it is aligned for a short or a float.
                std::memcpy(&v, out + 2 * i, 2);
                got = v;
            }
            if (c.type == GL_FLOAT) {
                GLfloat v;
                std::memcpy(&v, out + 4 * i, 4);
                got = v;
            }
            EXPECT_NEAR(got, c.expected[i], 1e-6) << "format 0x" << std::hex << c.format
                                                  << " type 0x" << c.type << " component " << i;
        }
        // Components times the size of one, for example 4 x 4 = 16 bytes for RGBA floats. The byte
        // at that index is the first that must still hold the filler.
        const std::size_t written = c.expected.size() * (c.type == GL_UNSIGNED_SHORT ? 2
                                                         : c.type == GL_FLOAT        ? 4
                                                                                     : 1);
        EXPECT_EQ(out[written], 0xEE) << "wrote past the pixel, format 0x" << std::hex << c.format;
    }
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, ReadPixelsLaysRowsOutByThePackState) {
    clear_to_known_colour();
    // Three RGB pixels a row inside rows of four: 12 bytes, aligned to 16;
    // one row and one pixel skipped.
    glPixelStorei(GL_PACK_ALIGNMENT, 8);
    glPixelStorei(GL_PACK_ROW_LENGTH, 4);
    glPixelStorei(GL_PACK_SKIP_ROWS, 1);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 1);
    // The last byte written is number 43, so the rest of the 64 must keep the filler and reveals
    // rows laid out too far apart.
    unsigned char out[64];
    std::memset(out, 0xEE, sizeof out);
    glReadPixels(0, 0, 3, 2, GL_RGB, GL_UNSIGNED_BYTE, out);
    for (std::size_t i = 0; i < sizeof out; ++i) {
        // The first pixel lies one row of 16 and one pixel of 3 in, at byte 19, and three pixels
        // take 9 bytes, up to 28. The second row is 16 further, 35 to 44.
        const bool row1 = i >= 19 && i < 28, row2 = i >= 35 && i < 44;
        // Counting from the row's start modulo 3 gives the red, green or blue byte expected there.
        const unsigned expected = row1 || row2 ? kClear[(i - (row1 ? 19 : 35)) % 3] : 0xEE;
        EXPECT_EQ(out[i], expected) << "byte " << i;
    }
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, IntegerQueriesMapNormalizedValuesOntoTheFullRange) {
    // 1 is the top of the normalized range, and as an integer it must read as the largest GLint
    // instead of as 1.
    glClearDepth(1.0);
    glNormal3f(0, -1, 0);
    GLint depth = 0, normal[3] = {}, range[2] = {};
    glGetIntegerv(GL_DEPTH_CLEAR_VALUE, &depth);
    glGetIntegerv(GL_CURRENT_NORMAL, normal);
    glGetIntegerv(GL_DEPTH_RANGE, range);
    EXPECT_EQ(depth, 2147483647);
    // The range is symmetric here: -1 reads as -2147483647, one above the smallest GLint.
    EXPECT_EQ(std::vector<GLint>(normal, normal + 3), (std::vector<GLint>{0, -2147483647, 0}));
    EXPECT_EQ(std::vector<GLint>(range, range + 2), (std::vector<GLint>{0, 2147483647}));
}

TEST_F(Exact, VersionIsOpenGlAndStringsAreThere) {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // An assertion that stops the test, since the sscanf below would read through a null pointer.
    ASSERT_NE(version, nullptr);
    int major = 0, minor = 0;
    // The numbers must come first in the string. An OpenGL ES string begins with words, so it
    // would yield no match.
    ASSERT_EQ(std::sscanf(version, "%d.%d", &major, &minor), 2) << version;
    // 1.1 becomes 11 and 4.5 becomes 45, so one comparison covers major and minor.
    EXPECT_GE(major * 10 + minor, 11) << version;
    for (GLenum name : {GL_VENDOR, GL_RENDERER, GL_EXTENSIONS})
        EXPECT_NE(glGetString(name), nullptr) << std::hex << name;
    EXPECT_EQ(glGetString(GL_LIGHTING), nullptr);
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_ENUM});
}

// A setter, the query that should show its effect, and the leading values expected from that
// query.
struct StateCase {
    const char* what;
    std::function<void()> set;
    GLenum pname;
    std::vector<GLint> expected;
};

TEST_F(Exact, RasterStateReadsBackAsSet) {
    // The raster position (0.5, -0.5) maps to (1.5 x 32, 0.5 x 32) = (48, 16) in the 64 x 64
    // viewport. Colours use the full integer range, so 255 reads 2147483647. Other floats are
    // rounded: a distance of 0.5 reads 1.
    const StateCase cases[] = {
        {"scissor", [] { glScissor(3, 4, 20, 10); }, GL_SCISSOR_BOX, {3, 4, 20, 10}},
        {"colour mask", [] { glColorMask(1, 0, 1, 0); }, GL_COLOR_WRITEMASK, {1, 0, 1, 0}},
        {"depth mask", [] { glDepthMask(0); }, GL_DEPTH_WRITEMASK, {0}},
        {"stencil function", [] { glStencilFunc(GL_EQUAL, 3, 0x0F); }, GL_STENCIL_FUNC, {GL_EQUAL}},
        {"stencil reference", [] { glStencilFunc(GL_EQUAL, 3, 0x0F); }, GL_STENCIL_REF, {3}},
        // Kept within what the 8-bit stencil buffer holds.
        {"stencil reference below 0",
         [] { glStencilFunc(GL_EQUAL, -2, 0x0F); },
         GL_STENCIL_REF,
         {0}},
        {"stencil reference past the stencil's bits",
         [] { glStencilFunc(GL_EQUAL, 300, 0x0F); },
         GL_STENCIL_REF,
         {255}},
        {"stencil value mask",
         [] { glStencilFunc(GL_EQUAL, 3, 0x0F); },
         GL_STENCIL_VALUE_MASK,
         {0x0F}},
        {"stencil operations",
         [] { glStencilOp(GL_ZERO, GL_INCR, GL_INVERT); },
         GL_STENCIL_PASS_DEPTH_FAIL,
         {GL_INCR}},
        {"stencil write mask", [] { glStencilMask(0x3); }, GL_STENCIL_WRITEMASK, {0x3}},
        {"polygon offset units", [] { glPolygonOffset(1, 2); }, GL_POLYGON_OFFSET_UNITS, {2}},
        {"line width", [] { glLineWidth(3); }, GL_LINE_WIDTH, {3}},
        {"edge flag", [] { glEdgeFlag(GL_FALSE); }, GL_EDGE_FLAG, {0}},
        {"colour from bytes",
         [] { glColor4ub(255, 0, 255, 0); },
         GL_CURRENT_COLOR,
         {2147483647, 0, 2147483647, 0}},
        {"texture coordinate 1 variant",
         [] { glTexCoord1i(7); },
         GL_CURRENT_TEXTURE_COORDS,
         {7, 0, 0, 1}},
        {"texture coordinate 3 variant",
         [] { glTexCoord3s(1, 2, 3); },
         GL_CURRENT_TEXTURE_COORDS,
         {1, 2, 3, 1}},
        {"raster position",
         [] { glRasterPos2f(0.5f, -0.5f); },
         GL_CURRENT_RASTER_POSITION,
         {48, 16}},
        {"raster position valid",
         [] { glRasterPos2f(0.5f, -0.5f); },
         GL_CURRENT_RASTER_POSITION_VALID,
         {1}},
        {"raster position outside the view volume",
         [] { glRasterPos3f(0, 0, 2); },
         GL_CURRENT_RASTER_POSITION_VALID,
         {0}},
        {"raster distance", [] { glRasterPos3f(0, 0, -0.5f); }, GL_CURRENT_RASTER_DISTANCE, {1}},
        {"pixel zoom in x", [] { glPixelZoom(2, -1); }, GL_ZOOM_X, {2}},
        {"pixel zoom in y", [] { glPixelZoom(2, -1); }, GL_ZOOM_Y, {-1}},
    };
    // The cases share one context and nothing is reset between them, so each must set everything
    // its own query depends on.
    for (const StateCase& c : cases) {
        c.set();
        // Queries write one to four values. A -7 left in place shows one that wrote too few, as no
        // case expects that number.
        GLint value[4] = {-7, -7, -7, -7};
        glGetIntegerv(c.pname, value);
        EXPECT_EQ(std::vector<GLint>(value, value + c.expected.size()), c.expected) << c.what;
    }
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

// The same shape as StateCase but read as floats, so fractions survive that an integer query would
// round away.
struct FloatStateCase {
    const char* what;
    std::function<void()> set;
    GLenum pname;
    std::vector<GLfloat> expected;
};

// The raster position and what it carries, the zoom, and the buffers given
// for selection and feedback.
TEST_F(Exact, RasterAndRenderModeStateReadsBackAsSet) {
    // Static, so that the lambdas can name the buffers without capturing them, and so that they
    // outlive the context, which keeps their addresses.
    static GLuint select_buffer[16];
    static GLfloat feedback_buffer[32];
    // Depth 0.25 becomes (0.25 + 1) / 2 = 0.625 in window coordinates. The distance stays 0.5
    // here, where the integer query above gives 1. The index case sets nothing and checks the
    // initial 1.
    const FloatStateCase cases[] = {
        {"raster position in window coordinates",
         [] { glRasterPos3f(0.5f, -0.5f, 0.25f); },
         GL_CURRENT_RASTER_POSITION,
         {48, 16, 0.625f, 1}},
        {"raster position valid",
         [] { glRasterPos2f(0, 0); },
         GL_CURRENT_RASTER_POSITION_VALID,
         {1}},
        {"raster position clipped away",
         [] { glRasterPos3f(0, 0, 2); },
         GL_CURRENT_RASTER_POSITION_VALID,
         {0}},
        {"raster colour from the current colour",
         [] {
             // The colour has to be set first, because glRasterPos takes a copy of the current
             // colour at the moment it is called.
             glColor4f(0.25f, 0.5f, 0.75f, 1);
             glRasterPos2f(0, 0);
         },
         GL_CURRENT_RASTER_COLOR,
         {0.25f, 0.5f, 0.75f, 1}},
        {"raster texture coordinates",
         [] {
             // Texture coordinates are copied by glRasterPos in the same way, so they too must
             // come before it.
             glTexCoord4f(1, 2, 3, 4);
             glRasterPos2f(0, 0);
         },
         GL_CURRENT_RASTER_TEXTURE_COORDS,
         {1, 2, 3, 4}},
        {"raster distance from the eye",
         [] { glRasterPos3f(0, 0, -0.5f); },
         GL_CURRENT_RASTER_DISTANCE,
         {0.5f}},
        {"raster index", [] {}, GL_CURRENT_RASTER_INDEX, {1}},
        {"zoom x", [] { glPixelZoom(2, -3); }, GL_ZOOM_X, {2}},
        {"zoom y", [] { glPixelZoom(2, -3); }, GL_ZOOM_Y, {-3}},
        {"selection buffer size",
         [] { glSelectBuffer(16, select_buffer); },
         GL_SELECTION_BUFFER_SIZE,
         {16}},
        {"feedback buffer size",
         [] { glFeedbackBuffer(32, GL_3D_COLOR, feedback_buffer); },
         GL_FEEDBACK_BUFFER_SIZE,
         {32}},
        {"feedback buffer type",
         [] { glFeedbackBuffer(32, GL_3D_COLOR, feedback_buffer); },
         GL_FEEDBACK_BUFFER_TYPE,
         {GL_3D_COLOR}},
    };
    for (const FloatStateCase& c : cases) {
        c.set();
        GLfloat value[4] = {-7, -7, -7, -7};
        glGetFloatv(c.pname, value);
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(value[i], c.expected[i], 1e-5) << c.what << ", value " << i;
    }
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

// The call may be several commands, as long as they leave exactly one error in total.
struct ErrorCase {
    const char* what;
    std::function<void()> call;
    GLenum expected;
};

TEST_F(Exact, NewCommandsRefuseWhatOpenGlRefuses) {
    // Two bytes are enough even for the cases that speak of doubles and floats, because the bad
    // type must be refused before any element is read.
    static const GLubyte names[2] = {1, 2};
    // Some refusals are easy to miss: a bad type counts even when glCallLists is given no lists,
    // -0.9 is refused because it rounds to -1, and glCopyTexImage2D does not accept the plain
    // component count 3 that glTexImage2D takes.
    const ErrorCase cases[] = {
        {"vertex array of one component", [] { glVertexPointer(1, GL_FLOAT, 0, nullptr); },
         GL_INVALID_VALUE},
        {"colour array of GL_LIGHTING", [] { glColorPointer(4, GL_LIGHTING, 0, nullptr); },
         GL_INVALID_ENUM},
        {"negative stride", [] { glNormalPointer(GL_FLOAT, -4, nullptr); }, GL_INVALID_VALUE},
        {"unknown client array", [] { glEnableClientState(GL_LIGHTING); }, GL_INVALID_ENUM},
        {"draw arrays, negative count", [] { glDrawArrays(GL_POINTS, 0, -1); }, GL_INVALID_VALUE},
        {"draw arrays, unknown mode", [] { glDrawArrays(0x20, 0, 1); }, GL_INVALID_ENUM},
        {"draw elements of floats", [] { glDrawElements(GL_POINTS, 1, GL_FLOAT, names); },
         GL_INVALID_ENUM},
        {"unknown interleaved format", [] { glInterleavedArrays(GL_LIGHTING, 0, nullptr); },
         GL_INVALID_ENUM},
        {"list 0", [] { glNewList(0, GL_COMPILE); }, GL_INVALID_VALUE},
        {"unknown list mode", [] { glNewList(1, GL_LIGHTING); }, GL_INVALID_ENUM},
        {"glEndList alone", [] { glEndList(); }, GL_INVALID_OPERATION},
        {"list inside a list",
         [] {
             glNewList(1, GL_COMPILE);
             // Refused, so list 1 stays the open one and the single glEndList closes it. A second
             // glEndList would add an error of its own.
             glNewList(2, GL_COMPILE);
             glEndList();
         },
         GL_INVALID_OPERATION},
        {"negative list range", [] { glGenLists(-1); }, GL_INVALID_VALUE},
        {"negative delete range", [] { glDeleteLists(1, -1); }, GL_INVALID_VALUE},
        {"call lists of doubles", [] { glCallLists(2, GL_DOUBLE, names); }, GL_INVALID_ENUM},
        {"call no lists of doubles", [] { glCallLists(0, GL_DOUBLE, names); }, GL_INVALID_ENUM},
        {"negative scissor", [] { glScissor(0, 0, -1, 1); }, GL_INVALID_VALUE},
        {"line width 0", [] { glLineWidth(0); }, GL_INVALID_VALUE},
        {"stencil function GL_LIGHTING", [] { glStencilFunc(GL_LIGHTING, 0, 1); }, GL_INVALID_ENUM},
        {"stencil operation GL_LIGHTING", [] { glStencilOp(GL_KEEP, GL_LIGHTING, GL_KEEP); },
         GL_INVALID_ENUM},
        {"read pixels of GL_LIGHTING",
         [] {
             GLubyte out[4];
             glReadPixels(0, 0, 1, 1, GL_LIGHTING, GL_UNSIGNED_BYTE, out);
         },
         GL_INVALID_ENUM},
        {"read pixels, negative width",
         [] {
             GLubyte out[4];
             glReadPixels(0, 0, -1, 1, GL_RGBA, GL_UNSIGNED_BYTE, out);
         },
         GL_INVALID_VALUE},
        {"glGenLists inside glBegin",
         [] {
             glBegin(GL_POINTS);
             glGenLists(1);
             // Ends the primitive so that the error can be read and the next case starts outside
             // glBegin.
             glEnd();
         },
         GL_INVALID_OPERATION},
        {"row length rounding to -1", [] { glPixelStoref(GL_UNPACK_ROW_LENGTH, -0.9f); },
         GL_INVALID_VALUE},
        {"copy to a texture past the largest size",
         [] { glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, 1 << 20, 1 << 20, 0); },
         GL_INVALID_VALUE},
        {"copy to a texture of 3 components",
         [] { glCopyTexImage2D(GL_TEXTURE_2D, 0, 3, 0, 0, 4, 4, 0); }, GL_INVALID_ENUM},
        {"copy to a texture of GL_LIGHTING",
         [] { glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_LIGHTING, 0, 0, 4, 4, 0); }, GL_INVALID_ENUM},
        {"colour texture from depth values",
         [] {
             glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                          nullptr);
         },
         GL_INVALID_OPERATION},
        {"proxy texture with border 2",
         [] { glTexImage2D(GL_PROXY_TEXTURE_2D, 0, GL_RGBA, 8, 8, 2, GL_RGBA, GL_FLOAT, nullptr); },
         GL_INVALID_VALUE},
    };
    for (const ErrorCase& c : cases) {
        c.call();
        // Reading the errors also clears them, so a case cannot pass on one left by its
        // predecessor.
        EXPECT_EQ(errors(), std::vector<GLenum>{c.expected}) << c.what;
    }
}

// A command between glBegin and glEnd: refused with GL_INVALID_OPERATION
// unless OpenGL allows it there (INSIDE is then GL_NO_ERROR), whether called
// or, when COMPILED, run from a list; outside it gives OUTSIDE.
struct BeginEndCase {
    const char* what;
    std::function<void()> call;
    // The error expected between glBegin and glEnd, both when called directly and when run from a
    // list.
    GLenum inside;
    // False for the client array commands and the pointer query. These run at once even while a
    // list is open, so there would be nothing to replay.
    bool compiled;
    // Needed only where the arguments are bad in themselves. Inside glBegin such a call still
    // gives GL_INVALID_OPERATION, so that check takes precedence over the one on the arguments.
    GLenum outside = GL_NO_ERROR;
};

TEST_F(Exact, CommandsBetweenBeginAndEndAreRefusedUnlessOpenGlAllowsThem) {
    // Static, so that the lambdas below can use these without capturing them.
    static const GLuint indices[1] = {0};
    static const GLfloat vertex[2] = {0, 0};
    static GLvoid* pointer = nullptr;
    const GLenum refused = GL_INVALID_OPERATION;
    const BeginEndCase cases[] = {
        {"glDrawArrays", [] { glDrawArrays(GL_POINTS, 0, 1); }, refused, true},
        {"glDrawElements", [] { glDrawElements(GL_POINTS, 1, GL_UNSIGNED_INT, indices); }, refused,
         true},
        {"glReadBuffer", [] { glReadBuffer(GL_FRONT); }, refused, true},
        {"glVertexPointer", [] { glVertexPointer(2, GL_FLOAT, 0, vertex); }, refused, false},
        {"glNormalPointer", [] { glNormalPointer(GL_FLOAT, 0, vertex); }, refused, false},
        {"glColorPointer", [] { glColorPointer(4, GL_FLOAT, 0, vertex); }, refused, false},
        {"glTexCoordPointer", [] { glTexCoordPointer(2, GL_FLOAT, 0, vertex); }, refused, false},
        {"glEdgeFlagPointer", [] { glEdgeFlagPointer(0, vertex); }, refused, false},
        {"glIndexPointer of bytes (not an index type)", [] { glIndexPointer(GL_BYTE, 0, vertex); },
         refused, false, GL_INVALID_ENUM},
        {"glEnableClientState", [] { glEnableClientState(GL_INDEX_ARRAY); }, refused, false},
        {"glDisableClientState", [] { glDisableClientState(GL_INDEX_ARRAY); }, refused, false},
        {"glGetPointerv", [] { glGetPointerv(GL_VERTEX_ARRAY_POINTER, &pointer); }, refused, false},
        // The scalar forms take parameters of several values too.
        {"glMaterialf of the ambient colour", [] { glMaterialf(GL_FRONT, GL_AMBIENT, 0); },
         GL_NO_ERROR, true},
        {"glMateriali of the ambient colour", [] { glMateriali(GL_FRONT, GL_AMBIENT, 0); },
         GL_NO_ERROR, true},
        {"glLightf of the position", [] { glLightf(GL_LIGHT0, GL_POSITION, 0); }, refused, true},
        {"glLightModelf of the ambient colour", [] { glLightModelf(GL_LIGHT_MODEL_AMBIENT, 0); },
         refused, true},
        {"glLightModeli of the ambient colour", [] { glLightModeli(GL_LIGHT_MODEL_AMBIENT, 0); },
         refused, true},
        {"glTexEnvf of the alpha scale", [] { glTexEnvf(GL_TEXTURE_ENV, GL_ALPHA_SCALE, 1); },
         refused, true},
        {"glTexEnvi of the colour", [] { glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, 0); },
         refused, true},
        // Refused outside but taken in a list (see below).
        {"glTexParameterf of the border colour",
         [] { glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, 0); }, refused, true,
         GL_INVALID_ENUM},
        {"glTexParameteri of the border colour",
         [] { glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, 0); }, refused, true,
         GL_INVALID_ENUM},
        {"glTexGend of the object plane", [] { glTexGend(GL_S, GL_OBJECT_PLANE, 0); }, refused,
         true},
        {"glFogf of the colour", [] { glFogf(GL_FOG_COLOR, 0); }, refused, true},
    };
    const auto expected = [](GLenum error) {
        // errors() leaves GL_NO_ERROR out of its result, so "no error" has to be compared as an
        // empty vector and not as one holding GL_NO_ERROR.
        return error == GL_NO_ERROR ? std::vector<GLenum>{} : std::vector<GLenum>{error};
    };
    for (const BeginEndCase& c : cases) {
        glBegin(GL_POINTS);
        c.call();
        // The error is read only after glEnd, since glGetError is not allowed before it. glEnd
        // adds none of its own, because the refused command leaves the primitive open.
        glEnd();
        EXPECT_EQ(errors(), expected(c.inside)) << c.what << " called";
        if (c.compiled) {
            // List 1 is compiled anew for each case, which replaces what the previous case left in
            // it.
            glNewList(1, GL_COMPILE);
            glBegin(GL_POINTS);
            c.call();
            glEnd();
            glEndList();
            // Compiling stores the command without judging it. The error belongs to the moment the
            // list runs, which the next call checks.
            EXPECT_EQ(errors(), std::vector<GLenum>{}) << c.what << " compiled";
            glCallList(1);
            EXPECT_EQ(errors(), expected(c.inside)) << c.what << " run from a list";
        }
        // The same arguments outside glBegin show that the refusal above was due to the place and
        // not to the command itself.
        c.call();
        EXPECT_EQ(errors(), expected(c.outside)) << c.what << " outside";
    }
}

TEST_F(Exact, ScalarFormsSetTheFirstValueAndZeroTheRest) {
    // A list keeps the scalar form as the vector one, border colour and all.
    glNewList(1, GL_COMPILE_AND_EXECUTE);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, 0.5f);
    glEndList();
    // The initial ambient light is (0.2, 0.2, 0.2, 1) and the initial diffuse colour (0.8, 0.8,
    // 0.8, 1), so zeros after the first value can only come from these calls.
    glLightModelf(GL_LIGHT_MODEL_AMBIENT, 0.5f);
    glMaterialf(GL_FRONT, GL_DIFFUSE, 0.5f);
    glTexEnvf(GL_TEXTURE_ENV, GL_ALPHA_SCALE, 2);
    std::array<GLfloat, 4> border{}, ambient{}, diffuse{};
    glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border.data());
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient.data());
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse.data());
    GLfloat alpha_scale = 0;
    glGetTexEnvfv(GL_TEXTURE_ENV, GL_ALPHA_SCALE, &alpha_scale);
    const std::array<GLfloat, 4> first_only = {0.5f, 0, 0, 0};
    EXPECT_EQ(border, first_only);
    EXPECT_EQ(ambient, first_only);
    EXPECT_EQ(diffuse, first_only);
    EXPECT_EQ(alpha_scale, 2);
    // The scales may be 1, 2 or 4 only, so 2 was taken above and 3 is refused.
    glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 3);
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_VALUE});
}

GLfloat modelview_x() {
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // Matrices are stored by columns, so element 12 is the x translation. The list tests only
    // translate along x, which makes this the sum of the steps that have run.
    return m[12];
}

TEST_F(Exact, DisplayListsRunWhatTheyCompiled) {
    const GLuint first = glGenLists(4);
    ASSERT_NE(first, 0u);
    // glGenLists creates empty lists with consecutive names, so all four count as lists before
    // anything is compiled.
    for (GLuint i = 0; i < 4; ++i) EXPECT_TRUE(glIsList(first + i));
    EXPECT_FALSE(glIsList(first + 4));

    // GL_COMPILE keeps the command without running it.
    glNewList(first, GL_COMPILE);
    glTranslatef(1, 0, 0);
    GLint index = 0, mode = 0;
    // Queries are not compiled. They answer at once, while the list is still open, which is the
    // only time these two values are set.
    glGetIntegerv(GL_LIST_INDEX, &index);
    glGetIntegerv(GL_LIST_MODE, &mode);
    glEndList();
    EXPECT_EQ(static_cast<GLuint>(index), first);
    EXPECT_EQ(mode, GL_COMPILE);
    // Still 0, as the translation was stored and not carried out.
    EXPECT_EQ(modelview_x(), 0);
    glCallList(first);
    EXPECT_EQ(modelview_x(), 1);

    // GL_COMPILE_AND_EXECUTE runs it at once as well; a list calls another.
    glNewList(first + 1, GL_COMPILE_AND_EXECUTE);
    glTranslatef(10, 0, 0);
    // The nested call runs now as well as being stored, so this adds 10 and then 1 to the earlier
    // 1, making 12. Running the finished list adds another 11, making 23.
    glCallList(first);
    glEndList();
    EXPECT_EQ(modelview_x(), 12);
    glCallList(first + 1);
    EXPECT_EQ(modelview_x(), 23);

    // glCallLists adds the list base to each name.
    glLoadIdentity();
    glNewList(first + 2, GL_COMPILE);
    glTranslatef(100, 0, 0);
    glEndList();
    // The base affects glCallLists only. The glCallList calls further down still use their names
    // as given.
    glListBase(first);
    const GLushort offsets[3] = {0, 2, 2};
    glCallLists(3, GL_UNSIGNED_SHORT, offsets);
    // Offset 0 runs the list that moves by 1 and offset 2, twice, the one that moves by 100: 1 +
    // 100 + 100.
    EXPECT_EQ(modelview_x(), 201);

    // Arguments passed by pointer are copied when compiled.
    GLfloat diffuse[4] = {0.25f, 0.5f, 0.75f, 1};
    glNewList(first + 3, GL_COMPILE);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
    glEndList();
    // Changed between compiling and calling. A list that kept the pointer instead of the values
    // would now store 1.
    diffuse[0] = 1;
    glCallList(first + 3);
    GLfloat stored[4];
    glGetLightfv(GL_LIGHT1, GL_DIFFUSE, stored);
    EXPECT_EQ(stored[0], 0.25f);

    // Deletes two names from FIRST on, so FIRST + 2 must survive.
    glDeleteLists(first, 2);
    EXPECT_FALSE(glIsList(first));
    EXPECT_FALSE(glIsList(first + 1));
    EXPECT_TRUE(glIsList(first + 2));
    glLoadIdentity();
    glCallList(first);  // deleted: nothing
    EXPECT_EQ(modelview_x(), 0);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

// A list called by glCallLists may change the list base (glListBase, or a
// pop of GL_LIST_BIT): the later names keep the base the call began with,
// as Mesa keeps it, whether the call is made or compiled.
TEST_F(Exact, CallListsKeepTheListBaseTheyBeganWith) {
    // FIRST changes the base, FIRST + 1 moves by 1, FIRST + 2 moves by 10, and FIRST + 3 holds the
    // glCallLists call for the compiled round. The distance moved tells which list ran.
    const GLuint first = glGenLists(4);
    ASSERT_NE(first, 0u);
    glNewList(first + 1, GL_COMPILE);
    glTranslatef(1, 0, 0);
    glEndList();
    glNewList(first + 2, GL_COMPILE);
    glTranslatef(10, 0, 0);
    glEndList();
    const struct {
        const char* name;
        void (*change_base)(GLuint base);  // compiled into list FIRST
        bool pops;
    } cases[] = {
        {"glListBase", [](GLuint base) { glListBase(base); }, false},
        {"a pop of GL_LIST_BIT", [](GLuint) { glPopAttrib(); }, true},
    };
    // Names 0 and 1 from the base FIRST: list FIRST, which changes the base
    // to FIRST + 1, then list FIRST + 1 (FIRST + 2 were the change taken).
    const GLubyte names[2] = {0, 1};
    for (const auto& c : cases) {
        for (const bool compiled : {false, true}) {
            glNewList(first, GL_COMPILE);
            // Recorded in the list and not carried out here. The base changes only when the list
            // runs as the first of the two names.
            c.change_base(first + 1);
            glEndList();
            glNewList(first + 3, GL_COMPILE);
            glCallLists(2, GL_UNSIGNED_BYTE, names);
            glEndList();
            // Saved by the push below, so that a pop inside the list sets the base to FIRST + 1,
            // the same change that glListBase makes in the other case.
            glListBase(first + 1);
            glPushAttrib(GL_LIST_BIT);
            // The base that the call starts with and has to keep for both names.
            glListBase(first);
            glLoadIdentity();
            if (compiled)
                glCallList(first + 3);
            else
                glCallLists(2, GL_UNSIGNED_BYTE, names);
            // 1 means that FIRST + 1 ran second. If the changed base had been used, FIRST + 2
            // would have run and this would be 10.
            EXPECT_EQ(modelview_x(), 1) << c.name << (compiled ? ", compiled" : "");
            // In the glListBase case nothing has popped the attributes pushed above, so it is done
            // here. Otherwise the stack would grow with each round.
            if (!c.pops) glPopAttrib();
        }
    }
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, ListsCallingThemselvesStopAtTheNestingLimit) {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glTranslatef(1, 0, 0);
    // Stored as a name and looked up when the list runs, by which time the list is complete and so
    // calls itself.
    glCallList(list);
    glEndList();
    glCallList(list);
    GLint limit = 0;
    glGetIntegerv(GL_MAX_LIST_NESTING, &limit);
    // 64 is the least nesting depth that OpenGL allows an implementation to offer.
    EXPECT_GE(limit, 64);
    // Each level moves by 1 before it calls the next, so the distance equals the number of levels
    // run. The call past the limit is ignored without an error, as checked below.
    EXPECT_EQ(modelview_x(), static_cast<GLfloat>(limit));
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, InterleavedArraysSetTheArraysTheirFormatHolds) {
    static const GLfloat data[16] = {};
    // Switched on beforehand because this format has no edge flags: the check that the array is
    // off then proves that glInterleavedArrays turned it off.
    glEnableClientState(GL_EDGE_FLAG_ARRAY);
    glInterleavedArrays(GL_T2F_C4UB_V3F, 0, data);
    const std::array<std::pair<GLenum, bool>, 5> enabled = {{{GL_VERTEX_ARRAY, true},
                                                             {GL_COLOR_ARRAY, true},
                                                             {GL_TEXTURE_COORD_ARRAY, true},
                                                             {GL_NORMAL_ARRAY, false},
                                                             {GL_EDGE_FLAG_ARRAY, false}}};
    for (const auto& [array, on] : enabled)
        EXPECT_EQ(glIsEnabled(array), on ? GL_TRUE : GL_FALSE) << std::hex << array;
    GLint stride = 0, size = 0, type = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_STRIDE, &stride);
    glGetIntegerv(GL_COLOR_ARRAY_SIZE, &size);
    glGetIntegerv(GL_COLOR_ARRAY_TYPE, &type);
    EXPECT_EQ(stride, 24);  // 2 floats, 4 bytes, 3 floats
    EXPECT_EQ(size, 4);
    EXPECT_EQ(type, GL_UNSIGNED_BYTE);
    void* pointer = nullptr;
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &pointer);
    // The position follows 2 floats and 4 colour bytes, 8 + 4 = 12 bytes into each vertex.
    EXPECT_EQ(pointer, reinterpret_cast<const unsigned char*>(data) + 12);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, PixelStoreRoundsFloatsToTheNearestInteger) {
    // The -0.1 must be rounded before it is checked: it becomes 0 and is accepted, where a check
    // of the raw value would refuse it as negative.
    const std::pair<GLfloat, GLint> cases[] = {{2.3f, 2}, {2.8f, 3}, {-0.1f, 0}, {7.5f, 8}};
    for (const auto& [value, expected] : cases) {
        glPixelStoref(GL_UNPACK_ROW_LENGTH, value);
        GLint got = -1;
        glGetIntegerv(GL_UNPACK_ROW_LENGTH, &got);
        EXPECT_EQ(got, expected) << value;
    }
    // Only 1, 2, 4 and 8 are valid alignments, so 2.2 is accepted only if it is rounded to 2
    // first.
    glPixelStoref(GL_UNPACK_ALIGNMENT, 2.2f);
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 2);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

GLint level_parameter(GLenum target, GLenum pname) {
    // A query that fails writes nothing and leaves -1, which differs from the 0 reported for a
    // missing or refused image.
    GLint value = -1;
    glGetTexLevelParameteriv(target, 0, pname, &value);
    return value;
}

TEST_F(Exact, ProxyTextureSaysWhetherAnImageFitsAndStoresNothing) {
    GLint max_size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
    // A proxy takes the size and format without pixel data, and answers through the level queries
    // whether such an image could be stored.
    glTexImage2D(GL_PROXY_TEXTURE_2D, 0, GL_RGBA, 8, 4, 0, GL_RGBA, GL_FLOAT, nullptr);
    EXPECT_EQ(level_parameter(GL_PROXY_TEXTURE_2D, GL_TEXTURE_WIDTH), 8);
    EXPECT_EQ(level_parameter(GL_PROXY_TEXTURE_2D, GL_TEXTURE_HEIGHT), 4);
    // Checked only against 0, as the number of bits is the implementation's own choice.
    EXPECT_NE(level_parameter(GL_PROXY_TEXTURE_2D, GL_TEXTURE_RED_SIZE), 0);
    EXPECT_EQ(level_parameter(GL_TEXTURE_2D, GL_TEXTURE_WIDTH), 0) << "stored in the bound texture";
    // Too large is no error: the proxy's sizes just become 0.
    glTexImage2D(GL_PROXY_TEXTURE_2D, 0, GL_RGBA, 2 * max_size, 2 * max_size, 0, GL_RGBA, GL_FLOAT,
                 nullptr);
    EXPECT_EQ(level_parameter(GL_PROXY_TEXTURE_2D, GL_TEXTURE_WIDTH), 0);
    EXPECT_EQ(level_parameter(GL_PROXY_TEXTURE_2D, GL_TEXTURE_HEIGHT), 0);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, ProxyTextureImagesRunAtOnceWhileAListIsCompiled) {
    glNewList(1, GL_COMPILE);
    glTexImage2D(GL_PROXY_TEXTURE_2D, 0, GL_RGBA, 8, 4, 0, GL_LIGHTING, GL_UNSIGNED_BYTE, nullptr);
    // The error can be read while the list is open, since glGetError is never compiled. A stored
    // command would have shown none until the list ran.
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_ENUM}) << "a bad format refused at once";
    glTexImage2D(GL_PROXY_TEXTURE_2D, 0, GL_RGBA, 16, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexImage1D(GL_PROXY_TEXTURE_1D, 0, GL_RGBA, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    EXPECT_EQ(level_parameter(GL_PROXY_TEXTURE_2D, GL_TEXTURE_WIDTH), 16);
    EXPECT_EQ(level_parameter(GL_PROXY_TEXTURE_1D, GL_TEXTURE_WIDTH), 2);
    glEndList();
    // Nothing was kept: calling the list leaves the proxies as they are.
    glTexImage2D(GL_PROXY_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glCallList(1);
    EXPECT_EQ(level_parameter(GL_PROXY_TEXTURE_2D, GL_TEXTURE_WIDTH), 4);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
    glDeleteLists(1, 1);
}

TEST_F(Exact, TexturesReportBitsForTheComponentsTheirFormatHas) {
    // One bit for each component, in the order of the queries array below: bit i stands for
    // queries[i]. The two have to be changed together.
    enum : unsigned { R = 1, G = 2, B = 4, A = 8, L = 16, I = 32 };
    const GLenum queries[] = {GL_TEXTURE_RED_SIZE,       GL_TEXTURE_GREEN_SIZE,
                              GL_TEXTURE_BLUE_SIZE,      GL_TEXTURE_ALPHA_SIZE,
                              GL_TEXTURE_LUMINANCE_SIZE, GL_TEXTURE_INTENSITY_SIZE,
                              GL_TEXTURE_DEPTH_SIZE};
    const std::pair<GLenum, unsigned> cases[] = {
        {GL_ALPHA4, A},
        {GL_LUMINANCE12, L},
        {GL_LUMINANCE6_ALPHA2, L | A},
        {GL_INTENSITY16, I},
        {GL_R3_G3_B2, R | G | B},
        {GL_RGB5_A1, R | G | B | A},
        {GL_RGBA, R | G | B | A},
        {GL_COMPRESSED_RGB, R | G | B},
    };
    for (const auto& [format, components] : cases) {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), 1, 1, 0, GL_RGBA, GL_FLOAT,
                     nullptr);
        for (std::size_t i = 0; i < std::size(queries); ++i) {
            // GL_LUMINANCE6_ALPHA2 has the bits 16 + 8 = 24, so only queries 3 and 4, alpha and
            // luminance, must be nonzero. The depth query is number 6, which no case sets, so it
            // must be 0 for every format.
            const bool has = (components >> i) & 1u;
            EXPECT_EQ(level_parameter(GL_TEXTURE_2D, queries[i]) != 0, has)
                << "format 0x" << std::hex << format << " query 0x" << queries[i];
        }
    }
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

// Covers the whole viewport with the bound texture's middle texel.
void fill_with_middle_texel() { textured_square(0.5f, 0.5f, 0.5f, 0.5f); }

TEST_F(Exact, CopyTexImageTakesSizedFormats) {
    // As bytes this is 51, 102, 153 and 204. All four differ, so the blue read back tells which
    // component the texture kept.
    glClearColor(0.2f, 0.4f, 0.6f, 0.8f);
    glClear(GL_COLOR_BUFFER_BIT);
    struct Case {
        GLenum format;
        int blue;       // the component a texel of the format shows in blue when drawn
        int tolerance;  // compression may lose a little
    };
    // Formats with colour keep the blue 153. Luminance and intensity take their value from red,
    // 51, and show it in all the colour channels.
    const Case cases[] = {
        {GL_RGB8, 153, 1},      {GL_RGBA8, 153, 1},           {GL_LUMINANCE8, 51, 1},
        {GL_INTENSITY8, 51, 1}, {GL_COMPRESSED_RGBA, 153, 8},
    };
    // A copy fills level 0 only, and the initial mipmapping filter would leave such a texture
    // unused.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_2D);
    // Replacing shows the texel as it is stored, independent of the current colour.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    for (const auto& [format, blue, tolerance] : cases) {
        // The square drawn for the previous format covered the area copied from, so the known
        // colour must be put back first.
        glClear(GL_COLOR_BUFFER_BIT);
        glCopyTexImage2D(GL_TEXTURE_2D, 0, format, 0, 0, 4, 4, 0);
        EXPECT_EQ(level_parameter(GL_TEXTURE_2D, GL_TEXTURE_WIDTH), 4) << std::hex << format;
        fill_with_middle_texel();
        GLubyte pixel[4] = {};
        glReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        EXPECT_NEAR(pixel[2], blue, tolerance) << "format 0x" << std::hex << format;
    }
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, PixelTransferScalesAndBiasesImagesTakenIn) {
    // Each component scaled and moved, then clamped: 0.5 * 2 - 0.25 = 0.75,
    // 0.5 * 3 = 1.5 -> 1, 0.5 + 0.4 = 0.9, alpha 0.5 unchanged.
    glPixelTransferf(GL_RED_SCALE, 2.0f);
    glPixelTransferf(GL_RED_BIAS, -0.25f);
    glPixelTransferi(GL_GREEN_SCALE, 3);
    glPixelTransferf(GL_BLUE_BIAS, 0.4f);
    GLfloat scale = 0;
    glGetFloatv(GL_RED_SCALE, &scale);
    EXPECT_EQ(scale, 2.0f);
    const GLubyte half[4] = {128, 128, 128, 128};
    // The byte 128 is slightly over half, 0.502: red 0.754 gives 192, green is clamped to 255,
    // blue 0.902 gives 230 and alpha stays 128.
    const int expected[4] = {192, 255, 230, 128};
    auto without_transfer = [](auto call) {
        // Resets exactly the four values changed above and lets the pop restore them. A further
        // scale or bias set in this test would need its reset here too.
        glPushAttrib(GL_PIXEL_MODE_BIT);
        for (GLenum name : {GL_RED_SCALE, GL_GREEN_SCALE}) glPixelTransferf(name, 1.0f);
        for (GLenum name : {GL_RED_BIAS, GL_BLUE_BIAS}) glPixelTransferf(name, 0.0f);
        call();
        glPopAttrib();
    };
    // glReadPixels applies them as well: read with them off.
    auto check = [&](const char* how) {
        GLubyte pixel[4] = {};
        // A read with the transfer still on would apply it a second time and hide what had been
        // stored.
        without_transfer([&] { glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel); });
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(pixel[i], expected[i], 1) << how << " component " << i;
    };
    // Under the identity matrices (-1, -1) is the lower left corner, window position (0, 0), which
    // is the pixel that check() reads. glDrawPixels does not move the position, so it serves the
    // later steps too.
    glRasterPos2f(-1, -1);
    glDrawPixels(1, 1, GL_RGBA, GL_UNSIGNED_BYTE, half);
    check("glDrawPixels");

    // Removes the pixel glDrawPixels left, so the next check cannot pass on the old result.
    glClear(GL_COLOR_BUFFER_BIT);
    // The transfer acts here, while the image is taken in, and not when the texture is drawn
    // later.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, half);
    glPushAttrib(GL_PIXEL_MODE_BIT);
    // A different value between push and pop, so that the 2 read afterwards must come from the
    // attribute stack.
    glPixelTransferf(GL_RED_SCALE, 1.0f);
    glPopAttrib();
    glGetFloatv(GL_RED_SCALE, &scale);
    EXPECT_EQ(scale, 2.0f) << "after glPopAttrib";
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_TEXTURE_2D);
    fill_with_middle_texel();
    check("texture image");

    // glCopyPixels of the corner onto itself, the raster position still there.
    glDisable(GL_TEXTURE_2D);
    // Puts the plain 128 back in the corner, so that the copy below applies the transfer to it
    // exactly once.
    without_transfer([&] { glDrawPixels(1, 1, GL_RGBA, GL_UNSIGNED_BYTE, half); });
    glCopyPixels(0, 0, 1, 1, GL_COLOR);
    check("glCopyPixels");
    GLubyte read[4] = {};
    // Reads with the transfer on. The corner holds about 0.754 in red after the copy, which
    // becomes about 1.26 and is clamped to 255.
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, read);
    EXPECT_EQ(read[0], 255) << "glReadPixels: 0.75 * 2 - 0.25";
    EXPECT_NEAR(read[3], 128, 1) << "glReadPixels: alpha unchanged";
    // The zoom is set by glPixelZoom and is not a transfer parameter, so the name is refused.
    glPixelTransferf(GL_ZOOM_X, 1.0f);
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_ENUM});
}

TEST_F(Exact, GetTexImageReadsTheImageBackByFormat) {
    // A 2 x 2 image whose texels differ, so rows and order show.
    const GLubyte image[16] = {200, 100, 50, 25, 0, 255, 0, 255, 10, 20, 30, 40, 255, 255, 255, 0};
    struct Case {
        GLint internal;
        GLenum format;
        // The first half is for texel 0 and the second for texel 3, so its length is twice the
        // number of components in the format.
        std::vector<int> expected;  // texel 0 then texel 3
    };
    // Luminance and intensity come back in red alone, with green and blue 0. Reading RGBA as
    // luminance gives the red 200, and not the clamped sum that glReadPixels gives. Components
    // that the texture lacks read as 0, or 255 for alpha.
    const Case cases[] = {
        {GL_RGBA, GL_RGBA, {200, 100, 50, 25, 255, 255, 255, 0}},
        {GL_RGB8, GL_RGBA, {200, 100, 50, 255, 255, 255, 255, 255}},
        {GL_LUMINANCE, GL_RGBA, {200, 0, 0, 255, 255, 0, 0, 255}},
        {GL_LUMINANCE_ALPHA, GL_RGBA, {200, 0, 0, 25, 255, 0, 0, 0}},
        {GL_ALPHA8, GL_RGBA, {0, 0, 0, 25, 0, 0, 0, 0}},
        {GL_INTENSITY, GL_RGBA, {200, 0, 0, 255, 255, 0, 0, 255}},
        {GL_RGBA, GL_LUMINANCE, {200, 255}},
        {GL_RGBA, GL_GREEN, {100, 255}},
    };
    // With the initial alignment of 4, a row of two one-byte texels would be padded to 4 bytes and
    // texel 3 would not be at 3 * n.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (const Case& c : cases) {
        glTexImage2D(GL_TEXTURE_2D, 0, c.internal, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, image);
        // Room for 2 x 2 texels of 4 bytes and one byte more, which must keep its filler.
        GLubyte out[17];
        std::memset(out, 0xEE, sizeof out);
        glGetTexImage(GL_TEXTURE_2D, 0, c.format, GL_UNSIGNED_BYTE, out);
        const std::size_t n = c.expected.size() / 2;
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_NEAR(out[i], c.expected[i], 1) << "internal 0x" << std::hex << c.internal
                                                  << " format 0x" << c.format << " texel 0, " << i;
            EXPECT_NEAR(out[3 * n + i], c.expected[n + i], 1)
                << "internal 0x" << std::hex << c.internal << " format 0x" << c.format
                << " texel 3, " << i;
        }
        EXPECT_EQ(out[4 * n], 0xEE) << "wrote past the image";
    }
    // A part replaced shows in what is read back.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, image);
    const GLubyte patch[4] = {1, 2, 3, 4};
    // Offset (1, 1) with size 1 x 1 is texel 3, the last 4 bytes of the image. Texel 0 must come
    // back as before.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, patch);
    GLubyte out[16] = {};
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, out);
    EXPECT_EQ(std::vector<int>(out + 12, out + 16), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(std::vector<int>(out, out + 4), (std::vector<int>{200, 100, 50, 25}));
    glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_BYTE, out);
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_OPERATION}) << "depth of a colour texture";
    glGetTexImage(GL_TEXTURE_2D, -1, GL_RGBA, GL_UNSIGNED_BYTE, out);
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_VALUE}) << "level -1";
}

TEST_F(Exact, ColourIndexStateIsKeptAndRgbaDrawingIgnoresIt) {
    GLfloat value = -1;
    glGetFloatv(GL_CURRENT_INDEX, &value);
    EXPECT_EQ(value, 1);
    glGetFloatv(GL_INDEX_CLEAR_VALUE, &value);
    EXPECT_EQ(value, 0);
    GLint mask = 0;
    glGetIntegerv(GL_INDEX_WRITEMASK, &mask);
    // All bits set, read as a signed integer.
    EXPECT_EQ(mask, -1);  // every bit

    // Each form sets the current index, inside glBegin/glEnd too.
    const GLshort s = 3;
    const GLint i = 4;
    const GLfloat f = 5;
    const GLdouble d = 6;
    const GLubyte ub = 200;
    struct Case {
        std::function<void()> set;
        GLfloat expected;
    };
    // No two cases expect the same value, so a form that did nothing would leave the previous
    // number and fail.
    const Case cases[] = {
        {[] { glIndexs(7); }, 7},        {[&] { glIndexsv(&s); }, 3}, {[] { glIndexi(8); }, 8},
        {[&] { glIndexiv(&i); }, 4},     {[] { glIndexf(9); }, 9},    {[&] { glIndexfv(&f); }, 5},
        {[] { glIndexd(10); }, 10},      {[&] { glIndexdv(&d); }, 6}, {[] { glIndexub(11); }, 11},
        {[&] { glIndexubv(&ub); }, 200},
    };
    for (const Case& c : cases) {
        glBegin(GL_POINTS);
        c.set();
        // The index may be set inside glBegin, but it can be queried only after glEnd.
        glEnd();
        glGetFloatv(GL_CURRENT_INDEX, &value);
        EXPECT_EQ(value, c.expected);
    }
    glClearIndex(12);
    glIndexMask(0xF0);
    glGetFloatv(GL_INDEX_CLEAR_VALUE, &value);
    EXPECT_EQ(value, 12);
    glGetIntegerv(GL_INDEX_WRITEMASK, &mask);
    EXPECT_EQ(mask, 0xF0);

    // The current index belongs to the current group, the clear index and
    // the mask to the colour buffer's.
    glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
    glIndexi(1);
    glClearIndex(2);
    glIndexMask(3);
    glPopAttrib();
    glGetFloatv(GL_CURRENT_INDEX, &value);
    // 200 is what the last of the cases above left, and 12 and 0xF0 were set just before the push.
    EXPECT_EQ(value, 200);
    glGetFloatv(GL_INDEX_CLEAR_VALUE, &value);
    EXPECT_EQ(value, 12);
    glGetIntegerv(GL_INDEX_WRITEMASK, &mask);
    EXPECT_EQ(mask, 0xF0);

    // Compiled into display lists.
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glIndexi(42);
    glEndList();
    glGetFloatv(GL_CURRENT_INDEX, &value);
    // Compiling alone must not change the index. It becomes 42 only when the list is called.
    EXPECT_EQ(value, 200);
    glCallList(list);
    glGetFloatv(GL_CURRENT_INDEX, &value);
    EXPECT_EQ(value, 42);
    glDeleteLists(list, 1);

    // Drawing takes the RGBA colour, whatever the index and its mask.
    glIndexMask(0);
    glClearIndex(5);
    clear_to_known_colour();
    glColor3f(1, 0, 0);
    glBegin(GL_QUADS);
    glIndexi(9);
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glVertex2f(1, 1);
    glVertex2f(-1, 1);
    glEnd();
    GLubyte pixel[4] = {};
    glReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[2], 0);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, PopClientAttribPutsBackThePixelStoreAndTheArrays) {
    const GLfloat vertices[] = {0, 0, 1, 1};
    GLint value = 0;
    GLboolean on = GL_FALSE;
    glGetIntegerv(GL_MAX_CLIENT_ATTRIB_STACK_DEPTH, &value);
    // OpenGL requires room for at least 16 entries on this stack.
    EXPECT_GE(value, 16);

    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glGetIntegerv(GL_CLIENT_ATTRIB_STACK_DEPTH, &value);
    EXPECT_EQ(value, 1);
    // All the changes up to the pop differ from the initial state, so reading the initial values
    // afterwards shows that each was restored.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 9);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 8, vertices);
    glPopClientAttrib();
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &value);
    EXPECT_EQ(value, 4);
    glGetIntegerv(GL_PACK_ROW_LENGTH, &value);
    EXPECT_EQ(value, 0);
    glGetBooleanv(GL_VERTEX_ARRAY, &on);
    EXPECT_EQ(on, GL_FALSE);
    glGetIntegerv(GL_VERTEX_ARRAY_SIZE, &value);
    // 4 is the initial number of components for the vertex array, in place of the 2 just given.
    EXPECT_EQ(value, 4);
    GLvoid* pointer = nullptr;
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &pointer);
    EXPECT_EQ(pointer, nullptr);

    // Each bit puts back its own group only; not compiled into lists.
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glEndList();
    glGetIntegerv(GL_CLIENT_ATTRIB_STACK_DEPTH, &value);
    // The list has not been called, so a depth of 1 means that the push ran at once, while the
    // list was being compiled.
    EXPECT_EQ(value, 1);
    glDeleteLists(list, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    // Not part of the pixel store group saved by that push, so it must still be on after the pop,
    // while the alignment returns to 4.
    glEnableClientState(GL_COLOR_ARRAY);
    glPopClientAttrib();
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &value);
    EXPECT_EQ(value, 4);
    glGetBooleanv(GL_COLOR_ARRAY, &on);
    EXPECT_EQ(on, GL_TRUE);
    // Turned off by hand because the pop leaves it on.
    glDisableClientState(GL_COLOR_ARRAY);
    EXPECT_EQ(errors(), std::vector<GLenum>{});

    glGetIntegerv(GL_MAX_CLIENT_ATTRIB_STACK_DEPTH, &value);
    // The stack is empty at this point, so this fills it exactly to its limit.
    for (GLint i = 0; i < value; ++i) glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_STACK_OVERFLOW});
    // The refused push added nothing, so the same number of pops empties the stack and the next
    // one underflows.
    for (GLint i = 0; i < value; ++i) glPopClientAttrib();
    EXPECT_EQ(errors(), std::vector<GLenum>{});
    glPopClientAttrib();
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_STACK_UNDERFLOW});
}

TEST_F(Exact, TexturePrioritiesAreKeptAndEveryTextureIsResident) {
    GLuint textures[2] = {};
    glGenTextures(2, textures);
    // glGenTextures only reserves names. Binding makes them textures, which both priorities and
    // residence queries need.
    for (GLuint t : textures) glBindTexture(GL_TEXTURE_2D, t);
    const GLclampf priorities[] = {0.25f, 2.0f};
    glPrioritizeTextures(2, textures, priorities);
    const GLfloat expected[] = {0.25f, 1};  // clamped to [0, 1]
    for (int i = 0; i < 2; ++i) {
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        GLfloat priority = -1;
        glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_PRIORITY, &priority);
        EXPECT_EQ(priority, expected[i]) << "texture " << i;
    }
    // 7 is neither GL_TRUE nor GL_FALSE, so any write to the array is visible. OpenGL fills it
    // only when some texture is not resident.
    GLboolean residences[2] = {7, 7};
    EXPECT_EQ(glAreTexturesResident(2, textures, residences), GL_TRUE);
    EXPECT_EQ(residences[0], 7) << "written although every texture is resident";
    EXPECT_EQ(errors(), std::vector<GLenum>{});

    // 0 does not name a texture object here, so a single one in the array makes the whole query
    // fail.
    const GLuint with_zero[] = {textures[0], 0};
    EXPECT_EQ(glAreTexturesResident(2, with_zero, residences), GL_FALSE);
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_VALUE});
    glPrioritizeTextures(-1, textures, priorities);
    EXPECT_EQ(errors(), std::vector<GLenum>{GL_INVALID_VALUE});
    glDeleteTextures(2, textures);
}

}  // namespace
}  // namespace zelvar::gl11test
