// Selection and feedback: in GL_SELECT or GL_FEEDBACK mode each primitive is
// transformed, culled and clipped on the CPU (against the view volume and
// the enabled clip planes) instead of being drawn; selection records the
// window depths it reached under the name stack, feedback writes its
// vertices with their tokens.
#include "assembly/selection.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "context/context.h"
#include "context/recording.h"

namespace zelvar::gl11 {
namespace {

RenderModeState& rm() { return gl.render_mode; }

// A vertex on its way through clipping: everything interpolates linearly
// in clip space.
struct ClipVertex {
    double clip[4];
    double eye[4];
    double color[4];
    double texcoord[4];
};

void transform(const Matrix& m, const float* v, double* out) {
    for (int row = 0; row < 4; ++row)
        out[row] = static_cast<double>(m.m[row]) * v[0] + static_cast<double>(m.m[4 + row]) * v[1] +
                   static_cast<double>(m.m[8 + row]) * v[2] +
                   static_cast<double>(m.m[12 + row]) * v[3];
}

ClipVertex clip_vertex(const Vertex& v, const Vertex& colour_source) {
    ClipVertex c{};
    transform(gl.modelview.top(), v.position, c.eye);
    float eye[4];
    for (int i = 0; i < 4; ++i) eye[i] = static_cast<float>(c.eye[i]);
    transform(gl.projection.top(), eye, c.clip);
    // The colour as the program gave it: the subset lights in its shader,
    // as for the raster position.
    for (int i = 0; i < 4; ++i)
        c.color[i] = std::clamp(static_cast<double>(colour_source.color[i]), 0.0, 1.0);
    transform(gl.texture_matrix.top(), v.texcoord, c.texcoord);
    return c;
}

ClipVertex mix(const ClipVertex& a, const ClipVertex& b, double t) {
    ClipVertex r{};
    for (int i = 0; i < 4; ++i) {
        r.clip[i] = a.clip[i] + (b.clip[i] - a.clip[i]) * t;
        r.eye[i] = a.eye[i] + (b.eye[i] - a.eye[i]) * t;
        r.color[i] = a.color[i] + (b.color[i] - a.color[i]) * t;
        r.texcoord[i] = a.texcoord[i] + (b.texcoord[i] - a.texcoord[i]) * t;
    }
    return r;
}

// The clipping planes in force: the six of the view volume, then the
// enabled clip planes. A vertex is inside where every distance is >= 0.
struct Planes {
    std::vector<std::array<double, 4>> user;
    std::size_t count() const { return 6 + user.size(); }
    double distance(std::size_t plane, const ClipVertex& v) const {
        if (plane >= 6) {
            const auto& p = user[plane - 6];
            return p[0] * v.eye[0] + p[1] * v.eye[1] + p[2] * v.eye[2] + p[3] * v.eye[3];
        }
        const double w = v.clip[3], c = v.clip[plane / 2];
        return plane % 2 ? w - c : w + c;
    }
};

Planes planes_in_force() {
    Planes p;
    for (int i = 0; i < kMaxClipPlanes; ++i)
        if (is_enabled(GL_CLIP_PLANE0 + i))
            p.user.push_back({gl.clip_planes[i][0], gl.clip_planes[i][1], gl.clip_planes[i][2],
                              gl.clip_planes[i][3]});
    return p;
}

bool inside(const Planes& planes, const ClipVertex& v) {
    for (std::size_t k = 0; k < planes.count(); ++k)
        if (planes.distance(k, v) < 0) return false;
    return true;
}

// The polygon cut by each plane in turn (Sutherland-Hodgman).
std::vector<ClipVertex> clip_polygon(const Planes& planes, std::vector<ClipVertex> poly) {
    for (std::size_t k = 0; k < planes.count() && !poly.empty(); ++k) {
        std::vector<ClipVertex> out;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const ClipVertex& a = poly[i];
            const ClipVertex& b = poly[(i + 1) % poly.size()];
            const double da = planes.distance(k, a), db = planes.distance(k, b);
            if (da >= 0) out.push_back(a);
            if ((da >= 0) != (db >= 0)) out.push_back(mix(a, b, da / (da - db)));
        }
        poly = std::move(out);
    }
    return poly;
}

// The segment A-B cut to the planes; false when nothing of it is left.
bool clip_line(const Planes& planes, ClipVertex& a, ClipVertex& b) {
    for (std::size_t k = 0; k < planes.count(); ++k) {
        const double da = planes.distance(k, a), db = planes.distance(k, b);
        if (da < 0 && db < 0) return false;
        if (da < 0) a = mix(a, b, da / (da - db));
        if (db < 0) b = mix(b, a, db / (db - da));
    }
    return true;
}

// Window coordinates x, y, z of a clipped vertex.
std::array<double, 3> window(const ClipVertex& v) {
    const double w = v.clip[3] != 0 ? v.clip[3] : 1;
    const double near = gl.depth_range[0], far = gl.depth_range[1];
    return {gl.viewport[0] + (v.clip[0] / w + 1) * gl.viewport[2] / 2,
            gl.viewport[1] + (v.clip[1] / w + 1) * gl.viewport[3] / 2,
            near + (v.clip[2] / w + 1) * (far - near) / 2};
}

void put_select(GLuint value) {
    RenderModeState& s = rm();
    if (s.written < static_cast<std::size_t>(s.select_size)) s.select_buffer[s.written] = value;
    ++s.written;
}

void put_feedback(double value) {
    RenderModeState& s = rm();
    if (s.written < static_cast<std::size_t>(s.feedback_size))
        s.feedback_buffer[s.written] = static_cast<GLfloat>(value);
    ++s.written;
}

// Selection: the hit's depth range widens to the window depths of VERTICES.
void record_hit(const std::vector<ClipVertex>& vertices) {
    RenderModeState& s = rm();
    for (const ClipVertex& v : vertices) {
        const double z = std::clamp(window(v)[2], 0.0, 1.0);
        s.min_z = std::min(s.min_z, z);
        s.max_z = std::max(s.max_z, z);
        s.hit = true;
    }
}

// Writes the pending hit, if any: the name count, the depth range scaled
// to 32 bits, and the names from the bottom of the stack.
void flush_hit() {
    RenderModeState& s = rm();
    if (!s.hit) return;
    put_select(static_cast<GLuint>(s.names.size()));
    put_select(static_cast<GLuint>(s.min_z * 4294967295.0));
    put_select(static_cast<GLuint>(s.max_z * 4294967295.0));
    for (GLuint name : s.names) put_select(name);
    ++s.hits;
    s.hit = false;
    s.min_z = 1;
    s.max_z = 0;
}

void feed_vertex(const ClipVertex& v) {
    const GLenum type = rm().feedback_type;
    const auto w = window(v);
    put_feedback(w[0]);
    put_feedback(w[1]);
    if (type == GL_2D) return;
    put_feedback(w[2]);
    if (type == GL_4D_COLOR_TEXTURE) put_feedback(v.clip[3]);
    if (type == GL_3D) return;
    for (double c : v.color) put_feedback(c);
    if (type == GL_3D_COLOR) return;
    for (double t : v.texcoord) put_feedback(t);
}

// One primitive, clipped: a hit in selection mode, its token and vertices
// in feedback mode.
void emit(GLenum token, const std::vector<ClipVertex>& vertices) {
    if (vertices.empty()) return;
    if (rm().mode == GL_SELECT) return record_hit(vertices);
    put_feedback(token);
    if (token == GL_POLYGON_TOKEN) put_feedback(static_cast<double>(vertices.size()));
    for (const ClipVertex& v : vertices) feed_vertex(v);
}

void point(const Planes& planes, const ClipVertex& v) {
    if (inside(planes, v)) emit(GL_POINT_TOKEN, {v});
}

// A segment; RESET marks the first of a line, where the stipple restarts.
void line(const Planes& planes, ClipVertex a, ClipVertex b, bool reset) {
    if (clip_line(planes, a, b)) emit(reset ? GL_LINE_RESET_TOKEN : GL_LINE_TOKEN, {a, b});
}

// The vertex I of the primitive, coloured as PROVOKING under flat shading.
ClipVertex vertex_at(std::size_t i, std::size_t provoking) {
    const bool flat = gl.shade_model == GL_FLAT;
    return clip_vertex(gl.vertices[i], gl.vertices[flat ? provoking : i]);
}

// Whether the polygon faces the viewer, by its signed area in window
// coordinates.
bool front_facing(const std::vector<ClipVertex>& corners) {
    double area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto a = window(corners[i]);
        const auto b = window(corners[(i + 1) % corners.size()]);
        area += a[0] * b[1] - b[0] * a[1];
    }
    return gl.front_face == GL_CCW ? area > 0 : area < 0;
}

// A polygon of the primitive: culled, then filled, outlined or marked at
// its corners by its face's polygon mode; edge flags apply when EDGE_FLAGS.
void polygon(const Planes& planes, const std::vector<std::size_t>& corners, std::size_t provoking,
             bool edge_flags) {
    std::vector<ClipVertex> v(corners.size());
    std::transform(corners.begin(), corners.end(), v.begin(),
                   [&](std::size_t c) { return vertex_at(c, provoking); });
    const bool front = front_facing(v);
    if (is_enabled(GL_CULL_FACE) &&
        (gl.cull_face == GL_FRONT_AND_BACK || (gl.cull_face == GL_FRONT) == front))
        return;
    const GLenum mode = gl.polygon_mode[front ? 0 : 1];
    if (mode == GL_FILL) return emit(GL_POLYGON_TOKEN, clip_polygon(planes, v));
    bool first = true;
    for (std::size_t k = 0; k < v.size(); ++k) {
        if (edge_flags && !gl.edge_flags[corners[k]]) continue;
        if (mode == GL_POINT) {
            point(planes, v[k]);
        } else {
            line(planes, v[k], v[(k + 1) % v.size()], first);
            first = false;
        }
    }
}

}  // namespace

GLenum render_mode() { return gl.render_mode.mode; }

void select_or_feed_back() {
    const Planes planes = planes_in_force();
    const std::size_t n = gl.vertices.size();
    switch (gl.primitive) {
        case GL_POINTS:
            for (std::size_t i = 0; i < n; ++i) point(planes, vertex_at(i, i));
            return;
        case GL_LINES:
            for (std::size_t i = 0; i + 1 < n; i += 2)
                line(planes, vertex_at(i, i + 1), vertex_at(i + 1, i + 1), true);
            return;
        case GL_LINE_STRIP:
        case GL_LINE_LOOP:
            for (std::size_t i = 0; i + 1 < n; ++i)
                line(planes, vertex_at(i, i + 1), vertex_at(i + 1, i + 1), i == 0);
            if (gl.primitive == GL_LINE_LOOP && n >= 2)
                line(planes, vertex_at(n - 1, 0), vertex_at(0, 0), false);
            return;
        case GL_TRIANGLES:
            for (std::size_t i = 0; i + 2 < n; i += 3)
                polygon(planes, {i, i + 1, i + 2}, i + 2, true);
            return;
        case GL_TRIANGLE_STRIP:
            for (std::size_t i = 0; i + 2 < n; ++i)
                polygon(planes,
                        i % 2 ? std::vector<std::size_t>{i + 1, i, i + 2}
                              : std::vector<std::size_t>{i, i + 1, i + 2},
                        i + 2, false);
            return;
        case GL_TRIANGLE_FAN:
            for (std::size_t i = 1; i + 1 < n; ++i) polygon(planes, {0, i, i + 1}, i + 1, false);
            return;
        case GL_QUADS:
            for (std::size_t i = 0; i + 3 < n; i += 4)
                polygon(planes, {i, i + 1, i + 2, i + 3}, i + 3, true);
            return;
        case GL_QUAD_STRIP:
            for (std::size_t i = 0; i + 3 < n; i += 2)
                polygon(planes, {i, i + 1, i + 3, i + 2}, i + 3, false);
            return;
        default:  // GL_POLYGON
            if (n < 3) return;
            std::vector<std::size_t> corners(n);
            for (std::size_t i = 0; i < n; ++i) corners[i] = i;
            return polygon(planes, corners, 0, true);
    }
}

void select_or_feed_back_raster(GLfloat token) {
    ClipVertex v{};
    // Back from window to clip coordinates, so that feedback writes the
    // window position as it stands.
    const double w = gl.raster_position[3];
    const double near = gl.depth_range[0], far = gl.depth_range[1];
    const double vw = gl.viewport[2] != 0 ? gl.viewport[2] : 1;
    const double vh = gl.viewport[3] != 0 ? gl.viewport[3] : 1;
    const double range = far - near != 0 ? far - near : 1;
    v.clip[0] = ((gl.raster_position[0] - gl.viewport[0]) * 2 / vw - 1) * w;
    v.clip[1] = ((gl.raster_position[1] - gl.viewport[1]) * 2 / vh - 1) * w;
    v.clip[2] = ((gl.raster_position[2] - near) * 2 / range - 1) * w;
    v.clip[3] = w;
    for (int i = 0; i < 4; ++i) {
        v.color[i] = gl.raster_color[i];
        v.texcoord[i] = gl.raster_texcoord[i];
    }
    if (rm().mode == GL_SELECT) return record_hit({v});
    if (token != 0) emit(static_cast<GLenum>(token), {v});
}

bool pixels_not_drawn(GLfloat token) {
    if (render_mode() == GL_RENDER) return false;
    if (render_mode() == GL_FEEDBACK) select_or_feed_back_raster(token);
    return true;
}

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

namespace {

// The name stack commands act in selection mode only; each first writes
// the hit pending under the stack as it was.
bool name_stack_in_use() {
    if (refused_inside_begin_end()) return false;
    if (render_mode() != GL_SELECT) return false;
    flush_hit();
    return true;
}

bool valid_feedback_type(GLenum type) {
    return type == GL_2D || type == GL_3D || type == GL_3D_COLOR || type == GL_3D_COLOR_TEXTURE ||
           type == GL_4D_COLOR_TEXTURE;
}

}  // namespace

extern "C" {

GLint GLAPIENTRY glRenderMode(GLenum mode) {
    if (refused_inside_begin_end()) return 0;
    if (mode != GL_RENDER && mode != GL_SELECT && mode != GL_FEEDBACK) {
        record_error(GL_INVALID_ENUM);
        return 0;
    }
    RenderModeState& s = rm();
    if ((mode == GL_SELECT && !s.select_buffer_given) ||
        (mode == GL_FEEDBACK && !s.feedback_buffer_given)) {
        record_error(GL_INVALID_OPERATION);
        return 0;
    }
    // Leaving a mode returns what it wrote: hit records or feedback values,
    // -1 when the buffer was too small.
    GLint result = 0;
    if (s.mode == GL_SELECT) flush_hit();
    const std::size_t capacity =
        static_cast<std::size_t>(s.mode == GL_SELECT ? s.select_size : s.feedback_size);
    if (s.mode != GL_RENDER)
        result = s.written > capacity  ? -1
                 : s.mode == GL_SELECT ? s.hits
                                       : static_cast<GLint>(s.written);
    s.mode = mode;
    s.written = 0;
    s.hits = 0;
    s.hit = false;
    s.min_z = 1;
    s.max_z = 0;
    s.names.clear();
    return result;
}

void GLAPIENTRY glSelectBuffer(GLsizei size, GLuint* buffer) {
    if (refused_inside_begin_end()) return;
    if (size < 0) return record_error(GL_INVALID_VALUE);
    if (render_mode() == GL_SELECT) return record_error(GL_INVALID_OPERATION);
    RenderModeState& s = rm();
    s.select_buffer = buffer;
    s.select_size = buffer ? size : 0;
    s.select_buffer_given = true;
}

void GLAPIENTRY glFeedbackBuffer(GLsizei size, GLenum type, GLfloat* buffer) {
    if (refused_inside_begin_end()) return;
    if (!valid_feedback_type(type)) return record_error(GL_INVALID_ENUM);
    if (size < 0) return record_error(GL_INVALID_VALUE);
    if (render_mode() == GL_FEEDBACK) return record_error(GL_INVALID_OPERATION);
    RenderModeState& s = rm();
    s.feedback_buffer = buffer;
    s.feedback_size = buffer ? size : 0;
    s.feedback_type = type;
    s.feedback_buffer_given = true;
}

void GLAPIENTRY glInitNames(void) {
    ZELVAR_COMPILED([] { glInitNames(); });
    if (name_stack_in_use()) rm().names.clear();
}

void GLAPIENTRY glLoadName(GLuint name) {
    ZELVAR_COMPILED([=] { glLoadName(name); });
    if (!name_stack_in_use()) return;
    if (rm().names.empty()) return record_error(GL_INVALID_OPERATION);
    rm().names.back() = name;
}

void GLAPIENTRY glPushName(GLuint name) {
    ZELVAR_COMPILED([=] { glPushName(name); });
    if (!name_stack_in_use()) return;
    if (rm().names.size() >= kMaxNameStackDepth) return record_error(GL_STACK_OVERFLOW);
    rm().names.push_back(name);
}

void GLAPIENTRY glPopName(void) {
    ZELVAR_COMPILED([] { glPopName(); });
    if (!name_stack_in_use()) return;
    if (rm().names.empty()) return record_error(GL_STACK_UNDERFLOW);
    rm().names.pop_back();
}

void GLAPIENTRY glPassThrough(GLfloat token) {
    ZELVAR_COMPILED([=] { glPassThrough(token); });
    if (refused_inside_begin_end() || render_mode() != GL_FEEDBACK) return;
    put_feedback(GL_PASS_THROUGH_TOKEN);
    put_feedback(token);
}

}  // extern "C"
