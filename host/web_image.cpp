// BMP decoding by the browser's own image decoder, re-laid as bottom-up,
// blue-green-red rows padded to 4 bytes. The decoder is asynchronous; the
// program waits for it (ASYNCIFY), so loading stays one plain call.
#include <emscripten.h>

#include "bmp_reader.h"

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

// Copies the decoded pixels out as bottom-up, blue-green-red rows of STRIDE
// bytes, and lets the decoder's copy go.
EM_JS(void, zelvar_web_take_pixels, (unsigned char* out, int width, int height, int stride), {
    const rgba = Module.zelvarDecoded;
    Module.zelvarDecoded = null;
    for (let y = 0; y < height; ++y) {
        let source = (height - 1 - y) * width * 4;
        let target = out + y * stride;
        for (let x = 0; x < width; ++x, source += 4, target += 3) {
            HEAPU8[target] = rgba[source + 2];
            HEAPU8[target + 1] = rgba[source + 1];
            HEAPU8[target + 2] = rgba[source];
        }
    }
});
// clang-format on

}  // namespace

namespace zelvar::host {

std::optional<Bitmap> decode_checked_bmp(std::vector<unsigned char>& bytes, std::string* why) {
    int width = 0, height = 0;
    char reason[256] = {};
    const int decoded = zelvar_web_decode(bytes.data(), static_cast<int>(bytes.size()), &width,
                                          &height, reason, sizeof reason);
    std::vector<unsigned char>().swap(bytes);  // the browser holds the picture now
    if (!decoded) {
        *why = reason;
        return std::nullopt;
    }
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.assign(bitmap.row_stride() * static_cast<std::size_t>(height), 0);
    zelvar_web_take_pixels(bitmap.bits(), width, height, static_cast<int>(bitmap.row_stride()));
    return bitmap;
}

}  // namespace zelvar::host
