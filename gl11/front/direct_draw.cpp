// Ready vertices drawn directly: the primitive's polygons become indexed ES
// triangles over the vertices as they are, as immediate mode draws a smooth,
// filled primitive.
#include "front/direct_draw.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "assembly/primitives.h"
#include "assembly/selection.h"
#include "context/recording.h"
#include "fragment/draw.h"

namespace zelvar::gl11 {
namespace {

// The triangles of each polygon, as indices into the vertices: a fan from
// the first corner, as immediate mode cuts polygons.
class TriangleIndices final : public PrimitiveSink {
  public:
    TriangleIndices(const std::vector<GLushort>& elements, std::vector<GLushort>& out)
        : elements_(elements), out_(out) {}
    void point(const Point&) override {}
    void segment(const Segment&) override {}
    void polygon(const Polygon& p) override {
        for (std::size_t k = 1; k + 1 < p.count; ++k) {
            const std::size_t triangle[3] = {p.corners[0], p.corners[k], p.corners[k + 1]};
            std::transform(std::begin(triangle), std::end(triangle), std::back_inserter(out_),
                           [this](std::size_t corner) { return elements_[corner]; });
        }
    }

  private:
    const std::vector<GLushort>& elements_;
    std::vector<GLushort>& out_;
};

}  // namespace

bool draws_directly(GLenum mode) {
    return mode >= GL_TRIANGLES && mode <= GL_POLYGON && !recording() &&
           render_mode() == GL_RENDER && gl.polygon_mode[0] == GL_FILL &&
           gl.polygon_mode[1] == GL_FILL && gl.shade_model != GL_FLAT;
}

void draw_ready_vertices(GLenum mode, const std::vector<Vertex>& vertices,
                         const std::vector<GLushort>& elements) {
    static std::vector<GLushort> indices;  // kept so that its storage is reused
    indices.clear();
    TriangleIndices sink(elements, indices);
    assemble_vertices(sink, mode, elements.size());
    if (!indices.empty()) draw(GL_TRIANGLES, vertices, &indices);
}

}  // namespace zelvar::gl11
