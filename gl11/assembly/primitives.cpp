// Primitive assembly: each OpenGL primitive as the points, segments and
// polygons OpenGL makes of it, with the vertex whose colour a flat-shaded
// piece takes, and where asked the facing test, culling, polygon modes and
// edge flags.
#include "assembly/primitives.h"

#include <GL/gl.h>

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "context/context.h"
#include "fragment/polygon_offset.h"

namespace zelvar::gl11 {
namespace {

// Whether the polygon faces the viewer: the sign of its area after the
// perspective division, as the window's would be.
bool front_facing(const Matrix& mvp, const Polygon& p) {
    std::vector<double> x(p.count), y(p.count);
    for (std::size_t k = 0; k < p.count; ++k) {
        const auto clip = transform<double>(mvp, gl.vertices[p.corners[k]].position);
        x[k] = clip[3] != 0 ? clip[0] / clip[3] : 0;
        y[k] = clip[3] != 0 ? clip[1] / clip[3] : 0;
    }
    double area = 0;
    for (std::size_t i = 0; i < p.count; ++i) {
        const std::size_t j = (i + 1) % p.count;
        area += x[i] * y[j] - x[j] * y[i];
    }
    return gl.front_face == GL_CCW ? area > 0 : area < 0;
}

bool culled(bool front) {
    return is_enabled(GL_CULL_FACE) &&
           (gl.cull_face == GL_FRONT_AND_BACK || (gl.cull_face == GL_FRONT) == front);
}

// Hands the pieces of one primitive to the sink.
class Assembler {
  public:
    Assembler(PrimitiveSink& sink, Facing facing) : sink_(sink), facing_(facing) {
        if (facing == Facing::on_cpu) mvp_ = gl.projection.top() * gl.modelview.top();
    }

    void point(std::size_t i) { sink_.point({i, i, 0}); }

    void segment(std::size_t a, std::size_t b, std::size_t provoking, bool restart) {
        sink_.segment({a, b, provoking, restart, 0});
    }

    // A polygon; EDGE_FLAGS when the flags of its corners apply (the
    // primitive's edges are the polygon's own).
    void polygon(std::initializer_list<std::size_t> corners, std::size_t provoking,
                 bool edge_flags) {
        polygon({corners.begin(), corners.size(), provoking}, edge_flags);
    }

    void polygon(const Polygon& p, bool edge_flags) {
        if (facing_ == Facing::left_to_es) return sink_.polygon(p);
        const bool front = front_facing(mvp_, p);
        if (culled(front)) return;
        const GLenum mode = gl.polygon_mode[front ? 0 : 1];
        if (mode == GL_FILL) return sink_.polygon({p.corners, p.count, p.provoking, !front});
        const float offset =
            outline_offset_enabled(mode) ? outline_depth_offset(p.corners, p.count) : 0;
        bool first = true;
        for (std::size_t k = 0; k < p.count; ++k) {
            const std::size_t corner = p.corners[k];
            if (edge_flags && !gl.edge_flags[corner]) continue;
            if (mode == GL_POINT) {
                sink_.point({corner, p.provoking, offset, !front});
            } else {
                sink_.segment(
                    {corner, p.corners[(k + 1) % p.count], p.provoking, first, offset, !front});
                first = false;
            }
        }
    }

  private:
    PrimitiveSink& sink_;
    Facing facing_;
    Matrix mvp_{};
};

// The pieces of a PRIMITIVE of N vertices.
void assemble(Assembler& out, GLenum primitive, std::size_t n) {
    switch (primitive) {
        case GL_POINTS:
            for (std::size_t i = 0; i < n; ++i) out.point(i);
            return;
        case GL_LINES:
            for (std::size_t i = 0; i + 1 < n; i += 2) out.segment(i, i + 1, i + 1, true);
            return;
        case GL_LINE_STRIP:
        case GL_LINE_LOOP:
            for (std::size_t i = 0; i + 1 < n; ++i) out.segment(i, i + 1, i + 1, i == 0);
            if (primitive == GL_LINE_LOOP && n >= 2) out.segment(n - 1, 0, 0, false);
            return;
        case GL_TRIANGLES:
            for (std::size_t i = 0; i + 2 < n; i += 3) out.polygon({i, i + 1, i + 2}, i + 2, true);
            return;
        case GL_TRIANGLE_STRIP:
            // Every other triangle is taken in reverse so that all wind alike.
            for (std::size_t i = 0; i + 2 < n; ++i) {
                if (i % 2 == 0)
                    out.polygon({i, i + 1, i + 2}, i + 2, false);
                else
                    out.polygon({i + 1, i, i + 2}, i + 2, false);
            }
            return;
        case GL_TRIANGLE_FAN:
            for (std::size_t i = 1; i + 1 < n; ++i) out.polygon({0, i, i + 1}, i + 1, false);
            return;
        case GL_QUADS:
            for (std::size_t i = 0; i + 3 < n; i += 4)
                out.polygon({i, i + 1, i + 2, i + 3}, i + 3, true);
            return;
        case GL_QUAD_STRIP:
            for (std::size_t i = 0; i + 3 < n; i += 2)
                out.polygon({i, i + 1, i + 3, i + 2}, i + 3, false);
            return;
        default: {  // GL_POLYGON
            if (n < 3) return;
            std::vector<std::size_t> corners(n);
            for (std::size_t i = 0; i < n; ++i) corners[i] = i;
            return out.polygon({corners.data(), n, 0}, true);
        }
    }
}

}  // namespace

void assemble_primitive(PrimitiveSink& sink, Facing facing) {
    Assembler out(sink, facing);
    assemble(out, gl.primitive, gl.vertices.size());
}

void assemble_vertices(PrimitiveSink& sink, GLenum primitive, std::size_t count) {
    Assembler out(sink, Facing::left_to_es);
    assemble(out, primitive, count);
}

}  // namespace zelvar::gl11
