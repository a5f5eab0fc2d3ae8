// Face normals by the right-hand rule.
#include <gtest/gtest.h>

#include <vector>

#include <zelvar/zelvar.h>

namespace zelvar {
namespace {

TEST(Findnormal, GivesTheUnitRightHandNormalOrZeroForPointsOnALine) {
    struct Case {
        const char* label;
        double v[9];
        Vector3d expected;
    };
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

}  // namespace
}  // namespace zelvar
