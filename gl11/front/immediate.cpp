// Immediate mode: glBegin/glEnd collect vertices with the current normal,
// colour and texture coordinate; glEnd turns the primitive into ES points,
// lines or triangles and draws it at once.
#include "front/immediate.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "assembly/primitives.h"
#include "assembly/selection.h"
#include "context/context.h"
#include "context/recording.h"
#include "fragment/draw.h"
#include "fragment/line_stipple.h"

namespace zelvar::gl11 {

namespace {

// One ES primitive cut out of the OpenGL one: vertex indices in drawing order
// and the vertex whose colour a flat-shaded primitive takes.
struct Piece {
    std::size_t index[3];
    std::size_t provoking;
    float depth_offset = 0;  // polygon offset of a polygon's points or outline
    bool restart = false;    // a line where the stipple starts again
};

// The ES points, lines and triangles of a primitive, kept between draws so
// that their storage is reused.
class EsPieces final : public PrimitiveSink {
  public:
    std::vector<Piece> triangles, lines, points;

    void clear() {
        triangles.clear();
        lines.clear();
        points.clear();
    }
    void point(const Point& p) override {
        points.push_back({{p.vertex, p.vertex, p.vertex}, p.provoking, p.depth_offset});
    }
    void segment(const Segment& s) override {
        lines.push_back({{s.a, s.b, 0}, s.provoking, s.depth_offset, s.restart});
    }
    // A fan from the first corner: a quad a, b, c, d becomes the two
    // triangles Mesa also cuts it into, along the diagonal a-c, which shows
    // where the corner colours differ.
    void polygon(const Polygon& p) override {
        for (std::size_t k = 1; k + 1 < p.count; ++k)
            triangles.push_back({{p.corners[0], p.corners[k], p.corners[k + 1]}, p.provoking});
    }
};

std::size_t vertices_per_piece(GLenum mode) {
    return mode == GL_POINTS ? 1 : mode == GL_LINES ? 2 : 3;
}

bool valid_primitive(GLenum mode) { return mode <= GL_POLYGON; }

void set4(float* dst, float a, float b, float c, float d) {
    dst[0] = a;
    dst[1] = b;
    dst[2] = c;
    dst[3] = d;
}

// Integer colour and normal components map onto [0, 1] (unsigned) or
// [-1, 1] (signed) by OpenGL's conversion rules; floats are taken as given.
float component(GLbyte c) { return (2.0f * c + 1) / 255.0f; }
float component(GLubyte c) { return c / 255.0f; }
float component(GLshort c) { return (2.0f * c + 1) / 65535.0f; }
float component(GLushort c) { return c / 65535.0f; }
float component(GLint c) { return static_cast<float>((2.0 * c + 1) / 4294967295.0); }
float component(GLuint c) { return static_cast<float>(c / 4294967295.0); }
float component(GLfloat c) { return c; }
float component(GLdouble c) { return static_cast<float>(c); }

// Draws PIECES of the collected vertices as ES primitives of MODE.
void emit(GLenum mode, const std::vector<Piece>& pieces) {
    if (pieces.empty()) return;
    const std::size_t per_piece = vertices_per_piece(mode);
    const bool flat = gl.shade_model == GL_FLAT && mode != GL_POINTS;
    // Kept between draws so that their storage is reused.
    static std::vector<Vertex> out;
    static std::vector<GLushort> indices;

    // Smooth surfaces share their vertices, so each is shaded once.
    if (!flat && mode == GL_TRIANGLES && gl.vertices.size() <= 0xFFFF) {
        indices.clear();
        for (const Piece& piece : pieces)
            for (std::size_t k = 0; k < 3; ++k)
                indices.push_back(static_cast<GLushort>(piece.index[k]));
        return draw(mode, gl.vertices, &indices);
    }
    out.clear();
    for (const Piece& piece : pieces) {
        for (std::size_t k = 0; k < per_piece; ++k) {
            Vertex v = gl.vertices[piece.index[k]];
            if (flat) {
                // The whole primitive is lit and coloured as its provoking vertex.
                const Vertex& p = gl.vertices[piece.provoking];
                for (int i = 0; i < 3; ++i) v.normal[i] = p.normal[i];
                for (int i = 0; i < 4; ++i) v.color[i] = p.color[i];
                for (int i = 0; i < 4; ++i) v.lighting_position[i] = p.position[i];
            }
            v.depth_offset = piece.depth_offset;
            out.push_back(v);
        }
    }
    if (mode == GL_LINES && is_enabled(GL_LINE_STIPPLE)) {
        // The stipple goes on along strips, loops and outlines and starts
        // again where a new line begins.
        std::vector<bool> restarts(pieces.size());
        std::transform(pieces.begin(), pieces.end(), restarts.begin(),
                       [](const Piece& piece) { return piece.restart; });
        measure_line_stipple(out, restarts);
    }
    draw(mode, out);
}

// Cuts the primitive collected since glBegin into ES pieces and draws it.
// Polygons drawn as points or outlines (glPolygonMode) are culled and
// sorted by their facing on the CPU; ES culls the filled ones.
void draw_collected() {
    static EsPieces pieces;
    pieces.clear();
    const bool filled = gl.polygon_mode[0] == GL_FILL && gl.polygon_mode[1] == GL_FILL;
    assemble_primitive(pieces, filled ? Facing::left_to_es : Facing::on_cpu);
    emit(GL_TRIANGLES, pieces.triangles);
    emit(GL_LINES, pieces.lines);
    emit(GL_POINTS, pieces.points);
}

// The one material colour (GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR or
// GL_EMISSION) that glMaterial changed between the primitive's vertices,
// the same on both faces; 0 when none did or when more did.
GLenum material_varying_per_vertex() {
    using Colour = const float* (*)(const Material&);
    static const std::pair<GLenum, Colour> colours[] = {
        {GL_AMBIENT, [](const Material& m) { return static_cast<const float*>(m.ambient); }},
        {GL_DIFFUSE, [](const Material& m) { return static_cast<const float*>(m.diffuse); }},
        {GL_SPECULAR, [](const Material& m) { return static_cast<const float*>(m.specular); }},
        {GL_EMISSION, [](const Material& m) { return static_cast<const float*>(m.emission); }},
    };
    const auto same = [](const float* a, const float* b) { return std::equal(a, a + 4, b); };
    GLenum varying = 0;
    const auto& first = gl.vertex_materials.front();
    for (const auto& materials : gl.vertex_materials) {
        if (materials[0].shininess != first[0].shininess ||
            materials[1].shininess != first[1].shininess)
            return 0;
        for (const auto& [name, colour] : colours) {
            if (same(colour(materials[0]), colour(first[0])) &&
                same(colour(materials[1]), colour(first[1])))
                continue;
            if (!same(colour(materials[0]), colour(materials[1]))) return 0;
            if (varying != 0 && varying != name) return 0;
            varying = name;
        }
    }
    return varying;
}

// glMaterial between glBegin and glEnd gives each vertex its own material.
// The shader takes one material a draw, except the colour that follows the
// current colour: when one material colour varies and colour tracking is
// off, the primitive is drawn with it tracking that colour, each vertex's
// colour being its material's. False when there is nothing to do this way.
bool draw_with_vertex_materials() {
    if (!gl.vertex_materials_kept || gl.vertex_materials.empty() || !is_enabled(GL_LIGHTING) ||
        is_enabled(GL_COLOR_MATERIAL))
        return false;
    const GLenum varying = material_varying_per_vertex();
    if (varying == 0) return false;
    for (std::size_t i = 0; i < gl.vertices.size(); ++i) {
        const Material& m = gl.vertex_materials[i][0];
        const float* c = varying == GL_AMBIENT    ? m.ambient
                         : varying == GL_DIFFUSE  ? m.diffuse
                         : varying == GL_SPECULAR ? m.specular
                                                  : m.emission;
        std::copy(c, c + 4, gl.vertices[i].color);
    }
    const GLenum face = gl.color_material_face, mode = gl.color_material_mode;
    gl.color_material_face = GL_FRONT_AND_BACK;
    gl.color_material_mode = varying;
    gl.enabled[GL_COLOR_MATERIAL] = true;
    draw_collected();
    gl.enabled[GL_COLOR_MATERIAL] = false;
    gl.color_material_face = face;
    gl.color_material_mode = mode;
    return true;
}

}  // namespace

void add_vertex(float x, float y, float z, float w) {
    ZELVAR_COMPILED([=] { add_vertex(x, y, z, w); });
    if (!gl.inside_begin_end) return;  // outside glBegin/glEnd a vertex does nothing
    Vertex& v = gl.vertices.emplace_back();
    set4(v.position, x, y, z, w);
    for (int i = 0; i < 3; ++i) v.normal[i] = gl.normal[i];
    for (int i = 0; i < 4; ++i) v.color[i] = gl.color[i];
    for (int i = 0; i < 4; ++i) v.texcoord[i] = gl.texcoord[i];
    set4(v.lighting_position, x, y, z, w);
    gl.edge_flags.push_back(gl.edge_flag != GL_FALSE);
    if (gl.vertex_materials_kept) gl.vertex_materials.push_back({gl.materials[0], gl.materials[1]});
}

void keep_vertex_materials() {
    if (!gl.inside_begin_end || gl.vertex_materials_kept) return;
    // The vertices so far had the materials as they are before this change.
    gl.vertex_materials.assign(gl.vertices.size(), {gl.materials[0], gl.materials[1]});
    gl.vertex_materials_kept = true;
}

void set_color(float r, float g, float b, float a) {
    ZELVAR_COMPILED([=] { set_color(r, g, b, a); });
    set4(gl.color, r, g, b, a);
    track_color_material();
}

void set_normal(float x, float y, float z) {
    ZELVAR_COMPILED([=] { set_normal(x, y, z); });
    gl.normal[0] = x;
    gl.normal[1] = y;
    gl.normal[2] = z;
}

void set_texcoord(float s, float t, float r, float q) {
    ZELVAR_COMPILED([=] { set_texcoord(s, t, r, q); });
    set4(gl.texcoord, s, t, r, q);
}

void set_edge_flag(bool flag) {
    ZELVAR_COMPILED([=] { set_edge_flag(flag); });
    gl.edge_flag = flag ? GL_TRUE : GL_FALSE;
}

void begin(GLenum mode) {
    ZELVAR_COMPILED([=] { begin(mode); });
    if (refused_inside_begin_end()) return;
    if (!valid_primitive(mode)) return record_error(GL_INVALID_ENUM);
    gl.inside_begin_end = true;
    gl.primitive = mode;
    gl.vertices.clear();
    gl.edge_flags.clear();
    gl.vertex_materials.clear();
    gl.vertex_materials_kept = false;
}

void end() {
    ZELVAR_COMPILED([] { end(); });
    if (!gl.inside_begin_end) return record_error(GL_INVALID_OPERATION);
    gl.inside_begin_end = false;
    if (render_mode() != GL_RENDER) return select_or_feed_back();
    if (!draw_with_vertex_materials()) draw_collected();
}

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

// Every variant of the vertex, colour, normal and texture coordinate
// commands, by component count and type.
#define ZELVAR_VERTEX(suffix, T)                                                               \
    void GLAPIENTRY glVertex2##suffix(T x, T y) { add_vertex(float(x), float(y), 0, 1); }      \
    void GLAPIENTRY glVertex3##suffix(T x, T y, T z) {                                         \
        add_vertex(float(x), float(y), float(z), 1);                                           \
    }                                                                                          \
    void GLAPIENTRY glVertex4##suffix(T x, T y, T z, T w) {                                    \
        add_vertex(float(x), float(y), float(z), float(w));                                    \
    }                                                                                          \
    void GLAPIENTRY glVertex2##suffix##v(const T* v) {                                         \
        add_vertex(float(v[0]), float(v[1]), 0, 1);                                            \
    }                                                                                          \
    void GLAPIENTRY glVertex3##suffix##v(const T* v) {                                         \
        add_vertex(float(v[0]), float(v[1]), float(v[2]), 1);                                  \
    }                                                                                          \
    void GLAPIENTRY glVertex4##suffix##v(const T* v) {                                         \
        add_vertex(float(v[0]), float(v[1]), float(v[2]), float(v[3]));                        \
    }                                                                                          \
    void GLAPIENTRY glTexCoord1##suffix(T s) { set_texcoord(float(s), 0, 0, 1); }              \
    void GLAPIENTRY glTexCoord2##suffix(T s, T t) { set_texcoord(float(s), float(t), 0, 1); }  \
    void GLAPIENTRY glTexCoord3##suffix(T s, T t, T r) {                                       \
        set_texcoord(float(s), float(t), float(r), 1);                                         \
    }                                                                                          \
    void GLAPIENTRY glTexCoord4##suffix(T s, T t, T r, T q) {                                  \
        set_texcoord(float(s), float(t), float(r), float(q));                                  \
    }                                                                                          \
    void GLAPIENTRY glTexCoord1##suffix##v(const T* v) { set_texcoord(float(v[0]), 0, 0, 1); } \
    void GLAPIENTRY glTexCoord2##suffix##v(const T* v) {                                       \
        set_texcoord(float(v[0]), float(v[1]), 0, 1);                                          \
    }                                                                                          \
    void GLAPIENTRY glTexCoord3##suffix##v(const T* v) {                                       \
        set_texcoord(float(v[0]), float(v[1]), float(v[2]), 1);                                \
    }                                                                                          \
    void GLAPIENTRY glTexCoord4##suffix##v(const T* v) {                                       \
        set_texcoord(float(v[0]), float(v[1]), float(v[2]), float(v[3]));                      \
    }                                                                                          \
    void GLAPIENTRY glRect##suffix(T x1, T y1, T x2, T y2) {                                   \
        rectangle(float(x1), float(y1), float(x2), float(y2));                                 \
    }                                                                                          \
    void GLAPIENTRY glRect##suffix##v(const T* a, const T* b) {                                \
        rectangle(float(a[0]), float(a[1]), float(b[0]), float(b[1]));                         \
    }

#define ZELVAR_COLOR(suffix, T)                                                        \
    void GLAPIENTRY glColor3##suffix(T r, T g, T b) {                                  \
        set_color(component(r), component(g), component(b), 1);                        \
    }                                                                                  \
    void GLAPIENTRY glColor4##suffix(T r, T g, T b, T a) {                             \
        set_color(component(r), component(g), component(b), component(a));             \
    }                                                                                  \
    void GLAPIENTRY glColor3##suffix##v(const T* v) {                                  \
        set_color(component(v[0]), component(v[1]), component(v[2]), 1);               \
    }                                                                                  \
    void GLAPIENTRY glColor4##suffix##v(const T* v) {                                  \
        set_color(component(v[0]), component(v[1]), component(v[2]), component(v[3])); \
    }

#define ZELVAR_NORMAL(suffix, T)                                       \
    void GLAPIENTRY glNormal3##suffix(T x, T y, T z) {                 \
        set_normal(component(x), component(y), component(z));          \
    }                                                                  \
    void GLAPIENTRY glNormal3##suffix##v(const T* v) {                 \
        set_normal(component(v[0]), component(v[1]), component(v[2])); \
    }

namespace {

// glRect: a polygon in the z = 0 plane, wound as OpenGL winds it.
void rectangle(float x1, float y1, float x2, float y2) {
    ZELVAR_COMPILED([=] { rectangle(x1, y1, x2, y2); });
    if (refused_inside_begin_end()) return;
    without_recording([=] {
        begin(GL_POLYGON);
        add_vertex(x1, y1, 0, 1);
        add_vertex(x2, y1, 0, 1);
        add_vertex(x2, y2, 0, 1);
        add_vertex(x1, y2, 0, 1);
        end();
    });
}

}  // namespace

extern "C" {

void GLAPIENTRY glBegin(GLenum mode) { begin(mode); }
void GLAPIENTRY glEnd(void) { end(); }

ZELVAR_VERTEX(s, GLshort)
ZELVAR_VERTEX(i, GLint)
ZELVAR_VERTEX(f, GLfloat)
ZELVAR_VERTEX(d, GLdouble)

ZELVAR_COLOR(b, GLbyte)
ZELVAR_COLOR(ub, GLubyte)
ZELVAR_COLOR(s, GLshort)
ZELVAR_COLOR(us, GLushort)
ZELVAR_COLOR(i, GLint)
ZELVAR_COLOR(ui, GLuint)
ZELVAR_COLOR(f, GLfloat)
ZELVAR_COLOR(d, GLdouble)

ZELVAR_NORMAL(b, GLbyte)
ZELVAR_NORMAL(s, GLshort)
ZELVAR_NORMAL(i, GLint)
ZELVAR_NORMAL(f, GLfloat)
ZELVAR_NORMAL(d, GLdouble)

void GLAPIENTRY glEdgeFlag(GLboolean flag) { set_edge_flag(flag != 0); }
void GLAPIENTRY glEdgeFlagv(const GLboolean* flag) { set_edge_flag(*flag != 0); }

void GLAPIENTRY glPolygonMode(GLenum face, GLenum mode) {
    ZELVAR_COMPILED([=] { glPolygonMode(face, mode); });
    if (refused_inside_begin_end()) return;
    if (face != GL_FRONT && face != GL_BACK && face != GL_FRONT_AND_BACK)
        return record_error(GL_INVALID_ENUM);
    if (mode != GL_POINT && mode != GL_LINE && mode != GL_FILL)
        return record_error(GL_INVALID_ENUM);
    if (face != GL_BACK) gl.polygon_mode[0] = mode;
    if (face != GL_FRONT) gl.polygon_mode[1] = mode;
}

}  // extern "C"
