// Selection and feedback: in GL_SELECT or GL_FEEDBACK mode each piece of a
// primitive, as primitive assembly cuts and culls it, is transformed and
// clipped on the CPU (against the view volume and the enabled clip planes)
// instead of being drawn; selection records the window depths it reached
// under the name stack, feedback writes its vertices with their tokens.
#include "assembly/selection.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "assembly/primitives.h"
#include "assembly/vertex_lighting.h"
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

// The colour OpenGL gives the face SIDE (0 front, 1 back) of vertex V: lit,
// or as the program gave it.
void set_color(ClipVertex& c, const Vertex& v, int side) {
    if (is_enabled(GL_LIGHTING)) {
        const std::array<double, 4> lit = lit_color(v, side);
        std::copy(lit.begin(), lit.end(), c.color);
        return;
    }
    for (int i = 0; i < 4; ++i) c.color[i] = std::clamp(static_cast<double>(v.color[i]), 0.0, 1.0);
}

ClipVertex clip_vertex(const Vertex& v, const Vertex& colour_source, int side) {
    ClipVertex c{};
    const auto eye = transform<double>(gl.modelview.top(), v.position);
    std::copy(eye.begin(), eye.end(), c.eye);
    float eye_float[4];
    std::copy(eye.begin(), eye.end(), eye_float);
    const auto clip = transform<double>(gl.projection.top(), eye_float);
    std::copy(clip.begin(), clip.end(), c.clip);
    set_color(c, colour_source, side);
    const auto texcoord = transform<double>(gl.texture_matrix.top(), v.texcoord);
    std::copy(texcoord.begin(), texcoord.end(), c.texcoord);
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
    return to_window<double>({v.clip[0], v.clip[1], v.clip[2], w}, gl.viewport, gl.depth_range);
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

// The vertex I of the primitive, coloured as PROVOKING under flat shading;
// two-sided lighting gives a polygon seen from behind (BACK) its back colours.
ClipVertex vertex_at(std::size_t i, std::size_t provoking, bool back) {
    const bool flat = gl.shade_model == GL_FLAT;
    const int side = back && gl.two_side ? 1 : 0;
    return clip_vertex(gl.vertices[i], gl.vertices[flat ? provoking : i], side);
}

// Each piece of the primitive, clipped: a hit in selection mode, its token
// and vertices in feedback mode.
class ClippedPieces final : public PrimitiveSink {
  public:
    void point(const Point& p) override {
        const ClipVertex v = vertex_at(p.vertex, p.provoking, p.back);
        if (inside(planes_, v)) emit(GL_POINT_TOKEN, {v});
    }
    // The first segment of a line (where the stipple restarts) has a token
    // of its own.
    void segment(const Segment& s) override {
        ClipVertex a = vertex_at(s.a, s.provoking, s.back), b = vertex_at(s.b, s.provoking, s.back);
        if (clip_line(planes_, a, b)) emit(s.restart ? GL_LINE_RESET_TOKEN : GL_LINE_TOKEN, {a, b});
    }
    void polygon(const Polygon& p) override {
        std::vector<ClipVertex> v(p.count);
        for (std::size_t k = 0; k < p.count; ++k) v[k] = vertex_at(p.corners[k], p.provoking, p.back);
        emit(GL_POLYGON_TOKEN, clip_polygon(planes_, std::move(v)));
    }

  private:
    const Planes planes_ = planes_in_force();
};

}  // namespace

GLenum render_mode() { return gl.render_mode.mode; }

void select_or_feed_back() {
    ClippedPieces pieces;
    assemble_primitive(pieces, Facing::on_cpu);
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

// The name stack commands act in selection mode only; each one not refused
// first writes the hit pending under the stack as it was.
bool name_stack_in_use() {
    if (refused_inside_begin_end()) return false;
    return render_mode() == GL_SELECT;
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
    if (!name_stack_in_use()) return;
    flush_hit();
    rm().names.clear();
}

void GLAPIENTRY glLoadName(GLuint name) {
    ZELVAR_COMPILED([=] { glLoadName(name); });
    if (!name_stack_in_use()) return;
    if (rm().names.empty()) return record_error(GL_INVALID_OPERATION);
    flush_hit();
    rm().names.back() = name;
}

void GLAPIENTRY glPushName(GLuint name) {
    ZELVAR_COMPILED([=] { glPushName(name); });
    if (!name_stack_in_use()) return;
    if (rm().names.size() >= kMaxNameStackDepth) return record_error(GL_STACK_OVERFLOW);
    flush_hit();
    rm().names.push_back(name);
}

void GLAPIENTRY glPopName(void) {
    ZELVAR_COMPILED([] { glPopName(); });
    if (!name_stack_in_use()) return;
    if (rm().names.empty()) return record_error(GL_STACK_UNDERFLOW);
    flush_hit();
    rm().names.pop_back();
}

void GLAPIENTRY glPassThrough(GLfloat token) {
    ZELVAR_COMPILED([=] { glPassThrough(token); });
    if (refused_inside_begin_end() || render_mode() != GL_FEEDBACK) return;
    put_feedback(GL_PASS_THROUGH_TOKEN);
    put_feedback(token);
}

}  // extern "C"
