// Logic operations (GL_COLOR_LOGIC_OP). ES 2 has none and GLSL ES 1.00 no
// integer operators: before a draw the destination pixels it may touch are
// copied into a texture, and the fragment shader combines each fragment's
// 8-bit components with them bit by bit (floor and mod arithmetic).
#include "fragment/logic_op.h"

#include <algorithm>
#include <cmath>

#include "context/es2.h"
#include "context/recording.h"

namespace zelvar::gl11 {
namespace {

// The window rectangle (x0, y0, x1, y1) that VERTICES can cover: their
// bounding box widened by the point size or line width, or the whole
// viewport when a vertex lies behind the eye.
void covered_rect(const std::vector<Vertex>& vertices, int out[4]) {
    const int* vp = gl.viewport;
    const float margin = std::max(gl.point_size, gl.line_width) / 2 + 1;
    float lo[2] = {static_cast<float>(vp[0]), static_cast<float>(vp[1])};
    float hi[2] = {static_cast<float>(vp[0] + vp[2]), static_cast<float>(vp[1] + vp[3])};
    const Matrix mvp = gl.projection.top() * gl.modelview.top();
    float box_lo[2] = {hi[0], hi[1]}, box_hi[2] = {lo[0], lo[1]};
    bool bounded = !vertices.empty();
    for (const Vertex& v : vertices) {
        float clip[4];
        for (int row = 0; row < 4; ++row)
            clip[row] = mvp.m[row] * v.position[0] + mvp.m[4 + row] * v.position[1] +
                        mvp.m[8 + row] * v.position[2] + mvp.m[12 + row] * v.position[3];
        if (!(clip[3] > 0)) {
            bounded = false;
            break;
        }
        for (int a = 0; a < 2; ++a) {
            const float w = vp[a] + (clip[a] / clip[3] + 1) * vp[2 + a] / 2;
            box_lo[a] = std::min(box_lo[a], w - margin);
            box_hi[a] = std::max(box_hi[a], w + margin);
        }
    }
    for (int a = 0; a < 2; ++a) {
        if (bounded) {
            lo[a] = std::max(lo[a] - margin, box_lo[a]);
            hi[a] = std::min(hi[a] + margin, box_hi[a]);
        }
        out[a] = std::max(0, static_cast<int>(std::floor(lo[a])));
        out[2 + a] = std::max(out[a] + 1, static_cast<int>(std::ceil(hi[a])));
    }
}

}  // namespace

LogicOpUse prepare_logic_op(const std::vector<Vertex>& vertices) {
    LogicOpUse use;
    if (!is_enabled(GL_COLOR_LOGIC_OP)) return use;
    // The logic operation replaces blending, GL_COPY too.
    use.blend_was_on = is_enabled(GL_BLEND);
    if (use.blend_was_on) es.Disable(GL_BLEND);
    if (gl.logic_op == GL_COPY) return use;
    use.op = gl.logic_op - GL_CLEAR + 1;
    int r[4];
    covered_rect(vertices, r);
    const int width = r[2] - r[0], height = r[3] - r[1];
    use.rect[0] = static_cast<float>(r[0]);
    use.rect[1] = static_cast<float>(r[1]);
    use.rect[2] = 1.0f / static_cast<float>(width);
    use.rect[3] = 1.0f / static_cast<float>(height);

    es.ActiveTexture(GL_TEXTURE1);
    if (!gl.logic_op_texture) gl.logic_op_texture = new_nearest_texture();
    es.BindTexture(GL_TEXTURE_2D, gl.logic_op_texture);
    // ES copies no component the buffer lacks.
    GLint alpha_bits = 0;
    es.GetIntegerv(GL_ALPHA_BITS, &alpha_bits);
    const GLenum format = alpha_bits > 0 ? GL_RGBA : GL_RGB;
    es.CopyTexImage2D(GL_TEXTURE_2D, 0, format, r[0], r[1], width, height, 0);
    es.ActiveTexture(GL_TEXTURE0);
    return use;
}

void finish_logic_op(const LogicOpUse& use) {
    if (use.blend_was_on) es.Enable(GL_BLEND);
}

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glLogicOp(GLenum opcode) {
    ZELVAR_COMPILED([=] { glLogicOp(opcode); });
    if (refused_inside_begin_end()) return;
    if (opcode < GL_CLEAR || opcode > GL_SET) return record_error(GL_INVALID_ENUM);
    gl.logic_op = opcode;
}

}  // extern "C"
