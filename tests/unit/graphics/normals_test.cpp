// Face normals by the right-hand rule.
#include <gtest/gtest.h>
#include <zelvar/zelvar.h>

#include <vector>

namespace zelvar {
namespace {

// Passes three points to FINDNORMAL as nine coordinates and reads the result from the global
// FNORMAL, which has to be read before the next call replaces it. Ordinary triangles are compared
// exactly, and extreme magnitudes with a small tolerance. The order of the points sets the sign,
// and points that span no area give the zero vector.
TEST(Findnormal, GivesTheUnitRightHandNormalOrZeroForPointsOnALine) {
    struct Case {
        const char* label;
        double v[9];
        Vector3d expected;
    };
    // k is 1/√2 and third is 1/√3. For the tilted plane the edges (1, 0, 0) and (0, 1, 1) have the
    // cross product (0, -1, 1), and dividing by its length √2 gives (0, -k, k).
    const double k = 0.7071067811865475, third = 0.5773502691896258;
    const std::vector<Case> cases = {
        {"counter-clockwise seen from +z", {0, 0, 0, 1, 0, 0, 1, 1, 0}, {0, 0, 1}},
        {"the same points clockwise", {0, 0, 0, 1, 1, 0, 1, 0, 0}, {0, 0, -1}},
        {"size does not matter", {0, 0, 0, 3, 0, 0, 0, 4, 0}, {0, 0, 1}},
        {"tilted plane", {0, 0, 0, 1, 0, 0, 0, 1, 1}, {0, -k, k}},
        {"diagonal plane", {1, 0, 0, 0, 1, 0, 0, 0, 1}, {third, third, third}},
        {"three identical points", {2, 3, 4, 2, 3, 4, 2, 3, 4}, {0, 0, 0}},
        {"three points on one line", {0, 0, 0, 1, 1, 1, 2, 2, 2}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FNORMAL = {9, 9, 9};  // every component is overwritten
        FINDNORMAL(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5], c.v[6], c.v[7], c.v[8]);
        EXPECT_EQ(FNORMAL.x, c.expected.x);
        EXPECT_EQ(FNORMAL.y, c.expected.y);
        EXPECT_EQ(FNORMAL.z, c.expected.z);
    }
}

// Far from 1 the squares of the cross product overflow (near 1e160) or
// underflow (near 1e-100); the normal must still be the unit right-hand one,
// or zero for points on one line, and never NaN.
TEST(Findnormal, KeepsUnitLengthAndDirectionAtExtremeScales) {
    struct Case {
        const char* label;
        double v[9];
        Vector3d expected;
    };
    // Subtracting -huge from huge gives 3.4e308, beyond the largest double of about 1.8e308, so
    // that edge overflows before anything is multiplied. Doubles near 1e160 lie about 1.6e144
    // apart, so an offset of 1e145 survives the addition to big.
    const double third = 0.5773502691896258, big = 1e160, huge = 1.7e308, tiny = 1e-100;
    // The last case needs no extreme coordinates to fail a plain computation: its cross product is
    // (0, 0, -1e-300), whose square underflows to 0 and would make the triangle look like a line.
    const std::vector<Case> cases = {
        {"triangle near 1e160", {big, 0, 0, 0, big, 0, 0, 0, big}, {third, third, third}},
        {"points on one line near 1e160",
         {0, 0, 0, big, big, big, 2 * big, 2 * big, 2 * big},
         {0, 0, 0}},
        {"small triangle far out",
         {big, big, 0, big + 1e145, big, 0, big, big + 1e145, 0},
         {0, 0, 1}},
        {"edges past the largest double", {huge, 0, 0, -huge, 0, 0, 0, huge, 0}, {0, 0, -1}},
        {"triangle near 1e-100", {0, 0, 0, tiny, 0, 0, tiny, tiny, 0}, {0, 0, 1}},
        {"points on one line near 1e-100",
         {0, 0, 0, tiny, tiny, 0, 2 * tiny, 2 * tiny, 0},
         {0, 0, 0}},
        {"subnormal triangle", {0, 0, 0, 5e-324, 0, 0, 0, 5e-324, 0}, {0, 0, 1}},
        {"nearly flat at ordinary scale", {0, 0, 0, 1, 1e-300, 0, 1, 0, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FINDNORMAL(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5], c.v[6], c.v[7], c.v[8]);
        // Leaves room for a few rounding steps at the scale of 1. A NaN fails too, since no
        // comparison with it holds.
        EXPECT_NEAR(FNORMAL.x, c.expected.x, 1e-15);
        EXPECT_NEAR(FNORMAL.y, c.expected.y, 1e-15);
        EXPECT_NEAR(FNORMAL.z, c.expected.z, 1e-15);
    }
}

}  // namespace
}  // namespace zelvar
