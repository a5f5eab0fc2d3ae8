// What the shader needs to know about the texture of the next draw.
#pragma once

namespace zelvar::gl11 {

struct TextureUse {
    bool enabled = false;                     // texturing on and the bound texture complete
    bool in_shader = false;                   // the shader wraps and filters texel by texel
    bool has_color = true, has_alpha = true;  // which components the format holds
    bool intensity = false;                   // alpha and colour are one value
    float size[2] = {1, 1};
    int wrap[2] = {0, 0};     // 0 repeat, 1 clamp (to the border colour), 2 clamp to edge
    bool linear = true;       // magnification filter
    bool min_linear = false;  // minification filter, within the one level sampled
    float min_threshold = 1;  // squared texels per pixel above which it minifies
    float border[4] = {0, 0, 0, 0};
};

// Sets the bound ES texture's parameters for the next draw and says how the
// shader is to sample it.
TextureUse prepare_texture();

}  // namespace zelvar::gl11
