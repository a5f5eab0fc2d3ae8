// Polygon offset of polygons drawn as points or outlines: ES 2's
// glPolygonOffset moves filled triangles only, so the offset of the others
// comes from their polygon's depth slope on the CPU.
#include "fragment/polygon_offset.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "context/context.h"
#include "context/es2.h"

namespace zelvar::gl11 {
namespace {

// Window x, y and depth of a vertex (w > 0 assumed; else all 0).
std::array<double, 3> window_of(const Matrix& mvp, const float* p) {
    double clip[4] = {0, 0, 0, 0};
    for (int row = 0; row < 4; ++row)
        clip[row] = static_cast<double>(mvp.m[row]) * p[0] +
                    static_cast<double>(mvp.m[4 + row]) * p[1] +
                    static_cast<double>(mvp.m[8 + row]) * p[2] +
                    static_cast<double>(mvp.m[12 + row]) * p[3];
    if (!(clip[3] > 0)) return {0, 0, 0};
    const double n = gl.depth_range[0], f = gl.depth_range[1];
    return {gl.viewport[0] + (clip[0] / clip[3] + 1) * gl.viewport[2] / 2,
            gl.viewport[1] + (clip[1] / clip[3] + 1) * gl.viewport[3] / 2,
            n + (clip[2] / clip[3] + 1) * (f - n) / 2};
}

// The smallest depth difference the depth buffer holds apart.
double depth_resolution() {
    GLint bits = 0;
    es.GetIntegerv(GL_DEPTH_BITS, &bits);
    return bits > 0 ? 1 / (std::ldexp(1.0, std::min(bits, 32)) - 1) : 0;
}

}  // namespace

bool outline_offset_enabled(GLenum mode) {
    return (mode == GL_LINE && is_enabled(GL_POLYGON_OFFSET_LINE)) ||
           (mode == GL_POINT && is_enabled(GL_POLYGON_OFFSET_POINT));
}

float outline_depth_offset(const std::vector<std::size_t>& corners) {
    const Matrix mvp = gl.projection.top() * gl.modelview.top();
    std::vector<std::array<double, 3>> w(corners.size());
    std::transform(corners.begin(), corners.end(), w.begin(),
                   [&](std::size_t c) { return window_of(mvp, gl.vertices[c].position); });
    // The largest of |dz/dx| and |dz/dy| over the polygon's plane, from the
    // first corners that span it.
    double slope = 0;
    for (std::size_t k = 1; k + 1 < w.size(); ++k) {
        const double ax = w[k][0] - w[0][0], ay = w[k][1] - w[0][1], az = w[k][2] - w[0][2];
        const double bx = w[k + 1][0] - w[0][0], by = w[k + 1][1] - w[0][1],
                     bz = w[k + 1][2] - w[0][2];
        const double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
        if (nz == 0) continue;
        slope = std::max(std::fabs(nx / nz), std::fabs(ny / nz));
        break;
    }
    return static_cast<float>(gl.polygon_offset_factor * slope +
                              gl.polygon_offset_units * depth_resolution());
}

}  // namespace zelvar::gl11
