// Face normals by the right-hand rule.
#include <zelvar/zelvar.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace zelvar {
namespace {

bool is_finite(const Vector3d& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// V scaled by a power of two (exact) so that its largest component lies in
// [0.5, 1); a zero or non-finite vector stays as it is.
Vector3d scaled_to_unit_range(const Vector3d& v) {
    const double largest = std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
    if (largest == 0 || !std::isfinite(largest)) return v;
    int exponent = 0;
    std::frexp(largest, &exponent);
    return {std::ldexp(v.x, -exponent), std::ldexp(v.y, -exponent), std::ldexp(v.z, -exponent)};
}

Vector3d cross(const Vector3d& a, const Vector3d& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The edge from B to A, for coordinates far from 1 in either direction.
Vector3d scaled_edge(double ax, double ay, double az, double bx, double by, double bz) {
    Vector3d edge = {ax - bx, ay - by, az - bz};
    // Huge coordinates of opposite signs overflow the difference; halving
    // both first cannot, and the scaling below removes the factor again.
    if (!is_finite(edge)) edge = {ax / 2 - bx / 2, ay / 2 - by / 2, az / 2 - bz / 2};
    return scaled_to_unit_range(edge);
}

}  // namespace

void FINDNORMAL(double V1X, double V1Y, double V1Z, double V2X, double V2Y, double V2Z, double V3X,
                double V3Y, double V3Z) {
    const Vector3d edge1 = {V1X - V2X, V1Y - V2Y, V1Z - V2Z};
    const Vector3d edge2 = {V2X - V3X, V2Y - V3Y, V2Z - V3Z};
    FNORMAL = cross(edge1, edge2);
    double squared_length = FNORMAL.x * FNORMAL.x + FNORMAL.y * FNORMAL.y + FNORMAL.z * FNORMAL.z;

    // Coordinates near 1e160 overflow the squares and near 1e-100 underflow
    // them: then the edges and their cross product are first scaled by
    // powers of two, which changes the direction by nothing. Points on one
    // line still give the zero vector.
    if (!(squared_length >= DBL_MIN && squared_length <= DBL_MAX)) {
        FNORMAL = cross(scaled_edge(V1X, V1Y, V1Z, V2X, V2Y, V2Z),
                        scaled_edge(V2X, V2Y, V2Z, V3X, V3Y, V3Z));
        FNORMAL = scaled_to_unit_range(FNORMAL);
        squared_length = FNORMAL.x * FNORMAL.x + FNORMAL.y * FNORMAL.y + FNORMAL.z * FNORMAL.z;
    }

    // One division makes the length 1 to within double rounding, which a
    // second pass with the length rounded to single precision (exactly 1.0f
    // then) would leave unchanged; so there is no second pass.
    double length = std::sqrt(squared_length);
    if (length == 0) length = 1;
    FNORMAL.x /= length;
    FNORMAL.y /= length;
    FNORMAL.z /= length;
}

}  // namespace zelvar
