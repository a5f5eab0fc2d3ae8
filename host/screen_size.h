// The primary screen's size in physical pixels.
#pragma once

#include <cstdint>

namespace zelvar::host {

struct ScreenSize {
    int32_t width;
    int32_t height;
};

// The primary monitor's size in physical pixels; 0 x 0 when no display can be
// opened (SDL then picks the current desktop size on its own).
ScreenSize primary_screen_size();

}  // namespace zelvar::host
