// Writes BMP files of every layout the loader must read.
#include "bmp_writer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace zelvar::support {
namespace {

// "BM", the file size, a reserved field and the pixel offset: 2 + 4 + 4 + 4 bytes.
constexpr uint32_t kFileHeaderSize = 14;

// The size is also the header's own first field, by which a reader tells the kinds apart.
uint32_t header_size(Header header) {
    switch (header) {
        case Header::Os2Core: return 12;
        case Header::Info: return 40;
        case Header::V4: return 108;
        case Header::V5: return 124;
    }
    return 40;
}

// The numbers are part of the file format, so they are spelled out here and do not hang on the
// order of the enumerators.
uint32_t compression_code(Compression compression) {
    switch (compression) {
        case Compression::None: return 0;
        case Compression::Rle8: return 1;
        case Compression::Rle4: return 2;
        case Compression::BitFields: return 3;
    }
    return 0;
}

// Scales an 8-bit channel into the bits of MASK.
uint32_t pack_channel(unsigned char value, uint32_t mask) {
    // Without a set bit the search below would not end properly.
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    const uint32_t top = mask >> shift;
    // Adding 127 rounds to the nearest level. For 200 in mask 0xF800, shift is 11 and top is 31:
    // (6200 + 127) / 255 = 24, stored as 0xC000. With an 8-bit mask the value comes through
    // unchanged. The mask's bits must be adjacent.
    return ((value * top + 127) / 255) << shift;
}

struct Palette {
    std::vector<Rgb> colours;
    // A colour that is not in the palette gives colours.size(), which palette_of uses as its "not
    // found" test.
    unsigned index_of(const Rgb& c) const {
        return static_cast<unsigned>(std::find(colours.begin(), colours.end(), c) - colours.begin());
    }
};

// Scans from the top row down whatever the file's row order, so a picture gets the same indexes in
// top-down and bottom-up files.
Palette palette_of(int width, int height, const Picture& picture, int bits) {
    Palette palette;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb c = picture(x, y);
            if (palette.index_of(c) == palette.colours.size()) palette.colours.push_back(c);
        }
    }
    // A full palette is still accepted: at 4 bits 16 colours pass and 17 throw.
    if (palette.colours.size() > (1u << bits)) {
        throw std::invalid_argument("the picture has more colours than " + std::to_string(bits) +
                                    " bits hold");
    }
    return palette;
}

// One row of pixels, uncompressed, padded to 4 bytes.
Bytes plain_row(int width, int y, const Picture& picture, const BmpFormat& format,
                const Palette& palette) {
    Bytes row;
    if (format.bits <= 8) {
        unsigned acc = 0;
        int filled = 0;
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel ends up in the highest bits: at 4 bits, indexes 2 and 7 make
            // 0x27.
            acc = (acc << format.bits) | palette.index_of(picture(x, y));
            filled += format.bits;
            // The depths 1, 4 and 8 divide 8, so a pixel never straddles two bytes and filled
            // meets 8 exactly.
            if (filled == 8) {
                row.push_back(static_cast<unsigned char>(acc));
                acc = 0;
                filled = 0;
            }
        }
        // Moves a part-filled last byte up to the high bits: at 4 bits and 5 wide, a last index of
        // 3 is written as 0x30.
        if (filled > 0) row.push_back(static_cast<unsigned char>(acc << (8 - filled)));
    } else {
        for (int x = 0; x < width; ++x) {
            const Rgb c = picture(x, y);
            if (format.bits == 24) {
                row.insert(row.end(), {c.b, c.g, c.r});
                continue;
            }
            const bool masked = format.compression == Compression::BitFields;
            // Without masks, 16 bits means 5-5-5 with the top bit clear, and 32 bits stores blue,
            // green, red, 0 once put_u32 has written the low byte first.
            const uint32_t r = masked ? format.masks[0] : format.bits == 16 ? 0x7C00 : 0xFF0000;
            const uint32_t g = masked ? format.masks[1] : format.bits == 16 ? 0x03E0 : 0x00FF00;
            const uint32_t b = masked ? format.masks[2] : format.bits == 16 ? 0x001F : 0x0000FF;
            const uint32_t value = pack_channel(c.r, r) | pack_channel(c.g, g) | pack_channel(c.b, b);
            if (format.bits == 16) {
                put_u16(row, static_cast<uint16_t>(value));
            } else {
                put_u32(row, value);
            }
        }
    }
    // Rounds up to a multiple of 4: 39 bytes become 40, and 24 stay 24.
    row.resize((row.size() + 3) & ~std::size_t{3}, 0);
    return row;
}

// One row as runs of one palette index: RLE8 runs of one byte each, RLE4 runs
// of a byte holding the index twice; then the end-of-row code.
Bytes rle_row(int width, int y, const Picture& picture, const BmpFormat& format,
              const Palette& palette) {
    Bytes row;
    for (int x = 0; x < width;) {
        const unsigned index = palette.index_of(picture(x, y));
        // The count is one byte, so a run stops at 255: 300 equal pixels become runs of 255 and
        // 45. It starts at 1 because a count of 0 marks an escape code, such as the end of a row.
        int run = 1;
        while (x + run < width && run < 255 && palette.index_of(picture(x + run, y)) == index) ++run;
        row.push_back(static_cast<unsigned char>(run));
        // RLE4 alternates between the two halves of the byte, so equal halves repeat one index: 3
        // gives 0x33. palette_of keeps the index below 16 at 4 bits.
        row.push_back(static_cast<unsigned char>(format.bits == 4 ? index << 4 | index : index));
        x += run;
    }
    row.insert(row.end(), {0, 0});
    return row;
}

void put_header(Bytes& out, int32_t width, int32_t height, const BmpFormat& format,
                uint32_t palette_bytes, uint32_t pixel_bytes, uint32_t colours) {
    const uint32_t info = header_size(format.header);
    // V4 and V5 headers have mask fields of their own, so only the 40-byte header is followed by
    // 12 extra bytes.
    const bool masks_after_header =
        format.header == Header::Info && format.compression == Compression::BitFields;
    // Must count exactly what is written before the pixels: 14 + 40 + 48 = 102 with 12 palette
    // entries, 14 + 40 + 12 = 66 for 5-6-5 bit fields.
    const uint32_t offset = kFileHeaderSize + info + (masks_after_header ? 12 : 0) + palette_bytes;
    out.insert(out.end(), {'B', 'M'});
    put_u32(out, offset + pixel_bytes);
    put_u32(out, 0);
    put_u32(out, offset);
    put_u32(out, info);
    // This header has no compression, image size or colour count fields, so it ends after the
    // depth.
    if (format.header == Header::Os2Core) {
        put_u16(out, static_cast<uint16_t>(width));
        put_u16(out, static_cast<uint16_t>(height));
        put_u16(out, 1);
        put_u16(out, static_cast<uint16_t>(format.bits));
        return;
    }
    put_u32(out, static_cast<uint32_t>(width));
    put_u32(out, static_cast<uint32_t>(height));
    put_u16(out, 1);
    put_u16(out, static_cast<uint16_t>(format.bits));
    put_u32(out, compression_code(format.compression));
    put_u32(out, pixel_bytes);
    put_u32(out, 2835);  // 72 dots per inch
    put_u32(out, 2835);
    // 0 for the direct depths, whose palette is empty.
    put_u32(out, colours);
    put_u32(out, 0);
    if (format.header == Header::Info) {
        if (masks_after_header) {
            for (uint32_t mask : format.masks) put_u32(out, mask);
        }
        return;
    }
    for (uint32_t mask : format.masks) put_u32(out, mask);
    put_u32(out, 0);           // alpha mask
    put_u32(out, 0x73524742);  // colour space "sRGB"
    // Brings the header to the 108 bytes that header_size promises: 40 + 12 of masks + 4 + 4 + 48.
    // The V5 part below adds 16 to reach 124.
    out.resize(out.size() + 36 + 12, 0);  // end points and gamma, unused with sRGB
    if (format.header == Header::V5) {
        put_u32(out, 4);  // rendering intent: pictures
        out.resize(out.size() + 12, 0);  // no profile; reserved
    }
}

}  // namespace

void put_u16(Bytes& out, uint16_t value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

void put_u32(Bytes& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

void patch_u32(Bytes& file, std::size_t offset, uint32_t value) {
    // at() throws std::out_of_range past the end, so a patch never grows the file.
    for (int i = 0; i < 4; ++i) file.at(offset + i) = static_cast<unsigned char>(value >> (8 * i));
}

Bytes encode_bmp(int width, int height, const Picture& picture, const BmpFormat& format) {
    const bool paletted = format.bits <= 8;
    const Palette palette = paletted ? palette_of(width, height, picture, format.bits) : Palette{};
    const bool rle = format.compression == Compression::Rle8 || format.compression == Compression::Rle4;

    Bytes pixels;
    for (int row = 0; row < height; ++row) {
        // row counts in file order and y from the top: bottom-up at height 4, row 0 takes y = 3.
        const int y = format.top_down ? row : height - 1 - row;
        const Bytes bytes = rle ? rle_row(width, y, picture, format, palette)
                                : plain_row(width, y, picture, format, palette);
        pixels.insert(pixels.end(), bytes.begin(), bytes.end());
    }
    // The end-of-bitmap code, once after the last row's end-of-row code.
    if (rle) pixels.insert(pixels.end(), {0, 1});

    Bytes entries;
    for (const Rgb& c : palette.colours) {
        entries.insert(entries.end(), {c.b, c.g, c.r});
        if (format.header != Header::Os2Core) entries.push_back(0);
    }
    Bytes file;
    // Written after pixels and entries are built, because the header needs both sizes.
    put_header(file, width, format.top_down ? -height : height, format,
               static_cast<uint32_t>(entries.size()), static_cast<uint32_t>(pixels.size()),
               static_cast<uint32_t>(palette.colours.size()));
    file.insert(file.end(), entries.begin(), entries.end());
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

// Nothing is checked against the sizes given, so a test can pass a negative height or too few
// rows. The colour count assumes 4 bytes per palette entry.
Bytes bmp_with_rows(int32_t width, int32_t height, int bits, const Bytes& palette, const Bytes& rows) {
    BmpFormat format;
    format.bits = bits;
    Bytes file;
    put_header(file, width, height, format, static_cast<uint32_t>(palette.size()),
               static_cast<uint32_t>(rows.size()), static_cast<uint32_t>(palette.size() / 4));
    file.insert(file.end(), palette.begin(), palette.end());
    file.insert(file.end(), rows.begin(), rows.end());
    return file;
}

bool write_file(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a late write error shows in good(). A failed open
    // leaves the stream in a failed state and gives false too.
    out.close();
    return out.good();
}

bool write_bmp(const std::string& path, int width, int height, const Picture& picture) {
    return write_file(path, encode_bmp(width, height, picture));
}

}  // namespace zelvar::support
