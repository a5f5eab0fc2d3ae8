// The accumulation buffer, kept on the CPU in floats: glAccum reads the
// colour buffer back, operates on its own pixels, and GL_RETURN writes them
// back as a pixel rectangle with only the scissor test, dithering and the
// colour mask applying, as OpenGL has it.
#include "pixels/accum.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "context/context.h"
#include "context/es2.h"
#include "context/recording.h"

namespace zelvar::gl11 {
namespace {

// Larger than any surface ES hands out; keeps the buffer's size sane.
constexpr int kMaxSide = 16384;

struct Region {
    int x = 0, y = 0, width = 0, height = 0;
};

// Sizes the buffer as the framebuffer: the surface, grown to hold the
// viewport. Pixels it already held keep their values.
void fit_buffer() {
    const int width =
        std::clamp(std::max(gl.surface_size[0], gl.viewport[0] + gl.viewport[2]), 0, kMaxSide);
    const int height =
        std::clamp(std::max(gl.surface_size[1], gl.viewport[1] + gl.viewport[3]), 0, kMaxSide);
    if (width == gl.accum_size[0] && height == gl.accum_size[1]) return;
    std::vector<float> grown(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                             0.0f);
    const int rows = std::min(height, gl.accum_size[1]);
    const auto kept_row = static_cast<std::size_t>(std::min(width, gl.accum_size[0])) * 4;
    for (int y = 0; y < rows; ++y)
        std::copy_n(
            gl.accum->begin() +
                static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) *
                                            static_cast<std::size_t>(gl.accum_size[0]) * 4),
            kept_row,
            grown.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) *
                                                        static_cast<std::size_t>(width) * 4));
    *gl.accum = std::move(grown);
    gl.accum_size[0] = width;
    gl.accum_size[1] = height;
}

// The pixels an operation touches: the buffer, cut to the scissor box when
// the scissor test is on.
Region operated_region() {
    fit_buffer();
    int x0 = 0, y0 = 0, x1 = gl.accum_size[0], y1 = gl.accum_size[1];
    if (is_enabled(GL_SCISSOR_TEST)) {
        x0 = std::max(x0, gl.scissor[0]);
        y0 = std::max(y0, gl.scissor[1]);
        x1 = std::min(x1, gl.scissor[0] + std::max(0, gl.scissor[2]));
        y1 = std::min(y1, gl.scissor[1] + std::max(0, gl.scissor[3]));
    }
    Region r;
    if (x1 <= x0 || y1 <= y0) return r;
    r = {x0, y0, x1 - x0, y1 - y0};
    return r;
}

// The first float of pixel X, Y in the buffer.
float* accum_pixel(int x, int y) {
    return &(*gl.accum)[(static_cast<std::size_t>(y) * static_cast<std::size_t>(gl.accum_size[0]) +
                         static_cast<std::size_t>(x)) *
                        4];
}

// The colour buffer's pixels in R as bytes, bottom row first.
std::vector<unsigned char> read_colors(const Region& r) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(r.width) *
                                     static_cast<std::size_t>(r.height) * 4);
    es.PixelStorei(GL_PACK_ALIGNMENT, 1);
    es.ReadPixels(r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    return bytes;
}

// Runs OPERATION(accumulated, colour) on each pixel of R: the buffer's four
// floats and, when READ_COLOR, the colour buffer's four bytes (else null).
template <typename F>
void for_each_pixel(const Region& r, bool read_color, F operation) {
    const std::vector<unsigned char> colors =
        read_color ? read_colors(r) : std::vector<unsigned char>{};
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const unsigned char* c =
                read_color
                    ? &colors[(static_cast<std::size_t>(y) * static_cast<std::size_t>(r.width) +
                               static_cast<std::size_t>(x)) *
                              4]
                    : nullptr;
            operation(accum_pixel(r.x + x, r.y + y), c);
        }
}

void enable_es(GLenum cap, bool on) {
    if (on)
        es.Enable(cap);
    else
        es.Disable(cap);
}

// GL_RETURN: VALUE times the buffer's pixels in R, clamped, written to the
// colour buffer at their own places.
void return_pixels(const Region& r, float value) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(r.width) *
                                     static_cast<std::size_t>(r.height) * 4);
    unsigned char* out = bytes.data();
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const float* a = accum_pixel(r.x + x, r.y + y);
            for (int k = 0; k < 4; ++k)
                *out++ = static_cast<unsigned char>(
                    std::lround(std::clamp(value * a[k], 0.0f, 1.0f) * 255.0f));
        }
    // Drawn as a pixel rectangle at the region's corner (the viewport set to
    // the whole buffer, so that an empty one does not stop it), with the
    // per-fragment operations OpenGL leaves out of GL_RETURN off.
    GLint viewport[4];
    float raster_position[4], zoom[2];
    std::copy(gl.viewport, gl.viewport + 4, viewport);
    std::copy(gl.raster_position, gl.raster_position + 4, raster_position);
    std::copy(gl.pixel_zoom, gl.pixel_zoom + 2, zoom);
    gl.viewport[0] = gl.viewport[1] = 0;
    gl.viewport[2] = gl.accum_size[0];
    gl.viewport[3] = gl.accum_size[1];
    gl.raster_position[0] = static_cast<float>(r.x);
    gl.raster_position[1] = static_cast<float>(r.y);
    gl.raster_position[2] = gl.depth_range[0];
    gl.pixel_zoom[0] = gl.pixel_zoom[1] = 1;
    for (GLenum cap : {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST}) es.Disable(cap);
    draw_pixel_rectangle(bytes, r.width, r.height);
    for (GLenum cap : {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST}) enable_es(cap, is_enabled(cap));
    std::copy(viewport, viewport + 4, gl.viewport);
    es.Viewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    std::copy(raster_position, raster_position + 4, gl.raster_position);
    std::copy(zoom, zoom + 2, gl.pixel_zoom);
}

void accumulate(GLenum op, float value) {
    ZELVAR_COMPILED([=] { accumulate(op, value); });
    if (refused_inside_begin_end()) return;
    if (op != GL_ACCUM && op != GL_LOAD && op != GL_ADD && op != GL_MULT && op != GL_RETURN)
        return record_error(GL_INVALID_ENUM);
    const Region r = operated_region();
    if (r.width == 0) return;
    switch (op) {
        case GL_ACCUM:
            return for_each_pixel(r, true, [=](float* a, const unsigned char* c) {
                for (int k = 0; k < 4; ++k) a[k] += value * (c[k] / 255.0f);
            });
        case GL_LOAD:
            return for_each_pixel(r, true, [=](float* a, const unsigned char* c) {
                for (int k = 0; k < 4; ++k) a[k] = value * (c[k] / 255.0f);
            });
        case GL_ADD:
            return for_each_pixel(r, false, [=](float* a, const unsigned char*) {
                for (int k = 0; k < 4; ++k) a[k] += value;
            });
        case GL_MULT:
            return for_each_pixel(r, false, [=](float* a, const unsigned char*) {
                for (int k = 0; k < 4; ++k) a[k] *= value;
            });
        default:
            return return_pixels(r, value);
    }
}

void clear_accum(float red, float green, float blue, float alpha) {
    ZELVAR_COMPILED([=] { clear_accum(red, green, blue, alpha); });
    if (refused_inside_begin_end()) return;
    const float c[4] = {red, green, blue, alpha};
    for (int k = 0; k < 4; ++k) gl.accum_clear[k] = std::clamp(c[k], -1.0f, 1.0f);
}

}  // namespace

void clear_accum_buffer() {
    const Region r = operated_region();
    if (r.width == 0) return;
    for_each_pixel(r, false, [](float* a, const unsigned char*) {
        std::copy(gl.accum_clear, gl.accum_clear + 4, a);
    });
}

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glAccum(GLenum op, GLfloat value) { accumulate(op, value); }

void GLAPIENTRY glClearAccum(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    clear_accum(red, green, blue, alpha);
}

}  // extern "C"
