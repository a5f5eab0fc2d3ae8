// Internals of the graphics library shared with its tests and the fuzzer;
// not installed, not exported.
#pragma once

#include "host.h"

namespace zelvar::internal {

// Turns the image service's blue-green-red rows into the red-green-blue rows
// the upload reads, in place. When the width is a multiple of 4 the rows have
// no filler and one SWAPRGB pass over the block does it; otherwise each row is
// converted on its own, skipping its filler bytes.
void bgr_to_rgb(host::Bitmap& bitmap);

}  // namespace zelvar::internal
