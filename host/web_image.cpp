// BMP decoding by the browser's own image decoder, re-laid as bottom-up,
// blue-green-red rows padded to 4 bytes. The decoder is asynchronous; the
// program waits for it (ASYNCIFY), so loading stays one plain call.
#include <emscripten.h>

#include "host.h"

namespace {

// The JavaScript in the blocks below is left as written.
// clang-format off

// Decodes the file's bytes into RGBA pixels kept on the JavaScript side until
// zelvar_web_take_pixels copies them out. Returns 1 and the size, or 0 and
// the decoder's reason in *why (a buffer of why_size bytes).
EM_ASYNC_JS(int, zelvar_web_decode, (const unsigned char* data, int size, int* width, int* height,
                                     char* why, int why_size), {
    try {
        const blob = new Blob([HEAPU8.slice(data, data + size)], {type: 'image/bmp'});
        const bitmap = await createImageBitmap(blob, {premultiplyAlpha: 'none',
                                                      colorSpaceConversion: 'none'});
        const canvas = document.createElement('canvas');
        canvas.width = bitmap.width;
        canvas.height = bitmap.height;
        const context = canvas.getContext('2d', {willReadFrequently: true});
        context.drawImage(bitmap, 0, 0);
        Module.zelvarDecoded = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        HEAP32[width >> 2] = bitmap.width;
        HEAP32[height >> 2] = bitmap.height;
        bitmap.close();
        return 1;
    } catch (error) {
        stringToUTF8('the browser cannot decode it (' + error.message + ')', why, why_size);
        return 0;
    }
});

EM_JS(void, zelvar_web_take_pixels, (unsigned char* rgba), {
    HEAPU8.set(Module.zelvarDecoded, rgba);
    Module.zelvarDecoded = null;
});
// clang-format on

}  // namespace

namespace zelvar::host {

std::optional<Bitmap> decode_bmp(const unsigned char* data, std::size_t size, std::string* why) {
    if (const char* reason = bmp_problem(data, size)) {
        *why = reason;
        return std::nullopt;
    }
    int width = 0, height = 0;
    char reason[256] = {};
    if (!zelvar_web_decode(data, static_cast<int>(size), &width, &height, reason, sizeof reason)) {
        *why = reason;
        return std::nullopt;
    }
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    zelvar_web_take_pixels(rgba.data());

    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    const std::size_t stride = bitmap.row_stride();
    bitmap.pixels.assign(stride * static_cast<std::size_t>(height), 0);
    // The browser gives the top row first; the texture code wants the bottom
    // row first.
    for (int y = 0; y < height; ++y) {
        const unsigned char* source =
            rgba.data() + static_cast<std::size_t>(height - 1 - y) * width * 4;
        unsigned char* row = bitmap.pixels.data() + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            row[x * 3 + 0] = source[x * 4 + 2];
            row[x * 3 + 1] = source[x * 4 + 1];
            row[x * 3 + 2] = source[x * 4 + 0];
        }
    }
    return bitmap;
}

}  // namespace zelvar::host
