// Boxes: the call sequence of both forms, and the geometry of the recorded quads.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <zelvar/zelvar.h>

#include "fake_gl.h"
#include "gl_stream.h"

namespace zelvar {
namespace {

using fake_gl::Call;
using test::Vec3;

// Everything between glBegin and glEnd: per face a normal, then each vertex
// directly after its texture coordinate.
std::vector<std::string> box_body_names() {
    // A single glBegin/glEnd pair must hold all six faces: 1 + 6 * (1 + 4 * 2) + 1 = 56 names. A
    // separate glBegin for each face would fail the comparison.
    std::vector<std::string> names = {"glBegin"};
    for (int face = 0; face < 6; ++face) {
        names.push_back("glNormal3f");
        for (int vertex = 0; vertex < 4; ++vertex) {
            names.push_back("glTexCoord2f");
            names.push_back("glVertex3f");
        }
    }
    names.push_back("glEnd");
    return names;
}

// Keeps the order in which the faces were drawn, so callers can compare by index with a list of
// expected normals.
std::vector<Vec3> face_normals() {
    std::vector<Vec3> out;
    for (const Call& c : fake_gl::calls_named("glNormal3f"))
        out.push_back({c.args[0], c.args[1], c.args[2]});
    return out;
}

// Compares without tolerance, so it suits only values that survive float exactly or that went
// through the same float rounding, as 0.1f does in the slab test.
void expect_vec_eq(Vec3 actual, Vec3 expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

// The order is also the order in which CUBO draws its faces: front, back, top, bottom, right,
// left. Index 2 is therefore the top.
const std::vector<Vec3> kOutwardNormals = {{0, 0, 1},  {0, 0, -1}, {0, 1, 0},
                                           {0, -1, 0}, {1, 0, 0},  {-1, 0, 0}};

// The ten-argument form takes a translation, two opposite corners and the texture repeat count.
// All the numbers here, 2.5 included, are exact in float, so plain equality works.
TEST(Cubo, PillarIsTranslatedAndBracketedByPushAndPop) {
    fake_gl::reset();
    CUBO(-5, 0, -5, -1, 0, -1, 1, 2.5f, 1, 1);
    std::vector<std::string> expected = {"glPushMatrix", "glTranslatef"};
    for (const std::string& name : box_body_names()) expected.push_back(name);
    expected.push_back("glPopMatrix");
    EXPECT_EQ(fake_gl::names(), expected);
    // Index 1 is the translation and index 2 is glBegin, as the name list above fixes. The
    // vertices further down still lie between -1 and 1 in x, not between -6 and -4, because the
    // move is left to the matrix.
    EXPECT_EQ(fake_gl::calls()[1].args, (std::vector<double>{-5, 0, -5}));
    EXPECT_EQ(fake_gl::calls()[2].args, (std::vector<double>{GL_QUADS}));

    const std::vector<Vec3> normals = face_normals();
    // Must stop the test on a wrong count, since the loop below indexes six normals.
    ASSERT_EQ(normals.size(), 6u);
    for (int i = 0; i < 6; ++i) expect_vec_eq(normals[i], kOutwardNormals[i]);
    for (const Call& c : fake_gl::calls_named("glTexCoord2f"))
        for (double st : c.args) EXPECT_TRUE(st == 0 || st == 1) << st;
    // Checks only that each coordinate belongs to one of the two corners. The order of the
    // vertices is covered by the winding test.
    for (const Call& c : fake_gl::calls_named("glVertex3f")) {
        EXPECT_TRUE(c.args[0] == -1 || c.args[0] == 1);
        EXPECT_TRUE(c.args[1] == 0 || c.args[1] == 2.5);
        EXPECT_TRUE(c.args[2] == -1 || c.args[2] == 1);
    }
}

TEST(Cubo, SlabHasNoTranslationAndItsTopRepeatsTheImageThreeTimes) {
    fake_gl::reset();
    CUBO(-20, 0, -20, 20, 0.1f, 20, 3);
    std::vector<std::string> expected = {"glPushMatrix"};
    for (const std::string& name : box_body_names()) expected.push_back(name);
    expected.push_back("glPopMatrix");
    EXPECT_EQ(fake_gl::names(), expected);

    const std::vector<test::Primitive> prims = test::primitives(fake_gl::calls());
    ASSERT_EQ(prims.size(), 1u);
    // at() throws if there are fewer than three quads, which fails the test instead of reading
    // past the end.
    const test::Quad top = test::quads(prims[0]).at(2);
    // The float 0.1f widened to double is what the recording holds. The double literal 0.1 is a
    // slightly different number and would fail the exact comparison.
    const double y = 0.1f;
    // Each row is x, y, z, s, t. As x runs from -20 to 20, s runs from 0 to 3, and as z runs from
    // -20 to 20, t runs from 3 to 0, so the image appears three times each way.
    const double want[4][5] = {
        {-20, y, -20, 0, 3}, {-20, y, 20, 0, 0}, {20, y, 20, 3, 0}, {20, y, -20, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        expect_vec_eq(top[i].position, {want[i][0], want[i][1], want[i][2]});
        EXPECT_EQ(top[i].s, want[i][3]);
        EXPECT_EQ(top[i].t, want[i][4]);
        expect_vec_eq(top[i].normal, {0, 1, 0});
    }
}

// With the flag false the first four numbers, the two texture coordinates, must not appear in the
// recording. No glBegin is expected either: the caller has to supply it.
TEST(Linefree, WithoutTextureSendsTwoVerticesOnly) {
    fake_gl::reset();
    LINEFREE(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, false);
    EXPECT_EQ(fake_gl::calls(), (std::vector<Call>{{"glVertex3f", {5, 6, 7}, {}, nullptr},
                                                   {"glVertex3f", {8, 9, 10}, {}, nullptr}}));
}

// Draws the box with both forms and returns each form's recorded quads, in
// box coordinates.
std::vector<std::vector<test::Quad>> draw_both_forms(float x1, float y1, float z1, float x2,
                                                     float y2, float z2) {
    std::vector<std::vector<test::Quad>> out;
    // The untranslated form runs first. The offset (3, -4, 5) stays in the matrix, so both forms
    // must yield vertices around the same centre and callers can test them alike.
    for (bool translated : {false, true}) {
        fake_gl::reset();
        if (translated)
            CUBO(3, -4, 5, x1, y1, z1, x2, y2, z2, 2);
        else
            CUBO(x1, y1, z1, x2, y2, z2, 2);
        EXPECT_TRUE(test::matrix_stack_balanced(fake_gl::calls()));
        EXPECT_EQ(fake_gl::calls().front().name, "glPushMatrix");
        EXPECT_EQ(fake_gl::calls().back().name, "glPopMatrix");
        const std::vector<test::Primitive> prims = test::primitives(fake_gl::calls());
        EXPECT_EQ(prims.size(), 1u);
        // An empty entry stands for a form that recorded nothing, so the result still has two
        // entries and the size check below reports the failure.
        out.push_back(prims.empty() ? std::vector<test::Quad>{} : test::quads(prims[0]));
        EXPECT_EQ(out.back().size(), 6u);
    }
    return out;
}

TEST(Cubo, OrdinaryBoxesWindCounterClockwiseFromOutsideWithOutwardUnitNormals) {
    // The fixed seed brings a failing box back on the next run with the same standard library.
    // Extents of at least 0.1 keep the second corner beyond the first on each axis, so no box is
    // flat or mirrored.
    std::mt19937 rng(20240601);
    std::uniform_real_distribution<float> corner(-10, 10), extent(0.1f, 6);
    for (int i = 0; i < 5; ++i) {
        const float x1 = corner(rng), y1 = corner(rng), z1 = corner(rng);
        const float x2 = x1 + extent(rng), y2 = y1 + extent(rng), z2 = z1 + extent(rng);
        SCOPED_TRACE(::testing::Message() << "box " << x1 << ' ' << y1 << ' ' << z1 << " .. " << x2
                                          << ' ' << y2 << ' ' << z2);
        const Vec3 centre{(x1 + x2) / 2.0, (y1 + y2) / 2.0, (z1 + z2) / 2.0};
        for (const auto& quads : draw_both_forms(x1, y1, z1, x2, y2, z2)) {
            for (const test::Quad& q : quads) {
                const Vec3 area = test::area_vector(q);
                // For a box this difference points straight out of the face. The top of a box from
                // y = 0 to 2 has its centroid at y = 2 and the centre at y = 1, giving (0, 1, 0).
                const Vec3 outward = test::centroid(q) - centre;
                EXPECT_GT(dot(area, outward), 0) << "quad not counter-clockwise from outside";
                for (const test::Vertex& v : q) {
                    EXPECT_NEAR(test::length(v.normal), 1, 1e-6);
                    // This is the cosine of the angle between the normal and the winding
                    // direction. It is 1 only if they agree, so a unit normal that belongs to
                    // another face fails here.
                    EXPECT_NEAR(dot(v.normal, area) / test::length(area), 1, 1e-6);
                }
            }
        }
    }
}

// Swapping the corners on one axis reflects the box. The face drawn at x2 keeps its +x normal but
// now lies at x = -2, where outward is -x; the faces that span x turn their winding instead.
TEST(Cubo, MirroredBoxHasInwardNormalsAndClockwiseFaces) {
    const Vec3 centre{0, 1, 1};
    for (const auto& quads : draw_both_forms(2, 0, 0, -2, 2, 2)) {
        for (const test::Quad& q : quads) {
            const Vec3 outward = test::centroid(q) - centre;
            EXPECT_LT(dot(test::area_vector(q), outward), 0);
            // One vertex is enough, because a face sends a single normal for its four vertices.
            EXPECT_LT(dot(q[0].normal, outward), 0);
        }
    }
}

// Both x values are 1, so the first four faces have no width and no direction to normalize. The
// last two still measure 2 by 3 and keep unit normals.
TEST(Cubo, FlatBoxHasZeroNormalsOnTheFacesSpanningItsFlatAxis) {
    fake_gl::reset();
    CUBO(1, 0, 0, 1, 2, 3, 1);
    const std::vector<Vec3> normals = face_normals();
    const std::vector<Vec3> expected = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                                        {0, 0, 0}, {1, 0, 0}, {-1, 0, 0}};
    ASSERT_EQ(normals.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        expect_vec_eq(normals[i], expected[i]);
    }
}

}  // namespace
}  // namespace zelvar
