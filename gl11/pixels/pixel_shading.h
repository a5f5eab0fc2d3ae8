// Texturing and fog of pixel rectangles (glDrawPixels, glCopyPixels,
// glBitmap). Every fragment of one carries the raster position's texture
// coordinates and distance, so one texel and one fog factor serve the whole
// rectangle, and each colour component becomes colour * scale + offset.
#pragma once

namespace zelvar::gl11 {

struct PixelShading {
    bool active = false;  // texturing or fog is on
    float scale[4] = {1, 1, 1, 1};
    float offset[4] = {0, 0, 0, 0};
    void apply(float* rgba) const {
        for (int i = 0; i < 4; ++i) rgba[i] = rgba[i] * scale[i] + offset[i];
    }
};

// What the current texture, environment and fog do to the colours of a
// pixel rectangle drawn at the raster position now.
PixelShading pixel_shading();
// The raster colour after texturing and fog (of bitmaps and depth pixels).
void shaded_raster_color(float* rgba);

}  // namespace zelvar::gl11
