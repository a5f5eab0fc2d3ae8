// The ES state cache. Each kind of state is held with the values last handed
// to ES; a call with the same values returns at once, a call with others
// sends the held-back draws (which were queued under the old values) and
// then reaches ES. The active texture unit and the pixel store steer only
// the calls after them, never a draw, so changing them sends no draws.
#include "es/state_cache.h"

#include <GL/gl.h>

#include <array>
#include <cstddef>
#include <tuple>

#include "context/es2.h"
#include "es/batch.h"

namespace zelvar::gl11 {
namespace {

// Values ES holds, or nothing known yet.
template <typename... T>
class Held {
  public:
    // Whether VALUES differ from what ES holds; they are held from now on.
    bool change(T... values) {
        if (holds(values...)) return false;
        values_ = std::tuple<T...>{values...};
        known_ = true;
        return true;
    }
    bool holds(T... values) const { return known_ && std::tuple<T...>{values...} == values_; }
    void forget() { known_ = false; }

  private:
    std::tuple<T...> values_{};
    bool known_ = false;
};

// The capabilities ES 2 has.
// clang-format off
constexpr std::array<GLenum, 9> kCapabilities = {
    GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_DITHER, GL_POLYGON_OFFSET_FILL, GL_SCISSOR_TEST,
    GL_STENCIL_TEST, GL_SAMPLE_ALPHA_TO_COVERAGE, GL_SAMPLE_COVERAGE};
// clang-format on

// Texture units whose GL_TEXTURE_2D binding is held (the subset uses 0 to 2).
constexpr GLenum kHeldUnits = 8;

struct EsState {
    std::array<Held<bool>, kCapabilities.size()> enabled;
    Held<GLenum, GLenum> blend_func;
    Held<GLenum> depth_func;
    Held<GLboolean> depth_mask;
    Held<GLboolean, GLboolean, GLboolean, GLboolean> color_mask;
    Held<GLfloat, GLfloat> depth_range;
    Held<GLenum, GLint, GLuint> stencil_func;
    Held<GLenum, GLenum, GLenum> stencil_op;
    Held<GLuint> stencil_mask;
    Held<GLenum> cull_face, front_face;
    Held<GLint, GLint, GLsizei, GLsizei> viewport, scissor;
    Held<GLfloat, GLfloat> polygon_offset;
    Held<GLfloat> line_width;
    Held<GLfloat, GLfloat, GLfloat, GLfloat> clear_color;
    Held<GLfloat> clear_depth;
    Held<GLint> clear_stencil;
    GLenum active_unit = 0;  // GL_TEXTURE0 + the unit, 0 while unknown
    std::array<Held<GLuint>, kHeldUnits> texture_2d;
    Held<GLuint> program;
    Held<GLuint> array_buffer, element_array_buffer;
    Held<GLint> pack_alignment, unpack_alignment;
};
EsState held;

// The ES call MEMBER, made only when FIELD of `held` changes.
template <auto member, auto field, typename... Args>
void GLAPIENTRY cached_call(Args... args) {
    if (!(held.*field).change(args...)) return;
    flush_draws();
    (es_direct.*member)(args...);
}

template <auto member, auto field, typename... Args>
constexpr auto cached(void (*Es2::*)(Args...)) {
    return &cached_call<member, field, Args...>;
}

Held<bool>* capability(GLenum cap) {
    for (std::size_t i = 0; i < kCapabilities.size(); ++i)
        if (kCapabilities[i] == cap) return &held.enabled[i];
    return nullptr;
}

template <bool on>
void GLAPIENTRY set_capability(GLenum cap) {
    Held<bool>* h = capability(cap);
    if (h && !h->change(on)) return;
    flush_draws();
    if (on)
        es_direct.Enable(cap);
    else
        es_direct.Disable(cap);
}

void GLAPIENTRY active_texture(GLenum unit) {
    if (unit == held.active_unit) return;
    held.active_unit = unit;
    es_direct.ActiveTexture(unit);
}

Held<GLuint>* texture_2d_of_active_unit() {
    const GLenum unit = held.active_unit - GL_TEXTURE0;
    return held.active_unit != 0 && unit < kHeldUnits ? &held.texture_2d[unit] : nullptr;
}

void GLAPIENTRY bind_texture(GLenum target, GLuint texture) {
    Held<GLuint>* h = target == GL_TEXTURE_2D ? texture_2d_of_active_unit() : nullptr;
    if (h && !h->change(texture)) return;
    flush_draws();
    es_direct.BindTexture(target, texture);
}

// ES unbinds a texture it deletes from every unit.
void GLAPIENTRY delete_textures(GLsizei n, const GLuint* textures) {
    flush_draws();
    es_direct.DeleteTextures(n, textures);
    for (GLsizei i = 0; i < n; ++i)
        for (Held<GLuint>& unit : held.texture_2d)
            if (unit.holds(textures[i])) unit.change(0);
}

void GLAPIENTRY bind_buffer(GLenum target, GLuint buffer) {
    Held<GLuint>* h = target == GL_ARRAY_BUFFER           ? &held.array_buffer
                      : target == GL_ELEMENT_ARRAY_BUFFER ? &held.element_array_buffer
                                                          : nullptr;
    if (h && !h->change(buffer)) return;
    flush_draws();
    es_direct.BindBuffer(target, buffer);
}

void GLAPIENTRY pixel_store(GLenum pname, GLint param) {
    Held<GLint>* h = pname == GL_PACK_ALIGNMENT     ? &held.pack_alignment
                     : pname == GL_UNPACK_ALIGNMENT ? &held.unpack_alignment
                                                    : nullptr;
    if (h && !h->change(param)) return;
    es_direct.PixelStorei(pname, param);
}

}  // namespace

void cache_es_state() {
    es.Enable = &set_capability<true>;
    es.Disable = &set_capability<false>;
    es.ActiveTexture = &active_texture;
    es.BindTexture = &bind_texture;
    es.DeleteTextures = &delete_textures;
    es.BindBuffer = &bind_buffer;
    es.PixelStorei = &pixel_store;
#define ZELVAR_CACHED(name, field) es.name = cached<&Es2::name, &EsState::field>(&Es2::name)
    ZELVAR_CACHED(BlendFunc, blend_func);
    ZELVAR_CACHED(DepthFunc, depth_func);
    ZELVAR_CACHED(DepthMask, depth_mask);
    ZELVAR_CACHED(ColorMask, color_mask);
    ZELVAR_CACHED(DepthRangef, depth_range);
    ZELVAR_CACHED(StencilFunc, stencil_func);
    ZELVAR_CACHED(StencilOp, stencil_op);
    ZELVAR_CACHED(StencilMask, stencil_mask);
    ZELVAR_CACHED(CullFace, cull_face);
    ZELVAR_CACHED(FrontFace, front_face);
    ZELVAR_CACHED(Viewport, viewport);
    ZELVAR_CACHED(Scissor, scissor);
    ZELVAR_CACHED(PolygonOffset, polygon_offset);
    ZELVAR_CACHED(LineWidth, line_width);
    ZELVAR_CACHED(ClearColor, clear_color);
    ZELVAR_CACHED(ClearDepthf, clear_depth);
    ZELVAR_CACHED(ClearStencil, clear_stencil);
    ZELVAR_CACHED(UseProgram, program);
#undef ZELVAR_CACHED
}

void bind_buffer_while_sending(GLenum target, GLuint buffer) {
    Held<GLuint>& h = target == GL_ARRAY_BUFFER ? held.array_buffer : held.element_array_buffer;
    if (h.change(buffer)) es_direct.BindBuffer(target, buffer);
}

void forget_es_state() { held = EsState{}; }

}  // namespace zelvar::gl11
