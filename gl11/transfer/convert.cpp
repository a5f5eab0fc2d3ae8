// Client images converted under the pack and unpack state: every colour
// format and type of OpenGL 1.1 to and from red, green, blue, alpha floats.
#include "transfer/convert.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace zelvar::gl11 {

// One value of TYPE at P as the client wrote it (integers whole).
double read_value(const unsigned char* p, GLenum type, bool swap) {
    // The value is gathered in a local array because P need not be aligned for its type, and
    // memcpy then reads it without breaking aliasing rules.
    unsigned char b[4];
    const int size = type_size(type);
    // With swap the bytes 12 34 (hex) arrive as 34 12, which a little-endian machine reads as
    // 0x1234. One-byte types come out the same either way.
    for (int i = 0; i < size; ++i) b[i] = p[swap ? size - 1 - i : i];
    switch (type) {
        case GL_UNSIGNED_BYTE:
            return b[0];
        case GL_BYTE:
            return static_cast<int8_t>(b[0]);
        case GL_UNSIGNED_SHORT: {
            uint16_t v;
            std::memcpy(&v, b, 2);
            return v;
        }
        case GL_SHORT: {
            int16_t v;
            std::memcpy(&v, b, 2);
            return v;
        }
        case GL_UNSIGNED_INT: {
            uint32_t v;
            std::memcpy(&v, b, 4);
            return v;
        }
        case GL_INT: {
            int32_t v;
            std::memcpy(&v, b, 4);
            return v;
        }
        // GL_FLOAT lands here. TYPE must be one type_size knows: for others it returns 0, and b
        // would be read without having been filled.
        default: {
            float v;
            std::memcpy(&v, b, 4);
            return v;
        }
    }
}

// One component of TYPE at P as OpenGL's conversion rules give it: unsigned
// types in [0, 1], signed types in [-1, 1], floats as they are.
float read_component(const unsigned char* p, GLenum type, bool swap) {
    // A double holds each 32-bit integer exactly, which a float could not, so precision is lost
    // only in the final narrowing.
    const double v = read_value(p, type, swap);
    switch (type) {
        case GL_UNSIGNED_BYTE:
            return static_cast<float>(v) / 255.0f;
        case GL_BYTE:
            // Signed types map their whole range evenly: -128 gives -255 / 255 = -1 and 127 gives
            // 1. Zero has no exact counterpart and becomes 1 / 255.
            return (2 * static_cast<float>(v) + 1) / 255.0f;
        case GL_UNSIGNED_SHORT:
            return static_cast<float>(v) / 65535.0f;
        case GL_SHORT:
            return (2.0f * static_cast<float>(v) + 1) / 65535.0f;
        case GL_UNSIGNED_INT:
            return static_cast<float>(v / 4294967295.0);
        case GL_INT:
            return static_cast<float>((2.0 * v + 1) / 4294967295.0);
        default:
            return static_cast<float>(v);
    }
}

// The inverse of read_component for a value already clamped to [0, 1].
void write_component(float c, GLenum type, bool swap, unsigned char* p) {
    unsigned char b[4];
    const double v = c;
    switch (type) {
        case GL_UNSIGNED_BYTE:
            // Rounds to the nearest step, halves upward: 0.5 gives 127.5 and is stored as 128.
            b[0] = static_cast<uint8_t>(std::lround(v * 255));
            break;
        case GL_BYTE:
            // 1 gives (255 - 1) / 2 = 127, and 0 gives -0.5, which lround takes away from zero to
            // -1. The cast through int8_t keeps the bit pattern of such a negative value.
            b[0] = static_cast<uint8_t>(static_cast<int8_t>(std::lround((v * 255 - 1) / 2)));
            break;
        case GL_UNSIGNED_SHORT: {
            const auto s = static_cast<uint16_t>(std::lround(v * 65535));
            std::memcpy(b, &s, 2);
            break;
        }
        case GL_SHORT: {
            const auto s = static_cast<int16_t>(std::lround((v * 65535 - 1) / 2));
            std::memcpy(b, &s, 2);
            break;
        }
        case GL_UNSIGNED_INT: {
            // llround is needed because long has 32 bits on some platforms and could not hold
            // 4294967295.
            const auto s = static_cast<uint32_t>(std::llround(v * 4294967295.0));
            std::memcpy(b, &s, 4);
            break;
        }
        case GL_INT: {
            const auto s = static_cast<int32_t>(std::llround((v * 4294967295.0 - 1) / 2));
            std::memcpy(b, &s, 4);
            break;
        }
        default:
            std::memcpy(b, &c, 4);
            break;
    }
    const int size = type_size(type);
    // Reversing the bytes undoes itself, so the same index rule serves here as in read_value.
    for (int i = 0; i < size; ++i) p[i] = b[swap ? size - 1 - i : i];
}

// Components per pixel in client memory, colour indices included.
int client_components(GLenum format) {
    // format_components gives 0 for GL_COLOR_INDEX, which would make a pixel zero bytes wide; in
    // memory an index takes one value.
    return format == GL_COLOR_INDEX ? 1 : format_components(format);
}

// Reads the bitmap at PIXELS under the unpack state as colour indices 0 and 1,
// turned into colours, into OUT (WIDTH x HEIGHT, bottom row first).
void unpack_bitmap(const unsigned char* pixels, int width, int height, int border, float* out) {
    const PixelStore& u = gl.unpack;
    // WIDTH and HEIGHT leave the border out, but the client's rows include it on both sides, so
    // the stride is taken from the full width.
    const std::size_t stride = bitmap_stride(u, width + 2 * border);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, out += 4)
            index_to_rgba(bitmap_bit(pixels, u, stride, x + border, y + border) ? 1 : 0, out);
}

namespace {

// A client pixel's components as red, green, blue, alpha.
void expand_pixel(const float* c, GLenum format, float* rgba) {
    // Whatever the format does not supply keeps these defaults, so GL_ALPHA gives black with the
    // client's alpha and GL_RGB gives alpha 1. rgba_sources states the same rule for bytes; change
    // both together.
    rgba[0] = rgba[1] = rgba[2] = 0;
    rgba[3] = 1;
    switch (format) {
        case GL_RED:
            rgba[0] = c[0];
            break;
        case GL_GREEN:
            rgba[1] = c[0];
            break;
        case GL_BLUE:
            rgba[2] = c[0];
            break;
        case GL_ALPHA:
            rgba[3] = c[0];
            break;
        case GL_LUMINANCE:
            rgba[0] = rgba[1] = rgba[2] = c[0];
            break;
        case GL_LUMINANCE_ALPHA:
            rgba[0] = rgba[1] = rgba[2] = c[0];
            rgba[3] = c[1];
            break;
        case GL_RGB:
            std::copy(c, c + 3, rgba);
            break;
        default:
            std::copy(c, c + 4, rgba);
            break;
    }
}

// The components of FORMAT taken from RGBA; luminance is the clamped sum of
// red, green and blue, as glReadPixels defines it.
int select_components(const float* rgba, GLenum format, float* c) {
    // Only the upper end needs a clamp as long as the colours are not negative: 0.5 + 0.4 + 0.3
    // gives 1.
    const float luminance = std::min(1.0f, rgba[0] + rgba[1] + rgba[2]);
    switch (format) {
        case GL_RED:
            c[0] = rgba[0];
            return 1;
        case GL_GREEN:
            c[0] = rgba[1];
            return 1;
        case GL_BLUE:
            c[0] = rgba[2];
            return 1;
        case GL_ALPHA:
            c[0] = rgba[3];
            return 1;
        case GL_LUMINANCE:
            c[0] = luminance;
            return 1;
        case GL_LUMINANCE_ALPHA:
            c[0] = luminance;
            c[1] = rgba[3];
            return 2;
        case GL_RGB:
            std::copy(rgba, rgba + 3, c);
            return 3;
        default:
            std::copy(rgba, rgba + 4, c);
            return 4;
    }
}

}  // namespace

// glPixelTransfer's scale and bias, clamped to [0, 1] as colours are.
// Then, with GL_MAP_COLOR on, each component through its table.
void apply_scale_and_bias(float* rgba) {
    for (int i = 0; i < 4; ++i) {
        // A component with scale 1 and bias 0 is passed over, clamp included, so a float of 1.5
        // stays 1.5 here.
        if (gl.pixel_scale[i] == 1.0f && gl.pixel_bias[i] == 0.0f) continue;
        rgba[i] = std::min(1.0f, std::max(0.0f, rgba[i] * gl.pixel_scale[i] + gl.pixel_bias[i]));
    }
    map_color_components(rgba);
}

// STRIDE must come from bitmap_stride with the same store. With 6 pixels skipped, x = 3 is bit 9:
// byte 1 of the row, shifted by 6 when the first pixel is the highest bit and by 1 under
// lsb_first.
bool bitmap_bit(const unsigned char* bits, const PixelStore& u, std::size_t stride, int x, int y) {
    const std::size_t bit = static_cast<std::size_t>(x) + static_cast<std::size_t>(u.skip_pixels);
    const unsigned char byte =
        bits[(static_cast<std::size_t>(y) + static_cast<std::size_t>(u.skip_rows)) * stride +
             bit / 8];
    const int shift = u.lsb_first ? static_cast<int>(bit % 8) : 7 - static_cast<int>(bit % 8);
    return ((byte >> shift) & 1) != 0;
}

// MASK holds one byte per pixel without padding, and any nonzero byte sets the bit. Whole bytes
// are cleared: with 4 pixels skipped and a width of 10, the range runs from byte 0 up to 21 / 8 =
// 2, so bytes 0 and 1.
void pack_bitmap(const unsigned char* mask, int width, int height, GLubyte* bits) {
    const PixelStore& p = gl.pack;
    const std::size_t stride = bitmap_stride(p, width);
    const auto skip = static_cast<std::size_t>(p.skip_pixels);
    for (int y = 0; y < height; ++y) {
        GLubyte* row =
            bits + (static_cast<std::size_t>(y) + static_cast<std::size_t>(p.skip_rows)) * stride;
        // Rows may share a byte (skipped pixels past a row's stride): each
        // row clears the bytes it covers before it sets its bits.
        std::fill(row + skip / 8, row + (skip + static_cast<std::size_t>(width) + 7) / 8,
                  GLubyte{0});
        for (int x = 0; x < width; ++x) {
            if (!mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)])
                continue;
            const std::size_t bit = static_cast<std::size_t>(x) + skip;
            const int shift =
                p.lsb_first ? static_cast<int>(bit % 8) : 7 - static_cast<int>(bit % 8);
            row[bit / 8] |= static_cast<GLubyte>(1 << shift);
        }
    }
}

// Bits are rounded up to bytes, then bytes to the alignment: 33 pixels take 5 bytes and, at
// alignment 4, a stride of 8. A positive row_length replaces WIDTH. The alignment must not be 0,
// as it divides.
std::size_t bitmap_stride(const PixelStore& store, int width) {
    const std::size_t row_bits =
        static_cast<std::size_t>(store.row_length > 0 ? store.row_length : width);
    const auto align = static_cast<std::size_t>(store.alignment);
    return ((row_bits + 7) / 8 + align - 1) / align * align;
}

int format_components(GLenum format) {
    switch (format) {
        case GL_RED:
        case GL_GREEN:
        case GL_BLUE:
        case GL_ALPHA:
        case GL_LUMINANCE:
            return 1;
        case GL_LUMINANCE_ALPHA:
            return 2;
        case GL_RGB:
            return 3;
        case GL_RGBA:
            return 4;
        // Zero marks a format without colour components, GL_COLOR_INDEX among them;
        // client_components handles that one before it asks here.
        default:
            return 0;
    }
}

int type_size(GLenum type) {
    switch (type) {
        case GL_UNSIGNED_BYTE:
        case GL_BYTE:
            return 1;
        case GL_UNSIGNED_SHORT:
        case GL_SHORT:
            return 2;
        case GL_UNSIGNED_INT:
        case GL_INT:
        case GL_FLOAT:
            return 4;
        // GL_BITMAP also gets 0, having no whole bytes per value, so bitmaps must take the bitmap
        // functions and not image_layout.
        default:
            return 0;
    }
}

// For 5 RGB pixels of unsigned bytes at alignment 4, a row is 15 bytes and the stride 16. Skipping
// 2 rows and 3 pixels then puts the start at 2 * 16 + 3 * 3 = 41.
ImageLayout image_layout(const PixelStore& store, int width, GLenum format, GLenum type) {
    ImageLayout l;
    const std::size_t size = static_cast<std::size_t>(type_size(type));
    l.pixel_bytes = static_cast<std::size_t>(client_components(format)) * size;
    const std::size_t row_pixels =
        static_cast<std::size_t>(store.row_length > 0 ? store.row_length : width);
    const std::size_t row_bytes = row_pixels * l.pixel_bytes;
    const auto align = static_cast<std::size_t>(store.alignment);
    // Sizes and alignments are powers of two, so a type at least as large as the alignment already
    // gives rows that are a multiple of it.
    l.stride = size >= align ? row_bytes : (row_bytes + align - 1) / align * align;
    l.start = static_cast<std::size_t>(store.skip_rows) * l.stride +
              static_cast<std::size_t>(store.skip_pixels) * l.pixel_bytes;
    return l;
}

// The last row counts only up to its last pixel, so that a copy does not read padding the client
// may not have allocated: 5 x 2 RGB bytes at alignment 4 need 16 + 15 = 31, not 32.
std::size_t image_bytes(const PixelStore& store, int width, int height, GLenum format,
                        GLenum type) {
    // Without this, height - 1 would turn negative and wrap to a huge size_t.
    if (width <= 0 || height <= 0) return 0;
    if (type == GL_BITMAP)
        return static_cast<std::size_t>(store.skip_rows + height - 1) *
                   bitmap_stride(store, width) +
               static_cast<std::size_t>(store.skip_pixels + width + 7) / 8;
    const ImageLayout l = image_layout(store, width, format, type);
    return l.start + static_cast<std::size_t>(height - 1) * l.stride +
           static_cast<std::size_t>(width) * l.pixel_bytes;
}

// Returns four floats per pixel for the inner image only, rows in the client's order. WIDTH and
// HEIGHT exclude the border, and PIXELS must cover the image with its border.
std::vector<float> unpack_rgba(const void* pixels, int width, int height, int border, GLenum format,
                               GLenum type) {
    const PixelStore& u = gl.unpack;
    std::vector<float> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (type == GL_BITMAP) {
        unpack_bitmap(static_cast<const unsigned char*>(pixels), width, height, border, out.data());
        return out;
    }
    const ImageLayout l = image_layout(u, width + 2 * border, format, type);
    const int n = format_components(format);
    const auto size = static_cast<std::size_t>(type_size(type));
    // Steps over BORDER whole rows and then BORDER pixels: with a border of 1, a stride of 16 and
    // 3 bytes per pixel that is 19 bytes past l.start.
    const auto* start = static_cast<const unsigned char*>(pixels) + l.start +
                        static_cast<std::size_t>(border) * (l.stride + l.pixel_bytes);
    float* dst = out.data();
    for (int y = 0; y < height; ++y) {
        const unsigned char* src = start + static_cast<std::size_t>(y) * l.stride;
        for (int x = 0; x < width; ++x, src += l.pixel_bytes, dst += 4) {
            // An index is taken whole, not scaled to [0, 1]. The continue is needed because n is 0
            // for this format, so expand_pixel would read c unfilled.
            if (format == GL_COLOR_INDEX) {
                index_to_rgba(read_value(src, type, u.swap_bytes), dst);
                continue;
            }
            float c[4];
            for (int i = 0; i < n; ++i)
                c[i] = read_component(src + static_cast<std::size_t>(i) * size, type, u.swap_bytes);
            expand_pixel(c, format, dst);
            apply_scale_and_bias(dst);
        }
    }
    return out;
}

// unpack_bytes applies neither scale, bias nor tables, so its bytes carry the pixel transfer state
// only when this is true. GL_MAP_COLOR counts as a change whatever its tables hold.
bool colour_transfer_is_identity() {
    for (int i = 0; i < 4; ++i)
        if (gl.pixel_scale[i] != 1.0f || gl.pixel_bias[i] != 0.0f) return false;
    return !gl.map_color;
}

namespace {

// Where each of red, green, blue, alpha comes from in a pixel of FORMAT:
// the client component's index, or -1 for the constant (0, alpha 1).
std::array<int, 4> rgba_sources(GLenum format) {
    switch (format) {
        case GL_RED:
            return {0, -1, -1, -1};
        case GL_GREEN:
            return {-1, 0, -1, -1};
        case GL_BLUE:
            return {-1, -1, 0, -1};
        case GL_ALPHA:
            return {-1, -1, -1, 0};
        case GL_LUMINANCE:
            return {0, 0, 0, -1};
        case GL_LUMINANCE_ALPHA:
            return {0, 0, 0, 1};
        case GL_RGB:
            return {0, 1, 2, -1};
        default:
            return {0, 1, 2, 3};
    }
}

// The bytes of every value of a one- or two-byte TYPE, indexed by the value
// as the client wrote it (little end first for two bytes): the slow rules
// tabled once, so the tables agree with them by construction.
std::vector<unsigned char> byte_table(GLenum type) {
    // TYPE must be one or two bytes wide: the table has 256 or 65536 entries, and b has room for
    // two bytes.
    const int size = type_size(type);
    std::vector<unsigned char> table(std::size_t{1} << (8 * size));
    for (std::size_t v = 0; v < table.size(); ++v) {
        const unsigned char b[2] = {static_cast<unsigned char>(v),
                                    static_cast<unsigned char>(v >> 8)};
        // The index follows the order of bytes in memory while read_component uses the machine's
        // own order, so the lookup is right on either kind of machine.
        table[v] = component_byte(read_component(b, type, false));
    }
    return table;
}

const std::vector<unsigned char>& cached_byte_table(GLenum type) {
    // All four tables are built on the first call and kept for the life of the program, so the
    // returned reference stays valid. Their order must match the switch below, whose default takes
    // GL_SHORT for granted.
    static const std::vector<unsigned char> tables[] = {
        byte_table(GL_UNSIGNED_BYTE), byte_table(GL_BYTE), byte_table(GL_UNSIGNED_SHORT),
        byte_table(GL_SHORT)};
    switch (type) {
        case GL_UNSIGNED_BYTE:
            return tables[0];
        case GL_BYTE:
            return tables[1];
        case GL_UNSIGNED_SHORT:
            return tables[2];
        default:
            return tables[3];
    }
}

// COUNT components of TYPE from SRC as bytes into OUT.
void components_to_bytes(const unsigned char* src, std::size_t count, GLenum type, bool swap,
                         unsigned char* out) {
    switch (type) {
        case GL_UNSIGNED_BYTE:
        case GL_BYTE: {
            const unsigned char* table = cached_byte_table(type).data();
            for (std::size_t i = 0; i < count; ++i) out[i] = table[src[i]];
            return;
        }
        case GL_UNSIGNED_SHORT:
        case GL_SHORT: {
            const unsigned char* table = cached_byte_table(type).data();
            // Names the byte that is the low end of the index. For bytes 12 34 (hex) the index is
            // 0x3412 without swap and 0x1234 with it.
            const int low = swap ? 1 : 0;
            for (std::size_t i = 0; i < count; ++i, src += 2)
                out[i] = table[src[low] | src[1 - low] << 8];
            return;
        }
        case GL_FLOAT:
            if (!swap) {
                // Without the byte shuffle the loop is plain enough to vectorise.
                for (std::size_t i = 0; i < count; ++i) {
                    float v;
                    std::memcpy(&v, src + i * 4, 4);
                    out[i] = component_byte(v);
                }
                return;
            }
            // The four bytes are reversed before they are read as a float; a swapped value is
            // never held in a float, where its bits might be altered.
            for (std::size_t i = 0; i < count; ++i, src += 4) {
                const unsigned char b[4] = {src[3], src[2], src[1], src[0]};
                float v;
                std::memcpy(&v, b, 4);
                out[i] = component_byte(v);
            }
            return;
        // The 32-bit integers come here, as a table over all their values would be far too large.
        // The step of 4 holds for no narrower type.
        default:
            for (std::size_t i = 0; i < count; ++i, src += 4)
                out[i] = component_byte(read_component(src, type, swap));
            return;
    }
}

}  // namespace

// PICK lists the COUNT channels wanted, 0 to 3 for red, green, blue and alpha. OUT receives COUNT
// bytes per pixel with no row padding and must hold width * height * count. Colour indices and
// bitmaps do not belong here, since their n is 0.
void unpack_bytes(const void* pixels, int width, int height, int border, GLenum format, GLenum type,
                  const int* pick, int count, unsigned char* out) {
    const PixelStore& u = gl.unpack;
    const ImageLayout l = image_layout(u, width + 2 * border, format, type);
    const auto n = static_cast<std::size_t>(format_components(format));
    const auto* start = static_cast<const unsigned char*>(pixels) + l.start +
                        static_cast<std::size_t>(border) * (l.stride + l.pixel_bytes);
    // Each byte wanted: a component of the client pixel, or a constant.
    const std::array<int, 4> sources = rgba_sources(format);
    int from[4];
    // Rows can be copied whole only if the wanted bytes are all the client's components in the
    // same order. GL_LUMINANCE_ALPHA with PICK {0, 3} gives from {0, 1} and qualifies; GL_RGBA
    // with {0, 1, 2} fails on the count.
    bool as_given = static_cast<std::size_t>(count) == n;
    for (int k = 0; k < count; ++k) {
        from[k] = sources[static_cast<std::size_t>(pick[k])];
        as_given = as_given && from[k] == k;
    }
    const auto w = static_cast<std::size_t>(width);
    const auto out_row = w * static_cast<std::size_t>(count);
    // The client's bytes are the bytes wanted for unsigned bytes.
    const bool bytes_as_they_are = type == GL_UNSIGNED_BYTE;
    // Room for one row, reused for each; unsigned bytes are read straight from the client's memory
    // and need none.
    std::vector<unsigned char> converted(bytes_as_they_are ? 0 : w * n);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = start + static_cast<std::size_t>(y) * l.stride;
        unsigned char* dst = out + static_cast<std::size_t>(y) * out_row;
        if (!bytes_as_they_are) {
            components_to_bytes(row, w * n, type, u.swap_bytes, converted.data());
            row = converted.data();
        }
        if (as_given) {
            std::memcpy(dst, row, out_row);
            continue;
        }
        // A channel the format lacks is filled in: 255 for alpha, 0 for a colour. GL_RED thus
        // gives 0 for green and 255 for alpha.
        for (std::size_t x = 0; x < w; ++x, row += n)
            for (int k = 0; k < count; ++k, ++dst)
                *dst = from[k] >= 0 ? row[from[k]] : pick[k] == 3 ? 255 : 0;
    }
}

ImageCopy copy_image(const void* pixels, int width, int height, GLenum format, GLenum type) {
    ImageCopy copy;
    // The unpack state is saved with the bytes, which keep the client's skips and padding, so they
    // must later be read under this store and not the one then current.
    copy.store = gl.unpack;
    // Depth values and stencil indices are laid out as one component.
    if (format == GL_DEPTH_COMPONENT || format == GL_STENCIL_INDEX) format = GL_RED;
    // A null pointer or a refused format returns the store without any bytes copied.
    if (!pixels || !image_format_taken(format, type)) return copy;
    const auto* p = static_cast<const unsigned char*>(pixels);
    // Copying begins at PIXELS itself, not at the first pixel used, since image_bytes already
    // counts the skipped rows and pixels.
    copy.bytes.assign(p, p + image_bytes(gl.unpack, width, height, format, type));
    return copy;
}

// RGBA must hold width * height * 4 floats, already clamped to [0, 1] for integer types. Only the
// pixels themselves are written; skipped pixels and row padding in the client's memory stay
// untouched.
void pack_rgba(const std::vector<float>& rgba, int width, int height, GLenum format, GLenum type,
               void* pixels) {
    const PixelStore& p = gl.pack;
    const ImageLayout l = image_layout(p, width, format, type);
    const auto size = static_cast<std::size_t>(type_size(type));
    const float* src = rgba.data();
    for (int y = 0; y < height; ++y) {
        unsigned char* dst =
            static_cast<unsigned char*>(pixels) + l.start + static_cast<std::size_t>(y) * l.stride;
        for (int x = 0; x < width; ++x, src += 4, dst += l.pixel_bytes) {
            float c[4];
            // For an unlisted format this yields 4 components while the layout allots fewer bytes,
            // so FORMAT must be one that format_components knows.
            const int n = select_components(src, format, c);
            for (int i = 0; i < n; ++i)
                write_component(c[i], type, p.swap_bytes, dst + static_cast<std::size_t>(i) * size);
        }
    }
}

}  // namespace zelvar::gl11
