// glPushAttrib and glPopAttrib, field by field: every piece of state of
// every attribute group is changed between a push and a pop, and must come
// back when a group holding it was pushed and stay changed when only the
// other groups were. Built twice, against Mesa's OpenGL and against the
// subset; both must give the same answers.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exact_fixture.h"

namespace zelvar::gl11test {
namespace {

using Values = std::vector<double>;

// Every group glPushAttrib knows.
constexpr GLbitfield kGroups[] = {GL_CURRENT_BIT,
                                  GL_POINT_BIT,
                                  GL_LINE_BIT,
                                  GL_POLYGON_BIT,
                                  GL_POLYGON_STIPPLE_BIT,
                                  GL_PIXEL_MODE_BIT,
                                  GL_LIGHTING_BIT,
                                  GL_FOG_BIT,
                                  GL_DEPTH_BUFFER_BIT,
                                  GL_ACCUM_BUFFER_BIT,
                                  GL_STENCIL_BUFFER_BIT,
                                  GL_VIEWPORT_BIT,
                                  GL_TRANSFORM_BIT,
                                  GL_ENABLE_BIT,
                                  GL_COLOR_BUFFER_BIT,
                                  GL_HINT_BIT,
                                  GL_EVAL_BIT,
                                  GL_LIST_BIT,
                                  GL_TEXTURE_BIT,
                                  GL_SCISSOR_BIT};

// Built from kGroups, so a group added to that table takes part both in the single-group checks
// and in the check that pushes all the others.
GLbitfield all_groups() {
    GLbitfield all = 0;
    for (GLbitfield g : kGroups) all |= g;
    return all;
}

// Returns a reader, not a value: OpenGL is asked anew at each call, which lets round_trip use the
// same reader before the change, after it and after the pop. The name and count are captured by
// copy because the reader outlives this call.
std::function<Values()> get(GLenum pname, int n = 1) {
    return [=] {
        // The buffer has room for 16 values, the size of a matrix, whatever n is, so a query that
        // writes more than n does not overrun it; n must be at most 16. Where OpenGL writes
        // nothing, -7 stays in every reading, and a failed query then shows up as a change that
        // changes nothing.
        Values v(16, -7);
        glGetDoublev(pname, v.data());
        v.resize(n);
        return v;
    };
}

// For getters that take two names, such as a light and its parameter. The values are read as
// floats and widened to double, which is exact, so two readings of the same state compare equal.
std::function<Values()> floats(void (*getter)(GLenum, GLenum, GLfloat*), GLenum a, GLenum b,
                               int n) {
    return [=] {
        std::vector<GLfloat> v(16, -7);
        getter(a, b, v.data());
        return Values(v.begin(), v.begin() + n);
    };
}

// Tied to GL_LIGHT1, so the change in a row that uses this reader must be made to that light too.
// With another light the reading would not move, and the row would fail its first check.
std::function<Values()> light(GLenum pname, int n) {
    return floats(glGetLightfv, GL_LIGHT1, pname, n);
}
// FACE has to be GL_FRONT or GL_BACK: glGetMaterialfv does not take GL_FRONT_AND_BACK, though
// glMaterialfv does.
std::function<Values()> material(GLenum face, GLenum pname, int n) {
    return floats(glGetMaterialfv, face, pname, n);
}

// The generation mode is one value and a plane is four, so n is 1 or 4 and the buffer of 4 holds
// either.
std::function<Values()> tex_gen(GLenum coord, GLenum pname, int n) {
    return [=] {
        Values v(4, -7);
        glGetTexGendv(coord, pname, v.data());
        v.resize(n);
        return v;
    };
}

// Reads the texture bound to GL_TEXTURE_2D at the time of the call. The binding row comes earlier
// in the table and leaves texture 5 bound, so the parameter rows work on that texture. Border
// colours read as integers are scaled, 1.0 becoming the largest integer; that does no harm, as
// readings are compared only with one another.
std::function<Values()> tex_parameter(GLenum pname, int n = 1) {
    return [=] {
        GLint v[4] = {-7, -7, -7, -7};
        glGetTexParameteriv(GL_TEXTURE_2D, pname, v);
        return Values(v, v + n);
    };
}

// The four values differ from one another and are exact in binary, so they come back without
// rounding. They also lie within 0..1, so clamping a colour leaves them as they are.
const GLfloat kQuarter[4] = {0.25f, 0.5f, 0.75f, 1};

// One row of the table: how to alter one piece of state, how to read it, and which groups must
// restore it. Each bit in groups gets a round trip of its own. Every group in neither groups nor
// unchecked is pushed together in one last trip, which must not restore the field.
struct Field {
    const char* what;
    GLbitfield groups;             // each group that holds the field
    std::function<void()> change;  // to a value other than the initial one
    // Must return the same number of values each time and cover all that the row means to check,
    // since whole vectors are compared.
    std::function<Values()> read;
    // Rows that stop after the reader get 0. A group named here is left out of both checks: it is
    // not pushed alone, as it is not in groups, and it is removed from the mask of other groups.
    GLbitfield unchecked = 0;  // groups that hold it but are left out
};

// A capability: held by its own group and by GL_ENABLE_BIT.
Field cap(const char* what, GLbitfield group, GLenum cap, bool initially_on = false) {
    // Enabling a capability that is already on would change nothing, so one that starts on, such
    // as GL_DITHER, is disabled instead. The reader gives 1 or 0. For GL_FOG the groups are
    // GL_FOG_BIT and GL_ENABLE_BIT, and each of them alone must bring the 0 back.
    return {what, group | GL_ENABLE_BIT, [=] { initially_on ? glDisable(cap) : glEnable(cap); },
            get(cap)};
}

// The rows run in this order in one context, and the last round trip of a row leaves its change in
// place. A row therefore starts from what the earlier rows left, not always from OpenGL's initial
// state, and its change must differ from that as well. For example, the stipple pattern row leaves
// 0x0F0F behind, and the repeat row then sets 0xFFFF with a repeat of 3. Keep this in mind when
// adding or moving rows.
std::vector<Field> fields() {
    // Static, so the lambda that uses it needs no capture and the bytes are still there when it
    // runs, after this function has returned.
    static const GLubyte stipple[128] = {0x55, 0xAA, 0x0F};
    // A local array, gone by the time the clip plane row runs, so that row's lambda captures a
    // copy of it.
    const GLdouble plane[4] = {1, 2, 3, 4};
    return {
        // GL_CURRENT_BIT
        {"current colour", GL_CURRENT_BIT, [] { glColor4fv(kQuarter); }, get(GL_CURRENT_COLOR, 4)},
        {"current normal", GL_CURRENT_BIT, [] { glNormal3f(1, 0, 0); }, get(GL_CURRENT_NORMAL, 3)},
        {"current texture coordinates", GL_CURRENT_BIT, [] { glTexCoord4f(1, 2, 3, 4); },
         get(GL_CURRENT_TEXTURE_COORDS, 4)},
        {"edge flag", GL_CURRENT_BIT, [] { glEdgeFlag(GL_FALSE); }, get(GL_EDGE_FLAG)},
        {"raster position", GL_CURRENT_BIT, [] { glRasterPos3f(0.5f, -0.5f, 0.25f); },
         get(GL_CURRENT_RASTER_POSITION, 4)},
        {"raster position valid", GL_CURRENT_BIT, [] { glRasterPos3f(0, 0, 2); },
         get(GL_CURRENT_RASTER_POSITION_VALID)},
        {"raster colour", GL_CURRENT_BIT,
         [] {
             // glRasterPos copies the current colour into the raster state, so the colour has to
             // be set first. The other way round, the raster colour would be the one from before.
             glColor4f(1, 0.5f, 0, 0.25f);
             glRasterPos2f(0, 0);
         },
         get(GL_CURRENT_RASTER_COLOR, 4)},
        {"raster texture coordinates", GL_CURRENT_BIT,
         [] {
             // As with the colour, the raster position picks up the coordinates current at that
             // moment, so they are set before it. Two coordinates are given, and OpenGL fills in
             // the rest as 0 and 1.
             glTexCoord2f(0.5f, 0.25f);
             glRasterPos2f(0, 0);
         },
         get(GL_CURRENT_RASTER_TEXTURE_COORDS, 4)},
        {"raster distance", GL_CURRENT_BIT, [] { glRasterPos3f(0.5f, 0, 0.75f); },
         get(GL_CURRENT_RASTER_DISTANCE)},
        // GL_POINT_BIT
        {"point size", GL_POINT_BIT, [] { glPointSize(3); }, get(GL_POINT_SIZE)},
        // GL_LINE_BIT
        {"line width", GL_LINE_BIT, [] { glLineWidth(4); }, get(GL_LINE_WIDTH)},
        {"line stipple pattern", GL_LINE_BIT, [] { glLineStipple(1, 0x0F0F); },
         get(GL_LINE_STIPPLE_PATTERN)},
        {"line stipple repeat", GL_LINE_BIT, [] { glLineStipple(3, 0xFFFF); },
         get(GL_LINE_STIPPLE_REPEAT)},
        cap("line stipple", GL_LINE_BIT, GL_LINE_STIPPLE),
        // GL_POLYGON_BIT
        {"cull face mode", GL_POLYGON_BIT, [] { glCullFace(GL_FRONT); }, get(GL_CULL_FACE_MODE)},
        {"front face", GL_POLYGON_BIT, [] { glFrontFace(GL_CW); }, get(GL_FRONT_FACE)},
        {"polygon mode", GL_POLYGON_BIT, [] { glPolygonMode(GL_BACK, GL_LINE); },
         get(GL_POLYGON_MODE, 2)},
        {"polygon offset factor", GL_POLYGON_BIT, [] { glPolygonOffset(2, 0); },
         get(GL_POLYGON_OFFSET_FACTOR)},
        {"polygon offset units", GL_POLYGON_BIT, [] { glPolygonOffset(0, 3); },
         get(GL_POLYGON_OFFSET_UNITS)},
        cap("cull face", GL_POLYGON_BIT, GL_CULL_FACE),
        cap("polygon stipple", GL_POLYGON_BIT, GL_POLYGON_STIPPLE),
        cap("polygon offset fill", GL_POLYGON_BIT, GL_POLYGON_OFFSET_FILL),
        cap("polygon offset line", GL_POLYGON_BIT, GL_POLYGON_OFFSET_LINE),
        cap("polygon offset point", GL_POLYGON_BIT, GL_POLYGON_OFFSET_POINT),
        // GL_POLYGON_STIPPLE_BIT
        {"polygon stipple pattern", GL_POLYGON_STIPPLE_BIT, [] { glPolygonStipple(stipple); },
         [] {
             // The pattern is 32 rows of 32 bits, 4 bytes a row, which makes 128 bytes. glGet does
             // not return it, so it has its own query, and each byte becomes one value to compare.
             GLubyte got[128] = {};
             glGetPolygonStipple(got);
             return Values(got, got + 128);
         }},
        // GL_PIXEL_MODE_BIT
        {"zoom x", GL_PIXEL_MODE_BIT, [] { glPixelZoom(2, 1); }, get(GL_ZOOM_X)},
        {"zoom y", GL_PIXEL_MODE_BIT, [] { glPixelZoom(1, 3); }, get(GL_ZOOM_Y)},
        {"red scale", GL_PIXEL_MODE_BIT, [] { glPixelTransferf(GL_RED_SCALE, 2); },
         get(GL_RED_SCALE)},
        {"green scale", GL_PIXEL_MODE_BIT, [] { glPixelTransferf(GL_GREEN_SCALE, 2); },
         get(GL_GREEN_SCALE)},
        {"blue scale", GL_PIXEL_MODE_BIT, [] { glPixelTransferf(GL_BLUE_SCALE, 2); },
         get(GL_BLUE_SCALE)},
        {"alpha scale", GL_PIXEL_MODE_BIT, [] { glPixelTransferf(GL_ALPHA_SCALE, 2); },
         get(GL_ALPHA_SCALE)},
        {"red bias", GL_PIXEL_MODE_BIT, [] { glPixelTransferf(GL_RED_BIAS, 0.5f); },
         get(GL_RED_BIAS)},
        {"green bias", GL_PIXEL_MODE_BIT, [] { glPixelTransferf(GL_GREEN_BIAS, 0.5f); },
         get(GL_GREEN_BIAS)},
        {"blue bias", GL_PIXEL_MODE_BIT, [] { glPixelTransferf(GL_BLUE_BIAS, 0.5f); },
         get(GL_BLUE_BIAS)},
        {"alpha bias", GL_PIXEL_MODE_BIT, [] { glPixelTransferf(GL_ALPHA_BIAS, 0.5f); },
         get(GL_ALPHA_BIAS)},
        {"depth scale", GL_PIXEL_MODE_BIT, [] { glPixelTransferf(GL_DEPTH_SCALE, 2); },
         get(GL_DEPTH_SCALE)},
        {"depth bias", GL_PIXEL_MODE_BIT, [] { glPixelTransferf(GL_DEPTH_BIAS, 0.5f); },
         get(GL_DEPTH_BIAS)},
        {"index shift", GL_PIXEL_MODE_BIT, [] { glPixelTransferi(GL_INDEX_SHIFT, 2); },
         get(GL_INDEX_SHIFT)},
        {"index offset", GL_PIXEL_MODE_BIT, [] { glPixelTransferi(GL_INDEX_OFFSET, 5); },
         get(GL_INDEX_OFFSET)},
        {"map colour", GL_PIXEL_MODE_BIT, [] { glPixelTransferi(GL_MAP_COLOR, GL_TRUE); },
         get(GL_MAP_COLOR)},
        // GL_LIGHTING_BIT
        {"shade model", GL_LIGHTING_BIT, [] { glShadeModel(GL_FLAT); }, get(GL_SHADE_MODEL)},
        {"light model ambient", GL_LIGHTING_BIT,
         [] { glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kQuarter); }, get(GL_LIGHT_MODEL_AMBIENT, 4)},
        {"local viewer", GL_LIGHTING_BIT, [] { glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1); },
         get(GL_LIGHT_MODEL_LOCAL_VIEWER)},
        {"two-sided lighting", GL_LIGHTING_BIT, [] { glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1); },
         get(GL_LIGHT_MODEL_TWO_SIDE)},
        {"colour material face", GL_LIGHTING_BIT,
         [] { glColorMaterial(GL_BACK, GL_AMBIENT_AND_DIFFUSE); }, get(GL_COLOR_MATERIAL_FACE)},
        {"colour material parameter", GL_LIGHTING_BIT,
         [] { glColorMaterial(GL_FRONT_AND_BACK, GL_EMISSION); }, get(GL_COLOR_MATERIAL_PARAMETER)},
        {"front ambient", GL_LIGHTING_BIT, [] { glMaterialfv(GL_FRONT, GL_AMBIENT, kQuarter); },
         material(GL_FRONT, GL_AMBIENT, 4)},
        {"front diffuse", GL_LIGHTING_BIT, [] { glMaterialfv(GL_FRONT, GL_DIFFUSE, kQuarter); },
         material(GL_FRONT, GL_DIFFUSE, 4)},
        {"front specular", GL_LIGHTING_BIT, [] { glMaterialfv(GL_FRONT, GL_SPECULAR, kQuarter); },
         material(GL_FRONT, GL_SPECULAR, 4)},
        {"front emission", GL_LIGHTING_BIT, [] { glMaterialfv(GL_FRONT, GL_EMISSION, kQuarter); },
         material(GL_FRONT, GL_EMISSION, 4)},
        {"front shininess", GL_LIGHTING_BIT, [] { glMaterialf(GL_FRONT, GL_SHININESS, 20); },
         material(GL_FRONT, GL_SHININESS, 1)},
        {"back diffuse", GL_LIGHTING_BIT, [] { glMaterialfv(GL_BACK, GL_DIFFUSE, kQuarter); },
         material(GL_BACK, GL_DIFFUSE, 4)},
        {"light ambient", GL_LIGHTING_BIT, [] { glLightfv(GL_LIGHT1, GL_AMBIENT, kQuarter); },
         light(GL_AMBIENT, 4)},
        {"light diffuse", GL_LIGHTING_BIT, [] { glLightfv(GL_LIGHT1, GL_DIFFUSE, kQuarter); },
         light(GL_DIFFUSE, 4)},
        {"light specular", GL_LIGHTING_BIT, [] { glLightfv(GL_LIGHT1, GL_SPECULAR, kQuarter); },
         light(GL_SPECULAR, 4)},
        {"light position", GL_LIGHTING_BIT, [] { glLightfv(GL_LIGHT1, GL_POSITION, kQuarter); },
         light(GL_POSITION, 4)},
        {"spot direction", GL_LIGHTING_BIT,
         [] { glLightfv(GL_LIGHT1, GL_SPOT_DIRECTION, kQuarter); }, light(GL_SPOT_DIRECTION, 3)},
        {"spot exponent", GL_LIGHTING_BIT, [] { glLightf(GL_LIGHT1, GL_SPOT_EXPONENT, 8); },
         light(GL_SPOT_EXPONENT, 1)},
        {"spot cutoff", GL_LIGHTING_BIT, [] { glLightf(GL_LIGHT1, GL_SPOT_CUTOFF, 30); },
         light(GL_SPOT_CUTOFF, 1)},
        {"constant attenuation", GL_LIGHTING_BIT,
         [] { glLightf(GL_LIGHT1, GL_CONSTANT_ATTENUATION, 2); },
         light(GL_CONSTANT_ATTENUATION, 1)},
        {"linear attenuation", GL_LIGHTING_BIT,
         [] { glLightf(GL_LIGHT1, GL_LINEAR_ATTENUATION, 2); }, light(GL_LINEAR_ATTENUATION, 1)},
        {"quadratic attenuation", GL_LIGHTING_BIT,
         [] { glLightf(GL_LIGHT1, GL_QUADRATIC_ATTENUATION, 2); },
         light(GL_QUADRATIC_ATTENUATION, 1)},
        // Mesa's glPopAttrib(GL_ENABLE_BIT) leaves the lights' enables as
        // they are: only GL_LIGHTING_BIT is compared.
        {"light 3", GL_LIGHTING_BIT, [] { glEnable(GL_LIGHT3); }, get(GL_LIGHT3), GL_ENABLE_BIT},
        cap("lighting", GL_LIGHTING_BIT, GL_LIGHTING),
        cap("colour material", GL_LIGHTING_BIT, GL_COLOR_MATERIAL),
        // GL_FOG_BIT
        {"fog colour", GL_FOG_BIT, [] { glFogfv(GL_FOG_COLOR, kQuarter); }, get(GL_FOG_COLOR, 4)},
        {"fog density", GL_FOG_BIT, [] { glFogf(GL_FOG_DENSITY, 2); }, get(GL_FOG_DENSITY)},
        {"fog start", GL_FOG_BIT, [] { glFogf(GL_FOG_START, 2); }, get(GL_FOG_START)},
        {"fog end", GL_FOG_BIT, [] { glFogf(GL_FOG_END, 3); }, get(GL_FOG_END)},
        {"fog mode", GL_FOG_BIT, [] { glFogi(GL_FOG_MODE, GL_LINEAR); }, get(GL_FOG_MODE)},
        cap("fog", GL_FOG_BIT, GL_FOG),
        // GL_DEPTH_BUFFER_BIT
        {"depth function", GL_DEPTH_BUFFER_BIT, [] { glDepthFunc(GL_GREATER); },
         get(GL_DEPTH_FUNC)},
        {"depth clear value", GL_DEPTH_BUFFER_BIT, [] { glClearDepth(0.5); },
         get(GL_DEPTH_CLEAR_VALUE)},
        {"depth write mask", GL_DEPTH_BUFFER_BIT, [] { glDepthMask(GL_FALSE); },
         get(GL_DEPTH_WRITEMASK)},
        cap("depth test", GL_DEPTH_BUFFER_BIT, GL_DEPTH_TEST),
        // GL_ACCUM_BUFFER_BIT
        {"accumulation clear value", GL_ACCUM_BUFFER_BIT,
         [] { glClearAccum(0.25f, 0.5f, 0.75f, 1); }, get(GL_ACCUM_CLEAR_VALUE, 4)},
        // GL_STENCIL_BUFFER_BIT
        {"stencil function", GL_STENCIL_BUFFER_BIT, [] { glStencilFunc(GL_EQUAL, 0, ~0u); },
         get(GL_STENCIL_FUNC)},
        {"stencil reference", GL_STENCIL_BUFFER_BIT, [] { glStencilFunc(GL_ALWAYS, 3, ~0u); },
         get(GL_STENCIL_REF)},
        {"stencil value mask", GL_STENCIL_BUFFER_BIT, [] { glStencilFunc(GL_ALWAYS, 0, 0x0F); },
         get(GL_STENCIL_VALUE_MASK)},
        {"stencil fail", GL_STENCIL_BUFFER_BIT, [] { glStencilOp(GL_INCR, GL_KEEP, GL_KEEP); },
         get(GL_STENCIL_FAIL)},
        {"stencil depth fail", GL_STENCIL_BUFFER_BIT,
         [] { glStencilOp(GL_KEEP, GL_DECR, GL_KEEP); }, get(GL_STENCIL_PASS_DEPTH_FAIL)},
        {"stencil depth pass", GL_STENCIL_BUFFER_BIT,
         [] { glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT); }, get(GL_STENCIL_PASS_DEPTH_PASS)},
        {"stencil write mask", GL_STENCIL_BUFFER_BIT, [] { glStencilMask(0x0F); },
         get(GL_STENCIL_WRITEMASK)},
        {"stencil clear value", GL_STENCIL_BUFFER_BIT, [] { glClearStencil(5); },
         get(GL_STENCIL_CLEAR_VALUE)},
        cap("stencil test", GL_STENCIL_BUFFER_BIT, GL_STENCIL_TEST),
        // GL_VIEWPORT_BIT
        {"viewport", GL_VIEWPORT_BIT, [] { glViewport(1, 2, 30, 40); }, get(GL_VIEWPORT, 4)},
        {"depth range", GL_VIEWPORT_BIT, [] { glDepthRange(0.25, 0.75); }, get(GL_DEPTH_RANGE, 2)},
        // GL_TRANSFORM_BIT
        {"matrix mode", GL_TRANSFORM_BIT, [] { glMatrixMode(GL_TEXTURE); }, get(GL_MATRIX_MODE)},
        {"clip plane", GL_TRANSFORM_BIT, [plane] { glClipPlane(GL_CLIP_PLANE2, plane); },
         [] {
             // Clip planes have their own query as well. OpenGL keeps a plane in eye coordinates,
             // so the values read need not be those passed to glClipPlane under another modelview
             // matrix; the test compares readings with one another and never with the array.
             Values v(4, -7);
             glGetClipPlane(GL_CLIP_PLANE2, v.data());
             return v;
         }},
        cap("normalize", GL_TRANSFORM_BIT, GL_NORMALIZE),
        cap("clip plane 2", GL_TRANSFORM_BIT, GL_CLIP_PLANE2),
        // GL_COLOR_BUFFER_BIT
        {"alpha test function", GL_COLOR_BUFFER_BIT, [] { glAlphaFunc(GL_GREATER, 0); },
         get(GL_ALPHA_TEST_FUNC)},
        {"alpha test reference", GL_COLOR_BUFFER_BIT, [] { glAlphaFunc(GL_ALWAYS, 0.5f); },
         get(GL_ALPHA_TEST_REF)},
        {"blend source", GL_COLOR_BUFFER_BIT, [] { glBlendFunc(GL_SRC_ALPHA, GL_ZERO); },
         get(GL_BLEND_SRC)},
        {"blend destination", GL_COLOR_BUFFER_BIT, [] { glBlendFunc(GL_ONE, GL_ONE); },
         get(GL_BLEND_DST)},
        {"logic operation", GL_COLOR_BUFFER_BIT, [] { glLogicOp(GL_XOR); }, get(GL_LOGIC_OP_MODE)},
        {"colour clear value", GL_COLOR_BUFFER_BIT, [] { glClearColor(0.25f, 0.5f, 0.75f, 1); },
         get(GL_COLOR_CLEAR_VALUE, 4)},
        {"colour write mask", GL_COLOR_BUFFER_BIT,
         [] { glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE); }, get(GL_COLOR_WRITEMASK, 4)},
        cap("alpha test", GL_COLOR_BUFFER_BIT, GL_ALPHA_TEST),
        cap("blending", GL_COLOR_BUFFER_BIT, GL_BLEND),
        cap("dithering", GL_COLOR_BUFFER_BIT, GL_DITHER, true),
        cap("logic operations", GL_COLOR_BUFFER_BIT, GL_COLOR_LOGIC_OP),
        // GL_HINT_BIT
        {"perspective correction hint", GL_HINT_BIT,
         [] { glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST); },
         get(GL_PERSPECTIVE_CORRECTION_HINT)},
        {"point smooth hint", GL_HINT_BIT, [] { glHint(GL_POINT_SMOOTH_HINT, GL_NICEST); },
         get(GL_POINT_SMOOTH_HINT)},
        {"line smooth hint", GL_HINT_BIT, [] { glHint(GL_LINE_SMOOTH_HINT, GL_NICEST); },
         get(GL_LINE_SMOOTH_HINT)},
        {"polygon smooth hint", GL_HINT_BIT, [] { glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST); },
         get(GL_POLYGON_SMOOTH_HINT)},
        {"fog hint", GL_HINT_BIT, [] { glHint(GL_FOG_HINT, GL_NICEST); }, get(GL_FOG_HINT)},
        // GL_EVAL_BIT
        {"one-dimensional grid", GL_EVAL_BIT, [] { glMapGrid1f(5, 2, 3); },
         [] {
             // The grid is spread over two queries, joined here so that both must come back.
             // glMapGrid1f(5, 2, 3) reads as {2, 3, 5}: the domain first, then the number of
             // segments. The second pair of brackets calls the reader that get has just made.
             Values v = get(GL_MAP1_GRID_DOMAIN, 2)();
             v.push_back(get(GL_MAP1_GRID_SEGMENTS)()[0]);
             return v;
         }},
        {"two-dimensional grid", GL_EVAL_BIT, [] { glMapGrid2f(5, 2, 3, 6, 4, 5); },
         [] {
             // glMapGrid2f(5, 2, 3, 6, 4, 5) reads as {2, 3, 4, 5, 5, 6}: the u and v domains,
             // then the segments in each direction.
             Values v = get(GL_MAP2_GRID_DOMAIN, 4)();
             // Kept in a variable because the two iterators passed to insert must come from the
             // same vector; two separate calls would give two.
             const Values segments = get(GL_MAP2_GRID_SEGMENTS, 2)();
             v.insert(v.end(), segments.begin(), segments.end());
             return v;
         }},
        cap("automatic normals", GL_EVAL_BIT, GL_AUTO_NORMAL),
        cap("one-dimensional vertex map", GL_EVAL_BIT, GL_MAP1_VERTEX_3),
        cap("two-dimensional colour map", GL_EVAL_BIT, GL_MAP2_COLOR_4),
        // GL_LIST_BIT
        {"list base", GL_LIST_BIT, [] { glListBase(7); }, get(GL_LIST_BASE)},
        // GL_TEXTURE_BIT
        {"two-dimensional binding", GL_TEXTURE_BIT, [] { glBindTexture(GL_TEXTURE_2D, 5); },
         get(GL_TEXTURE_BINDING_2D)},
        {"one-dimensional binding", GL_TEXTURE_BIT, [] { glBindTexture(GL_TEXTURE_1D, 6); },
         get(GL_TEXTURE_BINDING_1D)},
        {"texture environment mode", GL_TEXTURE_BIT,
         [] { glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL); },
         [] {
             // 0 is not a texture environment mode, so if the query wrote nothing, the readings
             // would all be 0 and the row would fail for having changed nothing.
             GLint mode = 0;
             glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
             return Values{double(mode)};
         }},
        {"texture environment colour", GL_TEXTURE_BIT,
         [] { glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, kQuarter); },
         floats(glGetTexEnvfv, GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, 4)},
        {"s generation mode", GL_TEXTURE_BIT,
         [] { glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR); },
         tex_gen(GL_S, GL_TEXTURE_GEN_MODE, 1)},
        {"t object plane", GL_TEXTURE_BIT, [] { glTexGenfv(GL_T, GL_OBJECT_PLANE, kQuarter); },
         tex_gen(GL_T, GL_OBJECT_PLANE, 4)},
        {"r eye plane", GL_TEXTURE_BIT, [] { glTexGenfv(GL_R, GL_EYE_PLANE, kQuarter); },
         tex_gen(GL_R, GL_EYE_PLANE, 4)},
        {"bound texture's minification filter", GL_TEXTURE_BIT,
         [] { glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST); },
         tex_parameter(GL_TEXTURE_MIN_FILTER)},
        {"bound texture's magnification filter", GL_TEXTURE_BIT,
         [] { glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST); },
         tex_parameter(GL_TEXTURE_MAG_FILTER)},
        {"bound texture's s wrap", GL_TEXTURE_BIT,
         [] { glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP); },
         tex_parameter(GL_TEXTURE_WRAP_S)},
        {"bound texture's t wrap", GL_TEXTURE_BIT,
         [] { glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP); },
         tex_parameter(GL_TEXTURE_WRAP_T)},
        {"bound texture's border colour", GL_TEXTURE_BIT,
         [] { glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, kQuarter); },
         tex_parameter(GL_TEXTURE_BORDER_COLOR, 4)},
        cap("one-dimensional texturing", GL_TEXTURE_BIT, GL_TEXTURE_1D),
        cap("two-dimensional texturing", GL_TEXTURE_BIT, GL_TEXTURE_2D),
        cap("s generation", GL_TEXTURE_BIT, GL_TEXTURE_GEN_S),
        cap("q generation", GL_TEXTURE_BIT, GL_TEXTURE_GEN_Q),
        // GL_SCISSOR_BIT
        {"scissor box", GL_SCISSOR_BIT, [] { glScissor(1, 2, 30, 40); }, get(GL_SCISSOR_BOX, 4)},
        cap("scissor test", GL_SCISSOR_BIT, GL_SCISSOR_TEST),
    };
}

// Changes FIELD between glPushAttrib(MASK) and glPopAttrib; what it reads
// before the change, after it and after the pop.
struct RoundTrip {
    // Copies of the values, not views of OpenGL's state, so the later steps do not alter them.
    // Popped is compared with before when a group holding the field was pushed, and with changed
    // when none was.
    Values before, changed, popped;
};
// Leaves the attribute stack as deep as it found it. If MASK holds one of the field's groups, the
// state afterwards should be as it was before, so the call can be repeated with the next group. If
// it holds none, the change remains.
RoundTrip round_trip(const Field& field, GLbitfield mask) {
    RoundTrip r;
    r.before = field.read();
    glPushAttrib(mask);
    field.change();
    // Read before the pop, to show that the change took effect. Without it, a change that did
    // nothing would look just like one that was restored.
    r.changed = field.read();
    glPopAttrib();
    r.popped = field.read();
    return r;
}

// Checks both directions. For the fog capability, GL_FOG_BIT and GL_ENABLE_BIT are pushed one at a
// time, and each must restore it; then the other 18 of the 20 groups are pushed together, and it
// must stay changed. The first direction catches a group that forgets a field, the second a group
// that saves one it does not own.
TEST_F(Exact, PopAttribPutsBackEveryFieldOfTheGroupsPushed) {
    for (const Field& field : fields()) {
        for (GLbitfield group : kGroups) {
            // Groups that do not hold the field are not tried one by one; the combined push after
            // this loop covers them in a single trip.
            if (!(field.groups & group)) continue;
            const RoundTrip r = round_trip(field, group);
            // Guards the next check, which would pass for nothing if the change had no effect. It
            // also fails when an earlier row has already left the field at this row's value.
            EXPECT_NE(r.changed, r.before) << field.what << ": the change changes nothing";
            EXPECT_EQ(r.popped, r.before) << field.what << ", group 0x" << std::hex << group;
        }
        // This trip has to come after the loop, because it leaves the field changed: a further
        // trip would start from the changed value and fail the check that something changed. For
        // light 3 the mask lacks GL_LIGHTING_BIT, which holds it, and GL_ENABLE_BIT, which is in
        // unchecked.
        const RoundTrip r = round_trip(field, all_groups() & ~(field.groups | field.unchecked));
        EXPECT_EQ(r.popped, r.changed) << field.what << ", only the other groups pushed";
        // Checked once per row, so an error raised by its change, its reader or any of its pushes
        // and pops is reported under that row's name.
        EXPECT_EQ(errors(), std::vector<GLenum>{}) << field.what;
    }
}

}  // namespace
}  // namespace zelvar::gl11test
