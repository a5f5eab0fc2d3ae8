// The parts of the image service every backend shares: reading the file,
// and checking a BMP's header before a decoder sees it, so that every backend
// refuses the same files with the same reasons. The header is checked from
// the file's first bytes and its size before the rest is read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "bmp_reader.h"

namespace zelvar::host {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kLargestInfoHeader = 124;
// Enough of the file to check the whole header before reading the rest.
constexpr std::size_t kFrontSize = kFileHeaderSize + kLargestInfoHeader;

uint32_t read_u32(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t read_u16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Header sizes SDL's reader takes: OS/2 1.x (12), Windows' 40, 52 and 56 and
// OS/2 2.x's full 64 (40 to 64, a multiple of 4), Windows V4 (108) and V5
// (124).
bool known_header_size(uint32_t info_size) {
    return info_size == 12 || info_size == 108 || info_size == 124 ||
           (info_size >= 40 && info_size <= 64 && info_size % 4 == 0);
}

// OS/2 2.x headers may stop after any field from 16 bytes on; SDL's reader
// would take their size as 0 x 0, so say what they are.
bool short_os2_header(uint32_t info_size) {
    return info_size >= 16 && info_size < 40 && info_size % 4 == 0;
}

constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;

// Walks an RLE4/RLE8 stream without drawing it, so a stream that would write
// outside the picture or runs off the end of the file is refused up front
// instead of being left to the decoder's own tolerance.
const char* check_rle(const unsigned char* p, const unsigned char* end, int64_t width,
                      int64_t height, bool rle4) {
    int64_t x = 0, y = 0;
    while (true) {
        if (end - p < 2) return "truncated";
        const unsigned count = p[0], code = p[1];
        p += 2;
        if (count > 0) {  // a run of one colour (RLE4: two alternating ones)
            if (y >= height || x + count > width) return "corrupt compressed pixels";
            x += count;
        } else if (code == 0) {  // end of row
            x = 0;
            ++y;
        } else if (code == 1) {  // end of picture
            return nullptr;
        } else if (code == 2) {  // move right and up
            if (end - p < 2) return "truncated";
            x += p[0];
            y += p[1];
            p += 2;
            if (x > width || y > height) return "corrupt compressed pixels";
        } else {  // literal pixels, padded to an even byte count
            if (y >= height || x + code > width) return "corrupt compressed pixels";
            const std::size_t bytes = rle4 ? (code + 1) / 2 : code;
            const std::size_t padded = (bytes + 1) & ~std::size_t{1};
            if (static_cast<std::size_t>(end - p) < padded) return "truncated";
            x += code;
            p += padded;
        }
    }
}

// Where the pixels are and how they are stored, from the header.
struct PixelLayout {
    uint32_t offset = 0;
    int64_t width = 0, height = 0;
    bool top_down = false;
    bool rle = false, rle4 = false;
};

// Checks what SDL's reader does not report clearly or tolerates silently: the
// signature, the header's own fields, a sane size, and that the pixels the
// header promises are in the file. Needs only the first bytes of the file
// (FRONT, AVAILABLE of them, up to kFrontSize) and the file's size, so a file
// is refused before the rest is read. MAX_SIDE > 0 limits each side. Returns
// the reason for refusing, or an empty string.
std::string check_header(const unsigned char* front, std::size_t available, std::size_t file_size,
                         int32_t max_side, PixelLayout* layout) {
    if (file_size == 0) return "empty file";
    if (file_size > static_cast<uint64_t>(kMaxBitmapFileSize)) return "file too large";
    if (available < 2 || front[0] != 'B' || front[1] != 'M') return "not a BMP file";
    if (available < kFileHeaderSize + 4) return "truncated";
    // Some writers leave the file size at 0 or too small; a larger one means
    // the end of the file is missing.
    if (read_u32(front + 2) > file_size) return "truncated";
    const uint32_t info_size = read_u32(front + kFileHeaderSize);
    if (short_os2_header(info_size)) {
        return "unsupported header (OS/2 2.x cut to " + std::to_string(info_size) + " bytes)";
    }
    if (!known_header_size(info_size)) return "unsupported header";
    const bool core_header = info_size == 12;
    if (available < kFileHeaderSize + info_size) return "truncated";
    const unsigned char* data = front;

    int64_t width, height;
    uint16_t planes, bits_per_pixel;
    uint32_t compression = 0, image_size = 0, colours_used = 0;
    int32_t x_density = 0, y_density = 0;
    if (core_header) {
        width = read_u16(data + 18);
        height = read_u16(data + 20);
        planes = read_u16(data + 22);
        bits_per_pixel = read_u16(data + 24);
    } else {
        width = static_cast<int32_t>(read_u32(data + 18));
        height = static_cast<int32_t>(read_u32(data + 22));
        planes = read_u16(data + 26);
        bits_per_pixel = read_u16(data + 28);
        compression = read_u32(data + 30);
        image_size = read_u32(data + 34);
        x_density = static_cast<int32_t>(read_u32(data + 38));
        y_density = static_cast<int32_t>(read_u32(data + 42));
        colours_used = read_u32(data + 46);
    }
    if (planes != 1) return "invalid plane count";
    const bool top_down = height < 0;
    if (top_down) height = -height;
    if (width <= 0 || height == 0) return "invalid picture size";
    if (width * height > kMaxBitmapPixels) return "picture too large";
    if (max_side > 0 && (width > max_side || height > max_side)) {
        return "picture too large (" + std::to_string(width) + " x " + std::to_string(height) +
               "; OpenGL here takes at most " + std::to_string(max_side) + " a side)";
    }
    // Pixels per metre; a million is 25,400 dots per inch.
    constexpr int32_t kMaxDensity = 1000000;
    if (x_density < 0 || y_density < 0 || x_density > kMaxDensity || y_density > kMaxDensity) {
        return "invalid resolution";
    }
    if (bits_per_pixel <= 8 && colours_used > (1u << bits_per_pixel)) return "invalid palette size";

    const uint32_t pixel_offset = read_u32(data + 10);
    if (pixel_offset >= file_size) return "truncated";
    const std::size_t pixel_bytes = file_size - pixel_offset;
    if (image_size > pixel_bytes) return "truncated";
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    if (uncompressed && bits_per_pixel >= 1 && bits_per_pixel <= 32) {
        const int64_t row_bytes = (width * bits_per_pixel + 31) / 32 * 4;
        if (static_cast<int64_t>(pixel_bytes) < row_bytes * height) return "truncated";
    }
    const bool rle = (compression == kRle8 && bits_per_pixel == 8) ||
                     (compression == kRle4 && bits_per_pixel == 4);
    if (rle && top_down) return "compressed pixels cannot be stored top-down";
    *layout = {pixel_offset, width, height, top_down, rle, compression == kRle4};
    return "";
}

// Reads up to SIZE bytes; fewer only at the end of the file. -1 on an error.
ssize_t read_up_to(int fd, unsigned char* out, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = read(fd, out + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

std::string not_regular(mode_t mode) {
    const char* kind = S_ISDIR(mode)    ? "a directory"
                       : S_ISFIFO(mode) ? "a FIFO"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "of an unknown kind";
    return std::string("not a regular file (") + kind + ")";
}

struct FdCloser {
    int fd;
    ~FdCloser() { close(fd); }
};

}  // namespace

std::string bmp_problem(const unsigned char* data, std::size_t size, int32_t max_side) {
    PixelLayout layout;
    std::string why = check_header(data, std::min(size, kFrontSize), size, max_side, &layout);
    if (why.empty() && layout.rle) {
        const char* reason =
            check_rle(data + layout.offset, data + size, layout.width, layout.height, layout.rle4);
        if (reason != nullptr) why = reason;
    }
    return why;
}

std::optional<Bitmap> decode_bmp(const unsigned char* data, std::size_t size, std::string* why) {
    *why = bmp_problem(data, size, 0);
    if (!why->empty()) return std::nullopt;
    std::vector<unsigned char> bytes(data, data + size);
    return decode_checked_bmp(bytes, why);
}

std::optional<Bitmap> load_bmp(const char* path, int32_t max_side, std::string* why) {
    auto fail = [why](const std::string& reason) {
        *why = reason;
        return std::nullopt;
    };
    // Non-blocking: opening a FIFO would otherwise wait for a writer.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail(errno == ENOENT ? "file not found" : std::strerror(errno));
    const FdCloser closer{fd};
    struct stat info {};
    if (fstat(fd, &info) != 0) return fail(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return fail(not_regular(info.st_mode));

    // The header first: a file that will be refused is not read any further.
    const auto size = static_cast<std::size_t>(info.st_size);
    unsigned char front[kFrontSize];
    const ssize_t front_got = read_up_to(fd, front, std::min(size, kFrontSize));
    if (front_got < 0) return fail(std::strerror(errno));
    PixelLayout layout;
    const std::string reason =
        check_header(front, static_cast<std::size_t>(front_got), size, max_side, &layout);
    if (!reason.empty()) return fail(reason);

    // One read of the whole file, which the decoder works from; the decoder
    // lets it go before the picture is copied out.
    std::vector<unsigned char> bytes(size);
    std::memcpy(bytes.data(), front, static_cast<std::size_t>(front_got));
    const ssize_t rest =
        read_up_to(fd, bytes.data() + front_got, size - static_cast<std::size_t>(front_got));
    if (rest < 0) return fail(std::strerror(errno));
    // A file cut short since fstat is checked again at its new size.
    bytes.resize(static_cast<std::size_t>(front_got + rest));

    *why = bmp_problem(bytes.data(), bytes.size(), max_side);
    if (!why->empty()) return std::nullopt;
    return decode_checked_bmp(bytes, why);
}

}  // namespace zelvar::host
