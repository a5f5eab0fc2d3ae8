// Line stipple (GL_LINE_STIPPLE): each line vertex carries its distance
// along the stipple, measured on the CPU in window pixels; the fragment
// shader discards the fragments whose pattern bit is clear.
#include "fragment/line_stipple.h"

#include <algorithm>
#include <cmath>

#include "context/recording.h"

namespace zelvar::gl11 {
namespace {

// Window x and y of V; false when it lies behind the eye.
bool window_xy(const Matrix& mvp, const Vertex& v, float out[2]) {
    float clip[4];
    for (int row = 0; row < 4; ++row)
        clip[row] = mvp.m[row] * v.position[0] + mvp.m[4 + row] * v.position[1] +
                    mvp.m[8 + row] * v.position[2] + mvp.m[12 + row] * v.position[3];
    if (!(clip[3] > 0)) return false;
    for (int a = 0; a < 2; ++a)
        out[a] = static_cast<float>(gl.viewport[a]) +
                 (clip[a] / clip[3] + 1) * static_cast<float>(gl.viewport[2 + a]) / 2;
    return true;
}

}  // namespace

void measure_line_stipple(std::vector<Vertex>& segments, const std::vector<bool>& restarts) {
    const Matrix mvp = gl.projection.top() * gl.modelview.top();
    float distance = 0;
    for (std::size_t k = 0; k + 1 < segments.size(); k += 2) {
        if (k / 2 >= restarts.size() || restarts[k / 2]) distance = 0;
        float a[2], b[2];
        float length = 0;
        if (window_xy(mvp, segments[k], a) && window_xy(mvp, segments[k + 1], b))
            length = std::max(std::fabs(b[0] - a[0]), std::fabs(b[1] - a[1]));
        segments[k].stipple = distance;
        distance += length;
        segments[k + 1].stipple = distance;
    }
}

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glLineStipple(GLint factor, GLushort pattern) {
    ZELVAR_COMPILED([=] { glLineStipple(factor, pattern); });
    if (refused_inside_begin_end()) return;
    gl.line_stipple_factor = std::clamp(factor, 1, 256);
    gl.line_stipple_pattern = pattern;
}

}  // extern "C"
