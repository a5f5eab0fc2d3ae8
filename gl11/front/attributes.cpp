// glPushAttrib and glPopAttrib: the server state by attribute group. Each
// group is one part of the state (context.h); a push copies the parts its
// mask names, a pop puts them back and hands ES again what ES carries of
// them.
#include <vector>

#include "context/context.h"
#include "context/es2.h"
#include "context/recording.h"
#include "fragment/textures.h"

namespace zelvar::gl11 {
namespace {

template <typename Part>
void save(Attributes& to) {
    static_cast<Part&>(to) = static_cast<const Part&>(gl);
}

template <typename Part>
void restore(const Attributes& from) {
    static_cast<Part&>(gl) = static_cast<const Part&>(from);
}

void enable_in_es(std::initializer_list<GLenum> caps) {
    for (GLenum cap : caps) {
        if (is_enabled(cap))
            es.Enable(cap);
        else
            es.Disable(cap);
    }
}

// What ES carries itself of each group, handed to it again.
void reapply_color_buffer() {
    enable_in_es({GL_BLEND, GL_DITHER});
    es.BlendFunc(gl.blend_src, gl.blend_dst);
    es.ClearColor(gl.clear_color[0], gl.clear_color[1], gl.clear_color[2], gl.clear_color[3]);
    es.ColorMask(gl.color_mask[0], gl.color_mask[1], gl.color_mask[2], gl.color_mask[3]);
}

void reapply_depth_buffer() {
    enable_in_es({GL_DEPTH_TEST});
    es.DepthFunc(gl.depth_func);
    es.ClearDepthf(gl.clear_depth);
    es.DepthMask(gl.depth_mask);
}

void reapply_stencil_buffer() {
    enable_in_es({GL_STENCIL_TEST});
    es.StencilFunc(gl.stencil_func, gl.stencil_ref, gl.stencil_value_mask);
    es.StencilOp(gl.stencil_fail, gl.stencil_depth_fail, gl.stencil_depth_pass);
    es.StencilMask(gl.stencil_write_mask);
    es.ClearStencil(gl.clear_stencil);
}

void reapply_polygon() {
    enable_in_es({GL_CULL_FACE, GL_POLYGON_OFFSET_FILL});
    es.CullFace(gl.cull_face);
    es.FrontFace(gl.front_face);
    es.PolygonOffset(gl.polygon_offset_factor, gl.polygon_offset_units);
}

void reapply_polygon_stipple() { es_objects.polygon_stipple_uploaded = false; }

void reapply_line() { es.LineWidth(gl.line_width); }

void reapply_viewport() {
    es.Viewport(gl.viewport[0], gl.viewport[1], gl.viewport[2], gl.viewport[3]);
    es.DepthRangef(gl.depth_range[0], gl.depth_range[1]);
}

void reapply_scissor() {
    enable_in_es({GL_SCISSOR_TEST});
    es.Scissor(gl.scissor[0], gl.scissor[1], gl.scissor[2], gl.scissor[3]);
}

void reapply_enables() {
    enable_in_es({GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_DITHER, GL_SCISSOR_TEST,
                  GL_STENCIL_TEST, GL_POLYGON_OFFSET_FILL});
}

// The texture object NAME of the 2D (or 1D) target, if it still exists.
Texture* texture_named(GLuint name, bool one_dimensional) {
    if (name == 0) return one_dimensional ? &gl.default_texture_1d : &gl.default_texture_2d;
    auto it = gl.shared->textures.find(name);
    return it == gl.shared->textures.end() ? nullptr : &it->second;
}

// GL_TEXTURE_BIT also keeps the parameters of the bound textures: those
// textures get them back (if they still exist), and the bindings come back.
void save_texture(PushedAttributes& to) {
    save<TexturePart>(to.saved);
    for (int one_dimensional = 0; one_dimensional < 2; ++one_dimensional) {
        const GLuint name = one_dimensional ? gl.bound_texture_1d : gl.bound_texture;
        if (const Texture* t = texture_named(name, one_dimensional))
            to.bound_parameters[one_dimensional] = *t;
    }
}

void restore_texture(const PushedAttributes& from) {
    const TexturePart& s = from.saved;
    const GLuint names[2] = {s.bound_texture, s.bound_texture_1d};
    Texture* textures[2] = {texture_named(names[0], false), texture_named(names[1], true)};
    const GLuint bound[2] = {textures[0] ? names[0] : gl.bound_texture,
                             textures[1] ? names[1] : gl.bound_texture_1d};
    restore<TexturePart>(from.saved);
    gl.bound_texture = bound[0];
    gl.bound_texture_1d = bound[1];
    for (int i = 0; i < 2; ++i)
        if (textures[i]) static_cast<TextureParameters&>(*textures[i]) = from.bound_parameters[i];
}

void reapply_texture() { es.BindTexture(GL_TEXTURE_2D, bound_texture().es_name); }

// One attribute group: its part, the capabilities it takes along from the
// enables, and what ES must be handed again after a pop.
struct Group {
    GLbitfield bit;
    void (*save)(PushedAttributes&);
    void (*restore)(const PushedAttributes&);
    std::vector<GLenum> caps;
    void (*reapply)();
};

template <typename Part>
void save_part(PushedAttributes& to) {
    save<Part>(to.saved);
}

template <typename Part>
void restore_part(const PushedAttributes& from) {
    restore<Part>(from.saved);
}

template <typename Part>
Group group(GLbitfield bit, std::vector<GLenum> caps = {}, void (*reapply)() = nullptr) {
    return {bit, &save_part<Part>, &restore_part<Part>, std::move(caps), reapply};
}

std::vector<GLenum> numbered(GLenum first, int count) {
    std::vector<GLenum> caps;
    caps.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) caps.push_back(first + static_cast<GLenum>(i));
    return caps;
}

std::vector<GLenum> with(std::vector<GLenum> caps, const std::vector<GLenum>& more) {
    caps.insert(caps.end(), more.begin(), more.end());
    return caps;
}

const std::vector<Group>& groups() {
    static const std::vector<Group> all = {
        group<CurrentPart>(GL_CURRENT_BIT),
        group<PointPart>(GL_POINT_BIT, {GL_POINT_SMOOTH}),
        group<LinePart>(GL_LINE_BIT, {GL_LINE_SMOOTH, GL_LINE_STIPPLE}, reapply_line),
        group<PolygonPart>(
            GL_POLYGON_BIT,
            {GL_CULL_FACE, GL_POLYGON_SMOOTH, GL_POLYGON_STIPPLE, GL_POLYGON_OFFSET_FILL,
             GL_POLYGON_OFFSET_LINE, GL_POLYGON_OFFSET_POINT},
            reapply_polygon),
        group<PolygonStipplePart>(GL_POLYGON_STIPPLE_BIT, {}, reapply_polygon_stipple),
        group<PixelModePart>(GL_PIXEL_MODE_BIT),
        group<LightingPart>(GL_LIGHTING_BIT, with({GL_LIGHTING, GL_COLOR_MATERIAL},
                                                  numbered(GL_LIGHT0, kMaxLights))),
        group<FogPart>(GL_FOG_BIT, {GL_FOG}),
        group<DepthBufferPart>(GL_DEPTH_BUFFER_BIT, {GL_DEPTH_TEST}, reapply_depth_buffer),
        group<AccumBufferPart>(GL_ACCUM_BUFFER_BIT),
        group<StencilBufferPart>(GL_STENCIL_BUFFER_BIT, {GL_STENCIL_TEST}, reapply_stencil_buffer),
        group<ViewportPart>(GL_VIEWPORT_BIT, {}, reapply_viewport),
        group<TransformPart>(GL_TRANSFORM_BIT,
                             with({GL_NORMALIZE}, numbered(GL_CLIP_PLANE0, kMaxClipPlanes))),
        group<EnablePart>(GL_ENABLE_BIT, {}, reapply_enables),
        group<ColorBufferPart>(GL_COLOR_BUFFER_BIT,
                               {GL_ALPHA_TEST, GL_BLEND, GL_DITHER, GL_COLOR_LOGIC_OP},
                               reapply_color_buffer),
        group<HintPart>(GL_HINT_BIT),
        group<EvalPart>(GL_EVAL_BIT, with(with({GL_AUTO_NORMAL}, numbered(GL_MAP1_COLOR_4, 9)),
                                          numbered(GL_MAP2_COLOR_4, 9))),
        group<ListPart>(GL_LIST_BIT),
        {GL_TEXTURE_BIT,
         save_texture,
         restore_texture,
         {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R,
          GL_TEXTURE_GEN_Q},
         reapply_texture},
        group<ScissorPart>(GL_SCISSOR_BIT, {GL_SCISSOR_TEST}, reapply_scissor),
    };
    return all;
}

void push_attrib(GLbitfield mask) {
    ZELVAR_COMPILED([=] { push_attrib(mask); });
    if (refused_inside_begin_end()) return;
    auto& stack = current.attrib_stack;
    if (stack.size() >= kMaxAttribStackDepth) return record_error(GL_STACK_OVERFLOW);
    PushedAttributes& pushed = stack.emplace_back();
    pushed.mask = mask;
    bool takes_enables = false;
    for (const Group& g : groups()) {
        if (!(mask & g.bit)) continue;
        g.save(pushed);
        takes_enables = takes_enables || !g.caps.empty();
    }
    // A group's own capabilities are read from the enables kept with it.
    if (takes_enables) save<EnablePart>(pushed.saved);
}

void pop_attrib() {
    ZELVAR_COMPILED([] { pop_attrib(); });
    if (refused_inside_begin_end()) return;
    auto& stack = current.attrib_stack;
    if (stack.empty()) return record_error(GL_STACK_UNDERFLOW);
    const PushedAttributes pushed = std::move(stack.back());
    stack.pop_back();
    const auto& kept = pushed.saved.enabled;
    for (const Group& g : groups()) {
        if (!(pushed.mask & g.bit)) continue;
        g.restore(pushed);
        for (GLenum cap : g.caps) {
            auto it = kept.find(cap);
            gl.enabled[cap] = it != kept.end() && it->second;
        }
    }
    for (const Group& g : groups())
        if ((pushed.mask & g.bit) && g.reapply) g.reapply();
    track_color_material();
}

}  // namespace

std::size_t attrib_stack_depth() { return current.attrib_stack.size(); }

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glPushAttrib(GLbitfield mask) { push_attrib(mask); }
void GLAPIENTRY glPopAttrib(void) { pop_attrib(); }

}  // extern "C"
