// Immediate mode: glBegin/glEnd collect vertices with the current normal,
// colour and texture coordinate; glEnd turns the primitive into ES points,
// lines or triangles and draws it at once.
#include <cstddef>
#include <vector>

#include "state.h"

namespace zelvar::gl11 {

namespace {

// One ES primitive cut out of the OpenGL one: vertex indices in drawing order
// and the vertex whose colour a flat-shaded primitive takes.
struct Piece {
    std::size_t index[3];
    std::size_t provoking;
};

void add_triangle(std::vector<Piece>& out, std::size_t a, std::size_t b, std::size_t c,
                  std::size_t provoking) {
    out.push_back({{a, b, c}, provoking});
}

// Quad a, b, c, d (its winding kept) as the two triangles Mesa also cuts it
// into, along the diagonal a-c: where the corner colours differ, the
// diagonal shows.
void add_quad(std::vector<Piece>& out, std::size_t a, std::size_t b, std::size_t c, std::size_t d,
              std::size_t provoking) {
    add_triangle(out, a, b, c, provoking);
    add_triangle(out, a, c, d, provoking);
}

// The triangles (or lines, or points) of a primitive of N vertices, into
// OUT; pieces that lack vertices are dropped as OpenGL drops them.
void cut(GLenum primitive, std::size_t n, std::vector<Piece>& out) {
    out.clear();
    switch (primitive) {
        case GL_POINTS:
            for (std::size_t i = 0; i < n; ++i) out.push_back({{i, i, i}, i});
            break;
        case GL_LINES:
            for (std::size_t i = 0; i + 1 < n; i += 2) out.push_back({{i, i + 1, 0}, i + 1});
            break;
        case GL_LINE_STRIP:
        case GL_LINE_LOOP:
            for (std::size_t i = 0; i + 1 < n; ++i) out.push_back({{i, i + 1, 0}, i + 1});
            if (primitive == GL_LINE_LOOP && n >= 2) out.push_back({{n - 1, 0, 0}, 0});
            break;
        case GL_TRIANGLES:
            for (std::size_t i = 0; i + 2 < n; i += 3) add_triangle(out, i, i + 1, i + 2, i + 2);
            break;
        case GL_TRIANGLE_STRIP:
            // Every other triangle is taken in reverse so that all wind alike.
            for (std::size_t i = 0; i + 2 < n; ++i) {
                if (i % 2 == 0)
                    add_triangle(out, i, i + 1, i + 2, i + 2);
                else
                    add_triangle(out, i + 1, i, i + 2, i + 2);
            }
            break;
        case GL_TRIANGLE_FAN:
            for (std::size_t i = 1; i + 1 < n; ++i) add_triangle(out, 0, i, i + 1, i + 1);
            break;
        case GL_QUADS:
            for (std::size_t i = 0; i + 3 < n; i += 4) add_quad(out, i, i + 1, i + 2, i + 3, i + 3);
            break;
        case GL_QUAD_STRIP:
            for (std::size_t i = 0; i + 3 < n; i += 2) add_quad(out, i, i + 1, i + 3, i + 2, i + 3);
            break;
        case GL_POLYGON:
            for (std::size_t i = 1; i + 1 < n; ++i) add_triangle(out, 0, i, i + 1, 0);
            break;
    }
}

GLenum es_mode(GLenum primitive) {
    switch (primitive) {
        case GL_POINTS:
            return GL_POINTS;
        case GL_LINES:
        case GL_LINE_STRIP:
        case GL_LINE_LOOP:
            return GL_LINES;
        default:
            return GL_TRIANGLES;
    }
}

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

void add_vertex(float x, float y, float z, float w) {
    if (!gl.inside_begin_end) return;  // outside glBegin/glEnd a vertex does nothing
    Vertex v;
    set4(v.position, x, y, z, w);
    for (int i = 0; i < 3; ++i) v.normal[i] = gl.normal[i];
    for (int i = 0; i < 4; ++i) v.color[i] = gl.color[i];
    for (int i = 0; i < 4; ++i) v.texcoord[i] = gl.texcoord[i];
    set4(v.lighting_position, x, y, z, w);
    gl.vertices.push_back(v);
}

void set_color(float r, float g, float b, float a) {
    set4(gl.color, r, g, b, a);
    track_color_material();
}

}  // namespace
}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glBegin(GLenum mode) {
    if (refused_inside_begin_end()) return;
    if (!valid_primitive(mode)) return record_error(GL_INVALID_ENUM);
    gl.inside_begin_end = true;
    gl.primitive = mode;
    gl.vertices.clear();
}

void GLAPIENTRY glEnd(void) {
    if (!gl.inside_begin_end) return record_error(GL_INVALID_OPERATION);
    gl.inside_begin_end = false;

    const GLenum mode = es_mode(gl.primitive);
    const std::size_t per_piece = vertices_per_piece(mode);
    const bool flat = gl.shade_model == GL_FLAT && mode != GL_POINTS;
    // Kept between draws so that their storage is reused.
    static std::vector<Piece> pieces;
    static std::vector<Vertex> out;
    static std::vector<GLushort> indices;
    cut(gl.primitive, gl.vertices.size(), pieces);
    if (pieces.empty()) return;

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
            out.push_back(v);
        }
    }
    draw(mode, out);
}

void GLAPIENTRY glVertex2f(GLfloat x, GLfloat y) { add_vertex(x, y, 0, 1); }
void GLAPIENTRY glVertex3f(GLfloat x, GLfloat y, GLfloat z) { add_vertex(x, y, z, 1); }
void GLAPIENTRY glVertex4f(GLfloat x, GLfloat y, GLfloat z, GLfloat w) { add_vertex(x, y, z, w); }
void GLAPIENTRY glVertex3fv(const GLfloat* v) { add_vertex(v[0], v[1], v[2], 1); }

void GLAPIENTRY glNormal3f(GLfloat x, GLfloat y, GLfloat z) {
    gl.normal[0] = x;
    gl.normal[1] = y;
    gl.normal[2] = z;
}
void GLAPIENTRY glNormal3fv(const GLfloat* v) { glNormal3f(v[0], v[1], v[2]); }

void GLAPIENTRY glTexCoord2f(GLfloat s, GLfloat t) { set4(gl.texcoord, s, t, 0, 1); }
void GLAPIENTRY glTexCoord2fv(const GLfloat* v) { set4(gl.texcoord, v[0], v[1], 0, 1); }

void GLAPIENTRY glColor3f(GLfloat r, GLfloat g, GLfloat b) { set_color(r, g, b, 1); }
void GLAPIENTRY glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { set_color(r, g, b, a); }
void GLAPIENTRY glColor3fv(const GLfloat* v) { set_color(v[0], v[1], v[2], 1); }
void GLAPIENTRY glColor4fv(const GLfloat* v) { set_color(v[0], v[1], v[2], v[3]); }
void GLAPIENTRY glColor3ub(GLubyte r, GLubyte g, GLubyte b) {
    set_color(r / 255.0f, g / 255.0f, b / 255.0f, 1);
}
void GLAPIENTRY glColor4ub(GLubyte r, GLubyte g, GLubyte b, GLubyte a) {
    set_color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

}  // extern "C"
