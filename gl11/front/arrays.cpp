// Client vertex arrays. Where the state lets the primitive be drawn
// directly (front/direct_draw.h) the elements are converted once into the
// ES layout and drawn indexed; otherwise, and into display lists, each
// array element is handed to the immediate-mode commands, so arrays draw,
// light and compile exactly as glBegin/glEnd does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "context/context.h"
#include "context/recording.h"
#include "front/direct_draw.h"
#include "front/immediate.h"

namespace zelvar::gl11 {
namespace {

int type_bytes(GLenum type) {
    switch (type) {
        case GL_BYTE:
        case GL_UNSIGNED_BYTE:
            return 1;
        case GL_SHORT:
        case GL_UNSIGNED_SHORT:
            return 2;
        case GL_INT:
        case GL_UNSIGNED_INT:
        case GL_FLOAT:
            return 4;
        case GL_DOUBLE:
            return 8;
        default:
            return 0;
    }
}

// The first COUNT components of element INDEX as floats into OUT: NORMALIZED
// integer types map onto [0, 1] or [-1, 1] as colours and normals do;
// otherwise the values themselves.
void read(const ClientArray& a, std::size_t index, int count, bool normalized, float* out) {
    const int size = type_bytes(a.type);
    const std::size_t stride =
        a.stride ? static_cast<std::size_t>(a.stride) : static_cast<std::size_t>(a.size * size);
    const auto* p = static_cast<const unsigned char*>(a.pointer) + index * stride;
    auto load = [p](int i, auto v) {
        std::memcpy(&v, p + static_cast<std::ptrdiff_t>(i) * static_cast<int>(sizeof v), sizeof v);
        return v;
    };
    for (int i = 0; i < count; ++i) {
        switch (a.type) {
            case GL_BYTE: {
                const double v = load(i, GLbyte{});
                out[i] = static_cast<float>(normalized ? (2 * v + 1) / 255 : v);
                break;
            }
            case GL_UNSIGNED_BYTE: {
                const double v = load(i, GLubyte{});
                out[i] = static_cast<float>(normalized ? v / 255 : v);
                break;
            }
            case GL_SHORT: {
                const double v = load(i, GLshort{});
                out[i] = static_cast<float>(normalized ? (2 * v + 1) / 65535 : v);
                break;
            }
            case GL_UNSIGNED_SHORT: {
                const double v = load(i, GLushort{});
                out[i] = static_cast<float>(normalized ? v / 65535 : v);
                break;
            }
            case GL_INT: {
                const double v = load(i, GLint{});
                out[i] = static_cast<float>(normalized ? (2 * v + 1) / 4294967295.0 : v);
                break;
            }
            case GL_UNSIGNED_INT: {
                const double v = load(i, GLuint{});
                out[i] = static_cast<float>(normalized ? v / 4294967295.0 : v);
                break;
            }
            case GL_DOUBLE:
                out[i] = static_cast<float>(load(i, GLdouble{}));
                break;
            default:
                out[i] = load(i, GLfloat{});
        }
    }
}

// Element I of the enabled arrays as a vertex, the current values standing
// in for the arrays that are off.
Vertex element_vertex(std::size_t i) {
    Vertex v;
    const float fourth[4] = {0, 0, 0, 1};  // what fewer components leave
    std::copy(fourth, fourth + 4, v.texcoord);
    std::copy(fourth, fourth + 4, v.color);
    std::copy(fourth, fourth + 4, v.position);
    if (gl.texcoord_array.enabled)
        read(gl.texcoord_array, i, gl.texcoord_array.size, false, v.texcoord);
    else
        std::copy(gl.texcoord, gl.texcoord + 4, v.texcoord);
    if (gl.color_array.enabled)
        read(gl.color_array, i, gl.color_array.size, true, v.color);
    else
        std::copy(gl.color, gl.color + 4, v.color);
    if (gl.normal_array.enabled)
        read(gl.normal_array, i, 3, true, v.normal);
    else
        std::copy(gl.normal, gl.normal + 3, v.normal);
    if (gl.vertex_array.enabled) read(gl.vertex_array, i, gl.vertex_array.size, false, v.position);
    std::copy(v.position, v.position + 4, v.lighting_position);
    return v;
}

// Makes element I's values (V, read by element_vertex) of the enabled
// arrays current, as glArrayElement does.
void make_current(std::size_t i, const Vertex& v) {
    if (gl.edge_flag_array.enabled) {
        const ClientArray& e = gl.edge_flag_array;
        const std::size_t stride = e.stride ? static_cast<std::size_t>(e.stride) : 1;
        set_edge_flag(static_cast<const GLboolean*>(e.pointer)[i * stride] != 0);
    }
    if (gl.texcoord_array.enabled)
        set_texcoord(v.texcoord[0], v.texcoord[1], v.texcoord[2], v.texcoord[3]);
    if (gl.color_array.enabled) set_color(v.color[0], v.color[1], v.color[2], v.color[3]);
    if (gl.normal_array.enabled) set_normal(v.normal[0], v.normal[1], v.normal[2]);
}

void array_element(std::size_t i) {
    const Vertex v = element_vertex(i);
    make_current(i, v);
    if (gl.vertex_array.enabled)
        add_vertex(v.position[0], v.position[1], v.position[2], v.position[3]);
}

// The client's N indices of type T, copied: they need not be aligned to
// their type.
template <typename T>
const T* aligned_indices(const void* indices, std::size_t n) {
    static std::vector<T> copy;  // kept so that its storage is reused
    copy.resize(n);
    if (n) std::memcpy(copy.data(), indices, n * sizeof(T));
    return copy.data();
}

// Vertices a direct draw reaches with 16-bit indices.
constexpr std::size_t kMaxDirectVertices = 0x10000;

// Draws the array elements INDEX(0) ... INDEX(COUNT - 1), all in [LOWEST,
// LOWEST + RANGE), as a primitive of MODE: each element converted once into
// the ES layout and the primitive drawn over them, when the state lets it be
// drawn so (draws_directly) and 16-bit indices reach them; otherwise element
// by element through immediate mode. The current values end as the last
// element's either way.
template <typename Index>
void draw_elements(GLenum mode, std::size_t count, std::size_t lowest, std::size_t range,
                   Index index) {
    if (!gl.vertex_array.enabled) return;  // nothing makes a vertex
    if (count == 0 || range > kMaxDirectVertices || !draws_directly(mode)) {
        begin(mode);
        for (std::size_t k = 0; k < count; ++k) array_element(index(k));
        return end();
    }
    // Kept between draws so that their storage is reused.
    static std::vector<Vertex> vertices;
    static std::vector<GLushort> elements;
    static std::vector<GLint> slot;  // each element's vertex, -1 before it is converted
    vertices.clear();
    elements.clear();
    slot.assign(range, -1);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = index(k);
        GLint& s = slot[i - lowest];
        if (s < 0) {
            s = static_cast<GLint>(vertices.size());
            vertices.push_back(element_vertex(i));
        }
        elements.push_back(static_cast<GLushort>(s));
    }
    make_current(index(count - 1), vertices[elements.back()]);
    draw_ready_vertices(mode, vertices, elements);
}

// Sets one array pointer after OpenGL's checks: SIZE in [MIN, MAX], TYPE one
// of TYPES (a zero-terminated list), STRIDE not negative.
void set_pointer(ClientArray& a, GLint size, GLint min_size, GLint max_size, GLenum type,
                 const GLenum* types, GLsizei stride, const void* pointer) {
    if (refused_inside_begin_end()) return;
    if (size < min_size || size > max_size || stride < 0) return record_error(GL_INVALID_VALUE);
    bool known = false;
    for (const GLenum* t = types; *t; ++t) known = known || *t == type;
    if (!known) return record_error(GL_INVALID_ENUM);
    a.size = size;
    a.type = type;
    a.stride = stride;
    a.pointer = pointer;
}

constexpr GLenum kPositionTypes[] = {GL_SHORT, GL_INT, GL_FLOAT, GL_DOUBLE, 0};
constexpr GLenum kNormalTypes[] = {GL_BYTE, GL_SHORT, GL_INT, GL_FLOAT, GL_DOUBLE, 0};
constexpr GLenum kColorTypes[] = {GL_BYTE,           GL_UNSIGNED_BYTE, GL_SHORT,
                                  GL_UNSIGNED_SHORT, GL_INT,           GL_UNSIGNED_INT,
                                  GL_FLOAT,          GL_DOUBLE,        0};
constexpr GLenum kIndexTypes[] = {GL_UNSIGNED_BYTE, GL_SHORT, GL_INT, GL_FLOAT, GL_DOUBLE, 0};

ClientArray* client_array(GLenum array) {
    switch (array) {
        case GL_VERTEX_ARRAY:
            return &gl.vertex_array;
        case GL_NORMAL_ARRAY:
            return &gl.normal_array;
        case GL_COLOR_ARRAY:
            return &gl.color_array;
        case GL_TEXTURE_COORD_ARRAY:
            return &gl.texcoord_array;
        case GL_EDGE_FLAG_ARRAY:
            return &gl.edge_flag_array;
        case GL_INDEX_ARRAY:
            return &gl.index_array;
        default:
            return nullptr;
    }
}

bool valid_mode(GLenum mode) { return mode <= GL_POLYGON; }

// Runs DRAW, an array draw, unless it is refused between glBegin and glEnd
// or PROBLEM (an error its arguments make, or 0) stops it. In a display list
// it is kept as one command holding the vertices it reads now, refused or
// stopped when the list runs, as the draw itself would be.
template <typename Draw>
void array_draw(GLenum problem, Draw draw) {
    if (!recording()) {
        if (refused_inside_begin_end()) return;
        if (problem) return record_error(problem);
        return draw();
    }
    State::List outer;
    std::swap(outer, gl.list_commands);
    const GLenum list_mode = gl.list_mode;
    gl.list_mode = GL_COMPILE;  // collect the vertex commands without running them
    if (!problem) draw();
    gl.list_mode = list_mode;
    State::List inner;
    std::swap(inner, gl.list_commands);
    gl.list_commands = std::move(outer);
    auto command = [problem, inner = std::move(inner)] {
        if (refused_inside_begin_end()) return;
        if (problem) return record_error(problem);
        for (const auto& vertex_command : inner) vertex_command();
    };
    if (!keep(command)) without_recording(command);
}

}  // namespace

void set_client_state(GLenum array, bool on) {
    ClientArray* a = client_array(array);
    if (!a) return record_error(GL_INVALID_ENUM);
    a->enabled = on;
}

bool client_array_enabled(GLenum array, bool* enabled) {
    const ClientArray* a = client_array(array);
    if (a) *enabled = a->enabled;
    return a != nullptr;
}

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
    set_pointer(gl.vertex_array, size, 2, 4, type, kPositionTypes, stride, pointer);
}

void GLAPIENTRY glNormalPointer(GLenum type, GLsizei stride, const GLvoid* pointer) {
    set_pointer(gl.normal_array, 3, 3, 3, type, kNormalTypes, stride, pointer);
}

void GLAPIENTRY glColorPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
    set_pointer(gl.color_array, size, 3, 4, type, kColorTypes, stride, pointer);
}

void GLAPIENTRY glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
    set_pointer(gl.texcoord_array, size, 1, 4, type, kPositionTypes, stride, pointer);
}

void GLAPIENTRY glEdgeFlagPointer(GLsizei stride, const GLvoid* pointer) {
    if (refused_inside_begin_end()) return;
    if (stride < 0) return record_error(GL_INVALID_VALUE);
    gl.edge_flag_array.stride = stride;
    gl.edge_flag_array.pointer = pointer;
}

// Colour index arrays are kept but draw nothing: the subset is RGBA only.
void GLAPIENTRY glIndexPointer(GLenum type, GLsizei stride, const GLvoid* pointer) {
    set_pointer(gl.index_array, 1, 1, 1, type, kIndexTypes, stride, pointer);
}

// The client array commands run at once, never compiled, and like every
// other command but the vertex ones are refused between glBegin and glEnd.
void GLAPIENTRY glEnableClientState(GLenum array) {
    if (refused_inside_begin_end()) return;
    set_client_state(array, true);
}
void GLAPIENTRY glDisableClientState(GLenum array) {
    if (refused_inside_begin_end()) return;
    set_client_state(array, false);
}

void GLAPIENTRY glGetPointerv(GLenum pname, GLvoid** params) {
    if (refused_inside_begin_end()) return;
    const GLenum arrays[] = {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY,        GL_COLOR_ARRAY,
                             GL_INDEX_ARRAY,  GL_TEXTURE_COORD_ARRAY, GL_EDGE_FLAG_ARRAY};
    const GLenum pointers[] = {GL_VERTEX_ARRAY_POINTER,        GL_NORMAL_ARRAY_POINTER,
                               GL_COLOR_ARRAY_POINTER,         GL_INDEX_ARRAY_POINTER,
                               GL_TEXTURE_COORD_ARRAY_POINTER, GL_EDGE_FLAG_ARRAY_POINTER};
    for (int i = 0; i < 6; ++i)
        if (pname == pointers[i]) {
            *params = const_cast<GLvoid*>(client_array(arrays[i])->pointer);
            return;
        }
    record_error(GL_INVALID_ENUM);
}

void GLAPIENTRY glArrayElement(GLint i) { array_element(static_cast<std::size_t>(i)); }

void GLAPIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    const GLenum problem = !valid_mode(mode)        ? GL_INVALID_ENUM
                           : count < 0 || first < 0 ? GL_INVALID_VALUE
                                                    : 0;
    array_draw(problem, [=] {
        const auto start = static_cast<std::size_t>(first);
        const auto n = static_cast<std::size_t>(count);
        draw_elements(mode, n, start, n, [start](std::size_t k) { return start + k; });
    });
}

void GLAPIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices) {
    const bool index_type =
        type == GL_UNSIGNED_BYTE || type == GL_UNSIGNED_SHORT || type == GL_UNSIGNED_INT;
    const GLenum problem = !valid_mode(mode) ? GL_INVALID_ENUM
                           : count < 0       ? GL_INVALID_VALUE
                           : !index_type     ? GL_INVALID_ENUM
                                             : 0;
    array_draw(problem, [=] {
        const auto n = static_cast<std::size_t>(count);
        auto draw = [&](const auto* list) {
            std::size_t lowest = SIZE_MAX, highest = 0;
            for (std::size_t k = 0; k < n; ++k) {
                lowest = std::min<std::size_t>(lowest, list[k]);
                highest = std::max<std::size_t>(highest, list[k]);
            }
            const std::size_t range = n ? highest - lowest + 1 : 0;
            draw_elements(mode, n, n ? lowest : 0, range,
                          [list](std::size_t k) { return static_cast<std::size_t>(list[k]); });
        };
        if (type == GL_UNSIGNED_BYTE) return draw(static_cast<const GLubyte*>(indices));
        if (type == GL_UNSIGNED_SHORT) return draw(aligned_indices<GLushort>(indices, n));
        draw(aligned_indices<GLuint>(indices, n));
    });
}

void GLAPIENTRY glInterleavedArrays(GLenum format, GLsizei stride, const GLvoid* pointer) {
    if (refused_inside_begin_end()) return;
    if (stride < 0) return record_error(GL_INVALID_VALUE);
    // Which arrays each format holds, in memory order: texture coordinates,
    // colour, normal, vertex.
    struct Layout {
        GLenum format;
        GLint texcoords, colors;
        GLenum color_type;
        bool normals;
        GLint vertices;
    };
    const Layout layouts[] = {
        {GL_V2F, 0, 0, 0, false, 2},
        {GL_V3F, 0, 0, 0, false, 3},
        {GL_C4UB_V2F, 0, 4, GL_UNSIGNED_BYTE, false, 2},
        {GL_C4UB_V3F, 0, 4, GL_UNSIGNED_BYTE, false, 3},
        {GL_C3F_V3F, 0, 3, GL_FLOAT, false, 3},
        {GL_N3F_V3F, 0, 0, 0, true, 3},
        {GL_C4F_N3F_V3F, 0, 4, GL_FLOAT, true, 3},
        {GL_T2F_V3F, 2, 0, 0, false, 3},
        {GL_T4F_V4F, 4, 0, 0, false, 4},
        {GL_T2F_C4UB_V3F, 2, 4, GL_UNSIGNED_BYTE, false, 3},
        {GL_T2F_C3F_V3F, 2, 3, GL_FLOAT, false, 3},
        {GL_T2F_N3F_V3F, 2, 0, 0, true, 3},
        {GL_T2F_C4F_N3F_V3F, 2, 4, GL_FLOAT, true, 3},
        {GL_T4F_C4F_N3F_V4F, 4, 4, GL_FLOAT, true, 4},
    };
    const auto found =
        std::find_if(std::begin(layouts), std::end(layouts),
                     [format](const Layout& candidate) { return candidate.format == format; });
    if (found == std::end(layouts)) return record_error(GL_INVALID_ENUM);
    const Layout* l = &*found;

    const std::size_t f = sizeof(GLfloat);
    const std::size_t color_bytes =
        l->color_type == GL_UNSIGNED_BYTE ? 4 : static_cast<std::size_t>(l->colors) * f;
    const std::size_t texcoord_at = 0;
    const std::size_t color_at = texcoord_at + static_cast<std::size_t>(l->texcoords) * f;
    const std::size_t normal_at = color_at + (l->colors ? color_bytes : 0);
    const std::size_t vertex_at = normal_at + (l->normals ? 3 * f : 0);
    const std::size_t size = vertex_at + static_cast<std::size_t>(l->vertices) * f;
    const auto s = static_cast<GLsizei>(stride ? static_cast<std::size_t>(stride) : size);
    // Offsets added as integers: the pointer may be null.
    const auto base = reinterpret_cast<std::uintptr_t>(pointer);
    auto at = [base](std::size_t offset) {
        return reinterpret_cast<const GLvoid*>(base + offset);  // NOLINT(performance-no-int-to-ptr)
    };

    gl.edge_flag_array.enabled = false;
    gl.index_array.enabled = false;
    gl.texcoord_array.enabled = l->texcoords != 0;
    if (l->texcoords) glTexCoordPointer(l->texcoords, GL_FLOAT, s, at(texcoord_at));
    gl.color_array.enabled = l->colors != 0;
    if (l->colors) glColorPointer(l->colors, l->color_type, s, at(color_at));
    gl.normal_array.enabled = l->normals;
    if (l->normals) glNormalPointer(GL_FLOAT, s, at(normal_at));
    gl.vertex_array.enabled = true;
    glVertexPointer(l->vertices, GL_FLOAT, s, at(vertex_at));
}

}  // extern "C"
