// Pixel transfer: client images read under the unpack state and written
// under the pack state, in any of OpenGL 1.1's colour formats and types.
#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <vector>

#include "context/context.h"

namespace zelvar::gl11 {

// Components per pixel of a colour format, 0 for formats not taken.
int format_components(GLenum format);
// Bytes from one row of a WIDTH-bit-wide bitmap to the next under the
// unpack state U.
std::size_t bitmap_stride(const PixelStore& u, int width);
// Whether the bit of pixel X, Y (from the image's first row and pixel, the
// unpack state's skips added) is set in BITS, rows STRIDE bytes apart.
bool bitmap_bit(const unsigned char* bits, const PixelStore& u, std::size_t stride, int x, int y);
// A WIDTH x HEIGHT bitmap (one bit a pixel, rows as the unpack state lays
// them out) as bytes, bottom row first: 255 where the bit is set, else 0.
std::vector<unsigned char> bitmap_mask(const GLubyte* bits, int width, int height);
// Writes a WIDTH x HEIGHT mask (bottom row first, non-zero where set) as a
// bitmap under the pack state. Each row's bytes are written whole: bits of
// its first and last byte outside the image are cleared, as Mesa does.
void pack_bitmap(const unsigned char* mask, int width, int height, GLubyte* bits);
// Bytes per component of a pixel type, 0 for types not taken.
int type_size(GLenum type);

// One component of TYPE at P by OpenGL's conversion rules (unsigned types
// in [0, 1], signed in [-1, 1], floats as they are), bytes swapped with SWAP;
// and back, for a value already clamped to [0, 1].
float read_component(const unsigned char* p, GLenum type, bool swap);
void write_component(float c, GLenum type, bool swap, unsigned char* p);

// Where a WIDTH-pixel-wide client image's rows start under STORE.
struct ImageLayout {
    std::size_t pixel_bytes = 0;
    std::size_t stride = 0;  // bytes from one row to the next
    std::size_t start = 0;   // bytes from the pointer to the first pixel used
};
ImageLayout image_layout(const PixelStore& store, int width, GLenum format, GLenum type);
// The bytes a WIDTH x HEIGHT client image covers under STORE, skips included.
std::size_t image_bytes(const PixelStore& store, int width, int height, GLenum format, GLenum type);

// A colour component as a byte: clamped to [0, 1], times 255, rounded.
inline unsigned char component_byte(float v) {
    const float c = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;  // NaN goes to 0
    // Rounds half up; in double, adding the half loses nothing.
    return static_cast<unsigned char>(static_cast<double>(c * 255.0f) + 0.5);
}
// Whether glPixelTransfer leaves colours as they come: no scale, bias or map.
bool colour_transfer_is_identity();
// Reads a WIDTH x HEIGHT client image of a colour FORMAT (not colour indices
// or a bitmap) under the unpack state, skipping a border of BORDER pixels,
// into OUT as COUNT bytes a pixel, bottom row first: byte k is component
// PICK[k] (0 red to 3 alpha) of the pixel as red, green, blue, alpha, by
// the same rules as unpack_rgba then component_byte; for the identity
// colour transfer only. Linear in the pixels, with no float on the way
// where the client's bytes already are the bytes wanted.
void unpack_bytes(const void* pixels, int width, int height, int border, GLenum format, GLenum type,
                  const int* pick, int count, unsigned char* out);

// glPixelTransfer's colour scale and bias applied to one pixel.
void apply_scale_and_bias(float* rgba);
// Reads a WIDTH x HEIGHT client image under the unpack state, skipping a
// border of BORDER pixels, as red, green, blue, alpha floats, bottom row first.
std::vector<float> unpack_rgba(const void* pixels, int width, int height, int border, GLenum format,
                               GLenum type);
// Writes WIDTH x HEIGHT red, green, blue, alpha floats to a client image
// under the pack state.
void pack_rgba(const std::vector<float>& rgba, int width, int height, GLenum format, GLenum type,
               void* pixels);

// glPixelTransfer's colour scales and biases: the component (0 red to 3
// alpha) PNAME names, -1 for other names; and whether it is a scale.
inline int pixel_transfer_index(GLenum pname) {
    switch (pname) {
        case GL_RED_SCALE:
        case GL_RED_BIAS:
            return 0;
        case GL_GREEN_SCALE:
        case GL_GREEN_BIAS:
            return 1;
        case GL_BLUE_SCALE:
        case GL_BLUE_BIAS:
            return 2;
        case GL_ALPHA_SCALE:
        case GL_ALPHA_BIAS:
            return 3;
        default:
            return -1;
    }
}
inline bool pixel_transfer_is_scale(GLenum pname) {
    return pname == GL_RED_SCALE || pname == GL_GREEN_SCALE || pname == GL_BLUE_SCALE ||
           pname == GL_ALPHA_SCALE;
}

// With GL_MAP_COLOR on, each of the red, green, blue, alpha values at RGBA
// replaced through its table.
void map_color_components(float* rgba);
// A colour index (after the index shift and offset) as red, green, blue,
// alpha through the I_TO_R ... I_TO_A tables.
void index_to_rgba(double index, float* rgba);
// The pixel map state glGet reports under PNAME; false for other names.
bool query_pixel_map_state(GLenum pname, std::vector<double>* values);

// Whether FORMAT and TYPE describe an image OpenGL takes in: a colour
// format of a component type, or colour indices of any type or bitmap.
inline bool image_format_taken(GLenum format, GLenum type) {
    if (format == GL_COLOR_INDEX) return type_size(type) != 0 || type == GL_BITMAP;
    return format_components(format) != 0 && type_size(type) != 0;
}

// A client image copied for a display list, with the unpack state that lays
// its bytes out.
struct ImageCopy {
    std::vector<unsigned char> bytes;
    PixelStore store;
    const void* pixels() const { return bytes.empty() ? nullptr : bytes.data(); }
};
ImageCopy copy_image(const void* pixels, int width, int height, GLenum format, GLenum type);
// The store of tightly packed rows: alignment 1, nothing skipped.
inline PixelStore tightly_packed() {
    PixelStore store;
    store.alignment = 1;
    return store;
}

// Runs CALL under the unpack state STORE, then restores the current one.
template <typename F>
void with_unpack(const PixelStore& store, F call) {
    const PixelStore saved = gl.unpack;
    gl.unpack = store;
    call();
    gl.unpack = saved;
}

}  // namespace zelvar::gl11
