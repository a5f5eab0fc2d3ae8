// Planarity by the distance of each vertex from Newell's plane, convexity by
// the turn at each vertex within that plane: all turns one way, once round.
#include "gl11_polygons.h"

#include <algorithm>
#include <cmath>

namespace zelvar::fuzz {
namespace {

using Point = std::array<double, 3>;

Point minus(const Point& a, const Point& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Point cross(const Point& a, const Point& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double dot(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

constexpr double kPi = 3.14159265358979323846;

}  // namespace

bool convex_and_planar(const std::vector<Vertex4>& vertices) {
    std::vector<Point> p;
    for (const Vertex4& v : vertices) {
        if (!(v[3] > 0) || !std::isfinite(v[0] / v[3]) || !std::isfinite(v[1] / v[3]) ||
            !std::isfinite(v[2] / v[3]))
            return false;
        p.push_back({v[0] / v[3], v[1] / v[3], v[2] / v[3]});
    }
    const std::size_t n = p.size();
    if (n < 3) return true;  // nothing is drawn
    Point normal{0, 0, 0};
    double extent = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % n];
        normal[0] += (a[1] - b[1]) * (a[2] + b[2]);
        normal[1] += (a[2] - b[2]) * (a[0] + b[0]);
        normal[2] += (a[0] - b[0]) * (a[1] + b[1]);
        for (double c : minus(a, p[0])) extent = std::max(extent, std::fabs(c));
    }
    const double length = std::sqrt(dot(normal, normal));
    if (length <= 1e-12 * std::max(1.0, extent * extent)) return false;  // no area
    const Point unit{normal[0] / length, normal[1] / length, normal[2] / length};
    const double tolerance = 1e-6 * std::max(1.0, extent);
    if (std::any_of(p.begin(), p.end(), [&](const Point& q) {
            return std::fabs(dot(minus(q, p[0]), unit)) > tolerance;
        }))
        return false;
    // Every turn the same way, and the turns adding up to one full turn.
    double turning = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point in = minus(p[(i + 1) % n], p[i]);
        const Point out = minus(p[(i + 2) % n], p[(i + 1) % n]);
        const double sine = dot(cross(in, out), unit), cosine = dot(in, out);
        if (sine < -tolerance * tolerance) return false;
        turning += std::atan2(sine, cosine);
    }
    return std::fabs(turning - 2 * kPi) < 1e-3;
}

}  // namespace zelvar::fuzz
