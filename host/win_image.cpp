// The image service on Windows: BMP decoding by Windows' own graphics device
// interface. The checked file is handed to GDI as the device-independent
// bitmap it is, and GDI converts it (any depth, palettes, bit fields,
// compression, either row order) into a 24-bit DIB section, whose memory is
// already the layout the texture code wants: bottom-up, blue-green-red, rows
// padded to 4 bytes. The file and its header are read and checked in
// bmp_file.cpp.
#include <windows.h>

#include <cstring>

#include "bmp_reader.h"

namespace zelvar::host {
namespace {

uint32_t read_u32(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// Releases a GDI object or device context when it goes.
struct GdiObject {
    HGDIOBJ handle;
    ~GdiObject() {
        if (handle != nullptr) DeleteObject(handle);
    }
};
struct MemoryDc {
    HDC dc;
    ~MemoryDc() {
        if (dc != nullptr) DeleteDC(dc);
    }
};

}  // namespace

std::optional<Bitmap> decode_checked_bmp(std::vector<unsigned char>& bytes, std::string* why) {
    // bmp_problem has checked the headers, the picture's size and that the
    // pixels are all in the file. GDI also reads the colour table (up to 256
    // entries) and, after a 40-byte header, three bit masks, whatever the
    // file holds: zeros past its end keep those reads inside the buffer.
    constexpr std::size_t kFileHeaderSize = 14;
    constexpr std::size_t kLongestHeaderAndTable = 124 + 3 * 4 + 256 * 4;
    if (bytes.size() < kFileHeaderSize + kLongestHeaderAndTable) {
        bytes.resize(kFileHeaderSize + kLongestHeaderAndTable, 0);
    }
    const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes.data() + kFileHeaderSize);
    const unsigned char* pixels = bytes.data() + read_u32(bytes.data() + 10);
    int32_t width, height;
    if (read_u32(bytes.data() + kFileHeaderSize) == sizeof(BITMAPCOREHEADER)) {
        const auto* core = reinterpret_cast<const BITMAPCOREHEADER*>(info);
        width = core->bcWidth;
        height = core->bcHeight;
    } else {
        width = info->bmiHeader.biWidth;
        height =
            info->bmiHeader.biHeight < 0 ? -info->bmiHeader.biHeight : info->bmiHeader.biHeight;
    }

    BITMAPINFO target{};
    target.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    target.bmiHeader.biWidth = width;
    target.bmiHeader.biHeight = height;  // bottom-up
    target.bmiHeader.biPlanes = 1;
    target.bmiHeader.biBitCount = 24;
    target.bmiHeader.biCompression = BI_RGB;
    void* target_bits = nullptr;
    const MemoryDc dc{CreateCompatibleDC(nullptr)};
    const GdiObject section{
        CreateDIBSection(dc.dc, &target, DIB_RGB_COLORS, &target_bits, nullptr, 0)};
    if (dc.dc == nullptr || section.handle == nullptr || target_bits == nullptr) {
        *why = "out of memory for the picture";
        return std::nullopt;
    }
    const int rows = SetDIBits(dc.dc, static_cast<HBITMAP>(section.handle), 0,
                               static_cast<UINT>(height), pixels, info, DIB_RGB_COLORS);
    std::vector<unsigned char>().swap(bytes);  // GDI holds the picture now
    if (rows != height) {
        *why = "unsupported or corrupt BMP (Windows could not convert it)";
        return std::nullopt;
    }
    GdiFlush();  // GDI may still be writing into the section

    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    const std::size_t size = bitmap.row_stride() * static_cast<std::size_t>(height);
    bitmap.pixels.resize(size);
    std::memcpy(bitmap.pixels.data(), target_bits, size);
    return bitmap;
}

}  // namespace zelvar::host
