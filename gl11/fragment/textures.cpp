// Texture objects, their images and parameters and the texture
// environment. Images are converted on the CPU to the ES format that
// holds the same components (internal formats 1 to 4 and the named ones), so
// ES receives tightly packed bytes whatever the unpack state says.
#include "fragment/textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "context/context.h"
#include "context/es2.h"
#include "context/integer_values.h"
#include "context/recording.h"
#include "transfer/convert.h"

namespace zelvar::gl11 {
namespace {

bool is_power_of_two(int v) { return v > 0 && (v & (v - 1)) == 0; }

bool is_mipmap_filter(GLenum filter) { return filter != GL_NEAREST && filter != GL_LINEAR; }

// The base format of an internal format, 0 if OpenGL 1.1 has no such format.
GLenum base_format(GLint internal) {
    switch (internal) {
        case GL_ALPHA:
        case GL_ALPHA4:
        case GL_ALPHA8:
        case GL_ALPHA12:
        case GL_ALPHA16:
            return GL_ALPHA;
        case 1:
        case GL_LUMINANCE:
        case GL_LUMINANCE4:
        case GL_LUMINANCE8:
        case GL_LUMINANCE12:
        case GL_LUMINANCE16:
            return GL_LUMINANCE;
        case 2:
        case GL_LUMINANCE_ALPHA:
        case GL_LUMINANCE4_ALPHA4:
        case GL_LUMINANCE6_ALPHA2:
        case GL_LUMINANCE8_ALPHA8:
        case GL_LUMINANCE12_ALPHA4:
        case GL_LUMINANCE12_ALPHA12:
        case GL_LUMINANCE16_ALPHA16:
            return GL_LUMINANCE_ALPHA;
        case GL_INTENSITY:
        case GL_INTENSITY4:
        case GL_INTENSITY8:
        case GL_INTENSITY12:
        case GL_INTENSITY16:
            return GL_INTENSITY;
        case 3:
        case GL_RGB:
        case GL_R3_G3_B2:
        case GL_RGB4:
        case GL_RGB5:
        case GL_RGB8:
        case GL_RGB10:
        case GL_RGB12:
        case GL_RGB16:
        case GL_COMPRESSED_RGB:  // kept uncompressed, as OpenGL allows
            return GL_RGB;
        case 4:
        case GL_RGBA:
        case GL_RGBA2:
        case GL_RGBA4:
        case GL_RGB5_A1:
        case GL_RGBA8:
        case GL_RGB10_A2:
        case GL_RGBA12:
        case GL_RGBA16:
        case GL_COMPRESSED_RGBA:
            return GL_RGBA;
        default:
            return 0;
    }
}

struct EsFormat {
    GLenum format;
    int components;
};

// The ES format holding a base format's components. Intensity goes into
// luminance-alpha with both set to the intensity, which samples as (I, I, I, I).
EsFormat es_format(GLenum base) {
    switch (base) {
        case GL_ALPHA:
            return {GL_ALPHA, 1};
        case GL_LUMINANCE:
            return {GL_LUMINANCE, 1};
        case GL_LUMINANCE_ALPHA:
        case GL_INTENSITY:
            return {GL_LUMINANCE_ALPHA, 2};
        case GL_RGB:
            return {GL_RGB, 3};
        default:
            return {GL_RGBA, 4};
    }
}

// The components of red, green, blue, alpha a base format keeps, in the
// order its ES format holds them.
int picked_components(GLenum base, int* pick) {
    switch (base) {
        case GL_ALPHA:
            pick[0] = 3;
            return 1;
        case GL_LUMINANCE:
            pick[0] = 0;
            return 1;
        case GL_LUMINANCE_ALPHA:
            pick[0] = 0;
            pick[1] = 3;
            return 2;
        case GL_INTENSITY:
            pick[0] = pick[1] = 0;
            return 2;
        case GL_RGB:
            for (int k = 0; k < 3; ++k) pick[k] = k;
            return 3;
        default:
            for (int k = 0; k < 4; ++k) pick[k] = k;
            return 4;
    }
}

// Reads a WIDTH x HEIGHT client image under the unpack state (skipping a
// border of BORDER texels) and packs it tightly as the ES format of BASE
// into OUT, whose memory is reused where it is large enough (allocating
// fresh pages costs more than converting into them). Without a pixel
// transfer to apply, bytes go straight to bytes; else each pixel goes
// through red, green, blue, alpha floats.
void convert_image(const void* pixels, int width, int height, int border, GLenum format,
                   GLenum type, GLenum base, std::vector<unsigned char>* out) {
    int pick[4];
    const int n = picked_components(base, pick);
    out->resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                static_cast<std::size_t>(n));
    if (format != GL_COLOR_INDEX && type != GL_BITMAP && colour_transfer_is_identity())
        return unpack_bytes(pixels, width, height, border, format, type, pick, n, out->data());
    const std::vector<float> rgba = unpack_rgba(pixels, width, height, border, format, type);
    unsigned char* dst = out->data();
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        for (int k = 0; k < n; ++k)
            *dst++ = component_byte(rgba[i + static_cast<std::size_t>(pick[k])]);
}

// OpenGL's completeness rule: level 0 exists and, for a mipmap filter, every
// level down to 1 x 1 exists with halved sizes and the same base format.
bool complete(const Texture& t) {
    const TextureLevel& base = t.levels[0];
    if (base.base_format == 0 || base.width == 0 || base.height == 0) return false;
    if (!is_mipmap_filter(t.min_filter)) return true;
    int w = base.width, h = base.height;
    for (int level = 1; w > 1 || h > 1; ++level) {
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        if (level >= kMaxTextureLevels) return false;
        const TextureLevel& l = t.levels[level];
        if (l.width != w || l.height != h || l.base_format != base.base_format) return false;
    }
    return true;
}

void set_es_parameter(GLenum pname, GLenum value, GLenum* cached) {
    if (*cached == value) return;
    es.TexParameteri(GL_TEXTURE_2D, pname, static_cast<GLint>(value));
    *cached = value;
}

bool valid_target(GLenum target) {
    if (target == GL_TEXTURE_2D || target == GL_TEXTURE_1D) return true;
    record_error(GL_INVALID_ENUM);
    return false;
}

// Parameters given and read as colours: integers map onto [-1, 1].
bool is_texture_color(GLenum pname) {
    return pname == GL_TEXTURE_BORDER_COLOR || pname == GL_TEXTURE_PRIORITY;
}
// How many values PNAME takes (one where it names nothing).
int texture_parameter_values(GLenum pname) { return pname == GL_TEXTURE_BORDER_COLOR ? 4 : 1; }

// How many values glTexEnv's PNAME takes.
int texture_env_values(GLenum pname) { return pname == GL_TEXTURE_ENV_COLOR ? 4 : 1; }

bool is_proxy(GLenum target) {
    return target == GL_PROXY_TEXTURE_1D || target == GL_PROXY_TEXTURE_2D;
}

// Runs the ES commands CALL on T's ES texture. Between commands ES's one
// binding holds the GL_TEXTURE_2D texture; a one-dimensional one is bound
// for the commands that change it and unbound after.
template <typename F>
void on_es_texture(const Texture& t, F call) {
    const GLuint two_d = bound_texture().es_name;
    if (t.es_name != two_d) es.BindTexture(GL_TEXTURE_2D, t.es_name);
    call();
    if (t.es_name != two_d) es.BindTexture(GL_TEXTURE_2D, two_d);
}

void texture_parameter(GLenum target, GLenum pname, const GLfloat* params) {
    if (refused_inside_begin_end() || !valid_target(target)) return;
    Texture& t = texture_of(target);
    // An enum given as a float: one out of GLenum's range (negative, NaN)
    // is none.
    const GLfloat given = params[0];
    const GLenum value = given >= 0 && given < 4294967296.0f ? static_cast<GLenum>(given) : 0;
    switch (pname) {
        case GL_TEXTURE_MIN_FILTER:
            if (value != GL_NEAREST && value != GL_LINEAR && value != GL_NEAREST_MIPMAP_NEAREST &&
                value != GL_LINEAR_MIPMAP_NEAREST && value != GL_NEAREST_MIPMAP_LINEAR &&
                value != GL_LINEAR_MIPMAP_LINEAR)
                return record_error(GL_INVALID_ENUM);
            t.min_filter = value;
            return;
        case GL_TEXTURE_MAG_FILTER:
            if (value != GL_NEAREST && value != GL_LINEAR) return record_error(GL_INVALID_ENUM);
            t.mag_filter = value;
            return;
        case GL_TEXTURE_WRAP_S:
        case GL_TEXTURE_WRAP_T:
            if (value != GL_REPEAT && value != GL_CLAMP && value != GL_CLAMP_TO_EDGE)
                return record_error(GL_INVALID_ENUM);
            (pname == GL_TEXTURE_WRAP_S ? t.wrap_s : t.wrap_t) = value;
            return;
        case GL_TEXTURE_BORDER_COLOR:
            for (int i = 0; i < 4; ++i)
                t.border_color[i] = std::min(1.0f, std::max(0.0f, params[i]));
            return;
        case GL_TEXTURE_PRIORITY:
            // Kept for glGetTexParameter; which textures stay resident is ES's business.
            t.priority = std::min(1.0f, std::max(0.0f, params[0]));
            return;
        case GL_GENERATE_MIPMAP:
            // Later OpenGL's automatic mipmaps: the subset has none, so only
            // turning them off (as they start) is accepted.
            if (params[0] != 0) return record_error(GL_INVALID_ENUM);
            return;
        default:
            return record_error(GL_INVALID_ENUM);
    }
}

// What glGetTexParameter answers, as floats; false (with the error recorded)
// when there is nothing to answer.
bool get_texture_parameter(GLenum target, GLenum pname, GLfloat* params) {
    if (refused_inside_begin_end() || !valid_target(target)) return false;
    const Texture& t = texture_of(target);
    switch (pname) {
        case GL_TEXTURE_MIN_FILTER:
            *params = static_cast<GLfloat>(t.min_filter);
            return true;
        case GL_TEXTURE_MAG_FILTER:
            *params = static_cast<GLfloat>(t.mag_filter);
            return true;
        case GL_TEXTURE_WRAP_S:
            *params = static_cast<GLfloat>(t.wrap_s);
            return true;
        case GL_TEXTURE_WRAP_T:
            *params = static_cast<GLfloat>(t.wrap_t);
            return true;
        case GL_TEXTURE_BORDER_COLOR:
            std::copy(t.border_color, t.border_color + 4, params);
            return true;
        case GL_TEXTURE_PRIORITY:
            *params = t.priority;
            return true;
        case GL_TEXTURE_RESIDENT:
            *params = GL_TRUE;
            return true;
        default:
            record_error(GL_INVALID_ENUM);
            return false;
    }
}

void texture_env(GLenum target, GLenum pname, const GLfloat* params) {
    if (refused_inside_begin_end()) return;
    if (target != GL_TEXTURE_ENV) return record_error(GL_INVALID_ENUM);
    if (pname == GL_TEXTURE_ENV_COLOR) {
        for (int i = 0; i < 4; ++i)
            gl.texture_env_color[i] = std::min(1.0f, std::max(0.0f, params[i]));
        return;
    }
    if (pname == GL_RGB_SCALE || pname == GL_ALPHA_SCALE) {
        if (params[0] != 1 && params[0] != 2 && params[0] != 4)
            return record_error(GL_INVALID_VALUE);
        gl.texture_env_scale[pname == GL_ALPHA_SCALE] = params[0];
        return;
    }
    if (pname != GL_TEXTURE_ENV_MODE) return record_error(GL_INVALID_ENUM);
    const GLenum mode = static_cast<GLenum>(params[0]);
    if (mode != GL_MODULATE && mode != GL_DECAL && mode != GL_BLEND && mode != GL_REPLACE)
        return record_error(GL_INVALID_ENUM);
    gl.texture_env_mode = mode;
}

}  // namespace

Texture& bound_texture() {
    Texture& t =
        gl.bound_texture == 0 ? gl.default_texture_2d : gl.shared->textures[gl.bound_texture];
    if (t.es_name == 0) {
        es.GenTextures(1, &t.es_name);
        es.BindTexture(GL_TEXTURE_2D, t.es_name);
    }
    return t;
}

Texture& texture_of(GLenum target) {
    if (target != GL_TEXTURE_1D && target != GL_PROXY_TEXTURE_1D) return bound_texture();
    Texture& t =
        gl.bound_texture_1d == 0 ? gl.default_texture_1d : gl.shared->textures[gl.bound_texture_1d];
    if (t.es_name == 0) es.GenTextures(1, &t.es_name);
    return t;
}

TextureUse prepare_texture() {
    TextureUse use;
    // GL_TEXTURE_2D wins over GL_TEXTURE_1D when both are on.
    const bool two_d = is_enabled(GL_TEXTURE_2D);
    if (!two_d && !is_enabled(GL_TEXTURE_1D)) return use;
    Texture& t = texture_of(two_d ? GL_TEXTURE_2D : GL_TEXTURE_1D);
    if (!complete(t)) return use;  // OpenGL draws as if texturing were off
    use.enabled = true;
    if (!two_d) {
        // An image one texel high: clamped to that row, t never matters.
        use.one_dimensional = true;
        es.BindTexture(GL_TEXTURE_2D, t.es_name);
    }
    const GLenum wrap_t = two_d ? t.wrap_t : GL_CLAMP_TO_EDGE;
    const TextureLevel& level0 = t.levels[0];
    use.size[0] = static_cast<float>(level0.width);
    use.size[1] = static_cast<float>(level0.height);
    use.has_color = level0.base_format != GL_ALPHA;
    use.has_alpha = level0.base_format != GL_LUMINANCE && level0.base_format != GL_RGB;
    use.intensity = level0.base_format == GL_INTENSITY;

    const bool power_of_two = is_power_of_two(level0.width) && is_power_of_two(level0.height);
    const bool es_can_wrap =
        power_of_two || (t.wrap_s == GL_CLAMP_TO_EDGE && wrap_t == GL_CLAMP_TO_EDGE &&
                         !is_mipmap_filter(t.min_filter));
    // GL_CLAMP reaches the border colour under a linear filter; ES has no border.
    use.in_shader = !es_can_wrap || t.wrap_s == GL_CLAMP || wrap_t == GL_CLAMP;
    if (use.in_shader) {
        // The shader fetches single texels and does the wrap and the filter.
        use.wrap[0] = t.wrap_s == GL_REPEAT ? 0 : t.wrap_s == GL_CLAMP ? 1 : 2;
        use.wrap[1] = wrap_t == GL_REPEAT ? 0 : wrap_t == GL_CLAMP ? 1 : 2;
        use.linear = t.mag_filter == GL_LINEAR;
        use.min_linear = t.min_filter == GL_LINEAR || t.min_filter == GL_LINEAR_MIPMAP_NEAREST ||
                         t.min_filter == GL_LINEAR_MIPMAP_LINEAR;
        // OpenGL minifies above a level of detail of 0.5 when a linear
        // magnification meets a nearest mipmap filter, above 0 otherwise.
        const bool half = use.linear && (t.min_filter == GL_NEAREST_MIPMAP_NEAREST ||
                                         t.min_filter == GL_NEAREST_MIPMAP_LINEAR);
        use.min_threshold = half ? 2.0f : 1.0f;
        std::copy(t.border_color, t.border_color + 4, use.border);
        set_es_parameter(GL_TEXTURE_MIN_FILTER, GL_NEAREST, &t.es_min_filter);
        set_es_parameter(GL_TEXTURE_MAG_FILTER, GL_NEAREST, &t.es_mag_filter);
        set_es_parameter(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE, &t.es_wrap_s);
        set_es_parameter(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE, &t.es_wrap_t);
    } else {
        set_es_parameter(GL_TEXTURE_MIN_FILTER, t.min_filter, &t.es_min_filter);
        set_es_parameter(GL_TEXTURE_MAG_FILTER, t.mag_filter, &t.es_mag_filter);
        set_es_parameter(GL_TEXTURE_WRAP_S, t.wrap_s, &t.es_wrap_s);
        set_es_parameter(GL_TEXTURE_WRAP_T, wrap_t, &t.es_wrap_t);
    }
    return use;
}

namespace {

// Whether a WIDTH x HEIGHT image (its border left out) is larger than ES
// holds: asked before any texel is read or made for it.
bool larger_than_es_holds(GLsizei width, GLsizei height) {
    GLint max_size = 0;
    es.GetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
    return width > max_size || height > max_size;
}

}  // namespace

void texture_image(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height,
                   GLint border, GLenum format, GLenum type, const void* pixels) {
    // Depth values have no place in a colour texture.
    if (format == GL_DEPTH_COMPONENT) return record_error(GL_INVALID_OPERATION);
    if (!image_format_taken(format, type)) return record_error(GL_INVALID_ENUM);
    const GLenum base = base_format(internalformat);
    if (level < 0 || level >= kMaxTextureLevels || base == 0 || (border != 0 && border != 1) ||
        width < 2 * border || height < 2 * border)
        return record_error(GL_INVALID_VALUE);
    const bool too_large = larger_than_es_holds(width - 2 * border, height - 2 * border);
    // ES has no texture borders: the border texels are left out.
    const int w = width - 2 * border, h = height - 2 * border;
    const auto index = static_cast<std::size_t>(level);
    if (is_proxy(target)) {
        // Only asks whether such an image fits: nothing is stored.
        auto& levels = target == GL_PROXY_TEXTURE_1D ? gl.proxy_levels_1d : gl.proxy_levels;
        levels[index] = too_large
                            ? TextureLevel{}
                            : TextureLevel{w, h, base, static_cast<GLenum>(internalformat), {}};
        return;
    }
    if (too_large) return record_error(GL_INVALID_VALUE);

    Texture& t = texture_of(target);
    const EsFormat out = es_format(base);
    // The level's texels are replaced in place.
    std::vector<unsigned char> data = std::move(t.levels[index].texels);
    if (pixels && w > 0 && h > 0)
        convert_image(pixels, w, h, border, format, type, base, &data);
    else
        data = {};
    on_es_texture(t, [&] {
        es.TexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(out.format), w, h, 0, out.format,
                      GL_UNSIGNED_BYTE, data.empty() ? nullptr : data.data());
    });
    // Without pixels the image is undefined: no texels are kept, and zeros
    // stand for them.
    t.levels[index] =
        TextureLevel{w, h, base, static_cast<GLenum>(internalformat), std::move(data)};
}

void texture_sub_image(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width,
                       GLsizei height, GLenum format, GLenum type, const void* pixels) {
    if (!image_format_taken(format, type)) return record_error(GL_INVALID_ENUM);
    if (level < 0 || level >= kMaxTextureLevels || width < 0 || height < 0)
        return record_error(GL_INVALID_VALUE);
    Texture& t = texture_of(target);
    TextureLevel& kept = t.levels[static_cast<std::size_t>(level)];
    if (kept.base_format == 0) return record_error(GL_INVALID_OPERATION);  // no image to change
    if (xoffset < 0 || yoffset < 0 || width > kept.width - xoffset ||
        height > kept.height - yoffset)
        return record_error(GL_INVALID_VALUE);
    if (width == 0 || height == 0 || !pixels) return;
    const EsFormat out = es_format(kept.base_format);
    std::vector<unsigned char> data;
    convert_image(pixels, width, height, 0, format, type, kept.base_format, &data);
    on_es_texture(t, [&] {
        es.TexSubImage2D(GL_TEXTURE_2D, level, xoffset, yoffset, width, height, out.format,
                         GL_UNSIGNED_BYTE, data.data());
    });
    const auto row = static_cast<std::size_t>(width) * static_cast<std::size_t>(out.components);
    if (kept.texels.empty())
        kept.texels.assign(static_cast<std::size_t>(kept.width) *
                               static_cast<std::size_t>(kept.height) *
                               static_cast<std::size_t>(out.components),
                           0);
    for (int y = 0; y < height; ++y) {
        const std::size_t to =
            (static_cast<std::size_t>(yoffset + y) * static_cast<std::size_t>(kept.width) +
             static_cast<std::size_t>(xoffset)) *
            static_cast<std::size_t>(out.components);
        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row),
                    row, kept.texels.begin() + static_cast<std::ptrdiff_t>(to));
    }
}

namespace {

// The framebuffer's WIDTH x HEIGHT pixels at X, Y as tightly packed RGBA bytes.
std::vector<unsigned char> read_framebuffer(GLint x, GLint y, GLsizei width, GLsizei height) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height) * 4);
    if (width > 0 && height > 0) {
        es.PixelStorei(GL_PACK_ALIGNMENT, 1);
        es.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    }
    return rgba;
}

}  // namespace

void copy_texture_image(GLenum target, GLint level, GLenum internalformat, GLint x, GLint y,
                        GLsizei width, GLsizei height) {
    // Unlike glTexImage2D, the component counts 1 to 4 are no format here.
    if (base_format(static_cast<GLint>(internalformat)) == 0 || internalformat <= 4)
        return record_error(GL_INVALID_ENUM);
    if (level < 0 || level >= kMaxTextureLevels || width < 0 || height < 0 ||
        larger_than_es_holds(width, height))
        return record_error(GL_INVALID_VALUE);
    // The framebuffer's pixels read back, then handed over as an image of
    // the internal format (ES copies only formats its framebuffer holds).
    const std::vector<unsigned char> rgba = read_framebuffer(x, y, width, height);
    with_unpack(tightly_packed(), [&] {
        texture_image(target, level, static_cast<GLint>(internalformat), width, height, 0, GL_RGBA,
                      GL_UNSIGNED_BYTE, width > 0 && height > 0 ? rgba.data() : nullptr);
    });
}

void copy_texture_sub_image(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x,
                            GLint y, GLsizei width, GLsizei height) {
    // No level is larger than ES holds, so neither is a part of one.
    if (width < 0 || height < 0 || larger_than_es_holds(width, height))
        return record_error(GL_INVALID_VALUE);
    const std::vector<unsigned char> rgba = read_framebuffer(x, y, width, height);
    with_unpack(tightly_packed(), [&] {
        texture_sub_image(target, level, xoffset, yoffset, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                          rgba.data());
    });
}

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glGenTextures(GLsizei n, GLuint* textures) {
    if (refused_inside_begin_end()) return;
    if (n < 0) return record_error(GL_INVALID_VALUE);
    for (GLsizei i = 0; i < n; ++i) {
        GLuint name = gl.shared->last_generated_name + 1;
        while (name == 0 || gl.shared->textures.count(name)) ++name;
        gl.shared->textures[name];  // the name is in use from now on
        gl.shared->last_generated_name = name;
        textures[i] = name;
    }
}

void GLAPIENTRY glDeleteTextures(GLsizei n, const GLuint* textures) {
    if (refused_inside_begin_end()) return;
    if (n < 0) return record_error(GL_INVALID_VALUE);
    for (GLsizei i = 0; i < n; ++i) {
        const GLuint name = textures[i];
        auto it = gl.shared->textures.find(name);
        if (name == 0 || it == gl.shared->textures.end()) continue;
        if (it->second.es_name) es.DeleteTextures(1, &it->second.es_name);
        gl.shared->textures.erase(it);
        if (gl.bound_texture_1d == name) gl.bound_texture_1d = 0;
        if (gl.bound_texture == name) {
            // Deleting the bound texture binds the default one.
            gl.bound_texture = 0;
            es.BindTexture(GL_TEXTURE_2D, bound_texture().es_name);
        }
    }
}

GLboolean GLAPIENTRY glIsTexture(GLuint texture) {
    if (refused_inside_begin_end()) return GL_FALSE;
    auto it = gl.shared->textures.find(texture);
    return texture != 0 && it != gl.shared->textures.end() && it->second.es_name != 0 ? GL_TRUE
                                                                                      : GL_FALSE;
}

void GLAPIENTRY glPrioritizeTextures(GLsizei n, const GLuint* textures,
                                     const GLclampf* priorities) {
    ZELVAR_COMPILED([=, names = copy_of(textures, n < 0 ? 0 : std::size_t(n)),
                     values = copy_of(priorities, n < 0 ? 0 : std::size_t(n))] {
        glPrioritizeTextures(n, names.data(), values.data());
    });
    if (refused_inside_begin_end()) return;
    if (n < 0) return record_error(GL_INVALID_VALUE);
    // Names of no texture, and the default textures, are passed over.
    for (GLsizei i = 0; i < n; ++i) {
        auto it = gl.shared->textures.find(textures[i]);
        if (textures[i] != 0 && it != gl.shared->textures.end())
            it->second.priority = std::min(1.0f, std::max(0.0f, priorities[i]));
    }
}

// Every texture is resident: ES gives no way to tell otherwise.
GLboolean GLAPIENTRY glAreTexturesResident(GLsizei n, const GLuint* textures,
                                           GLboolean* residences) {
    if (refused_inside_begin_end()) return GL_FALSE;
    if (n < 0) {
        record_error(GL_INVALID_VALUE);
        return GL_FALSE;
    }
    for (GLsizei i = 0; i < n; ++i)
        if (textures[i] == 0 || !gl.shared->textures.count(textures[i])) {
            record_error(GL_INVALID_VALUE);
            return GL_FALSE;
        }
    static_cast<void>(residences);  // written only when one is not resident
    return GL_TRUE;
}

void GLAPIENTRY glBindTexture(GLenum target, GLuint texture) {
    ZELVAR_COMPILED([=] { glBindTexture(target, texture); });
    if (refused_inside_begin_end() || !valid_target(target)) return;
    // A texture keeps the dimensions it was first bound with.
    auto it = gl.shared->textures.find(texture);
    if (texture != 0 && it != gl.shared->textures.end() && it->second.target != 0 &&
        it->second.target != target)
        return record_error(GL_INVALID_OPERATION);
    if (target == GL_TEXTURE_1D) {
        gl.bound_texture_1d = texture;
        texture_of(GL_TEXTURE_1D).target = target;
        return;
    }
    gl.bound_texture = texture;
    bound_texture().target = target;
    es.BindTexture(GL_TEXTURE_2D, bound_texture().es_name);
}

// The scalar forms refuse the border colour, but a list keeps them as their
// vector forms, PARAM first and zeros after, which take it: as Mesa does.
void GLAPIENTRY glTexParameteri(GLenum target, GLenum pname, GLint param) {
    const GLint v[4] = {param, 0, 0, 0};
    if (recording()) return glTexParameteriv(target, pname, v);
    if (refused_inside_begin_end()) return;
    if (pname == GL_TEXTURE_BORDER_COLOR) return record_error(GL_INVALID_ENUM);
    glTexParameteriv(target, pname, v);
}

void GLAPIENTRY glTexParameterf(GLenum target, GLenum pname, GLfloat param) {
    const GLfloat v[4] = {param, 0, 0, 0};
    if (recording()) return glTexParameterfv(target, pname, v);
    if (refused_inside_begin_end()) return;
    if (pname == GL_TEXTURE_BORDER_COLOR) return record_error(GL_INVALID_ENUM);
    glTexParameterfv(target, pname, v);
}

void GLAPIENTRY glTexParameterfv(GLenum target, GLenum pname, const GLfloat* params) {
    // The values a compiled call keeps: as many as PNAME takes.
    ZELVAR_COMPILED([=, v = copy_of(params, texture_parameter_values(pname))] {
        glTexParameterfv(target, pname, v.data());
    });
    texture_parameter(target, pname, params);
}

void GLAPIENTRY glTexParameteriv(GLenum target, GLenum pname, const GLint* params) {
    GLfloat v[4];
    floats_from_ints(params, texture_parameter_values(pname), is_texture_color(pname), v);
    glTexParameterfv(target, pname, v);
}

void GLAPIENTRY glTexEnvi(GLenum target, GLenum pname, GLint param) {
    const GLint v[4] = {param, 0, 0, 0};
    glTexEnviv(target, pname, v);
}

void GLAPIENTRY glTexEnvf(GLenum target, GLenum pname, GLfloat param) {
    const GLfloat v[4] = {param, 0, 0, 0};
    glTexEnvfv(target, pname, v);
}

void GLAPIENTRY glTexEnvfv(GLenum target, GLenum pname, const GLfloat* params) {
    // The values a compiled call keeps: as many as PNAME takes.
    ZELVAR_COMPILED([=, v = copy_of(params, texture_env_values(pname))] {
        glTexEnvfv(target, pname, v.data());
    });
    texture_env(target, pname, params);
}

void GLAPIENTRY glTexEnviv(GLenum target, GLenum pname, const GLint* params) {
    GLfloat v[4];
    floats_from_ints(params, texture_env_values(pname), pname == GL_TEXTURE_ENV_COLOR, v);
    glTexEnvfv(target, pname, v);
}

void GLAPIENTRY glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width,
                             GLsizei height, GLint border, GLenum format, GLenum type,
                             const GLvoid* pixels) {
    // Proxy images are made at once, never compiled.
    if (!is_proxy(target)) ZELVAR_COMPILED([=, image = copy_image(pixels, width, height, format, type)] {
        with_unpack(image.store, [&] {
            glTexImage2D(target, level, internalformat, width, height, border, format, type,
                         image.pixels());
        });
    });
    if (refused_inside_begin_end()) return;
    if (target != GL_PROXY_TEXTURE_2D && target != GL_TEXTURE_2D)
        return record_error(GL_INVALID_ENUM);
    texture_image(target, level, internalformat, width, height, border, format, type, pixels);
}

void GLAPIENTRY glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset,
                                GLsizei width, GLsizei height, GLenum format, GLenum type,
                                const GLvoid* pixels) {
    ZELVAR_COMPILED([=, image = copy_image(pixels, width, height, format, type)] {
        with_unpack(image.store, [&] {
            glTexSubImage2D(target, level, xoffset, yoffset, width, height, format, type,
                            image.pixels());
        });
    });
    if (refused_inside_begin_end()) return;
    if (target != GL_TEXTURE_2D) return record_error(GL_INVALID_ENUM);
    texture_sub_image(target, level, xoffset, yoffset, width, height, format, type, pixels);
}

void GLAPIENTRY glCopyTexImage2D(GLenum target, GLint level, GLenum internalformat, GLint x,
                                 GLint y, GLsizei width, GLsizei height, GLint border) {
    ZELVAR_COMPILED(
        [=] { glCopyTexImage2D(target, level, internalformat, x, y, width, height, border); });
    if (refused_inside_begin_end()) return;
    if (target != GL_TEXTURE_2D) return record_error(GL_INVALID_ENUM);
    if ((border != 0 && border != 1) || width < 2 * border || height < 2 * border)
        return record_error(GL_INVALID_VALUE);
    // The border's pixels are left out, as for images.
    copy_texture_image(target, level, internalformat, x + border, y + border, width - 2 * border,
                       height - 2 * border);
}

void GLAPIENTRY glCopyTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset,
                                    GLint x, GLint y, GLsizei width, GLsizei height) {
    ZELVAR_COMPILED(
        [=] { glCopyTexSubImage2D(target, level, xoffset, yoffset, x, y, width, height); });
    if (refused_inside_begin_end()) return;
    if (target != GL_TEXTURE_2D) return record_error(GL_INVALID_ENUM);
    copy_texture_sub_image(target, level, xoffset, yoffset, x, y, width, height);
}

void GLAPIENTRY glGetTexLevelParameteriv(GLenum target, GLint level, GLenum pname, GLint* params) {
    if (refused_inside_begin_end()) return;
    if (target != GL_TEXTURE_2D && target != GL_PROXY_TEXTURE_2D && target != GL_TEXTURE_1D &&
        target != GL_PROXY_TEXTURE_1D)
        return record_error(GL_INVALID_ENUM);
    if (level < 0 || level >= kMaxTextureLevels) return record_error(GL_INVALID_VALUE);
    const auto index = static_cast<std::size_t>(level);
    const TextureLevel& l = target == GL_PROXY_TEXTURE_2D   ? gl.proxy_levels[index]
                            : target == GL_PROXY_TEXTURE_1D ? gl.proxy_levels_1d[index]
                                                            : texture_of(target).levels[index];
    // Each component is kept in 8 bits.
    const GLenum b = l.base_format;
    const bool color = b == GL_RGB || b == GL_RGBA;
    switch (pname) {
        case GL_TEXTURE_WIDTH:
            *params = l.width;
            return;
        case GL_TEXTURE_HEIGHT:
            *params = l.height;
            return;
        case GL_TEXTURE_BORDER:
            *params = 0;
            return;
        case GL_TEXTURE_INTERNAL_FORMAT:
            // A level without an image: OpenGL 1.1's initial value.
            *params = l.internal_format ? static_cast<GLint>(l.internal_format) : 1;
            return;
        case GL_TEXTURE_RED_SIZE:
        case GL_TEXTURE_GREEN_SIZE:
        case GL_TEXTURE_BLUE_SIZE:
            *params = color ? 8 : 0;
            return;
        case GL_TEXTURE_ALPHA_SIZE:
            *params = b == GL_ALPHA || b == GL_RGBA || b == GL_LUMINANCE_ALPHA ? 8 : 0;
            return;
        case GL_TEXTURE_LUMINANCE_SIZE:
            *params = b == GL_LUMINANCE || b == GL_LUMINANCE_ALPHA ? 8 : 0;
            return;
        case GL_TEXTURE_INTENSITY_SIZE:
            *params = b == GL_INTENSITY ? 8 : 0;
            return;
        case GL_TEXTURE_DEPTH_SIZE:
        case GL_TEXTURE_STENCIL_SIZE:
            *params = 0;  // colour textures only
            return;
        default:
            return record_error(GL_INVALID_ENUM);
    }
}

void GLAPIENTRY glGetTexImage(GLenum target, GLint level, GLenum format, GLenum type,
                              GLvoid* pixels) {
    if (refused_inside_begin_end() || !valid_target(target)) return;
    if (level < 0 || level >= kMaxTextureLevels) return record_error(GL_INVALID_VALUE);
    if (format == GL_DEPTH_COMPONENT) return record_error(GL_INVALID_OPERATION);
    if (format_components(format) == 0 || type_size(type) == 0)
        return record_error(GL_INVALID_ENUM);
    const TextureLevel& l = texture_of(target).levels[static_cast<std::size_t>(level)];
    if (l.base_format == 0 || !pixels) return;
    // Texels become red, green, blue, alpha as OpenGL reads textures back:
    // luminance and intensity go to red alone, a missing alpha is 1.
    const int n = es_format(l.base_format).components;
    const std::size_t texel_count =
        static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height);
    // An image given without texels holds zeros.
    const std::vector<unsigned char> zeros(
        l.texels.empty() ? texel_count * static_cast<std::size_t>(n) : 0, 0);
    const std::vector<unsigned char>& texels = l.texels.empty() ? zeros : l.texels;
    std::vector<float> rgba(texel_count * 4, 0.0f);
    for (std::size_t i = 0, j = 0; j < rgba.size(); i += static_cast<std::size_t>(n), j += 4) {
        const unsigned char* t = &texels[i];
        float* c = &rgba[j];
        c[3] = 1.0f;
        switch (l.base_format) {
            case GL_ALPHA:
                c[3] = t[0] / 255.0f;
                break;
            case GL_LUMINANCE:
            case GL_INTENSITY:
                c[0] = t[0] / 255.0f;
                break;
            case GL_LUMINANCE_ALPHA:
                c[0] = t[0] / 255.0f;
                c[3] = t[1] / 255.0f;
                break;
            default:
                for (int k = 0; k < n; ++k) c[k] = t[k] / 255.0f;
                break;
        }
        // Read back as luminance, a texture gives its red component alone.
        if (format == GL_LUMINANCE || format == GL_LUMINANCE_ALPHA) c[1] = c[2] = 0.0f;
    }
    pack_rgba(rgba, l.width, l.height, format, type, pixels);
}

void GLAPIENTRY glGetTexEnviv(GLenum target, GLenum pname, GLint* params) {
    if (refused_inside_begin_end()) return;
    if (target != GL_TEXTURE_ENV) return record_error(GL_INVALID_ENUM);
    if (pname == GL_TEXTURE_ENV_MODE) {
        *params = static_cast<GLint>(gl.texture_env_mode);
    } else if (pname == GL_TEXTURE_ENV_COLOR) {
        for (int i = 0; i < 4; ++i) params[i] = int_from_float_color(gl.texture_env_color[i]);
    } else if (pname == GL_RGB_SCALE || pname == GL_ALPHA_SCALE) {
        *params = static_cast<GLint>(gl.texture_env_scale[pname == GL_ALPHA_SCALE]);
    } else {
        record_error(GL_INVALID_ENUM);
    }
}

void GLAPIENTRY glGetTexEnvfv(GLenum target, GLenum pname, GLfloat* params) {
    if (refused_inside_begin_end()) return;
    if (target != GL_TEXTURE_ENV) return record_error(GL_INVALID_ENUM);
    if (pname == GL_TEXTURE_ENV_MODE) {
        *params = static_cast<GLfloat>(gl.texture_env_mode);
    } else if (pname == GL_TEXTURE_ENV_COLOR) {
        std::copy(gl.texture_env_color, gl.texture_env_color + 4, params);
    } else if (pname == GL_RGB_SCALE || pname == GL_ALPHA_SCALE) {
        *params = gl.texture_env_scale[pname == GL_ALPHA_SCALE];
    } else {
        record_error(GL_INVALID_ENUM);
    }
}

void GLAPIENTRY glGetTexLevelParameterfv(GLenum target, GLint level, GLenum pname,
                                         GLfloat* params) {
    GLint value = 0;
    const GLenum before = gl.error;
    glGetTexLevelParameteriv(target, level, pname, &value);
    // The call above may record an error (cppcheck cannot see that).
    // cppcheck-suppress knownConditionTrueFalse
    if (gl.error == before) *params = static_cast<GLfloat>(value);
}

void GLAPIENTRY glGetTexParameterfv(GLenum target, GLenum pname, GLfloat* params) {
    get_texture_parameter(target, pname, params);
}

void GLAPIENTRY glGetTexParameteriv(GLenum target, GLenum pname, GLint* params) {
    GLfloat v[4];
    if (get_texture_parameter(target, pname, v))
        ints_from_floats(v, texture_parameter_values(pname), is_texture_color(pname), params);
}

}  // extern "C"
