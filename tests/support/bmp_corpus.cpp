// The BMP corpus: every depth, compression, row order and header kind the
// image service reads, odd widths, and the broken kinds it refuses.
#include "bmp_corpus.h"

namespace zelvar::support {
namespace {

// Twelve colours with red and blue apart, laid out so that a flipped,
// mirrored or shifted row shows.
Rgb twelve_colours(int x, int y) {
    static const Rgb kColours[12] = {
        {200, 30, 40},  {20, 210, 50},  {25, 35, 220},  {250, 240, 10}, {90, 60, 30},   {10, 100, 200},
        {255, 255, 255}, {0, 0, 0},     {128, 64, 192}, {64, 192, 128}, {240, 120, 0},  {0, 120, 240},
    };
    // One step right moves 1 along the table and one step down moves 5, so at 8 x 4 the rows start
    // at entries 0, 5, 10 and 3 and no two are alike. Twelve entries also fit the 16 colours of
    // the 4-bit files.
    return kColours[(x + 5 * y) % 12];
}

// Two colours, as the 1-bit file holds no more. The light one falls on every third pixel: x = 0,
// 3, 6 in the top row of 8, which mirrored would be 1, 4, 7.
Rgb checkerboard(int x, int y) { return (x + y) % 3 == 0 ? Rgb{250, 250, 250} : Rgb{20, 40, 160}; }

// The bytes and the expected picture come from the same function, so they cannot drift apart.
// refusal stays empty.
CorpusFile loads(std::string name, std::string what, int width, int height, const Picture& picture,
                 const BmpFormat& format, int tolerance = 0) {
    CorpusFile file;
    file.name = std::move(name);
    file.what = std::move(what);
    file.bytes = encode_bmp(width, height, picture, format);
    file.width = width;
    file.height = height;
    file.picture = picture;
    file.tolerance = tolerance;
    return file;
}

// width and height stay 0 and picture stays an empty function, which throws if called.
CorpusFile refused(std::string name, std::string what, Bytes bytes, std::string reason) {
    CorpusFile file;
    file.name = std::move(name);
    file.what = std::move(what);
    file.bytes = std::move(bytes);
    file.refusal = std::move(reason);
    return file;
}

BmpFormat format(int bits, Header header = Header::Info, Compression compression = Compression::None) {
    BmpFormat f;
    f.bits = bits;
    f.header = header;
    f.compression = compression;
    return f;
}

// BitFields needs its masks set: pack_channel turns a channel with a zero mask into 0.
BmpFormat masked(int bits, Header header, uint32_t red, uint32_t green, uint32_t blue) {
    BmpFormat f = format(bits, header, Compression::BitFields);
    f.masks[0] = red;
    f.masks[1] = green;
    f.masks[2] = blue;
    return f;
}

BmpFormat top_down(BmpFormat f) {
    f.top_down = true;
    return f;
}

// Offsets of the 40-byte header's fields in the file.
constexpr std::size_t kInfoSize = 14, kWidth = 18, kHeight = 22, kPlanes = 26, kColoursUsed = 46;

}  // namespace

CorpusOptions corpus_options(const Rgb* solid) {
    CorpusOptions options;
    if (solid != nullptr) {
        // Copied so that the lambdas stay valid after the caller's colour is gone.
        const Rgb colour = *solid;
        options.colours = options.two_colours = [colour](int, int) { return colour; };
    } else {
        options.colours = twelve_colours;
        options.two_colours = checkerboard;
    }
    return options;
}

std::vector<CorpusFile> bmp_corpus(const CorpusOptions& o) {
    const int w = o.width, h = o.height;
    const Picture& pic = o.colours;
    // The 16-bit files get a tolerance of 8 because 5 bits hold 32 levels, about 8 apart: 200 is
    // stored as 24, which scales back to about 197.
    std::vector<CorpusFile> files = {
        loads("pal1.bmp", "1 bit, palette of 2", w, h, o.two_colours, format(1)),
        loads("pal4.bmp", "4 bit, palette", w, h, pic, format(4)),
        loads("pal4rle.bmp", "4 bit, RLE4", w, h, pic, format(4, Header::Info, Compression::Rle4)),
        loads("pal8.bmp", "8 bit, palette", w, h, pic, format(8)),
        loads("pal8rle.bmp", "8 bit, RLE8", w, h, pic, format(8, Header::Info, Compression::Rle8)),
        loads("pal8topdown.bmp", "8 bit, top row first", w, h, pic, top_down(format(8))),
        loads("pal8os2.bmp", "8 bit, OS/2 1.x header", w, h, pic, format(8, Header::Os2Core)),
        loads("pal8v5.bmp", "8 bit, V5 header", w, h, pic, format(8, Header::V5)),
        loads("rgb16.bmp", "16 bit, 5-5-5", w, h, pic, format(16), 8),
        loads("rgb16-565.bmp", "16 bit, bit fields 5-6-5", w, h, pic,
              masked(16, Header::Info, 0xF800, 0x07E0, 0x001F), 8),
        loads("rgb24.bmp", "24 bit", w, h, pic, format(24)),
        loads("rgb24topdown.bmp", "24 bit, top row first", w, h, pic, top_down(format(24))),
        loads("rgb24os2.bmp", "24 bit, OS/2 1.x header", w, h, pic, format(24, Header::Os2Core)),
        loads("rgb24v4.bmp", "24 bit, V4 header", w, h, pic, format(24, Header::V4)),
        loads("rgb32.bmp", "32 bit", w, h, pic, format(32)),
        loads("rgb32bf-bgr.bmp", "32 bit, bit fields with red in the low byte", w, h, pic,
              masked(32, Header::Info, 0x000000FF, 0x0000FF00, 0x00FF0000)),
        loads("rgb32v4bf.bmp", "32 bit, V4 header with bit fields", w, h, pic,
              masked(32, Header::V4, 0xFF000000, 0x00FF0000, 0x0000FF00)),
    };
    // Three bytes per pixel leave 1 to 3 filler bytes at the default widths: 5 wide is 15 bytes
    // and 1 filler, 2 wide 6 and 2, 7 wide 21 and 3. A repeated width would repeat a file name.
    for (int width : o.odd_widths) {
        files.push_back(loads("rgb24_w" + std::to_string(width) + ".bmp",
                              "24 bit, " + std::to_string(width) + " wide (rows with filler)", width, h,
                              pic, format(24)));
    }

    // The broken kinds, each from a good file with one thing wrong.
    const Bytes good = encode_bmp(w, h, pic, format(24));
    const Bytes rle = encode_bmp(w, h, pic, format(8, Header::Info, Compression::Rle8));
    // Keeps the 14-byte file header, the info size and half of the width field.
    Bytes cut_header(good.begin(), good.begin() + 20);
    // Filler is at most 3 bytes a row, so taking 5 loses colour bytes too, from the top row, which
    // is stored last.
    Bytes cut_pixels(good.begin(), good.end() - 5);
    Bytes zero_width = good, too_large = good, planes = good, header = good, palette = rle, overrun = rle,
          rle_top_down = rle;
    patch_u32(zero_width, kWidth, 0);
    too_large.resize(54);  // a header claiming 16385 x 16385 pixels and nothing else
    // The total size field has to agree with the shortened file.
    patch_u32(too_large, 2, 54);
    patch_u32(too_large, kWidth, 16385);
    patch_u32(too_large, kHeight, 16385);
    // Low byte of the 16-bit plane count, whose high byte is already 0.
    planes[kPlanes] = 2;
    patch_u32(header, kInfoSize, 41);
    patch_u32(palette, kColoursUsed, 300);
    // The first run of the first row made longer than the row.
    const std::size_t pixels_at = rle[10] | rle[11] << 8;  // the pixel offset, below 64 KiB here
    // A row opens with its run count, so this byte is the length. By default the 12 palette
    // entries put it at 14 + 40 + 48 = 102, where a run of 1 becomes 9 in a row of 8.
    overrun[pixels_at] = static_cast<unsigned char>(w + 1);
    // -4 becomes 0xFFFFFFFC. The rows keep their bottom-up order; the sign alone is what the file
    // is refused for.
    patch_u32(rle_top_down, kHeight, static_cast<uint32_t>(-h));

    files.push_back(refused("empty.bmp", "no bytes at all", {}, "empty file"));
    // Shorter than a file header as well, so the expected reason holds if the signature is judged
    // before the length.
    files.push_back(refused("not_bmp.bmp", "text", {'h', 'e', 'l', 'l', 'o', '\n'}, "not a BMP file"));
    files.push_back(refused("truncated_header.bmp", "cut inside the header", cut_header, "truncated"));
    files.push_back(refused("truncated.bmp", "cut inside the pixels", cut_pixels, "truncated"));
    files.push_back(refused("zero_width.bmp", "width 0", zero_width, "invalid picture size"));
    files.push_back(refused("too_large.bmp", "16385 x 16385 claimed", too_large, "picture too large"));
    files.push_back(refused("bad_planes.bmp", "2 planes", planes, "invalid plane count"));
    files.push_back(refused("bad_header.bmp", "a 41-byte header", header, "unsupported header"));
    files.push_back(refused("big_palette.bmp", "300 colours at 8 bit", palette, "invalid palette size"));
    files.push_back(refused("rle_overrun.bmp", "a run past the end of its row", overrun,
                            "corrupt compressed pixels"));
    files.push_back(refused("rle_top_down.bmp", "RLE8 with a negative height", rle_top_down,
                            "compressed pixels cannot be stored top-down"));
    return files;
}

}  // namespace zelvar::support
