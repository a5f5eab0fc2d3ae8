// Depth values and stencil indices in and out of the framebuffer, carried by
// quads over a texture of the values or by one-pixel points, drawn with
// programs of their own.
#include "pixels/depth_stencil_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <vector>

#include "assembly/selection.h"
#include "context/context.h"
#include "context/es2.h"
#include "es/batch.h"
#include "es/draw.h"
#include "es/program.h"
#include "es/shaders.h"
#include "pixels/pixel_shading.h"
#include "transfer/convert.h"

namespace zelvar::gl11 {
namespace {

constexpr float kWhite[4] = {1, 1, 1, 1};

// The fastest way reads may take (see limit_depth_stencil_reads).
DepthStencilReads fastest_reads = DepthStencilReads::direct;
// Whether writes may go as quads (see write_depth_stencil_as_points).
bool write_quads = true;

// Whether ES lists the extension NAME (a whole name, not a prefix of another).
bool es_has_extension(const char* name) {
    const auto* list = reinterpret_cast<const char*>(es.GetString(GL_EXTENSIONS));
    const std::size_t length = std::strlen(name);
    for (const char* at = list; at && (at = std::strstr(at, name)) != nullptr; at += length)
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
    return false;
}

// A rectangle of window pixels.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    std::size_t size() const {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
};

Box intersect(const Box& a, const Box& b) {
    Box r;
    r.x = std::max(a.x, b.x);
    r.y = std::max(a.y, b.y);
    r.width = std::max(0, std::min(a.x + a.width, b.x + b.width) - r.x);
    r.height = std::max(0, std::min(a.y + a.height, b.y + b.height) - r.y);
    return r;
}

// The window pixels pixel operations may touch: the surface, or the
// viewport where that reaches further, within what ES can draw at once.
Box window_bounds() {
    GLint dims[2] = {0, 0};
    es.GetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
    auto reach = [&](int axis) {
        const long long viewport_end =
            static_cast<long long>(gl.viewport[axis]) + gl.viewport[axis + 2];
        return static_cast<int>(std::min<long long>(
            dims[axis], std::max<long long>(gl.surface_size[axis], viewport_end)));
    };
    Box b;
    b.width = std::max(0, reach(0));
    b.height = std::max(0, reach(1));
    return b;
}

// Box from client coordinates, which may lie anywhere.
Box clipped_box(GLint x, GLint y, GLsizei width, GLsizei height) {
    const Box bounds = window_bounds();
    auto clamp = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, -1, std::numeric_limits<int>::max() / 2));
    };
    Box wanted;
    wanted.x = clamp(x);
    wanted.y = clamp(y);
    wanted.width = clamp(static_cast<long long>(x) + width) - wanted.x;
    wanted.height = clamp(static_cast<long long>(y) + height) - wanted.y;
    return intersect(wanted, bounds);
}

// A point on window pixel (X, Y) of BOX at window depth DEPTH, in COLOR.
Vertex point(const Box& box, int x, int y, double depth, const float* color) {
    Vertex v{};
    v.position[0] = static_cast<float>((x - box.x + 0.5) / box.width * 2 - 1);
    v.position[1] = static_cast<float>((y - box.y + 0.5) / box.height * 2 - 1);
    v.position[2] = static_cast<float>(depth * 2 - 1);
    v.position[3] = 1;
    std::copy(color, color + 4, v.color);
    return v;
}

// One point per pixel of BOX, bottom row first.
std::vector<Vertex> box_points(const Box& box, const float* color) {
    std::vector<Vertex> points;
    points.reserve(box.size());
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x)
            points.push_back(point(box, x, y, 0, color));
    return points;
}

// Draws VERTICES (clip coordinates, all inside BOX) as ES_MODE with
// PROGRAM and the ES state as it stands.
void draw_in_box(const Box& box, GLuint program, GLenum es_mode,
                 const std::vector<Vertex>& vertices) {
    if (vertices.empty() || !program) return;
    es.UseProgram(program);
    es.Viewport(box.x, box.y, box.width, box.height);
    es.DepthRangef(0, 1);
    fill_stream_buffer(vertices);
    es.DrawArrays(es_mode, 0, static_cast<GLsizei>(vertices.size()));
}

// Draws POINTS, all inside BOX, with the ES state as it stands.
void draw_points(const Box& box, const std::vector<Vertex>& points) {
    draw_in_box(box, point_program(), GL_POINTS, points);
}

// A white quad over the whole of a box, at depth 0.
std::vector<Vertex> box_quad() {
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::vector<Vertex> quad(4);
    for (std::size_t i = 0; i < 4; ++i) {
        quad[i] = Vertex{};
        quad[i].position[0] = corners[i][0];
        quad[i].position[1] = corners[i][1];
        quad[i].position[3] = 1;
        std::copy(kWhite, kWhite + 4, quad[i].color);
    }
    return quad;
}

// A program of the pixel paths' own whose sampler reads texture unit 0; 0
// once ES has refused it.
GLuint box_program(BuiltProgram& slot, const char* fragment, const char* what) {
    const bool first = !slot.tried;
    const GLuint id = built_program(slot, kImageVertexShader, fragment, what);
    if (first && id) {
        es.UseProgram(id);
        es.Uniform1i(es.GetUniformLocation(id, "u_image"), 0);
    }
    return id;
}

// Whether a texture of BOX's size fits in ES.
bool fits_texture(const Box& box) {
    GLint max_size = 0;
    es.GetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
    return box.width <= max_size && box.height <= max_size;
}

// Hands ES RGBA bytes, one texel a pixel of BOX, as the texture of pixel
// values, left bound.
void upload_box_texture(const Box& box, const std::vector<unsigned char>& rgba) {
    if (!es_objects.pixel_values_texture) es_objects.pixel_values_texture = new_nearest_texture();
    es.BindTexture(GL_TEXTURE_2D, es_objects.pixel_values_texture);
    es.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    es.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, box.width, box.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  rgba.data());
}

// Puts BOX's colours SAVED (RGBA bytes, bottom row first) back, with the
// depth and stencil tests off.
void restore_colors(const Box& box, const std::vector<unsigned char>& saved) {
    es.Disable(GL_DEPTH_TEST);
    es.Disable(GL_STENCIL_TEST);
    const GLuint program = fits_texture(box) ? box_program(es_objects.image_program,
                                                           kImageFragmentShader, "pixel image")
                                             : 0;
    if (program) {
        upload_box_texture(box, saved);
        draw_in_box(box, program, GL_TRIANGLE_FAN, box_quad());
        return;
    }
    std::vector<Vertex> points = box_points(box, kWhite);
    for (std::size_t i = 0; i < points.size(); ++i)
        for (int c = 0; c < 4; ++c) points[i].color[c] = saved[i * 4 + c] / 255.0f;
    draw_points(box, points);
}

void set_es_capability(GLenum cap, bool on) {
    if (on)
        es.Enable(cap);
    else
        es.Disable(cap);
}

// Hands ES back the state of the program, after the subset's own draws.
void restore_es_state(const GLint* scissor_box) {
    es.Viewport(gl.viewport[0], gl.viewport[1], gl.viewport[2], gl.viewport[3]);
    es.DepthRangef(gl.depth_range[0], gl.depth_range[1]);
    es.ColorMask(gl.color_mask[0], gl.color_mask[1], gl.color_mask[2], gl.color_mask[3]);
    es.DepthMask(gl.depth_mask);
    es.DepthFunc(gl.depth_func);
    es.StencilFunc(gl.stencil_func, gl.stencil_ref, gl.stencil_value_mask);
    es.StencilOp(gl.stencil_fail, gl.stencil_depth_fail, gl.stencil_depth_pass);
    es.StencilMask(gl.stencil_write_mask);
    es.Scissor(scissor_box[0], scissor_box[1], scissor_box[2], scissor_box[3]);
    es.ClearColor(gl.clear_color[0], gl.clear_color[1], gl.clear_color[2], gl.clear_color[3]);
    for (GLenum cap :
         {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_BLEND, GL_DITHER, GL_CULL_FACE})
        set_es_capability(cap, is_enabled(cap));
    es.BindTexture(GL_TEXTURE_2D, bound_texture().es_name);
}

GLint buffer_bits(bool depth) {
    GLint bits = 0;
    es.GetIntegerv(depth ? GL_DEPTH_BITS : GL_STENCIL_BITS, &bits);
    return std::clamp(bits, 0, depth ? 24 : 16);
}

// ES's own read of BOX's depth values (GL_NV_read_depth) or stencil indices
// (GL_NV_read_stencil) as integers, where it has one and takes it.
bool read_directly(const Box& box, bool depth, GLint bits, std::vector<std::uint32_t>* found) {
    if (fastest_reads != DepthStencilReads::direct || (!depth && bits > 8) ||
        !es_has_extension(depth ? "GL_NV_read_depth" : "GL_NV_read_stencil"))
        return false;
    found->resize(box.size());
    es.PixelStorei(GL_PACK_ALIGNMENT, 1);
    if (depth) {
        // Fixed-point depth reads as unsigned integers, the value in the top bits.
        es.ReadPixels(box.x, box.y, box.width, box.height, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                      found->data());
        std::transform(found->begin(), found->end(), found->begin(),
                       [bits](std::uint32_t v) { return v >> (32 - bits); });
    } else {
        std::vector<unsigned char> indices(box.size());
        es.ReadPixels(box.x, box.y, box.width, box.height, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE,
                      indices.data());
        std::copy(indices.begin(), indices.end(), found->begin());
    }
    return es.GetError() == GL_NO_ERROR;
}

// Integer VALUES (a depth search's lower bounds, depth values or stencil
// indices to write) as RGBA bytes, 24 bits in red, green and blue.
std::vector<unsigned char> value_bytes(const std::vector<std::uint32_t>& values) {
    std::vector<unsigned char> bytes(values.size() * 4);
    for (std::size_t i = 0; i < values.size(); ++i) {
        bytes[i * 4] = static_cast<unsigned char>(values[i] >> 16);
        bytes[i * 4 + 1] = static_cast<unsigned char>(values[i] >> 8);
        bytes[i * 4 + 2] = static_cast<unsigned char>(values[i]);
    }
    return bytes;
}

// The program whose fragments take their depth from a texture of values
// (GL_EXT_frag_depth); 0 where ES has no such way.
GLuint depth_texture_program() {
    if (!es_has_extension("GL_EXT_frag_depth")) return 0;
    return box_program(es_objects.depth_texture_program, kDepthFromTextureFragmentShader,
                       "depth from a texture");
}

// One quad over BOX with PROGRAM (depth_texture_program's) whose fragments
// take each pixel's value of VALUES plus STEP, over TOP, as their depth, in
// COLOUR.
void draw_depth_from_texture(GLuint program, const Box& box,
                             const std::vector<std::uint32_t>& values, double step, double top,
                             const float* colour) {
    upload_box_texture(box, value_bytes(values));
    es.UseProgram(program);
    const auto step_value = static_cast<float>(step);
    const auto top_value = static_cast<float>(top);
    es.Uniform1fv(es.GetUniformLocation(program, "u_step"), 1, &step_value);
    es.Uniform1fv(es.GetUniformLocation(program, "u_top"), 1, &top_value);
    es.Uniform4fv(es.GetUniformLocation(program, "u_color"), 1, colour);
    draw_in_box(box, program, GL_TRIANGLE_FAN, box_quad());
}

// The depth values or stencil indices of BOX's pixels as integers, bottom
// row first, searched bit by bit: each pass paints white over black where
// the value reaches the candidate, and the marks are read back. A stencil
// pass is one quad under a stencil test on the bit; a depth pass is one
// quad whose fragments take each pixel's candidate depth (EXT_frag_depth)
// or, without that, one point per pixel at its candidate depth. The colours
// of BOX are put back afterwards.
std::vector<std::uint32_t> search_values(const Box& box, bool depth, GLint bits) {
    GLint scissor_box[4] = {0, 0, 0, 0};
    es.GetIntegerv(GL_SCISSOR_BOX, scissor_box);
    std::vector<unsigned char> saved(box.size() * 4), marks(box.size() * 4);
    es.PixelStorei(GL_PACK_ALIGNMENT, 1);
    es.ReadPixels(box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, saved.data());

    es.Enable(GL_SCISSOR_TEST);
    es.Scissor(box.x, box.y, box.width, box.height);
    es.Disable(GL_BLEND);
    es.Disable(GL_DITHER);
    es.Disable(GL_CULL_FACE);
    es.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    es.ClearColor(0, 0, 0, 0);
    es.DepthMask(GL_FALSE);
    es.StencilMask(0);
    set_es_capability(GL_DEPTH_TEST, depth);
    set_es_capability(GL_STENCIL_TEST, !depth);
    es.DepthFunc(GL_LEQUAL);  // the candidate passes where it is not beyond the value
    es.StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    const GLuint search_program =
        depth && fastest_reads != DepthStencilReads::points && fits_texture(box)
            ? depth_texture_program()
            : 0;
    const bool per_pixel_points = depth && !search_program;
    std::vector<Vertex> points = per_pixel_points ? box_points(box, kWhite) : box_quad();
    std::vector<std::uint32_t> found(box.size(), 0);
    const double top = static_cast<double>((1u << bits) - 1);
    for (int bit = bits - 1; bit >= 0; --bit) {
        const std::uint32_t step = 1u << bit;
        es.Clear(GL_COLOR_BUFFER_BIT);
        if (!depth) {
            es.StencilFunc(GL_EQUAL, static_cast<GLint>(step), step);
            draw_in_box(box, point_program(), GL_TRIANGLE_FAN, points);
        } else if (search_program) {
            draw_depth_from_texture(search_program, box, found, step, top, kWhite);
        } else {
            for (std::size_t i = 0; i < points.size(); ++i)
                points[i].position[2] = static_cast<float>((found[i] + step) / top * 2 - 1);
            draw_points(box, points);
        }
        es.ReadPixels(box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, marks.data());
        for (std::size_t i = 0; i < found.size(); ++i)
            if (marks[i * 4] > 127) found[i] |= step;
    }
    restore_colors(box, saved);
    restore_es_state(scissor_box);
    return found;
}

// The depth values (in [0, 1]) or stencil indices of BOX's pixels, bottom
// row first.
std::vector<double> read_values(const Box& box, bool depth) {
    std::vector<double> values(box.size());
    const GLint bits = buffer_bits(depth);
    if (values.empty() || bits == 0) return values;
    std::vector<std::uint32_t> found;
    if (!read_directly(box, depth, bits, &found)) found = search_values(box, depth, bits);
    const double top = static_cast<double>((1u << bits) - 1);
    for (std::size_t i = 0; i < found.size(); ++i)
        values[i] = depth ? found[i] / top : static_cast<double>(found[i]);
    return values;
}

// The window columns (or rows) [*first, *end) whose centres lie in source
// pixel I's span when pixels are drawn from ORIGIN with ZOOM, kept within
// [LOW, HIGH].
void zoomed_span(double origin, double zoom, int i, int low, int high, int* first, int* end) {
    double a = origin + zoom * i, b = origin + zoom * (i + 1);
    if (!std::isfinite(a) || !std::isfinite(b)) {
        *first = *end = low;  // a zoom that is no number covers nothing
        return;
    }
    if (a > b) std::swap(a, b);
    a = std::clamp(std::ceil(a - 0.5), double(low), double(high));
    b = std::clamp(std::ceil(b - 0.5), double(low), double(high));
    *first = static_cast<int>(a);
    *end = static_cast<int>(b);
}

// A fragment of a pixel rectangle: its window pixel and its value.
struct PixelValue {
    int x, y;
    double value;
};

// The fragments of a WIDTH x HEIGHT image of VALUES drawn at the raster
// position under the zoom, within the window; NaN values are left out.
std::vector<PixelValue> zoomed_fragments(int width, int height, const std::vector<double>& values,
                                         Box* extent) {
    const Box bounds = window_bounds();
    std::vector<PixelValue> fragments;
    int x0 = bounds.width, y0 = bounds.height, x1 = 0, y1 = 0;
    for (int j = 0; j < height; ++j) {
        int row, row_end;
        zoomed_span(gl.raster_position[1], gl.pixel_zoom[1], j, 0, bounds.height, &row, &row_end);
        if (row == row_end) continue;
        for (int i = 0; i < width; ++i) {
            const double v = values[static_cast<std::size_t>(j) * width + i];
            int column, column_end;
            zoomed_span(gl.raster_position[0], gl.pixel_zoom[0], i, 0, bounds.width, &column,
                        &column_end);
            if (column == column_end || std::isnan(v)) continue;
            for (int y = row; y < row_end; ++y)
                for (int x = column; x < column_end; ++x) fragments.push_back({x, y, v});
            x0 = std::min(x0, column);
            y0 = std::min(y0, row);
            x1 = std::max(x1, column_end);
            y1 = std::max(y1, row_end);
        }
    }
    *extent = Box{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    return fragments;
}

// Depth values after the depth scale and bias, clamped as the buffer keeps
// them; stencil indices shifted, offset and cut to the buffer's bits.
double transfer(double v, bool depth, GLint bits) {
    if (depth) return std::clamp(v * gl.depth_scale + gl.depth_bias, 0.0, 1.0);
    const double shifted = std::floor(std::ldexp(v, std::clamp(gl.index_shift, -40, 40))) +
                           static_cast<double>(gl.index_offset);
    const auto index = static_cast<std::int64_t>(std::clamp(shifted, -1e15, 1e15));
    return static_cast<double>(index & ((std::int64_t{1} << bits) - 1));
}

// The values of FRAGMENTS as integers (by TO_INTEGER) over EXTENT, bottom
// row first, when they cover EXTENT and it fits a texture (each pixel takes
// at most one fragment, so covering is counting); empty when they do not,
// as when a copy reaches outside the window.
template <typename F>
std::vector<std::uint32_t> covering_values(const std::vector<PixelValue>& fragments,
                                           const Box& extent, F to_integer) {
    std::vector<std::uint32_t> values;
    if (fragments.size() != extent.size() || !fits_texture(extent)) return values;
    values.resize(extent.size());
    for (const PixelValue& f : fragments)
        values[static_cast<std::size_t>(f.y - extent.y) * static_cast<std::size_t>(extent.width) +
               static_cast<std::size_t>(f.x - extent.x)] = to_integer(f.value);
    return values;
}

// Depth values over EXTENT in one quad whose fragments take their depth from
// a texture of the values (GL_EXT_frag_depth), in COLOUR; false when ES has
// no such way or the fragments leave part of EXTENT out.
bool write_depth_quad(const Box& extent, const std::vector<PixelValue>& fragments,
                      const float* colour) {
    const double top = static_cast<double>((1u << buffer_bits(true)) - 1);
    const std::vector<std::uint32_t> values = covering_values(fragments, extent, [top](double v) {
        return static_cast<std::uint32_t>(std::lround(v * top));
    });
    const GLuint program = values.empty() ? 0 : depth_texture_program();
    if (!program) return false;
    draw_depth_from_texture(program, extent, values, 0, top, colour);
    return true;
}

// Stencil indices over EXTENT a bit plane at a time: one quad writes 0
// into every plane, then one quad a plane that some index has writes 1
// where the index has that bit (each quad costs llvmpipe about as much as
// Mesa's whole glDrawPixels); false when ES's stencil holds more bits than
// a texel carries or the fragments leave part of EXTENT out. The state is
// set as write_values sets it for points.
bool write_stencil_planes(const Box& extent, const std::vector<PixelValue>& fragments) {
    const GLint bits = buffer_bits(false);
    if (bits > 8) return false;
    const std::vector<std::uint32_t> values =
        covering_values(fragments, extent, [](double v) { return static_cast<std::uint32_t>(v); });
    if (values.empty()) return false;
    const GLuint program = box_program(es_objects.stencil_plane_program,
                                       kStencilPlaneFragmentShader, "stencil pixels");
    if (!program) return false;
    const GLuint used = std::accumulate(values.begin(), values.end(), 0u, std::bit_or<>());
    upload_box_texture(extent, value_bytes(values));
    es.UseProgram(program);
    const GLint bit_uniform = es.GetUniformLocation(program, "u_bit");
    for (int plane = -1; plane < bits; ++plane) {
        if (plane >= 0 && !(used & gl.stencil_write_mask & (1u << plane))) continue;
        const float bit = plane < 0 ? 0.0f : static_cast<float>(1u << plane);
        const GLuint planes = plane < 0 ? ~0u : 1u << plane;
        es.Uniform1fv(bit_uniform, 1, &bit);
        es.StencilFunc(GL_ALWAYS, plane < 0 ? 0 : static_cast<GLint>(planes), ~0u);
        es.StencilMask(gl.stencil_write_mask & planes);
        draw_in_box(extent, program, GL_TRIANGLE_FAN, box_quad());
    }
    return true;
}

// Writes a WIDTH x HEIGHT image of VALUES (already transferred) at the
// raster position. Depth values come as fragments in the raster colour,
// under the depth, stencil, scissor and colour state as it stands; stencil
// indices are written alone, under the scissor and the stencil write mask.
// Both go as quads over a texture of the values where ES allows, else as
// one point a pixel (stencil indices one draw per distinct index).
void write_values(int width, int height, const std::vector<double>& values, bool depth) {
    Box extent;
    const std::vector<PixelValue> fragments = zoomed_fragments(width, height, values, &extent);
    if (fragments.empty()) return;
    GLint scissor_box[4] = {0, 0, 0, 0};
    es.GetIntegerv(GL_SCISSOR_BOX, scissor_box);
    if (depth && write_quads) {
        float colour[4];
        shaded_raster_color(colour);
        if (write_depth_quad(extent, fragments, colour)) return restore_es_state(scissor_box);
    }
    if (!depth && write_quads) {
        es.ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        es.Disable(GL_DEPTH_TEST);
        es.Enable(GL_STENCIL_TEST);
        es.StencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        if (write_stencil_planes(extent, fragments)) return restore_es_state(scissor_box);
    }
    if (depth) {
        float colour[4];
        shaded_raster_color(colour);
        std::vector<Vertex> points(fragments.size());
        std::transform(
            fragments.begin(), fragments.end(), points.begin(),
            [&](const PixelValue& f) { return point(extent, f.x, f.y, f.value, colour); });
        draw_points(extent, points);
    } else {
        std::map<std::uint32_t, std::vector<Vertex>> by_index;
        for (const PixelValue& f : fragments)
            by_index[static_cast<std::uint32_t>(f.value)].push_back(
                point(extent, f.x, f.y, 0, kWhite));
        es.ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        es.Disable(GL_DEPTH_TEST);
        es.Enable(GL_STENCIL_TEST);
        es.StencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        for (const auto& [index, points] : by_index) {
            es.StencilFunc(GL_ALWAYS, static_cast<GLint>(index), ~0u);
            draw_points(extent, points);
        }
    }
    restore_es_state(scissor_box);
}

// Copies the bytes of one component at P, swapping them with SWAP.
void load(const unsigned char* p, int size, bool swap, unsigned char* out) {
    for (int i = 0; i < size; ++i) out[i] = p[swap ? size - 1 - i : i];
}

// The number of type T in the bytes at B.
template <typename T>
double number(const unsigned char* b) {
    T v;
    std::memcpy(&v, b, sizeof v);
    return static_cast<double>(v);
}

// A stencil index of TYPE at P, as the number it holds.
double read_index(const unsigned char* p, GLenum type, bool swap) {
    unsigned char b[4] = {};
    load(p, type_size(type), swap, b);
    switch (type) {
        case GL_UNSIGNED_BYTE:
            return number<std::uint8_t>(b);
        case GL_BYTE:
            return number<std::int8_t>(b);
        case GL_UNSIGNED_SHORT:
            return number<std::uint16_t>(b);
        case GL_SHORT:
            return number<std::int16_t>(b);
        case GL_UNSIGNED_INT:
            return number<std::uint32_t>(b);
        case GL_INT:
            return number<std::int32_t>(b);
        default: {
            const double v = number<float>(b);
            return std::isfinite(v) ? v : 0.0;
        }
    }
}

// A stencil index written as TYPE: integer types keep as many low bits as
// they hold (one fewer for signed types).
void write_index(double v, GLenum type, bool swap, unsigned char* p) {
    unsigned char b[4] = {};
    const auto index = static_cast<std::uint32_t>(v);
    switch (type) {
        case GL_UNSIGNED_BYTE:
        case GL_BYTE:
            b[0] = static_cast<unsigned char>(index & (type == GL_BYTE ? 0x7Fu : 0xFFu));
            break;
        case GL_UNSIGNED_SHORT:
        case GL_SHORT: {
            const auto s =
                static_cast<std::uint16_t>(index & (type == GL_SHORT ? 0x7FFFu : 0xFFFFu));
            std::memcpy(b, &s, 2);
            break;
        }
        case GL_UNSIGNED_INT:
        case GL_INT: {
            const std::uint32_t s = index & (type == GL_INT ? 0x7FFFFFFFu : 0xFFFFFFFFu);
            std::memcpy(b, &s, 4);
            break;
        }
        default: {
            const auto f = static_cast<float>(v);
            std::memcpy(b, &f, 4);
            break;
        }
    }
    load(b, type_size(type), swap, p);
}

// The values of a client image under the unpack state, bottom row first:
// depth values by OpenGL's conversion rules, stencil indices as numbers.
std::vector<double> unpack_values(const void* pixels, int width, int height, GLenum type,
                                  bool depth) {
    const PixelStore& u = gl.unpack;
    const ImageLayout l = image_layout(u, width, GL_RED, type);
    std::vector<double> values(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const unsigned char* src = static_cast<const unsigned char*>(pixels) + l.start +
                                   static_cast<std::size_t>(y) * l.stride;
        for (int x = 0; x < width; ++x, src += l.pixel_bytes)
            values[static_cast<std::size_t>(y) * width + x] =
                depth ? read_component(src, type, u.swap_bytes)
                      : read_index(src, type, u.swap_bytes);
    }
    return values;
}

// Whether the buffer FORMAT names exists; OpenGL's error when it does not.
bool has_buffer(bool depth) {
    if (buffer_bits(depth) > 0) return true;
    record_error(GL_INVALID_OPERATION);
    return false;
}

}  // namespace

void limit_depth_stencil_reads(DepthStencilReads fastest) { fastest_reads = fastest; }

void write_depth_stencil_as_points(bool points) { write_quads = !points; }

void draw_depth_stencil_pixels(GLsizei width, GLsizei height, GLenum format, GLenum type,
                               const void* pixels) {
    if (type_size(type) == 0) return record_error(GL_INVALID_ENUM);
    const bool depth = format == GL_DEPTH_COMPONENT;
    if (!has_buffer(depth)) return;
    if (!gl.raster_valid || pixels_not_drawn(GL_DRAW_PIXEL_TOKEN)) return;
    if (width == 0 || height == 0 || !pixels) return;
    std::vector<double> values = unpack_values(pixels, width, height, type, depth);
    const GLint bits = buffer_bits(depth);
    std::transform(values.begin(), values.end(), values.begin(),
                   [&](double v) { return transfer(v, depth, bits); });
    write_values(width, height, values, depth);
}

void read_depth_stencil_pixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                               GLenum type, void* pixels) {
    if (type_size(type) == 0) return record_error(GL_INVALID_ENUM);
    const bool depth = format == GL_DEPTH_COMPONENT;
    if (!has_buffer(depth)) return;
    if (width == 0 || height == 0 || !pixels) return;
    const Box box = clipped_box(x, y, width, height);
    const std::vector<double> read = read_values(box, depth);
    const GLint bits = buffer_bits(depth);
    const long long x64 = x, y64 = y;
    const PixelStore& p = gl.pack;
    const ImageLayout l = image_layout(p, width, GL_RED, type);
    for (int row = 0; row < height; ++row) {
        unsigned char* dst = static_cast<unsigned char*>(pixels) + l.start +
                             static_cast<std::size_t>(row) * l.stride;
        const long long box_row = y64 + row - box.y;
        for (int column = 0; column < width; ++column, dst += l.pixel_bytes) {
            // Pixels outside the window read as 0.
            const long long box_column = x64 + column - box.x;
            double v = 0;
            if (box_row >= 0 && box_row < box.height && box_column >= 0 && box_column < box.width)
                v = transfer(read[static_cast<std::size_t>(box_row * box.width + box_column)],
                             depth, depth ? bits : 32);
            if (depth)
                write_component(static_cast<float>(v), type, p.swap_bytes, dst);
            else
                write_index(v, type, p.swap_bytes, dst);
        }
    }
}

void copy_depth_stencil_pixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum type) {
    // GL_DEPTH_STENCIL (taken as Mesa takes it) copies both, depth first.
    const bool depth = type != GL_STENCIL, stencil = type != GL_DEPTH;
    if ((depth && !has_buffer(true)) || (stencil && !has_buffer(false))) return;
    if (!gl.raster_valid || pixels_not_drawn(GL_COPY_PIXEL_TOKEN)) return;
    if (width == 0 || height == 0) return;
    const Box box = clipped_box(x, y, width, height);
    const long long x64 = x, y64 = y;
    // Both are read before either is written: the rectangles may overlap.
    std::vector<double> read[2];
    for (int buffer = 0; buffer < 2; ++buffer)
        if (buffer == 0 ? depth : stencil) read[buffer] = read_values(box, buffer == 0);
    for (int buffer = 0; buffer < 2; ++buffer) {
        if (!(buffer == 0 ? depth : stencil)) continue;
        const bool is_depth = buffer == 0;
        const GLint bits = buffer_bits(is_depth);
        // Pixels outside the window have no value to copy.
        std::vector<double> values(
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
            std::numeric_limits<double>::quiet_NaN());
        for (int row = 0; row < box.height; ++row)
            for (int column = 0; column < box.width; ++column)
                values[static_cast<std::size_t>(box.y - y64 + row) * width +
                       static_cast<std::size_t>(box.x - x64 + column)] =
                    transfer(read[buffer][static_cast<std::size_t>(row) * box.width + column],
                             is_depth, bits);
        write_values(width, height, values, is_depth);
    }
}

}  // namespace zelvar::gl11
