// Evaluators, computed on the CPU: glEvalCoord evaluates the enabled maps'
// Bezier curves or surfaces and hands the results to immediate mode as one
// vertex, without changing the current colour, normal or texture
// coordinate; glEvalMesh and glEvalPoint walk the grids of glMapGrid.
#include "front/evaluators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "context/context.h"
#include "context/recording.h"

namespace zelvar::gl11 {
namespace {

// Sizes the stack arrays in bernstein and evaluate, which do no bounds check of their own. set_map
// refuses larger orders, so a stored map fits them.
constexpr int kMaxOrder = 8;  // GL_MAX_EVAL_ORDER

// The components of a map's points; 0 for names that are no map. The
// targets of glMap1 and glMap2 run in the same order.
int map_components(GLenum target, int dimensions) {
    const GLenum first = dimensions == 1 ? GL_MAP1_COLOR_4 : GL_MAP2_COLOR_4;
    // The nine targets of a dimension have consecutive values, so the distance from the first one
    // indexes the table. GL_MAP2_VERTEX_3 lies 7 past GL_MAP2_COLOR_4 and gets components[7],
    // which is 3.
    if (target < first || target > first + (GL_MAP1_VERTEX_4 - GL_MAP1_COLOR_4)) return 0;
    static const int components[] = {4, 1, 3, 1, 2, 3, 4, 3, 4};
    return components[target - first];
}

int dimensions_of(GLenum target) {
    if (map_components(target, 1) != 0) return 1;
    if (map_components(target, 2) != 0) return 2;
    return 0;
}

// The map TARGET's single point before any glMap.
std::vector<float> initial_point(GLenum target, int dimensions) {
    const GLenum first = dimensions == 1 ? GL_MAP1_COLOR_4 : GL_MAP2_COLOR_4;
    switch (target - first) {
        case 0:
            return {1, 1, 1, 1};  // colour
        case 1:
            return {1};  // index
        case 2:
            return {0, 0, 1};  // normal
        case 6:
        case 8:
            return {0, 0, 0, 1};  // 4-component texture coordinate and vertex
        // One- to three-component texture coordinates and the three-component vertex start as all
        // zeros.
        default:
            return std::vector<float>(static_cast<std::size_t>(map_components(target, dimensions)),
                                      0.0f);
    }
}

// Looking up a map creates its entry, and empty points mark one that no glMap has filled, since
// set_map stores at least one point. TARGET has to be a valid map name; the callers check that
// first.
const EvalMap& map_of(GLenum target) {
    EvalMap& m = gl.eval_maps[target];
    if (m.points.empty()) m.points = initial_point(target, dimensions_of(target));
    return m;
}

// The Bernstein weights of ORDER control points at T, and their
// derivatives with respect to T.
void bernstein(int order, double t, double* weight, double* slope) {
    const int degree = order - 1;
    // Weights of degree - 1 first (for the derivatives), then of degree.
    double lower[kMaxOrder] = {1};
    // Raises the single weight 1 of degree 0 step by step to degree - 1. For order 3 at t = 0.25
    // one step gives lower = {0.75, 0.25}.
    for (int d = 1; d < degree; ++d) {
        // Runs downwards because lower[i] needs the previous degree's lower[i - 1], which an
        // upward loop would already have overwritten.
        for (int i = d; i >= 0; --i)
            lower[i] = (i > 0 ? lower[i - 1] * t : 0) + (i < d ? lower[i] * (1 - t) : 0);
    }
    for (int i = 0; i < order; ++i) {
        // A single control point is a constant. Without this case both neighbours below would be 0
        // and the point would get weight 0 instead of 1.
        if (degree == 0) {
            weight[i] = 1;
            slope[i] = 0;
            continue;
        }
        // The first weight has no left neighbour and the last no right one; both count as 0.
        const double left = i > 0 ? lower[i - 1] : 0, right = i < degree ? lower[i] : 0;
        weight[i] = left * t + right * (1 - t);
        // The derivative is the degree times the difference of the two lower weights. Continuing
        // the example of order 3 at t = 0.25, the weights are 0.5625, 0.375 and 0.0625, which add
        // up to 1, and the slopes are -1.5, 1 and 0.5, which add up to 0.
        slope[i] = degree * (left - right);
    }
}

struct Evaluated {
    // Starts at zero because evaluate adds into it; components beyond the map's own stay 0. The
    // derivatives are with respect to the position within the domain scaled to 0..1, not to the
    // caller's u and v.
    double value[4] = {}, du[4] = {}, dv[4] = {};
};

// The map at (U, V) in its own domain, with its partial derivatives.
Evaluated evaluate(const EvalMap& m, int components, float u, float v) {
    // Scales u so that the domain's ends become 0 and 1: over a domain from 2 to 6, u = 3 gives
    // 0.25. Nothing is clamped, so a u outside the domain extends the curve beyond its ends.
    const double su = (static_cast<double>(u) - m.u[0]) / (static_cast<double>(m.u[1]) - m.u[0]);
    // A curve has one row of points: any v gives it.
    const double sv =
        m.v_order > 1 ? (static_cast<double>(v) - m.v[0]) / (static_cast<double>(m.v[1]) - m.v[0])
                      : 0;
    double wu[kMaxOrder], du[kMaxOrder], wv[kMaxOrder], dv[kMaxOrder];
    bernstein(m.u_order, su, wu, du);
    // With v_order 1 this yields the weight 1 and the slope 0, so the double loop below also
    // serves curves and leaves their e.dv at zero.
    bernstein(m.v_order, sv, wv, dv);
    Evaluated e;
    for (int i = 0; i < m.u_order; ++i)
        for (int j = 0; j < m.v_order; ++j) {
            // Points are stored with v running fastest, as set_map writes them. With v_order 4 and
            // 3 components, i = 2 and j = 1 is point 9, which starts at float 27.
            const std::size_t point =
                static_cast<std::size_t>(i) * static_cast<std::size_t>(m.v_order) +
                static_cast<std::size_t>(j);
            const float* p = &m.points[point * static_cast<std::size_t>(components)];
            for (int k = 0; k < components; ++k) {
                e.value[k] += wu[i] * wv[j] * p[k];
                e.du[k] += du[i] * wv[j] * p[k];
                e.dv[k] += wu[i] * dv[j] * p[k];
            }
        }
    return e;
}

// The highest enabled map among TARGETS, 0 if none is.
GLenum first_enabled(std::initializer_list<GLenum> targets) {
    // The order of the list decides, so callers name the map with the most components first. No
    // map target is 0, which leaves 0 free to mean none.
    const auto* found = std::find_if(targets.begin(), targets.end(), is_enabled);
    return found == targets.end() ? 0 : *found;
}

// The surface normal from the partial derivatives of the position (made
// three-dimensional for a four-component map), normalized as Mesa does.
void automatic_normal(const Evaluated& p, bool homogeneous, float* normal) {
    double du[3], dv[3];
    for (int k = 0; k < 3; ++k) {
        // The quotient rule for x / w: with x = 2, w = 2, x' = 4 and w' = 1 the slope is (4 * 2 -
        // 2 * 1) / 4 = 1.5. Where w is 0 the division is impossible and the plain derivatives are
        // used.
        if (homogeneous && p.value[3] != 0) {
            const double w = p.value[3];
            du[k] = (p.du[k] * w - p.value[k] * p.du[3]) / (w * w);
            dv[k] = (p.dv[k] * w - p.value[k] * p.dv[3]) / (w * w);
        } else {
            du[k] = p.du[k];
            dv[k] = p.dv[k];
        }
    }
    // The cross product du x dv; the order of the factors decides which side the normal points to.
    // A du along x and a dv along y give a normal along +z.
    const double n[3] = {du[1] * dv[2] - du[2] * dv[1], du[2] * dv[0] - du[0] * dv[2],
                         du[0] * dv[1] - du[1] * dv[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // Where the derivatives are parallel or zero, as where an edge of the patch shrinks to a
    // point, the length is 0 and the zero vector is kept rather than divided into NaNs.
    for (int k = 0; k < 3; ++k) normal[k] = static_cast<float>(length > 0 ? n[k] / length : n[k]);
}

// One glEvalCoord of DIMENSIONS (1 or 2) at (U, V).
void eval_coord(int dimensions, float u, float v) {
    const GLenum base = dimensions == 1 ? GL_MAP1_COLOR_4 : GL_MAP2_COLOR_4;
    // Translates a GL_MAP1 name to the same map of the dimension at hand, relying on both sets of
    // targets having the same order.
    auto target = [&](GLenum map1) { return base + (map1 - GL_MAP1_COLOR_4); };
    const GLenum vertex_map = first_enabled({target(GL_MAP1_VERTEX_4), target(GL_MAP1_VERTEX_3)});
    if (vertex_map == 0) return;  // no vertex, nothing else either
    const int vertex_components = vertex_map == target(GL_MAP1_VERTEX_4) ? 4 : 3;
    const Evaluated position = evaluate(map_of(vertex_map), vertex_components, u, v);

    // The evaluated values stand in for the current ones for this vertex only.
    float color[4], normal[3], texcoord[4];
    std::copy(gl.color, gl.color + 4, color);
    std::copy(gl.normal, gl.normal + 3, normal);
    std::copy(gl.texcoord, gl.texcoord + 4, texcoord);
    if (is_enabled(target(GL_MAP1_COLOR_4))) {
        const Evaluated c = evaluate(map_of(target(GL_MAP1_COLOR_4)), 4, u, v);
        for (int k = 0; k < 4; ++k) gl.color[k] = static_cast<float>(c.value[k]);
        // set_color makes the same call after changing gl.color. It has to come before add_vertex,
        // which copies the materials into the vertex's record while vertex materials are kept.
        track_color_material();
    }
    if (is_enabled(target(GL_MAP1_NORMAL))) {
        const Evaluated n = evaluate(map_of(target(GL_MAP1_NORMAL)), 3, u, v);
        for (int k = 0; k < 3; ++k) gl.normal[k] = static_cast<float>(n.value[k]);
    } else if (dimensions == 2 && is_enabled(GL_AUTO_NORMAL)) {
        automatic_normal(position, vertex_components == 4, gl.normal);
    }
    const GLenum texcoord_map =
        first_enabled({target(GL_MAP1_TEXTURE_COORD_4), target(GL_MAP1_TEXTURE_COORD_3),
                       target(GL_MAP1_TEXTURE_COORD_2), target(GL_MAP1_TEXTURE_COORD_1)});
    if (texcoord_map != 0) {
        const int n = map_components(texcoord_map, dimensions);
        const Evaluated t = evaluate(map_of(texcoord_map), n, u, v);
        const float defaults[4] = {0, 0, 0, 1};
        // Components the map lacks are filled as glTexCoord fills them: a two-component map giving
        // (0.5, 0.25) sets (0.5, 0.25, 0, 1).
        for (int k = 0; k < 4; ++k)
            gl.texcoord[k] = k < n ? static_cast<float>(t.value[k]) : defaults[k];
    }
    const double w = vertex_components == 4 ? position.value[3] : 1.0;
    // Outside glBegin and glEnd add_vertex drops the vertex, so an evaluation there leaves nothing
    // behind.
    add_vertex(static_cast<float>(position.value[0]), static_cast<float>(position.value[1]),
               static_cast<float>(position.value[2]), static_cast<float>(w));
    std::copy(color, color + 4, gl.color);
    std::copy(normal, normal + 3, gl.normal);
    std::copy(texcoord, texcoord + 4, gl.texcoord);
    // Brings the tracked materials back in line with the restored colour, undoing the call made
    // for the evaluated one.
    track_color_material();
}

void eval_coord_command(int dimensions, float u, float v) {
    // The lambda captures by value because it runs when the list is called, long after these
    // arguments are gone.
    ZELVAR_COMPILED([=] { eval_coord_command(dimensions, u, v); });
    // Its parts are not kept in the list being compiled: this call is.
    without_recording([&] { eval_coord(dimensions, u, v); });
}

// Stores a map of U_ORDER x V_ORDER points read from POINTS with the
// strides given (in values of T).
template <typename T>
void set_map(GLenum target, int dimensions, T u1, T u2, GLint ustride, GLint uorder, T v1, T v2,
             GLint vstride, GLint vorder, const T* points) {
    if (refused_inside_begin_end()) return;
    // The component count comes before the value checks because the strides are measured against
    // it; a bad target is therefore reported ahead of a bad stride or order.
    const int k = map_components(target, dimensions);
    if (k == 0) return record_error(GL_INVALID_ENUM);
    // The v domain and stride matter for surfaces alone: map1 passes a vstride of 0, which would
    // otherwise be refused.
    if (u1 == u2 || ustride < k || uorder < 1 || uorder > kMaxOrder ||
        (dimensions == 2 && (v1 == v2 || vstride < k)) || vorder < 1 || vorder > kMaxOrder)
        return record_error(GL_INVALID_VALUE);
    // A null pointer in an otherwise valid call leaves the old map in place without an error. A
    // list replaying a refused call also passes null, but has met its error above.
    if (!points) return;
    // Filled aside and moved in at the end, so a refused call leaves the previous map whole.
    EvalMap m;
    m.u[0] = static_cast<float>(u1);
    m.u[1] = static_cast<float>(u2);
    m.v[0] = static_cast<float>(v1);
    m.v[1] = static_cast<float>(v2);
    m.u_order = uorder;
    m.v_order = vorder;
    // Packs the points tightly, u outermost, in the order evaluate indexes them. With k = 3,
    // vorder 3, vstride 4 and ustride 12, the point i = 1, j = 2 is read from offset 20 and stored
    // at 15.
    for (int i = 0; i < uorder; ++i)
        for (int j = 0; j < vorder; ++j)
            for (int c = 0; c < k; ++c)
                m.points.push_back(static_cast<float>(
                    points[static_cast<std::size_t>(j) * static_cast<std::size_t>(vstride) +
                           static_cast<std::size_t>(i) * static_cast<std::size_t>(ustride) +
                           static_cast<std::size_t>(c)]));
    gl.eval_maps[target] = std::move(m);
}

// The control points of a glMap call copied tightly for a display list,
// with the strides that then read them; none when the call is refused.
template <typename T>
struct MapCopy {
    // The list needs its own copy because the application may change or free its array once glMap
    // returns. Empty points tell map1 and map2 that nothing was copied.
    std::vector<T> points;
    GLint ustride = 0, vstride = 0;
};
template <typename T>
MapCopy<T> copy_map(GLenum target, int dimensions, GLint ustride, GLint uorder, GLint vstride,
                    GLint vorder, const T* points) {
    MapCopy<T> copy;
    const int k = map_components(target, dimensions);
    // These are the checks of set_map that decide whether the array can be read at all. Equal
    // domain ends are not tested here, since they do not affect the reading; the replay finds them
    // in set_map.
    if (!points || k == 0 || ustride < k || (dimensions == 2 && vstride < k) || uorder < 1 ||
        uorder > kMaxOrder || vorder < 1 || vorder > kMaxOrder)
        return copy;
    // Neighbours in v lie k values apart and rows of u a whole row apart: 3 components and vorder
    // 4 give strides of 3 and 12. For a curve vorder is 1, so ustride is simply k.
    copy.ustride = k * vorder;
    copy.vstride = k;
    for (int i = 0; i < uorder; ++i)
        for (int j = 0; j < vorder; ++j)
            for (int c = 0; c < k; ++c)
                copy.points.push_back(
                    points[static_cast<std::size_t>(j) * static_cast<std::size_t>(vstride) +
                           static_cast<std::size_t>(i) * static_cast<std::size_t>(ustride) +
                           static_cast<std::size_t>(c)]);
    return copy;
}

template <typename T>
void map1(GLenum target, T u1, T u2, GLint stride, GLint order, const T* points) {
    // The closure owns the copied points, so the list can be called repeatedly. When nothing was
    // copied it keeps the original stride and passes null, so that set_map raises the same error
    // on replay.
    ZELVAR_COMPILED([=, copy = copy_map(target, 1, stride, order, 0, 1, points)] {
        map1(target, u1, u2, copy.points.empty() ? stride : copy.ustride, order,
             copy.points.empty() ? nullptr : copy.points.data());
    });
    // A curve is stored as a surface with a single point in v. The v domain from 0 to 1 is a
    // placeholder, as evaluate skips it when v_order is 1.
    set_map(target, 1, u1, u2, stride, order, T(0), T(1), 0, 1, points);
}

template <typename T>
void map2(GLenum target, T u1, T u2, GLint ustride, GLint uorder, T v1, T v2, GLint vstride,
          GLint vorder, const T* points) {
    ZELVAR_COMPILED([=, copy = copy_map(target, 2, ustride, uorder, vstride, vorder, points)] {
        const bool kept = !copy.points.empty();
        // The strides have to match the array passed: the tight ones go with the copy, the
        // caller's own with null, where they serve the error checks.
        map2(target, u1, u2, kept ? copy.ustride : ustride, uorder, v1, v2,
             kept ? copy.vstride : vstride, vorder, kept ? copy.points.data() : nullptr);
    });
    set_map(target, 2, u1, u2, ustride, uorder, v1, v2, vstride, vorder, points);
}

void map_grid1(GLint un, float u1, float u2) {
    ZELVAR_COMPILED([=] { map_grid1(un, u1, u2); });
    if (refused_inside_begin_end()) return;
    // grid_value divides by the segment count, so zero must not reach the state. The ends of the
    // domain may coincide; every grid point then has the same value.
    if (un <= 0) return record_error(GL_INVALID_VALUE);
    gl.grid1_segments = un;
    gl.grid1_domain[0] = u1;
    gl.grid1_domain[1] = u2;
}

void map_grid2(GLint un, float u1, float u2, GLint vn, float v1, float v2) {
    ZELVAR_COMPILED([=] { map_grid2(un, u1, u2, vn, v1, v2); });
    if (refused_inside_begin_end()) return;
    // Both counts are checked before anything is stored, so a refused call changes neither
    // direction of the grid.
    if (un <= 0 || vn <= 0) return record_error(GL_INVALID_VALUE);
    gl.grid2_segments[0] = un;
    gl.grid2_segments[1] = vn;
    // Kept as u1, u2, v1, v2: eval_grid2 takes the v pair from offset 2, and glGet reports the
    // four in this order.
    const float domain[4] = {u1, u2, v1, v2};
    std::copy(domain, domain + 4, gl.grid2_domain);
}

// Grid point I of N segments over DOMAIN; the last one exactly its end.
float grid_value(int i, int n, const float* domain) {
    // Computing the end from the step could miss it by a rounding error and open a gap between
    // meshes that share an edge.
    if (i == n) return domain[1];
    // Over a domain from 2 to 6 with 8 segments the step is 0.5, so point 3 is 3.5. An i below 0
    // or above n is not refused and lands outside the domain.
    return domain[0] + static_cast<float>(i) * ((domain[1] - domain[0]) / static_cast<float>(n));
}

// The 0 passed for v has no effect, since evaluate ignores v for a curve.
void eval_grid1(int i) { eval_coord(1, grid_value(i, gl.grid1_segments, gl.grid1_domain), 0); }
void eval_grid2(int i, int j) {
    eval_coord(2, grid_value(i, gl.grid2_segments[0], gl.grid2_domain),
               grid_value(j, gl.grid2_segments[1], gl.grid2_domain + 2));
}

void eval_mesh1(GLenum mode, GLint i1, GLint i2) {
    ZELVAR_COMPILED([=] { eval_mesh1(mode, i1, i2); });
    if (refused_inside_begin_end()) return;
    // A curve has no area, so GL_FILL is an error here, unlike in eval_mesh2.
    if (mode != GL_POINT && mode != GL_LINE) return record_error(GL_INVALID_ENUM);
    // begin, add_vertex and end would each record themselves too, and a list would then replay the
    // mesh twice.
    without_recording([&] {
        begin(mode == GL_POINT ? GL_POINTS : GL_LINE_STRIP);
        // Both ends are included: 0 to 4 gives five vertices and, as a strip, four segments. With
        // i1 above i2 the primitive stays empty.
        for (GLint i = i1; i <= i2; ++i) eval_grid1(i);
        end();
    });
}

void eval_mesh2(GLenum mode, GLint i1, GLint i2, GLint j1, GLint j2) {
    ZELVAR_COMPILED([=] { eval_mesh2(mode, i1, i2, j1, j2); });
    if (refused_inside_begin_end()) return;
    if (mode != GL_POINT && mode != GL_LINE && mode != GL_FILL)
        return record_error(GL_INVALID_ENUM);
    without_recording([&] {
        if (mode == GL_POINT) {
            begin(GL_POINTS);
            for (GLint j = j1; j <= j2; ++j)
                for (GLint i = i1; i <= i2; ++i) eval_grid2(i, j);
            end();
        } else if (mode == GL_LINE) {
            // One strip along u for each row, then one along v for each column. A mesh of 0..2 by
            // 0..3 takes 4 + 3 = 7 strips, and its grid points are evaluated twice.
            for (GLint j = j1; j <= j2; ++j) {
                begin(GL_LINE_STRIP);
                for (GLint i = i1; i <= i2; ++i) eval_grid2(i, j);
                end();
            }
            for (GLint i = i1; i <= i2; ++i) {
                begin(GL_LINE_STRIP);
                for (GLint j = j1; j <= j2; ++j) eval_grid2(i, j);
                end();
            }
        } else {
            // Stops before j2 because a strip spans the rows j and j + 1. Rows 0 to 3 give three
            // strips, and j1 equal to j2 draws nothing.
            for (GLint j = j1; j < j2; ++j) {
                begin(GL_QUAD_STRIP);
                for (GLint i = i1; i <= i2; ++i) {
                    // Row j comes before row j + 1 in each pair; swapping them would reverse the
                    // winding and with it which side of the quads faces front.
                    eval_grid2(i, j);
                    eval_grid2(i, j + 1);
                }
                end();
            }
        }
    });
}

// Meant for use between glBegin and glEnd, so unlike the mesh calls it does not refuse to run
// there and opens no primitive itself.
void eval_point1(GLint i) {
    ZELVAR_COMPILED([=] { eval_point1(i); });
    without_recording([&] { eval_grid1(i); });
}

void eval_point2(GLint i, GLint j) {
    ZELVAR_COMPILED([=] { eval_point2(i, j); });
    without_recording([&] { eval_grid2(i, j); });
}

// glGetMap: the map's points, orders or domain, each through CONVERT.
template <typename T, typename Convert>
void get_map(GLenum target, GLenum query, T* v, Convert convert) {
    if (refused_inside_begin_end()) return;
    const int dimensions = dimensions_of(target);
    if (dimensions == 0) return record_error(GL_INVALID_ENUM);
    // Going through map_of gives a map that was never defined its initial point, so GL_COEFF has
    // something to report.
    const EvalMap& m = map_of(target);
    // Collected as doubles, which hold the stored floats and orders exactly; CONVERT then makes
    // the one conversion to the caller's type.
    std::vector<double> out;
    switch (query) {
        case GL_COEFF:
            // The points come out tightly packed with v fastest, whatever strides glMap was given.
            // V must have room for them all: a 4 x 4 map of three-component vertices writes 48
            // values.
            out.assign(m.points.begin(), m.points.end());
            break;
        case GL_ORDER:
            out = {double(m.u_order)};
            if (dimensions == 2) out.push_back(m.v_order);
            break;
        case GL_DOMAIN:
            out = {m.u[0], m.u[1]};
            if (dimensions == 2) out.insert(out.end(), {m.v[0], m.v[1]});
            break;
        default:
            // Leaves before the copy below, so the caller's array is untouched after an error.
            return record_error(GL_INVALID_ENUM);
    }
    for (std::size_t i = 0; i < out.size(); ++i) v[i] = convert(out[i]);
}

}  // namespace

bool query_evaluator_state(GLenum pname, std::vector<double>* values) {
    switch (pname) {
        case GL_MAP1_GRID_SEGMENTS:
            *values = {double(gl.grid1_segments)};
            return true;
        case GL_MAP1_GRID_DOMAIN:
            *values = {gl.grid1_domain[0], gl.grid1_domain[1]};
            return true;
        case GL_MAP2_GRID_SEGMENTS:
            *values = {double(gl.grid2_segments[0]), double(gl.grid2_segments[1])};
            return true;
        case GL_MAP2_GRID_DOMAIN:
            *values = std::vector<double>(gl.grid2_domain, gl.grid2_domain + 4);
            return true;
        default:
            // VALUES is left unchanged for other names, so the caller can look them up elsewhere.
            return false;
    }
}

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glMap1f(GLenum target, GLfloat u1, GLfloat u2, GLint stride, GLint order,
                        const GLfloat* points) {
    map1(target, u1, u2, stride, order, points);
}
void GLAPIENTRY glMap1d(GLenum target, GLdouble u1, GLdouble u2, GLint stride, GLint order,
                        const GLdouble* points) {
    // T follows the pointer's type, so doubles stay doubles through the checks and the list's copy
    // and are narrowed when set_map stores them.
    map1(target, u1, u2, stride, order, points);
}
void GLAPIENTRY glMap2f(GLenum target, GLfloat u1, GLfloat u2, GLint ustride, GLint uorder,
                        GLfloat v1, GLfloat v2, GLint vstride, GLint vorder,
                        const GLfloat* points) {
    map2(target, u1, u2, ustride, uorder, v1, v2, vstride, vorder, points);
}
void GLAPIENTRY glMap2d(GLenum target, GLdouble u1, GLdouble u2, GLint ustride, GLint uorder,
                        GLdouble v1, GLdouble v2, GLint vstride, GLint vorder,
                        const GLdouble* points) {
    map2(target, u1, u2, ustride, uorder, v1, v2, vstride, vorder, points);
}

void GLAPIENTRY glEvalCoord1f(GLfloat u) { eval_coord_command(1, u, 0); }
// Coordinates are narrowed to float at the entry point, unlike the control points of glMap1d.
void GLAPIENTRY glEvalCoord1d(GLdouble u) { eval_coord_command(1, float(u), 0); }
void GLAPIENTRY glEvalCoord1fv(const GLfloat* u) { eval_coord_command(1, u[0], 0); }
void GLAPIENTRY glEvalCoord1dv(const GLdouble* u) { eval_coord_command(1, float(u[0]), 0); }
void GLAPIENTRY glEvalCoord2f(GLfloat u, GLfloat v) { eval_coord_command(2, u, v); }
void GLAPIENTRY glEvalCoord2d(GLdouble u, GLdouble v) { eval_coord_command(2, float(u), float(v)); }
void GLAPIENTRY glEvalCoord2fv(const GLfloat* u) { eval_coord_command(2, u[0], u[1]); }
void GLAPIENTRY glEvalCoord2dv(const GLdouble* u) {
    eval_coord_command(2, float(u[0]), float(u[1]));
}

void GLAPIENTRY glMapGrid1f(GLint un, GLfloat u1, GLfloat u2) { map_grid1(un, u1, u2); }
void GLAPIENTRY glMapGrid1d(GLint un, GLdouble u1, GLdouble u2) {
    map_grid1(un, float(u1), float(u2));
}
void GLAPIENTRY glMapGrid2f(GLint un, GLfloat u1, GLfloat u2, GLint vn, GLfloat v1, GLfloat v2) {
    map_grid2(un, u1, u2, vn, v1, v2);
}
void GLAPIENTRY glMapGrid2d(GLint un, GLdouble u1, GLdouble u2, GLint vn, GLdouble v1,
                            GLdouble v2) {
    map_grid2(un, float(u1), float(u2), vn, float(v1), float(v2));
}

void GLAPIENTRY glEvalMesh1(GLenum mode, GLint i1, GLint i2) { eval_mesh1(mode, i1, i2); }
void GLAPIENTRY glEvalMesh2(GLenum mode, GLint i1, GLint i2, GLint j1, GLint j2) {
    eval_mesh2(mode, i1, i2, j1, j2);
}
void GLAPIENTRY glEvalPoint1(GLint i) { eval_point1(i); }
void GLAPIENTRY glEvalPoint2(GLint i, GLint j) { eval_point2(i, j); }

void GLAPIENTRY glGetMapfv(GLenum target, GLenum query, GLfloat* v) {
    get_map(target, query, v, [](double x) { return static_cast<GLfloat>(x); });
}
void GLAPIENTRY glGetMapdv(GLenum target, GLenum query, GLdouble* v) {
    get_map(target, query, v, [](double x) { return x; });
}
void GLAPIENTRY glGetMapiv(GLenum target, GLenum query, GLint* v) {
    // Integers are rounded to the nearest, halves away from zero, where a plain cast would cut the
    // fraction off: 0.75 is reported as 1 and -2.5 as -3.
    get_map(target, query, v, [](double x) { return static_cast<GLint>(std::lround(x)); });
}

}  // extern "C"
