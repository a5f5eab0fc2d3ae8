// The texel at the raster position's texture coordinates, sampled on the
// CPU as the fragment shader samples it, and the texture environment and
// fog applied to it as the fragment shader applies them.
#include "pixels/pixel_shading.h"

#include <algorithm>
#include <cmath>

#include "context/context.h"
#include "fragment/textures.h"

namespace zelvar::gl11 {
namespace {

// Texel (I, J) of level 0 after the wrap, as ES samples its format: alpha
// alone as (0, 0, 0, A), luminance as (L, L, L, 1), intensity as (I, I, I, I).
void fetch(const Texture& t, int i, int j, float* rgba) {
    const TextureLevel& l = t.levels[0];
    auto wrap = [](int index, int size, GLenum mode) {
        if (mode == GL_REPEAT) return ((index % size) + size) % size;
        if (mode == GL_CLAMP && (index < 0 || index >= size)) return -1;  // the border
        return std::clamp(index, 0, size - 1);
    };
    const int x = wrap(i, l.width, t.wrap_s), y = wrap(j, l.height, t.wrap_t);
    if (x < 0 || y < 0) {
        std::copy(t.border_color, t.border_color + 4, rgba);
        return;
    }
    const GLenum base = l.base_format;
    const int n = base == GL_ALPHA || base == GL_LUMINANCE             ? 1
                  : base == GL_LUMINANCE_ALPHA || base == GL_INTENSITY ? 2
                  : base == GL_RGB                                     ? 3
                                                                       : 4;
    const std::size_t at = (static_cast<std::size_t>(y) * l.width + x) * n;
    if (at + n > l.texels.size()) return;
    float c[4] = {};
    for (int k = 0; k < n; ++k) c[k] = l.texels[at + k] / 255.0f;
    switch (n) {
        case 1:
            if (base == GL_ALPHA) {
                rgba[0] = rgba[1] = rgba[2] = 0;
                rgba[3] = c[0];
            } else {
                rgba[0] = rgba[1] = rgba[2] = c[0];
                rgba[3] = 1;
            }
            return;
        case 2:
            rgba[0] = rgba[1] = rgba[2] = c[0];
            rgba[3] = c[1];
            return;
        default:
            std::copy(c, c + 3, rgba);
            rgba[3] = n == 4 ? c[3] : 1;
    }
}

// The texture at (S, T) under its wrap and magnification filter (all the
// rectangle's fragments share one coordinate, so nothing is minified).
void sample(const Texture& t, float s, float tt, float* rgba) {
    const TextureLevel& l = t.levels[0];
    if (t.wrap_s != GL_REPEAT) s = std::clamp(s, 0.0f, 1.0f);
    if (t.wrap_t != GL_REPEAT) tt = std::clamp(tt, 0.0f, 1.0f);
    const float u = s * static_cast<float>(l.width), v = tt * static_cast<float>(l.height);
    auto index = [](float f) { return static_cast<int>(std::clamp(std::floor(f), -1e6f, 1e6f)); };
    if (t.mag_filter == GL_NEAREST) {
        int i = index(u), j = index(v);
        if (t.wrap_s != GL_REPEAT) i = std::min(i, l.width - 1);
        if (t.wrap_t != GL_REPEAT) j = std::min(j, l.height - 1);
        return fetch(t, i, j, rgba);
    }
    const int i0 = index(u - 0.5f), j0 = index(v - 0.5f);
    const float fx = u - 0.5f - static_cast<float>(i0), fy = v - 0.5f - static_cast<float>(j0);
    float c[4][4];
    fetch(t, i0, j0, c[0]);
    fetch(t, i0 + 1, j0, c[1]);
    fetch(t, i0, j0 + 1, c[2]);
    fetch(t, i0 + 1, j0 + 1, c[3]);
    for (int k = 0; k < 4; ++k) {
        const float bottom = c[0][k] + (c[1][k] - c[0][k]) * fx;
        const float top = c[2][k] + (c[3][k] - c[2][k]) * fx;
        rgba[k] = bottom + (top - bottom) * fy;
    }
}

// OpenGL 1.1's texture functions as colour * scale + offset, by the
// components the texture holds.
void add_environment(const TextureUse& use, const float* tex, PixelShading* out) {
    const float* env = gl.texture_env_color;
    for (int k = 0; k < 4; ++k) {
        const bool colour = k < 3;
        const bool holds = colour ? use.has_color : use.has_alpha;
        switch (gl.texture_env_mode) {
            case GL_MODULATE:
                if (holds) out->scale[k] = tex[k];
                break;
            case GL_DECAL:
                if (colour && use.has_color) {
                    const float a = use.has_alpha ? tex[3] : 1;
                    out->scale[k] = 1 - a;
                    out->offset[k] = tex[k] * a;
                }
                break;
            case GL_BLEND:
                if (colour ? use.has_color : use.intensity) {
                    out->scale[k] = 1 - tex[k];
                    out->offset[k] = env[k] * tex[k];
                } else if (!colour && use.has_alpha) {
                    out->scale[k] = tex[k];
                }
                break;
            default:  // GL_REPLACE
                if (holds) {
                    out->scale[k] = 0;
                    out->offset[k] = tex[k];
                }
                break;
        }
    }
}

// OpenGL's fog factor at the raster position's distance.
float fog_factor() {
    const float z = gl.raster_distance;
    float f = 1;
    if (gl.fog_mode == GL_LINEAR)
        f = gl.fog_end != gl.fog_start ? (gl.fog_end - z) / (gl.fog_end - gl.fog_start) : 1;
    else if (gl.fog_mode == GL_EXP)
        f = std::exp(-gl.fog_density * z);
    else
        f = std::exp(-(gl.fog_density * z) * (gl.fog_density * z));
    return std::clamp(f, 0.0f, 1.0f);
}

}  // namespace

PixelShading pixel_shading() {
    PixelShading shading;
    const TextureUse use = prepare_texture();
    if (use.enabled) {
        shading.active = true;
        const float* tc = gl.raster_texcoord;
        const float q = tc[3] != 0 ? tc[3] : 1;
        float tex[4] = {0, 0, 0, 1};
        sample(bound_texture(), tc[0] / q, tc[1] / q, tex);
        add_environment(use, tex, &shading);
    }
    if (is_enabled(GL_FOG)) {
        shading.active = true;
        const float f = fog_factor();
        for (int k = 0; k < 3; ++k) {
            shading.scale[k] *= f;
            shading.offset[k] = shading.offset[k] * f + gl.fog_color[k] * (1 - f);
        }
    }
    return shading;
}

void shaded_raster_color(float* rgba) {
    std::copy(gl.raster_color, gl.raster_color + 4, rgba);
    pixel_shading().apply(rgba);
    for (int k = 0; k < 4; ++k) rgba[k] = std::clamp(rgba[k], 0.0f, 1.0f);
}

}  // namespace zelvar::gl11
