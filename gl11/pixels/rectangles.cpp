// The raster position and the pixel rectangles drawn at it: glDrawPixels,
// glBitmap and glCopyPixels.
#include <algorithm>
#include <cmath>
#include <vector>

#include "assembly/selection.h"
#include "context/context.h"
#include "context/es2.h"
#include "context/recording.h"
#include "es/draw.h"
#include "pixels/depth_stencil_pixels.h"
#include "pixels/pixel_shading.h"
#include "transfer/convert.h"

namespace zelvar::gl11 {

// Keeps the raster position and turns bitmaps, client images and framebuffer copies into byte
// arrays for draw_pixel_rectangle, which finds position and zoom in the shared gl state.
// raster_pos must have stored a valid position first, since the colour and bitmap paths draw
// nothing while gl.raster_valid is false. Colour images become RGBA bytes, take the pixel transfer
// first and texturing and fog second, then are drawn; bitmaps become a mask of one byte a pixel,
// drawn in a single shaded colour. Depth and stencil requests branch off before the raster check.
// The GL entry points at the end either keep a call for a display list or run it at once.
std::vector<unsigned char> bitmap_mask(const GLubyte* bits, int width, int height) {
    const PixelStore& u = gl.unpack;
    const std::size_t stride = bitmap_stride(u, width);
    // Widening before the multiplication keeps the size from overflowing int on large bitmaps.
    std::vector<unsigned char> mask(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mask[static_cast<std::size_t>(y) * width + x] =
                bitmap_bit(bits, u, stride, x, y) ? 255 : 0;
    return mask;
}

namespace {

// Stores everything later rectangles need from this moment: window position, colour, texture
// coordinates and eye distance. A glColor or matrix change made afterwards therefore does not
// affect rectangles until the raster position is set again.
void raster_pos(float x, float y, float z, float w) {
    // The kept call captures the coordinates only, so playback transforms them with the matrices
    // and takes the colour current at that time.
    ZELVAR_COMPILED([=] { raster_pos(x, y, z, w); });
    if (refused_inside_begin_end()) return;
    const float object[4] = {x, y, z, w};
    const auto clip = transform(gl.projection.top() * gl.modelview.top(), object);
    // Outside the view volume the raster position is invalid and nothing
    // is drawn at it.
    const float cw = clip[3];
    // The test is made in clip space, before any division, and cw > 0 rejects points behind the
    // eye. Points on the boundary count as inside: with cw = 4, an x of 4 is valid and an x of 5
    // is not.
    gl.raster_valid =
        cw > 0 && std::fabs(clip[0]) <= cw && std::fabs(clip[1]) <= cw && std::fabs(clip[2]) <= cw;
    // An invalid position leaves the previous coordinates and colour in place, so code must test
    // raster_valid before using them.
    if (!gl.raster_valid) return;
    const auto window = to_window(clip, gl.viewport, gl.depth_range);
    std::copy(window.begin(), window.end(), gl.raster_position);
    // The fourth component holds clip w itself, replacing whatever to_window put there.
    gl.raster_position[3] = cw;
    // The subset takes the current colour unlit.
    std::copy(gl.color, gl.color + 4, gl.raster_color);
    std::copy(gl.texcoord, gl.texcoord + 4, gl.raster_texcoord);
    const auto eye = transform(gl.modelview.top(), object);
    // Fog works on distance in eye space, hence the second transform without the projection. An
    // eye point of (0, 0, -5, 1) gives 5; a zero w gives 0 instead of a division by zero.
    gl.raster_distance = eye[3] != 0 ? std::fabs(eye[2] / eye[3]) : 0;
    if (render_mode() == GL_SELECT) select_or_feed_back_raster(0);
}

// Bytes of RGBA colours after the texturing and fog of pixel rectangles.
void shade(const PixelShading& shading, std::vector<unsigned char>* rgba) {
    // With neither texturing nor fog on, the bytes stay exactly as they are and the pass over
    // every pixel is saved.
    if (!shading.active) return;
    for (std::size_t i = 0; i + 4 <= rgba->size(); i += 4) {
        float c[4];
        for (int k = 0; k < 4; ++k) c[k] = (*rgba)[i + k] / 255.0f;
        shading.apply(c);
        // Scale and offset can leave [0, 1], and a byte cast would wrap, so the clamp comes first.
        // A byte of 200 with scale 0.5 and offset 0.25 becomes 0.642, then 163.75, stored as 164.
        for (int k = 0; k < 4; ++k)
            (*rgba)[i + k] =
                static_cast<unsigned char>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255));
    }
}

// Draws by temporarily replacing the raster position and pixel zoom in gl, then puts both back and
// advances the position. Nothing between the change and the restore may return early.
void bitmap(GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove,
            GLfloat ymove, const GLubyte* bits) {
    if (refused_inside_begin_end()) return;
    if (width < 0 || height < 0) return record_error(GL_INVALID_VALUE);
    // An invalid position is not advanced either.
    if (!gl.raster_valid) return;
    // Null bits or an empty size draw nothing but still reach the move below, so such a call can
    // be used just to shift the raster position.
    if (!pixels_not_drawn(GL_BITMAP_TOKEN) && bits && width > 0 && height > 0) {
        // Set bits take the raster colour.
        const std::vector<unsigned char> mask = bitmap_mask(bits, width, height);
        const float saved[2] = {gl.raster_position[0], gl.raster_position[1]};
        // The bitmap's corner is a whole pixel: the raster position less
        // the origin, rounded down; a raster position a rounding error short
        // of a whole pixel (its transform is in floats) counts as on it.
        constexpr float kRoundingError = 1e-4f;
        // A position of 10.99999 with no origin gives 11, while 10.5 gives 10.
        gl.raster_position[0] = std::floor(saved[0] - xorig + kRoundingError);
        gl.raster_position[1] = std::floor(saved[1] - yorig + kRoundingError);
        const float zoom[2] = {gl.pixel_zoom[0], gl.pixel_zoom[1]};
        gl.pixel_zoom[0] = gl.pixel_zoom[1] = 1;  // bitmaps are never zoomed
        float colour[4];
        shaded_raster_color(colour);
        draw_pixel_rectangle(mask, width, height, colour);
        std::copy(zoom, zoom + 2, gl.pixel_zoom);
        // The unrounded position must be back before the move is added, or fractions would be lost
        // along a line of text: 10.5 moved by 6.25 has to give 16.75, not 16.25.
        gl.raster_position[0] = saved[0];
        gl.raster_position[1] = saved[1];
    }
    // The move is in window pixels, bypasses the matrices, and leaves raster_valid as it was.
    gl.raster_position[0] += xmove;
    gl.raster_position[1] += ymove;
}

void draw_pixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels) {
    if (refused_inside_begin_end()) return;
    if (width < 0 || height < 0) return record_error(GL_INVALID_VALUE);
    // That path counts on the size and begin/end checks above; the raster position has not been
    // tested at this point.
    if (format == GL_DEPTH_COMPONENT || format == GL_STENCIL_INDEX)
        return draw_depth_stencil_pixels(width, height, format, type, pixels);
    // Checked ahead of the raster position so that a bad format or type records its error even
    // when nothing could be drawn.
    if (!image_format_taken(format, type)) return record_error(GL_INVALID_ENUM);
    if (!gl.raster_valid || pixels_not_drawn(GL_DRAW_PIXEL_TOKEN)) return;
    if (width == 0 || height == 0 || !pixels) return;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(width) *
                                     static_cast<std::size_t>(height) * 4);
    // Without a transfer to apply, components can go straight to bytes; colour indices and bitmap
    // data take the float path whatever the transfer state.
    if (format != GL_COLOR_INDEX && type != GL_BITMAP && colour_transfer_is_identity()) {
        const int rgba[4] = {0, 1, 2, 3};
        unpack_bytes(pixels, width, height, 0, format, type, rgba, 4, bytes.data());
    } else {
        const std::vector<float> rgba = unpack_rgba(pixels, width, height, 0, format, type);
        // The output has room for width * height * 4 components, which unpack_rgba must not
        // exceed.
        std::transform(rgba.begin(), rgba.end(), bytes.begin(), component_byte);
    }
    shade(pixel_shading(), &bytes);
    draw_pixel_rectangle(bytes, width, height);
}

void copy_pixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum type) {
    // Only the rectangle is kept, so playback copies whatever the framebuffer holds then.
    ZELVAR_COMPILED([=] { copy_pixels(x, y, width, height, type); });
    if (refused_inside_begin_end()) return;
    if (width < 0 || height < 0) return record_error(GL_INVALID_VALUE);
    if (type == GL_DEPTH || type == GL_STENCIL || type == GL_DEPTH_STENCIL)
        return copy_depth_stencil_pixels(x, y, width, height, type);
    if (type != GL_COLOR) return record_error(GL_INVALID_ENUM);
    if (!gl.raster_valid || pixels_not_drawn(GL_COPY_PIXEL_TOKEN)) return;
    if (width == 0 || height == 0) return;
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    // The array has no row padding. With an alignment of 8, a row of 3 pixels would take 16 bytes
    // instead of 12, and the read would run past the end.
    es.PixelStorei(GL_PACK_ALIGNMENT, 1);
    // The whole source is read before anything is drawn, so overlapping source and destination do
    // not disturb each other.
    es.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // Copied colours pass through the pixel transfer as drawn ones do.
    for (std::size_t p = 0; p < rgba.size(); p += 4) {
        float c[4];
        for (int i = 0; i < 4; ++i) c[i] = rgba[p + i] / 255.0f;
        apply_scale_and_bias(c);
        for (int i = 0; i < 4; ++i)
            rgba[p + i] =
                static_cast<unsigned char>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255));
    }
    shade(pixel_shading(), &rgba);
    draw_pixel_rectangle(rgba, width, height);
}

}  // namespace
}  // namespace zelvar::gl11

using namespace zelvar::gl11;

// The two-coordinate forms fill in z = 0 and w = 1, the three-coordinate forms w = 1. Integers are
// converted by value, not normalised, and doubles are narrowed to float.
#define ZELVAR_RASTER_POS(suffix, T)                                                         \
    void GLAPIENTRY glRasterPos2##suffix(T x, T y) { raster_pos(float(x), float(y), 0, 1); } \
    void GLAPIENTRY glRasterPos3##suffix(T x, T y, T z) {                                    \
        raster_pos(float(x), float(y), float(z), 1);                                         \
    }                                                                                        \
    void GLAPIENTRY glRasterPos4##suffix(T x, T y, T z, T w) {                               \
        raster_pos(float(x), float(y), float(z), float(w));                                  \
    }                                                                                        \
    void GLAPIENTRY glRasterPos2##suffix##v(const T* v) {                                    \
        raster_pos(float(v[0]), float(v[1]), 0, 1);                                          \
    }                                                                                        \
    void GLAPIENTRY glRasterPos3##suffix##v(const T* v) {                                    \
        raster_pos(float(v[0]), float(v[1]), float(v[2]), 1);                                \
    }                                                                                        \
    void GLAPIENTRY glRasterPos4##suffix##v(const T* v) {                                    \
        raster_pos(float(v[0]), float(v[1]), float(v[2]), float(v[3]));                      \
    }

extern "C" {

// Each use defines six functions; this one gives glRasterPos2s to glRasterPos4s and their v forms.
ZELVAR_RASTER_POS(s, GLshort)
ZELVAR_RASTER_POS(i, GLint)
ZELVAR_RASTER_POS(f, GLfloat)
ZELVAR_RASTER_POS(d, GLdouble)

void GLAPIENTRY glBitmap(GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove,
                         GLfloat ymove, const GLubyte* bitmap_bits) {
    if (recording()) {
        // The bits are read now, under the unpack state of now.
        std::vector<GLubyte> copy;
        if (bitmap_bits && width > 0 && height > 0) {
            // The last row counts only up to its final used byte, as the caller need not supply
            // padding after it. Three rows of 10 pixels at a stride of 4, with no skips, take 2 *
            // 4 + 2 = 10 bytes. Skipped rows and pixels are copied too, so the same store still
            // fits the copy.
            const std::size_t bytes =
                static_cast<std::size_t>(gl.unpack.skip_rows + height - 1) *
                    bitmap_stride(gl.unpack, width) +
                static_cast<std::size_t>(gl.unpack.skip_pixels + width + 7) / 8;
            copy.assign(bitmap_bits, bitmap_bits + bytes);
        }
        const PixelStore store = gl.unpack;
        // When keep returns false, control falls through and the bitmap is also run now. An empty
        // copy is played back as null, which keeps the move.
        if (keep([=] {
                with_unpack(store, [&] {
                    bitmap(width, height, xorig, yorig, xmove, ymove,
                           copy.empty() ? nullptr : copy.data());
                });
            }))
            return;
    }
    bitmap(width, height, xorig, yorig, xmove, ymove, bitmap_bits);
}

void GLAPIENTRY glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type,
                             const GLvoid* pixels) {
    // The image is copied along with its unpack state, as the caller may free the memory or change
    // the state before playback. Format errors are found by draw_pixels when the list runs.
    ZELVAR_COMPILED([=, image = copy_image(pixels, width, height, format, type)] {
        with_unpack(image.store, [&] { draw_pixels(width, height, format, type, image.pixels()); });
    });
    draw_pixels(width, height, format, type, pixels);
}

void GLAPIENTRY glCopyPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum type) {
    copy_pixels(x, y, width, height, type);
}

void GLAPIENTRY glPixelZoom(GLfloat xfactor, GLfloat yfactor) {
    ZELVAR_COMPILED([=] { glPixelZoom(xfactor, yfactor); });
    if (refused_inside_begin_end()) return;
    // Factors are stored unchecked, including zero and the negative ones that mirror an image.
    gl.pixel_zoom[0] = xfactor;
    gl.pixel_zoom[1] = yfactor;
}

}  // extern "C"
