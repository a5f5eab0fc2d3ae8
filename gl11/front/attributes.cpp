// glPushAttrib and glPopAttrib: the server state by attribute group. A push
// keeps a copy of the state; a pop puts back the groups its push named and
// hands ES again whatever ES carries.
#include <algorithm>
#include <vector>

#include "context/context.h"
#include "context/es2.h"
#include "context/recording.h"

namespace zelvar::gl11 {
namespace {

// Sixteen pushes fit. The seventeenth finds size() at 16, records GL_STACK_OVERFLOW and leaves the
// stack as it was.
constexpr std::size_t kMaxAttribDepth = 16;

// One push. The whole State is copied whatever the mask says, and the mask is only looked at when
// the entry is popped. A field added to State is thus saved without further work, but it comes
// back only once restore() has a line for it in the right group.
struct Pushed {
    GLbitfield mask;
    State state;
};
// The vector is built on the first call, and later calls return the same one, so push, pop,
// clear_attrib_stack() and attrib_stack_depth() all work on one stack.
std::vector<Pushed>& stack() {
    static std::vector<Pushed> pushed;
    return pushed;
}

// A capability with no entry in the saved map counts as off and is written back as false, which
// undoes an enable made since the push. If GL_FOG had no entry at the push and was enabled later,
// count() gives 0 and GL_FOG becomes false. The count() test also keeps at() from throwing.
void restore_enables(const State& from, std::initializer_list<GLenum> caps) {
    for (GLenum cap : caps) gl.enabled[cap] = from.enabled.count(cap) && from.enabled.at(cap);
}

// Both arrays must have the same length N, so a mismatch between the two sides fails to compile.
// It serves one-dimensional arrays only: for a table of rows T would itself be an array, which
// can't be assigned.
template <typename T, std::size_t N>
void copy(T (&dst)[N], const T (&src)[N]) {
    std::copy(src, src + N, dst);
}

// Puts the groups in MASK back from S.
void restore(GLbitfield mask, const State& s) {
    if (mask & GL_CURRENT_BIT) {
        copy(gl.color, s.color);
        copy(gl.normal, s.normal);
        copy(gl.texcoord, s.texcoord);
        gl.edge_flag = s.edge_flag;
        copy(gl.raster_position, s.raster_position);
        gl.raster_valid = s.raster_valid;
        copy(gl.raster_color, s.raster_color);
        copy(gl.raster_texcoord, s.raster_texcoord);
    }
    // The map is replaced as a whole, so entries added since the push vanish and read as off. When
    // the mask names other groups too, their restore_enables() calls take values from the same
    // saved state and can't disagree with this one.
    if (mask & GL_ENABLE_BIT) gl.enabled = s.enabled;
    if (mask & GL_COLOR_BUFFER_BIT) {
        gl.alpha_func = s.alpha_func;
        gl.alpha_ref = s.alpha_ref;
        gl.blend_src = s.blend_src;
        gl.blend_dst = s.blend_dst;
        copy(gl.clear_color, s.clear_color);
        copy(gl.color_mask, s.color_mask);
        gl.logic_op = s.logic_op;
        restore_enables(s, {GL_ALPHA_TEST, GL_BLEND, GL_DITHER, GL_COLOR_LOGIC_OP});
    }
    if (mask & GL_DEPTH_BUFFER_BIT) {
        gl.depth_func = s.depth_func;
        gl.clear_depth = s.clear_depth;
        gl.depth_mask = s.depth_mask;
        restore_enables(s, {GL_DEPTH_TEST});
    }
    if (mask & GL_FOG_BIT) {
        gl.fog_mode = s.fog_mode;
        gl.fog_density = s.fog_density;
        gl.fog_start = s.fog_start;
        gl.fog_end = s.fog_end;
        copy(gl.fog_color, s.fog_color);
        restore_enables(s, {GL_FOG});
    }
    if (mask & GL_HINT_BIT) gl.hints = s.hints;
    if (mask & GL_LIGHTING_BIT) {
        gl.lights = s.lights;
        gl.materials[0] = s.materials[0];
        gl.materials[1] = s.materials[1];
        copy(gl.light_model_ambient, s.light_model_ambient);
        gl.local_viewer = s.local_viewer;
        gl.two_side = s.two_side;
        gl.color_material_face = s.color_material_face;
        gl.color_material_mode = s.color_material_mode;
        gl.shade_model = s.shade_model;
        restore_enables(s, {GL_LIGHTING, GL_COLOR_MATERIAL});
        // The light names are consecutive, so light i is GL_LIGHT0 + i, and each is put back
        // through a list of one.
        for (int i = 0; i < kMaxLights; ++i) restore_enables(s, {GLenum(GL_LIGHT0 + i)});
    }
    if (mask & GL_LINE_BIT) {
        gl.line_width = s.line_width;
        gl.line_stipple_factor = s.line_stipple_factor;
        gl.line_stipple_pattern = s.line_stipple_pattern;
        restore_enables(s, {GL_LINE_STIPPLE});
    }
    if (mask & GL_POINT_BIT) gl.point_size = s.point_size;
    if (mask & GL_POLYGON_BIT) {
        gl.cull_face = s.cull_face;
        gl.polygon_mode[0] = s.polygon_mode[0];
        gl.polygon_mode[1] = s.polygon_mode[1];
        gl.front_face = s.front_face;
        gl.polygon_offset_factor = s.polygon_offset_factor;
        gl.polygon_offset_units = s.polygon_offset_units;
        restore_enables(s, {GL_CULL_FACE, GL_POLYGON_OFFSET_FILL, GL_POLYGON_OFFSET_LINE,
                            GL_POLYGON_OFFSET_POINT, GL_POLYGON_STIPPLE});
    }
    if (mask & GL_POLYGON_STIPPLE_BIT) {
        gl.polygon_stipple = s.polygon_stipple;
        // Cleared, not copied from S: a saved true would claim that the pattern just put back is
        // the uploaded one, though another may have been uploaded since the push.
        gl.polygon_stipple_uploaded = false;
    }
    if (mask & GL_ACCUM_BUFFER_BIT) copy(gl.accum_clear, s.accum_clear);
    if (mask & GL_EVAL_BIT) {
        gl.grid1_segments = s.grid1_segments;
        copy(gl.grid1_domain, s.grid1_domain);
        copy(gl.grid2_segments, s.grid2_segments);
        copy(gl.grid2_domain, s.grid2_domain);
        restore_enables(s, {GL_AUTO_NORMAL});
        // The one- and two-dimensional evaluator names run in the same order, so the offset within
        // one range finds the partner in the other. GL_MAP1_VERTEX_4 is 0x0D98, 8 past
        // GL_MAP1_COLOR_4, and 0x0DB0 + 8 is GL_MAP2_VERTEX_4.
        for (GLenum map = GL_MAP1_COLOR_4; map <= GL_MAP1_VERTEX_4; ++map)
            restore_enables(s, {map, GLenum(map - GL_MAP1_COLOR_4 + GL_MAP2_COLOR_4)});
    }
    if (mask & GL_PIXEL_MODE_BIT) {
        copy(gl.pixel_zoom, s.pixel_zoom);
        copy(gl.pixel_scale, s.pixel_scale);
        copy(gl.pixel_bias, s.pixel_bias);
        gl.depth_scale = s.depth_scale;
        gl.depth_bias = s.depth_bias;
        gl.index_shift = s.index_shift;
        gl.index_offset = s.index_offset;
        gl.read_buffer = s.read_buffer;
        gl.map_color = s.map_color;
        gl.map_stencil = s.map_stencil;
    }
    if (mask & GL_SCISSOR_BIT) {
        copy(gl.scissor, s.scissor);
        restore_enables(s, {GL_SCISSOR_TEST});
    }
    if (mask & GL_STENCIL_BUFFER_BIT) {
        gl.stencil_func = s.stencil_func;
        gl.stencil_ref = s.stencil_ref;
        gl.stencil_value_mask = s.stencil_value_mask;
        gl.stencil_write_mask = s.stencil_write_mask;
        gl.stencil_fail = s.stencil_fail;
        gl.stencil_depth_fail = s.stencil_depth_fail;
        gl.stencil_depth_pass = s.stencil_depth_pass;
        gl.clear_stencil = s.clear_stencil;
        restore_enables(s, {GL_STENCIL_TEST});
    }
    // The map gl.textures isn't put back, so a texture deleted since the push stays deleted. That
    // is why the saved names are looked up in it before they are bound again.
    if (mask & GL_TEXTURE_BIT) {
        // The binding comes back if that texture still exists.
        if (s.bound_texture == 0 || gl.textures.count(s.bound_texture))
            gl.bound_texture = s.bound_texture;
        // Name 0 needs no lookup. If the saved name is gone, the present binding is left alone.
        if (s.bound_texture_1d == 0 || gl.textures.count(s.bound_texture_1d))
            gl.bound_texture_1d = s.bound_texture_1d;
        gl.texture_env_mode = s.texture_env_mode;
        copy(gl.texture_env_color, s.texture_env_color);
        gl.texgen = s.texgen;
        restore_enables(s, {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T,
                            GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q});
    }
    // The matrix mode comes back, but the matrices themselves are not part of this group.
    if (mask & GL_TRANSFORM_BIT) {
        gl.matrix_mode = s.matrix_mode;
        // The rows lie end to end, so one flat run of kMaxClipPlanes * 4 values covers them. The
        // saved planes are already in eye coordinates and are copied as they are, whatever the
        // modelview matrix is now.
        std::copy(&s.clip_planes[0][0], &s.clip_planes[0][0] + std::size_t{kMaxClipPlanes} * 4,
                  &gl.clip_planes[0][0]);
        restore_enables(s, {GL_NORMALIZE});
        for (int i = 0; i < kMaxClipPlanes; ++i) restore_enables(s, {GLenum(GL_CLIP_PLANE0 + i)});
    }
    if (mask & GL_VIEWPORT_BIT) {
        copy(gl.viewport, s.viewport);
        copy(gl.depth_range, s.depth_range);
    }
}

// Hands ES every piece of state it carries itself, as the subset now has it.
void sync_es() {
    // These are the capabilities that capability() marks Cap::Es. The two lists must agree: one
    // marked there but absent here would keep its old setting in ES after a pop.
    for (GLenum cap : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_DITHER, GL_SCISSOR_TEST,
                       GL_STENCIL_TEST, GL_POLYGON_OFFSET_FILL}) {
        if (is_enabled(cap))
            es.Enable(cap);
        else
            es.Disable(cap);
    }
    es.BlendFunc(gl.blend_src, gl.blend_dst);
    es.ClearColor(gl.clear_color[0], gl.clear_color[1], gl.clear_color[2], gl.clear_color[3]);
    es.ColorMask(gl.color_mask[0], gl.color_mask[1], gl.color_mask[2], gl.color_mask[3]);
    es.DepthFunc(gl.depth_func);
    es.ClearDepthf(gl.clear_depth);
    es.DepthMask(gl.depth_mask);
    es.LineWidth(gl.line_width);
    es.CullFace(gl.cull_face);
    es.FrontFace(gl.front_face);
    es.PolygonOffset(gl.polygon_offset_factor, gl.polygon_offset_units);
    es.Scissor(gl.scissor[0], gl.scissor[1], gl.scissor[2], gl.scissor[3]);
    es.StencilFunc(gl.stencil_func, gl.stencil_ref, gl.stencil_value_mask);
    es.StencilOp(gl.stencil_fail, gl.stencil_depth_fail, gl.stencil_depth_pass);
    es.StencilMask(gl.stencil_write_mask);
    es.ClearStencil(gl.clear_stencil);
    es.Viewport(gl.viewport[0], gl.viewport[1], gl.viewport[2], gl.viewport[3]);
    es.DepthRangef(gl.depth_range[0], gl.depth_range[1]);
    // ES knows the texture by es_name, not by the name the program uses. ES 2 has no
    // one-dimensional target, so GL_TEXTURE_2D is the only one bound.
    es.BindTexture(GL_TEXTURE_2D, bound_texture().es_name);
}

// The lambda holds its own copy of the mask and calls push_attrib() again, so the checks below are
// made anew when it runs.
void push_attrib(GLbitfield mask) {
    ZELVAR_COMPILED([=] { push_attrib(mask); });
    if (refused_inside_begin_end()) return;
    if (stack().size() >= kMaxAttribDepth) return record_error(GL_STACK_OVERFLOW);
    stack().push_back({mask, gl});
}

void pop_attrib() {
    ZELVAR_COMPILED([] { pop_attrib(); });
    if (refused_inside_begin_end()) return;
    if (stack().empty()) return record_error(GL_STACK_UNDERFLOW);
    // The entry is moved out before pop_back() destroys it, so the large State isn't copied a
    // second time.
    const Pushed top = std::move(stack().back());
    stack().pop_back();
    restore(top.mask, top.state);
    // The order matters: restore() changes only the subset's own copy. The colour, the materials
    // and GL_COLOR_MATERIAL may all have changed by then, so colour tracking follows it, and
    // sync_es() comes last because it reads the finished state.
    track_color_material();
    sync_es();
}

}  // namespace

// Drops the saved copies without restoring any of them; the current state stays as it is.
void clear_attrib_stack() { stack().clear(); }

std::size_t attrib_stack_depth() { return stack().size(); }

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glPushAttrib(GLbitfield mask) { push_attrib(mask); }
void GLAPIENTRY glPopAttrib(void) { pop_attrib(); }

}  // extern "C"
