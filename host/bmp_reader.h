// The image service's reader, shared by bmp_file.cpp, the backends' decoders
// (<backend>_image.cpp), the tests and the fuzzer. Callers of the service use
// host.h's load_bmp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host.h"

namespace zelvar::host {

// Checks a whole BMP held in memory for what decoders do not report clearly
// or tolerate silently: the signature, the header's own fields, the limits
// of host.h (MAX_SIDE > 0 limits each side), and that the pixels the header
// promises are in the file. Returns the reason for refusing ("not a BMP
// file", "truncated" ...), or an empty string. Shared by every backend.
std::string bmp_problem(const unsigned char* data, std::size_t size, int32_t max_side);

// What each backend provides: its decoder, for bytes bmp_problem has passed.
// It releases BYTES as soon as the decoder holds the picture, so that no more
// than one full copy of it exists beside the decoder's own. On failure returns nothing and
// puts the reason into *why.
std::optional<Bitmap> decode_checked_bmp(std::vector<unsigned char>& bytes, std::string* why);

// Decodes a BMP held in memory, with no side limit. On failure returns
// nothing and puts the reason (e.g. "not a BMP file", "truncated") into *why.
std::optional<Bitmap> decode_bmp(const unsigned char* data, std::size_t size, std::string* why);

}  // namespace zelvar::host
