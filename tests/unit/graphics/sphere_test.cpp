// Spheres: strip counts, exact first vertices, the single-point cases, and the
// geometry of every recorded quad.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <zelvar/zelvar.h>

#include "fake_gl.h"
#include "gl_stream.h"

namespace zelvar {
namespace {

using fake_gl::Call;
using test::Vec3;

// Records SFERA's calls and examines them as a raw call list, as assembled strips and as single
// quads with a winding. Each recording starts from a reset and is returned by value, so a test can
// hold one sphere and compare it with others drawn later. Vertex positions are relative to the
// sphere's centre, because the translation stays in the matrix; the geometry checks depend on
// this.
std::vector<Call> record_sphere(float sx, float sy, float sz, float r, int32_t n) {
    fake_gl::reset();
    SFERA(sx, sy, sz, r, n);
    return fake_gl::calls();
}

// Checks the strips: STRIPS quad strips of VERTICES vertices each, inside
// glPushMatrix, glTranslatef(SX, SY, SZ) ... glPopMatrix.
void expect_strips(const std::vector<Call>& calls, Vec3 centre, std::size_t strips,
                   std::size_t vertices) {
    // The first two calls and the last are read below. A failed ASSERT leaves only this helper,
    // not the calling test, so a caller that indexes the strips needs its own check.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "glPushMatrix");
    EXPECT_EQ(calls[1], (Call{"glTranslatef", {centre.x, centre.y, centre.z}, {}, nullptr}));
    EXPECT_EQ(calls.back().name, "glPopMatrix");
    EXPECT_TRUE(test::matrix_stack_balanced(calls));
    const std::vector<test::Primitive> prims = test::primitives(calls);
    ASSERT_EQ(prims.size(), strips);
    for (const test::Primitive& p : prims) {
        EXPECT_EQ(p.mode, GLenum{GL_QUAD_STRIP});
        EXPECT_EQ(p.vertices.size(), vertices);
    }
}

TEST(Sfera, DemoSphereHasSixteenStripsAndTheExpectedFirstVertices) {
    const std::vector<Call> calls = record_sphere(0, 0, 0, 2, 32);
    // 32 segments give 32 / 2 = 16 strips. Each has 2 * (32 + 1) = 66 vertices, where the extra
    // pair repeats the starting position to close the ring.
    expect_strips(calls, {0, 0, 0}, 16, 66);
    const std::vector<test::Primitive> prims = test::primitives(calls);
    ASSERT_FALSE(prims.empty());
    const test::Vertex& first = prims[0].vertices[0];
    const test::Vertex& second = prims[0].vertices[1];
    // Fits expected values written with six decimals.
    const double e = 5e-7;
    // A strip begins on its lower edge, here 360 / 32 = 11.25 degrees from the top pole: sin gives
    // 0.195090 and cos gives 0.980785. Radius 2 doubles both for the position, and t is 1/16 =
    // 0.0625, one of sixteen bands down.
    EXPECT_NEAR(first.normal.x, -0.195090, e);
    EXPECT_NEAR(first.normal.y, 0.980785, e);
    EXPECT_NEAR(first.normal.z, 0, e);
    EXPECT_NEAR(first.s, 1, e);
    EXPECT_NEAR(first.t, 0.0625, e);
    EXPECT_NEAR(first.position.x, -0.390181, e);
    EXPECT_NEAR(first.position.y, 1.961571, e);
    EXPECT_NEAR(first.position.z, 0, e);
    // The partner on the upper edge. In the first strip that edge is the pole itself, so the
    // normal is straight up and t is 0.
    EXPECT_NEAR(second.normal.x, 0, e);
    EXPECT_NEAR(second.normal.y, 1, e);
    EXPECT_NEAR(second.normal.z, 0, e);
    EXPECT_NEAR(second.s, 1, e);
    EXPECT_NEAR(second.t, 0, e);
    EXPECT_NEAR(second.position.x, 0, e);
    EXPECT_NEAR(second.position.y, 2, e);
    EXPECT_NEAR(second.position.z, 0, e);
}

TEST(Sfera, TooFewSegmentsOrZeroRadiusDrawOnePointAtTheCentre) {
    struct Case {
        float r;
        int32_t n;
    };
    // 3 is the largest count that is too small, since 4 already draws strips. -0.0f compares equal
    // to 0 and must take the same path. The point is sent without a normal or texture coordinate.
    for (const Case& c : {Case{2, 3}, Case{2, 0}, Case{0, 32}, Case{-0.0f, 8}}) {
        SCOPED_TRACE(::testing::Message() << "R " << c.r << " N " << c.n);
        EXPECT_EQ(record_sphere(1, 2, 3, c.r, c.n),
                  (std::vector<Call>{{"glPushMatrix", {}, {}, nullptr},
                                     {"glTranslatef", {1, 2, 3}, {}, nullptr},
                                     {"glBegin", {GL_POINTS}, {}, nullptr},
                                     {"glVertex3f", {0, 0, 0}, {}, nullptr},
                                     {"glEnd", {}, {}, nullptr},
                                     {"glPopMatrix", {}, {}, nullptr}}));
    }
}

// The smallest count that draws a surface: 4 / 2 = 2 strips of 2 * (4 + 1) = 10 vertices.
TEST(Sfera, FourSegmentsGiveTwoStripsOfTen) {
    expect_strips(record_sphere(0, 0, 0, 1, 4), {0, 0, 0}, 2, 10);
}

// 5 / 2 rounds down to 2 strips, each covering 360 / 5 = 72 degrees from the top. They end at 144
// degrees, 36 short of the bottom pole, so the lowest y is -3 * cos 36° = -2.427 instead of -3.
TEST(Sfera, FiveSegmentsLeaveTheBottomCapOpen) {
    const float r = 3;
    const std::vector<Call> calls = record_sphere(0, 0, 0, r, 5);
    expect_strips(calls, {0, 0, 0}, 2, 12);
    // Starting at 0 is sound because the sphere has vertices on both sides of y = 0.
    double lowest = 0, highest = 0;
    for (const test::Primitive& p : test::primitives(calls))
        for (const test::Vertex& v : p.vertices) {
            lowest = std::min(lowest, v.position.y);
            highest = std::max(highest, v.position.y);
        }
    EXPECT_NEAR(lowest, -r * std::cos(36 * M_PI / 180), 1e-5);
    EXPECT_NEAR(highest, r, 1e-5);
}

TEST(Sfera, NegativeRadiusOrSegmentCountDrawsTheSameAsItsMagnitude) {
    struct Case {
        float r;
        int32_t n;
    };
    const std::vector<Call> positive = record_sphere(1, 2, 3, 1.5f, 9);
    for (const Case& c : {Case{-1.5f, 9}, Case{1.5f, -9}, Case{-1.5f, -9}}) {
        SCOPED_TRACE(::testing::Message() << "R " << c.r << " N " << c.n);
        // Compares the whole streams, order and values, with no tolerance. EXPECT_TRUE on the
        // result keeps a failure from printing hundreds of calls.
        EXPECT_TRUE(record_sphere(1, 2, 3, c.r, c.n) == positive);
    }
}

// Every vertex lies at distance |R| from the centre with the outward unit
// normal, and every quad is counter-clockwise seen from outside.
TEST(Sfera, VerticesLieOnTheSphereAndQuadsFaceOutward) {
    struct Case {
        float sx, sy, sz, r;
        int32_t n;
    };
    // The table mixes even and odd counts, the minimum of 4, negative arguments and centres away
    // from the origin. A moved centre would break the distance check if the offset were added to
    // the vertices as well as to the matrix.
    for (const Case& c : {Case{0, 0, 0, 2, 32}, Case{0, 2.1f, 0, 2, 32}, Case{1, -2, 3, 0.75f, 7},
                          Case{0, 0, 0, 5, 4}, Case{-4, 0, 1, 1, 5}, Case{0, 0, 0, 10, 101},
                          Case{0, 0, 0, -3, -12}}) {
        SCOPED_TRACE(::testing::Message() << "R " << c.r << " N " << c.n);
        const double radius = std::fabs(c.r);
        const std::vector<test::Primitive> prims =
            test::primitives(record_sphere(c.sx, c.sy, c.sz, c.r, c.n));
        // Integer division drops the odd segment: 101 gives 50 strips and -12 gives 6.
        ASSERT_EQ(prims.size(), static_cast<std::size_t>(std::abs(c.n) / 2));
        for (std::size_t band = 0; band < prims.size(); ++band) {
            for (const test::Vertex& v : prims[band].vertices) {
                // Float rounding grows with the coordinates, so the tolerance follows the radius:
                // 4e-5 at radius 10.
                EXPECT_NEAR(test::length(v.position), radius, 4e-6 * radius);
                EXPECT_NEAR(test::length(v.normal), 1, 4e-6);
                const Vec3 direction = (1 / radius) * v.position;
                // Both vectors have length close to 1, so a product of 1 means the same direction;
                // an inward normal would give -1.
                EXPECT_NEAR(dot(v.normal, direction), 1, 4e-6);
            }
            for (const test::Quad& q : test::quads(prims[band])) {
                const Vec3 area = test::area_vector(q);
                // Only a quad at a pole may collapse; a collapsed quad shows nothing.
                if (test::length(area) < 1e-9 * radius * radius) {
                    EXPECT_TRUE(band == 0 || band + 1 == prims.size())
                        << "collapsed quad in band " << band;
                    continue;
                }
                // The centroid itself serves as the outward direction, because the centre is the
                // origin in these coordinates.
                EXPECT_GT(dot(area, test::centroid(q)), 0) << "band " << band;
            }
        }
    }
}

// Segment counts beyond 1,073,741,823 in magnitude (INT32_MIN, INT32_MAX) are
// clamped before any loop runs; drawing them would take 2^30 vertices per
// strip, so they are not drawn here.

}  // namespace
}  // namespace zelvar
