// glPixelMap's tables and what they do to pixels taken in: colour indices
// become colours through the I_TO_R ... I_TO_A tables, and with GL_MAP_COLOR
// on each colour component goes through its own table.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "context/context.h"
#include "context/recording.h"
#include "transfer/convert.h"

namespace zelvar::gl11 {
namespace {

constexpr GLenum kFirstMap = GL_PIXEL_MAP_I_TO_I;
constexpr GLenum kLastMap = GL_PIXEL_MAP_A_TO_A;

// Tables holding indices (the rest hold colour components in [0, 1]).
bool holds_indices(GLenum map) { return map == GL_PIXEL_MAP_I_TO_I || map == GL_PIXEL_MAP_S_TO_S; }

// Tables looked up by an index, masked to their size: a power of two.
bool indexed_by_index(GLenum map) { return map <= GL_PIXEL_MAP_I_TO_A; }

std::vector<float>& table(GLenum map) {
    std::vector<float>& t = gl.pixel_maps[map - kFirstMap];
    if (t.empty()) t.assign(1, 0.0f);
    return t;
}

// Stores a table of SIZE values, each taken from VALUES through CONVERT
// (client integer ranges onto [0, 1] for colour tables).
template <typename T, typename Convert>
void set_map(GLenum map, GLsizei size, const T* values, Convert convert) {
    if (refused_inside_begin_end()) return;
    if (map < kFirstMap || map > kLastMap) return record_error(GL_INVALID_ENUM);
    if (size < 1 || size > kMaxPixelMapTable) return record_error(GL_INVALID_VALUE);
    if (indexed_by_index(map) && (size & (size - 1)) != 0) return record_error(GL_INVALID_VALUE);
    if (!values) return;
    std::vector<float>& t = table(map);
    t.resize(static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < t.size(); ++i) {
        const float v = convert(values[i]);
        t[i] = holds_indices(map) ? v : std::min(1.0f, std::max(0.0f, v));
    }
}

// Hands a table out: indices as they are, colour values in [0, 1] times
// SCALE (the top of a client integer range; 0 for floats, left as they are).
template <typename T>
void get_map(GLenum map, T* values, double scale) {
    if (refused_inside_begin_end()) return;
    if (map < kFirstMap || map > kLastMap) return record_error(GL_INVALID_ENUM);
    if (!values) return;
    const std::vector<float>& t = table(map);
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (holds_indices(map) || scale == 0)
            values[i] = static_cast<T>(t[i]);
        else
            values[i] = static_cast<T>(std::llround(t[i] * scale));
    }
}

// How many values a compiled glPixelMap keeps: none when the call is refused.
std::size_t kept_values(GLsizei mapsize, const void* values) {
    return values && mapsize > 0 && mapsize <= kMaxPixelMapTable ? static_cast<std::size_t>(mapsize)
                                                                 : 0;
}

}  // namespace

void map_color_components(float* rgba) {
    if (!gl.map_color) return;
    for (int i = 0; i < 4; ++i) {
        const std::vector<float>& t = table(GL_PIXEL_MAP_R_TO_R + static_cast<GLenum>(i));
        const float c = std::min(1.0f, std::max(0.0f, rgba[i]));
        rgba[i] = t[static_cast<std::size_t>(std::lround(c * static_cast<float>(t.size() - 1)))];
    }
}

void index_to_rgba(double index, float* rgba) {
    // The shift moves the index's binary point; then the offset is added.
    const double shifted = std::ldexp(index, gl.index_shift) + gl.index_offset;
    const auto whole = static_cast<int64_t>(std::llround(std::min(std::max(shifted, -1e15), 1e15)));
    for (int i = 0; i < 4; ++i) {
        const std::vector<float>& t = table(GL_PIXEL_MAP_I_TO_R + static_cast<GLenum>(i));
        rgba[i] = t[static_cast<std::size_t>(whole & static_cast<int64_t>(t.size() - 1))];
    }
}

bool query_pixel_map_state(GLenum pname, std::vector<double>* values) {
    if (pname >= GL_PIXEL_MAP_I_TO_I_SIZE && pname <= GL_PIXEL_MAP_A_TO_A_SIZE) {
        *values = {
            static_cast<double>(table(kFirstMap + (pname - GL_PIXEL_MAP_I_TO_I_SIZE)).size())};
        return true;
    }
    switch (pname) {
        case GL_MAP_COLOR:
            *values = {double(gl.map_color)};
            return true;
        case GL_MAP_STENCIL:
            *values = {double(gl.map_stencil)};
            return true;
        case GL_INDEX_SHIFT:
            *values = {double(gl.index_shift)};
            return true;
        case GL_INDEX_OFFSET:
            *values = {double(gl.index_offset)};
            return true;
        case GL_MAX_PIXEL_MAP_TABLE:
            *values = {double(kMaxPixelMapTable)};
            return true;
        default:
            return false;
    }
}

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glPixelMapfv(GLenum map, GLsizei mapsize, const GLfloat* values) {
    ZELVAR_COMPILED([=, v = copy_of(values, kept_values(mapsize, values))] {
        glPixelMapfv(map, mapsize, v.empty() ? nullptr : v.data());
    });
    set_map(map, mapsize, values, [](GLfloat v) { return v; });
}

void GLAPIENTRY glPixelMapuiv(GLenum map, GLsizei mapsize, const GLuint* values) {
    ZELVAR_COMPILED([=, v = copy_of(values, kept_values(mapsize, values))] {
        glPixelMapuiv(map, mapsize, v.empty() ? nullptr : v.data());
    });
    const bool indices = holds_indices(map);
    set_map(map, mapsize, values, [=](GLuint v) {
        return indices ? static_cast<float>(v) : static_cast<float>(v / 4294967295.0);
    });
}

void GLAPIENTRY glPixelMapusv(GLenum map, GLsizei mapsize, const GLushort* values) {
    ZELVAR_COMPILED([=, v = copy_of(values, kept_values(mapsize, values))] {
        glPixelMapusv(map, mapsize, v.empty() ? nullptr : v.data());
    });
    const bool indices = holds_indices(map);
    set_map(map, mapsize, values, [=](GLushort v) {
        return indices ? static_cast<float>(v) : static_cast<float>(v / 65535.0);
    });
}

void GLAPIENTRY glGetPixelMapfv(GLenum map, GLfloat* values) { get_map(map, values, 0.0); }
void GLAPIENTRY glGetPixelMapuiv(GLenum map, GLuint* values) { get_map(map, values, 4294967295.0); }
void GLAPIENTRY glGetPixelMapusv(GLenum map, GLushort* values) { get_map(map, values, 65535.0); }

}  // extern "C"
