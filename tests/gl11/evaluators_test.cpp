// Evaluators: curves and surfaces drawn through glEvalCoord, glEvalMesh
// and glEvalPoint, and the maps read back, against Mesa's OpenGL.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "exact_fixture.h"

namespace zelvar::gl11test {
namespace {

using Rgba = std::array<GLubyte, 4>;

// Alpha 0 tells an untouched pixel from one drawn black. The parabola's first point is {0, 0, 0,
// 255}, while a clear with OpenGL's initial clear colour leaves {0, 0, 0, 0}.
constexpr Rgba kBackground = {0, 0, 0, 0};

// Window pixels as coordinates: (x + 0.5, y + 0.5) is pixel x, y's centre.
void pixel_view() {
    glMatrixMode(GL_PROJECTION);
    // glOrtho multiplies the current matrix instead of replacing it, so this needs the identity
    // projection of a fresh context. A second call in the same context would scale twice.
    glOrtho(0, 64, 0, 64, -1, 1);
    glMatrixMode(GL_MODELVIEW);
}

Rgba pixel(int x, int y) {
    // One RGBA pixel is 4 bytes, so the initial pack alignment of 4 adds no padding and the array
    // is filled exactly.
    Rgba out{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

// A parabola through pixel centres: at u = 0, 1/4 ... 1 it passes (4, 8),
// (16, 20), (28, 24), (40, 20), (52, 8); its colour grows by 51 a step.
void load_parabola() {
    // The middle control point is not on the curve. At u = 1/4 the weights are 9/16, 6/16 and
    // 1/16, which gives x = 16.5 and y = 8.5 x 10/16 + 40.5 x 6/16 = 20.5, the centre of pixel
    // (16, 20).
    const GLfloat points[3][3] = {{4.5f, 8.5f, 0}, {28.5f, 40.5f, 0}, {52.5f, 8.5f, 0}};
    glMap1f(GL_MAP1_VERTEX_3, 0, 1, 3, 3, &points[0][0]);
    // Two control points make the colour linear in u: at u = 1/4 it is 0.2, which is 51 of 255,
    // and at u = 1 it is 0.8, which is 204.
    const GLfloat colours[2][4] = {{0, 0, 0, 1}, {0.8f, 0.8f, 0.8f, 1}};
    glMap1f(GL_MAP1_COLOR_4, 0, 1, 4, 2, &colours[0][0]);
    glEnable(GL_MAP1_VERTEX_3);
    glEnable(GL_MAP1_COLOR_4);
}

// Listed in order of u, so that entry i goes with entry i of parabola_greys().
const std::vector<std::array<int, 2>> kParabola = {{4, 8}, {16, 20}, {28, 24}, {40, 20}, {52, 8}};

// The colour of the parabola's points, one grey step each.
std::vector<Rgba> parabola_greys() {
    std::vector<Rgba> out;
    // The counter is a byte but cannot wrap: after 204 it becomes 255, which still fits and ends
    // the loop.
    for (GLubyte g = 0; g <= 204; g += 51) out.push_back({g, g, g, 255});
    return out;
}

// A square from (8, 8) to (56, 56) as a surface of 2 x 2 points, u along
// x and v along y.
void load_square() {
    const GLfloat corners[2][2][3] = {{{8, 8, 0}, {56, 8, 0}}, {{8, 56, 0}, {56, 56, 0}}};
    // The strides count floats, not bytes: 3 from one u point to the next and 6 from one v row to
    // the next. The first index of corners is therefore v and the second u.
    glMap2f(GL_MAP2_VERTEX_3, 0, 1, 3, 2, 0, 1, 6, 2, &corners[0][0][0]);
    glEnable(GL_MAP2_VERTEX_3);
    // A grid of one cell each way, so glEvalMesh2 over 0 to 1 covers the whole square with a
    // single quad.
    glMapGrid2f(1, 0, 1, 1, 0, 1);
}

// One scene and the pixels that prove it. Entry i of expected belongs to entry i of at, and the
// two must be equally long because whole vectors are compared.
struct DrawCase {
    const char* what;
    std::function<void()> draw;
    std::vector<std::array<int, 2>> at;  // pixels looked at
    std::vector<Rgba> expected;
};

TEST_F(Exact, EvaluatorsDrawTheirCurvesAndSurfaces) {
    const Rgba lit = {214, 214, 214, 255};  // light 0 head-on: 0.2 x 0.2 + 0.8
    const Rgba unlit = {10, 10, 10, 255};   // the model's ambient light alone
    const DrawCase cases[] = {
        {"glEvalMesh1 points on a parabola",
         [] {
             load_parabola();
             glMapGrid1f(4, 0, 1);
             glEvalMesh1(GL_POINT, 0, 4);
         },
         kParabola, parabola_greys()},
        {"glEvalCoord1 inside glBegin",
         [] {
             load_parabola();
             glBegin(GL_POINTS);
             for (float u : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) glEvalCoord1f(u);
             glEnd();
         },
         kParabola, parabola_greys()},
        {"glEvalPoint1 over part of the grid",
         [] {
             load_parabola();
             glMapGrid1f(4, 0, 1);
             glBegin(GL_POINTS);
             glEvalPoint1(1);
             // Grid point 3 of 4 is u = 3/4, pixel (40, 20) with grey 153. The points not asked
             // for must stay background.
             glEvalPoint1(3);
             glEnd();
         },
         kParabola,
         {kBackground, {51, 51, 51, 255}, kBackground, {153, 153, 153, 255}, kBackground}},
        {"a domain of its own",
         [] {
             load_parabola();
             const GLfloat points[2][3] = {{4.5f, 8.5f, 0}, {52.5f, 8.5f, 0}};
             // Replaces the parabola with a flat line over u = 10 to 20. The grid below steps by
             // 2.5, so point 1 is u = 12.5, a quarter of the way, at pixel (16, 8). Pixel (16,
             // 20), on the old curve, must stay empty.
             glMap1f(GL_MAP1_VERTEX_3, 10, 20, 3, 2, &points[0][0]);
             // While the colour map is on, evaluated points take their colour from it and not from
             // glColor.
             glDisable(GL_MAP1_COLOR_4);
             glColor3ub(0, 255, 0);
             glMapGrid1f(4, 10, 20);
             glEvalMesh1(GL_POINT, 0, 4);
         },
         {{4, 8}, {16, 8}, {52, 8}, {16, 20}},
         {{0, 255, 0, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}, kBackground}},
        {"texture coordinates from a map",
         [] {
             load_parabola();
             glDisable(GL_MAP1_COLOR_4);
             // The four texels are picked by 4s: u = 0, 1/4, 1/2, 3/4 and 1 give 0.5, 1.25, 2,
             // 2.75 and 3.5, hence texels 0, 1, 2, 2 and 3. That is why blue is expected twice.
             const GLfloat s[2] = {0.125f, 0.875f};
             glMap1f(GL_MAP1_TEXTURE_COORD_1, 0, 1, 1, 2, s);
             glEnable(GL_MAP1_TEXTURE_COORD_1);
             const GLubyte texels[12] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
             glTexImage1D(GL_TEXTURE_1D, 0, GL_RGB, 4, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
             // The initial minifying filter uses mipmaps. With only level 0 given the texture
             // would be incomplete and would not be applied.
             glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
             glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
             glEnable(GL_TEXTURE_1D);
             glMapGrid1f(4, 0, 1);
             glEvalMesh1(GL_POINT, 0, 4);
         },
         kParabola,
         {{255, 0, 0, 255},
          {0, 255, 0, 255},
          {0, 0, 255, 255},
          {0, 0, 255, 255},
          {255, 255, 255, 255}}},
        {"a filled surface",
         [] {
             load_square();
             const GLfloat colour[4] = {0.2f, 0.4f, 0.6f, 1};
             // Order 1 in both directions means a single control point, so the colour is the same
             // over the whole surface: 0.2, 0.4 and 0.6 become 51, 102 and 153.
             glMap2f(GL_MAP2_COLOR_4, 0, 1, 4, 1, 0, 1, 4, 1, colour);
             glEnable(GL_MAP2_COLOR_4);
             // A pixel is filled when its centre lies in the square. Pixel 55 has its centre at
             // 55.5 and is in, pixel 56 at 56.5 is out, and so is pixel 7 at 7.5.
             glEvalMesh2(GL_FILL, 0, 1, 0, 1);
         },
         {{7, 7}, {8, 8}, {55, 55}, {56, 56}, {30, 40}},
         {kBackground, {51, 102, 153, 255}, {51, 102, 153, 255}, kBackground, {51, 102, 153, 255}}},
        {"automatic normals face the viewer",
         [] {
             load_square();
             // The normal comes from the surface's u direction crossed with its v direction. Here
             // that is +x cross +y = +z, towards the viewer, so light 0 strikes it head-on.
             glEnable(GL_AUTO_NORMAL);
             glEnable(GL_LIGHTING);
             glEnable(GL_LIGHT0);
             glNormal3f(0, 0, -1);  // would leave it unlit
             glEvalMesh2(GL_FILL, 0, 1, 0, 1);
         },
         {{20, 20}, {50, 30}},
         {lit, lit}},
        {"without automatic normals the current normal holds",
         [] {
             load_square();
             glEnable(GL_LIGHTING);
             glEnable(GL_LIGHT0);
             glNormal3f(0, 0, -1);
             glEvalMesh2(GL_FILL, 0, 1, 0, 1);
         },
         {{20, 20}},
         {unlit}},
        {"glEvalMesh2 points",
         [] {
             load_square();
             // The grid ends are chosen to land on pixel centres: x = 8 + 48u gives 8.5, 31.5 and
             // 54.5 for the three grid points. A grid from 0 to 1 would put the points on pixel
             // borders.
             glMapGrid2f(2, 0.5f / 48, 46.5f / 48, 2, 0.5f / 48, 46.5f / 48);
             glEvalMesh2(GL_POINT, 0, 2, 0, 2);
         },
         {{8, 8}, {31, 31}, {54, 8}, {31, 54}, {20, 20}},
         {{255, 255, 255, 255},
          {255, 255, 255, 255},
          {255, 255, 255, 255},
          {255, 255, 255, 255},
          kBackground}},
        {"maps and meshes kept in a display list",
         [] {
             glNewList(1, GL_COMPILE);
             load_parabola();
             glMapGrid1f(4, 0, 1);
             glEvalMesh1(GL_POINT, 0, 4);
             glEndList();
             const GLfloat elsewhere[2][3] = {{0, 60, 0}, {60, 60, 0}};
             // Overwrites the map after the list was compiled. The parabola can then appear only
             // if glCallList loads the control points kept in the list.
             glMap1f(GL_MAP1_VERTEX_3, 0, 1, 3, 2, &elsewhere[0][0]);
             glCallList(1);
         },
         kParabola, parabola_greys()},
    };
    for (const DrawCase& c : cases) {
        // Emptying the pointer first destroys the old context before the next is opened. Assigning
        // the new one directly would keep both alive for a moment.
        context_ = nullptr;  // each case from OpenGL's initial state
        context_ = open_context_or_die(64, 64);
        glClear(GL_COLOR_BUFFER_BIT);
        pixel_view();
        c.draw();
        std::vector<Rgba> got;
        for (const auto& [x, y] : c.at) got.push_back(pixel(x, y));
        EXPECT_EQ(got, c.expected) << c.what;
        EXPECT_EQ(errors(), std::vector<GLenum>{}) << c.what;
    }
}

TEST_F(Exact, EvaluationLeavesTheCurrentValuesAlone) {
    load_parabola();
    glColor4f(0, 1, 0, 1);
    glBegin(GL_POINTS);
    // The map would give grey 0.4 at u = 0.5. That colour is for this vertex only, so the query
    // below must still find the green set by glColor4f.
    glEvalCoord1f(0.5f);
    glEnd();
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(std::vector<GLfloat>(colour, colour + 4), (std::vector<GLfloat>{0, 1, 0, 1}));
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST_F(Exact, MapsReadBackAsGiven) {
    // Every other value of the strided points is padding.
    const GLdouble points[2][2][4] = {{{1, 2, 3, 9}, {4, 5, 6, 9}},
                                      {{7, 8, 9, 9}, {10, 11, 12, 9}}};
    // A normal has 3 values, so the fourth of each group, the 9, must never show up. With a u
    // stride of 4 and a v stride of 8, points[j][i] is the control point for u index i and v index
    // j.
    glMap2d(GL_MAP2_NORMAL, -1, 1, 4, 2, 2, 3, 8, 2, &points[0][0][0]);
    GLfloat coefficients[12] = {};
    glGetMapfv(GL_MAP2_NORMAL, GL_COEFF, coefficients);
    // Point (i, j) after (i, j - 1): v varies fastest.
    EXPECT_EQ(std::vector<GLfloat>(coefficients, coefficients + 12),
              (std::vector<GLfloat>{1, 2, 3, 7, 8, 9, 4, 5, 6, 10, 11, 12}));
    GLint order[2] = {}, domain[4] = {};
    glGetMapiv(GL_MAP2_NORMAL, GL_ORDER, order);
    glGetMapiv(GL_MAP2_NORMAL, GL_DOMAIN, domain);
    EXPECT_EQ(std::vector<GLint>(order, order + 2), (std::vector<GLint>{2, 2}));
    EXPECT_EQ(std::vector<GLint>(domain, domain + 4), (std::vector<GLint>{-1, 1, 2, 3}));
    GLdouble initial[4] = {};
    // A map that was never loaded has order 1 and one initial coefficient, which for colours is
    // opaque white.
    glGetMapdv(GL_MAP1_COLOR_4, GL_COEFF, initial);
    EXPECT_EQ(std::vector<GLdouble>(initial, initial + 4), (std::vector<GLdouble>{1, 1, 1, 1}));
    glMapGrid2f(3, 0, 2, 5, 1, 4);
    GLint segments[2] = {};
    GLfloat grid[4] = {};
    glGetIntegerv(GL_MAP2_GRID_SEGMENTS, segments);
    glGetFloatv(GL_MAP2_GRID_DOMAIN, grid);
    EXPECT_EQ(std::vector<GLint>(segments, segments + 2), (std::vector<GLint>{3, 5}));
    EXPECT_EQ(std::vector<GLfloat>(grid, grid + 4), (std::vector<GLfloat>{0, 2, 1, 4}));
    // The grids and the maps' switches are the evaluator attribute group.
    glPushAttrib(GL_EVAL_BIT);
    // These three changes must all be undone by the pop: the segments return to 3, and both
    // switches to off, as they were at the push.
    glMapGrid2f(7, 0, 1, 7, 0, 1);
    glEnable(GL_MAP2_NORMAL);
    glEnable(GL_AUTO_NORMAL);
    glPopAttrib();
    glGetIntegerv(GL_MAP2_GRID_SEGMENTS, segments);
    EXPECT_EQ(segments[0], 3);
    EXPECT_FALSE(glIsEnabled(GL_MAP2_NORMAL));
    EXPECT_FALSE(glIsEnabled(GL_AUTO_NORMAL));
    EXPECT_EQ(errors(), std::vector<GLenum>{});

    const GLfloat p[32] = {};
    // The causes in turn: a two-dimensional target given to glMap1f, order 0, a stride below the 3
    // components, an empty domain, the same short stride in v, a grid of no segments, a fill mode
    // for a curve, and a query that is not about maps.
    const std::pair<std::function<void()>, GLenum> refused[] = {
        {[&] { glMap1f(GL_MAP2_VERTEX_3, 0, 1, 3, 2, p); }, GL_INVALID_ENUM},
        {[&] { glMap1f(GL_MAP1_VERTEX_3, 0, 1, 3, 0, p); }, GL_INVALID_VALUE},
        {[&] { glMap1f(GL_MAP1_VERTEX_3, 0, 1, 2, 2, p); }, GL_INVALID_VALUE},
        {[&] { glMap1f(GL_MAP1_VERTEX_3, 1, 1, 3, 2, p); }, GL_INVALID_VALUE},
        {[&] { glMap2f(GL_MAP2_VERTEX_3, 0, 1, 3, 2, 0, 1, 2, 2, p); }, GL_INVALID_VALUE},
        {[] { glMapGrid1f(0, 0, 1); }, GL_INVALID_VALUE},
        {[] { glEvalMesh1(GL_FILL, 0, 1); }, GL_INVALID_ENUM},
        {[&] { glGetMapfv(GL_MAP1_VERTEX_3, GL_LIGHTING, coefficients); }, GL_INVALID_ENUM},
    };
    for (const auto& [call, error] : refused) {
        call();
        EXPECT_EQ(errors(), std::vector<GLenum>{error});
    }
}

}  // namespace
}  // namespace zelvar::gl11test
