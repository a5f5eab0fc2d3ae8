// Capabilities, buffers, viewport, depth, culling, shading, points, blending
// and hints. What ES 2 does itself is handed on at once; the rest is kept for
// the shader.
#include <algorithm>

#include "context/context.h"
#include "context/es2.h"
#include "context/recording.h"
#include "pixels/accum.h"

namespace zelvar::gl11 {
namespace {

// Who carries a capability. Only Es and Unsupported steer set_capability(): Es is also passed to
// ES, Unsupported is refused when enabled. Emulated and Kept are handled alike there, being stored
// in gl.enabled and nothing more.
enum class Cap { Es, Emulated, Kept, Unsupported };

// OpenGL 1.1's capabilities and who carries each. Kept ones change nothing
// the subset can draw (evaluators); unsupported ones are refused when
// enabled.
bool capability(GLenum cap, Cap* kind) {
    // KIND is written only where the result is true, so a caller must test the result before
    // reading it.
    switch (cap) {
        case GL_DEPTH_TEST:
        case GL_CULL_FACE:
        case GL_BLEND:
        case GL_DITHER:
        case GL_SCISSOR_TEST:
        case GL_STENCIL_TEST:
        case GL_POLYGON_OFFSET_FILL:
            *kind = Cap::Es;
            return true;
        case GL_LIGHTING:
        case GL_TEXTURE_1D:
        case GL_TEXTURE_2D:
        case GL_NORMALIZE:
        case GL_COLOR_MATERIAL:
        case GL_COLOR_LOGIC_OP:
        case GL_LINE_STIPPLE:
        case GL_POLYGON_OFFSET_POINT:
        case GL_POLYGON_OFFSET_LINE:
        case GL_POLYGON_STIPPLE:
        case GL_ALPHA_TEST:
        case GL_FOG:
        case GL_TEXTURE_GEN_S:
        case GL_TEXTURE_GEN_T:
        case GL_TEXTURE_GEN_R:
        case GL_TEXTURE_GEN_Q:
            *kind = Cap::Emulated;
            return true;
        case GL_AUTO_NORMAL:
        case GL_INDEX_LOGIC_OP:  // colour index mode only
            *kind = Cap::Kept;
            return true;
        // These names are still known, so glDisable and glIsEnabled take them without an error;
        // only enabling them fails.
        case GL_LINE_SMOOTH:
        case GL_POINT_SMOOTH:
        case GL_POLYGON_SMOOTH:
            *kind = Cap::Unsupported;
            return true;
    }
    // The upper bound is one past the last light, so GL_LIGHT0 + kMaxLights is the first name
    // refused. The clip planes below follow the same pattern.
    if (cap >= GL_LIGHT0 && cap < GL_LIGHT0 + kMaxLights) {
        *kind = Cap::Emulated;
        return true;
    }
    if (cap >= GL_CLIP_PLANE0 && cap < GL_CLIP_PLANE0 + kMaxClipPlanes) {
        *kind = Cap::Emulated;
        return true;
    }
    // Here both ends are real evaluator names, so both comparisons include them, unlike the two
    // ranges above.
    if ((cap >= GL_MAP1_COLOR_4 && cap <= GL_MAP1_VERTEX_4) ||
        (cap >= GL_MAP2_COLOR_4 && cap <= GL_MAP2_VERTEX_4)) {
        *kind = Cap::Kept;
        return true;
    }
    return false;
}

// Called only for Cap::Unsupported, which leaves GL_POLYGON_SMOOTH as the one name for the
// default. A further unsupported capability needs a case of its own, or it would be reported as
// antialiased polygons.
const char* capability_name(GLenum cap) {
    switch (cap) {
        case GL_LINE_SMOOTH:
            return "antialiased lines (GL_LINE_SMOOTH)";
        case GL_POINT_SMOOTH:
            return "antialiased points (GL_POINT_SMOOTH)";
        default:
            return "antialiased polygons (GL_POLYGON_SMOOTH)";
    }
}

// The shared body of glEnable and glDisable. A refused call returns before gl.enabled is written,
// so an error leaves both the kept state and ES unchanged.
void set_capability(GLenum cap, bool on) {
    if (refused_inside_begin_end()) return;
    // Like Mesa's, glEnable takes the client arrays too.
    bool array_enabled = false;
    // The call serves to recognise a client array name; the value it puts in array_enabled isn't
    // used here.
    if (client_array_enabled(cap, &array_enabled)) return set_client_state(cap, on);
    Cap kind;
    if (!capability(cap, &kind)) return record_error(GL_INVALID_ENUM);
    if (kind == Cap::Unsupported) {
        if (!on) return;  // it is off already
        report_unsupported(capability_name(cap));
        return record_error(GL_INVALID_ENUM);
    }
    // Stored for the ES capabilities as well, because glIsEnabled and sync_es() read this map
    // instead of asking ES.
    gl.enabled[cap] = on;
    if (kind == Cap::Es) {
        if (on)
            es.Enable(cap);
        else
            es.Disable(cap);
    }
    // Comes after gl.enabled has the new value. Turning the capability off needs no such step.
    if (cap == GL_COLOR_MATERIAL && on) track_color_material();
}

// Values outside [0, 1] go to the nearer end: 1.5 gives 1 and -2 gives 0. With the arguments in
// this order NaN gives 0, since std::max returns its first argument when the comparison is false.
float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

}  // namespace

// True for unsupported capabilities too, since it asks whether the name is known, not whether it
// can be enabled.
bool is_capability(GLenum cap) {
    Cap kind;
    return capability(cap, &kind);
}

// A capability with no entry is off. The lookup uses find() because operator[] would add an entry
// for each name asked about.
bool is_enabled(GLenum cap) {
    auto it = gl.enabled.find(cap);
    return it != gl.enabled.end() && it->second;
}

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glEnable(GLenum cap) {
    ZELVAR_COMPILED([=] { glEnable(cap); });
    set_capability(cap, true);
}
void GLAPIENTRY glDisable(GLenum cap) {
    ZELVAR_COMPILED([=] { glDisable(cap); });
    set_capability(cap, false);
}

// Runs at once, with no ZELVAR_COMPILED, because the caller needs the answer now. The smoothing
// capabilities read as GL_FALSE, as set_capability() never stores them.
GLboolean GLAPIENTRY glIsEnabled(GLenum cap) {
    if (refused_inside_begin_end()) return GL_FALSE;
    bool enabled = false;
    if (client_array_enabled(cap, &enabled)) return enabled ? GL_TRUE : GL_FALSE;
    Cap kind;
    if (!capability(cap, &kind)) {
        record_error(GL_INVALID_ENUM);
        return GL_FALSE;
    }
    return is_enabled(cap) ? GL_TRUE : GL_FALSE;
}

void GLAPIENTRY glClear(GLbitfield mask) {
    ZELVAR_COMPILED([=] { glClear(mask); });
    if (refused_inside_begin_end()) return;
    const GLbitfield valid =
        GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_ACCUM_BUFFER_BIT;
    // One stray bit refuses the whole call before anything is cleared: GL_COLOR_BUFFER_BIT |
    // GL_FOG_BIT leaves the colour buffer untouched.
    if (mask & ~valid) return record_error(GL_INVALID_VALUE);
    // The accumulation buffer is the subset's own.
    if (mask & GL_ACCUM_BUFFER_BIT) clear_accum_buffer();
    // ES 2 has no accumulation buffer and would reject the bit, so it is taken out. A mask of that
    // bit alone leaves 0, and ES isn't called.
    const GLbitfield es_mask = mask & ~GL_ACCUM_BUFFER_BIT;
    if (es_mask) es.Clear(es_mask);
}

void GLAPIENTRY glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
    ZELVAR_COMPILED([=] { glClearColor(red, green, blue, alpha); });
    if (refused_inside_begin_end()) return;
    // The clamped values go both to the kept state and to ES, so the two agree.
    const float c[4] = {clamp01(red), clamp01(green), clamp01(blue), clamp01(alpha)};
    std::copy(c, c + 4, gl.clear_color);
    es.ClearColor(c[0], c[1], c[2], c[3]);
}

void GLAPIENTRY glClearDepth(GLclampd depth) {
    ZELVAR_COMPILED([=] { glClearDepth(depth); });
    if (refused_inside_begin_end()) return;
    // Narrowed to float because ES takes its clear depth as one, then clamped: 2.0 is kept as 1.
    gl.clear_depth = clamp01(static_cast<float>(depth));
    es.ClearDepthf(gl.clear_depth);
}

void GLAPIENTRY glClearStencil(GLint s) {
    ZELVAR_COMPILED([=] { glClearStencil(s); });
    if (refused_inside_begin_end()) return;
    gl.clear_stencil = s;
    es.ClearStencil(s);
}

void GLAPIENTRY glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    ZELVAR_COMPILED([=] { glViewport(x, y, width, height); });
    if (refused_inside_begin_end()) return;
    if (width < 0 || height < 0) return record_error(GL_INVALID_VALUE);
    // Sizes past the largest ES takes are cut to it, as glGet answers them.
    GLint dims[2] = {width, height};
    // The array starts out with the requested size, so a query that writes nothing leaves the
    // viewport uncut. With a limit of 4096 by 4096, a request for 10000 by 600 becomes 4096 by
    // 600.
    es.GetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
    width = std::min(width, dims[0]);
    height = std::min(height, dims[1]);
    const GLint v[4] = {x, y, width, height};
    std::copy(v, v + 4, gl.viewport);
    es.Viewport(x, y, width, height);
}

void GLAPIENTRY glDepthFunc(GLenum func) {
    ZELVAR_COMPILED([=] { glDepthFunc(func); });
    if (refused_inside_begin_end()) return;
    // The eight comparison functions have consecutive values from GL_NEVER to GL_ALWAYS, so two
    // comparisons cover them all.
    if (func < GL_NEVER || func > GL_ALWAYS) return record_error(GL_INVALID_ENUM);
    gl.depth_func = func;
    es.DepthFunc(func);
}

void GLAPIENTRY glDepthMask(GLboolean flag) {
    ZELVAR_COMPILED([=] { glDepthMask(flag); });
    if (refused_inside_begin_end()) return;
    // Any nonzero flag is kept as GL_TRUE, so a caller's 2 reads back as 1. glColorMask does the
    // same for each channel.
    gl.depth_mask = flag ? GL_TRUE : GL_FALSE;
    es.DepthMask(flag);
}

void GLAPIENTRY glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) {
    ZELVAR_COMPILED([=] { glColorMask(red, green, blue, alpha); });
    if (refused_inside_begin_end()) return;
    const GLboolean mask[4] = {red, green, blue, alpha};
    for (int i = 0; i < 4; ++i) gl.color_mask[i] = mask[i] ? GL_TRUE : GL_FALSE;
    es.ColorMask(red, green, blue, alpha);
}

void GLAPIENTRY glDepthRange(GLclampd near_val, GLclampd far_val) {
    ZELVAR_COMPILED([=] { glDepthRange(near_val, far_val); });
    if (refused_inside_begin_end()) return;
    // The two ends are clamped separately and their order isn't checked: a range of 1 to 0, which
    // reverses depth, is accepted.
    gl.depth_range[0] = clamp01(static_cast<float>(near_val));
    gl.depth_range[1] = clamp01(static_cast<float>(far_val));
    es.DepthRangef(gl.depth_range[0], gl.depth_range[1]);
}

void GLAPIENTRY glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    ZELVAR_COMPILED([=] { glScissor(x, y, width, height); });
    if (refused_inside_begin_end()) return;
    // Only the size may not be negative; the corner may lie left of or below the window.
    if (width < 0 || height < 0) return record_error(GL_INVALID_VALUE);
    const GLint box[4] = {x, y, width, height};
    std::copy(box, box + 4, gl.scissor);
    es.Scissor(x, y, width, height);
}

void GLAPIENTRY glStencilFunc(GLenum func, GLint ref, GLuint mask) {
    ZELVAR_COMPILED([=] { glStencilFunc(func, ref, mask); });
    if (refused_inside_begin_end()) return;
    if (func < GL_NEVER || func > GL_ALWAYS) return record_error(GL_INVALID_ENUM);
    gl.stencil_func = func;
    // Kept within what the stencil buffer holds, as OpenGL answers it.
    GLint bits = 0;
    es.GetIntegerv(GL_STENCIL_BITS, &bits);
    // With 8 bits the range is 0 to 255, so 300 is kept as 255 and -1 as 0. With no stencil buffer
    // (1 << 0) - 1 leaves only 0. From 31 bits on, the limit is written out, because the shift
    // would overflow an int.
    gl.stencil_ref = std::clamp(ref, 0, bits < 31 ? (1 << bits) - 1 : 0x7FFFFFFF);
    gl.stencil_value_mask = mask;
    // ES gets the reference as the caller gave it and does its own clamping.
    es.StencilFunc(func, ref, mask);
}

void GLAPIENTRY glStencilOp(GLenum fail, GLenum zfail, GLenum zpass) {
    ZELVAR_COMPILED([=] { glStencilOp(fail, zfail, zpass); });
    if (refused_inside_begin_end()) return;
    // ES 2 would also take GL_INCR_WRAP and GL_DECR_WRAP, which OpenGL 1.1 doesn't have, so the
    // check can't be left to ES.
    auto valid = [](GLenum op) {
        return op == GL_KEEP || op == GL_ZERO || op == GL_REPLACE || op == GL_INCR ||
               op == GL_DECR || op == GL_INVERT;
    };
    // All three are tested before any is stored, so a bad one can't leave the state half changed.
    if (!valid(fail) || !valid(zfail) || !valid(zpass)) return record_error(GL_INVALID_ENUM);
    gl.stencil_fail = fail;
    gl.stencil_depth_fail = zfail;
    gl.stencil_depth_pass = zpass;
    es.StencilOp(fail, zfail, zpass);
}

void GLAPIENTRY glStencilMask(GLuint mask) {
    ZELVAR_COMPILED([=] { glStencilMask(mask); });
    if (refused_inside_begin_end()) return;
    gl.stencil_write_mask = mask;
    es.StencilMask(mask);
}

void GLAPIENTRY glPolygonOffset(GLfloat factor, GLfloat units) {
    ZELVAR_COMPILED([=] { glPolygonOffset(factor, units); });
    if (refused_inside_begin_end()) return;
    gl.polygon_offset_factor = factor;
    gl.polygon_offset_units = units;
    es.PolygonOffset(factor, units);
}

void GLAPIENTRY glLineWidth(GLfloat width) {
    ZELVAR_COMPILED([=] { glLineWidth(width); });
    if (refused_inside_begin_end()) return;
    // Written as a negation so that NaN is refused along with zero and negative widths; width <= 0
    // would let it through.
    if (!(width > 0)) return record_error(GL_INVALID_VALUE);
    gl.line_width = width;
    es.LineWidth(width);
}

void GLAPIENTRY glCullFace(GLenum mode) {
    ZELVAR_COMPILED([=] { glCullFace(mode); });
    if (refused_inside_begin_end()) return;
    if (mode != GL_FRONT && mode != GL_BACK && mode != GL_FRONT_AND_BACK)
        return record_error(GL_INVALID_ENUM);
    gl.cull_face = mode;
    es.CullFace(mode);
}

void GLAPIENTRY glFrontFace(GLenum mode) {
    ZELVAR_COMPILED([=] { glFrontFace(mode); });
    if (refused_inside_begin_end()) return;
    if (mode != GL_CW && mode != GL_CCW) return record_error(GL_INVALID_ENUM);
    gl.front_face = mode;
    es.FrontFace(mode);
}

void GLAPIENTRY glShadeModel(GLenum mode) {
    ZELVAR_COMPILED([=] { glShadeModel(mode); });
    if (refused_inside_begin_end()) return;
    if (mode != GL_FLAT && mode != GL_SMOOTH) return record_error(GL_INVALID_ENUM);
    // ES 2 has no shade model to set. The value is read when drawing: draws_directly() turns down
    // GL_FLAT, which needs the provoking vertex.
    gl.shade_model = mode;
}

void GLAPIENTRY glPointSize(GLfloat size) {
    ZELVAR_COMPILED([=] { glPointSize(size); });
    if (refused_inside_begin_end()) return;
    if (!(size > 0)) return record_error(GL_INVALID_VALUE);  // the old size stays
    // ES 2 has no call for the point size; there a vertex shader gives it.
    gl.point_size = size;
}

void GLAPIENTRY glBlendFunc(GLenum sfactor, GLenum dfactor) {
    ZELVAR_COMPILED([=] { glBlendFunc(sfactor, dfactor); });
    if (refused_inside_begin_end()) return;
    // The factors allowed on both sides. In OpenGL 1.1 a source factor may use only the
    // destination's colour and a destination factor only the source's. ES 2 is looser and would
    // accept GL_SRC_COLOR as a source factor, so the check is made here.
    auto common = [](GLenum f) {
        return f == GL_ZERO || f == GL_ONE || f == GL_SRC_ALPHA || f == GL_ONE_MINUS_SRC_ALPHA ||
               f == GL_DST_ALPHA || f == GL_ONE_MINUS_DST_ALPHA;
    };
    const bool source_ok = common(sfactor) || sfactor == GL_DST_COLOR ||
                           sfactor == GL_ONE_MINUS_DST_COLOR || sfactor == GL_SRC_ALPHA_SATURATE;
    const bool destination_ok =
        common(dfactor) || dfactor == GL_SRC_COLOR || dfactor == GL_ONE_MINUS_SRC_COLOR;
    if (!source_ok || !destination_ok) return record_error(GL_INVALID_ENUM);
    gl.blend_src = sfactor;
    gl.blend_dst = dfactor;
    es.BlendFunc(sfactor, dfactor);
}

void GLAPIENTRY glHint(GLenum target, GLenum mode) {
    ZELVAR_COMPILED([=] { glHint(target, mode); });
    if (refused_inside_begin_end()) return;
    if (target != GL_PERSPECTIVE_CORRECTION_HINT && target != GL_POINT_SMOOTH_HINT &&
        target != GL_LINE_SMOOTH_HINT && target != GL_POLYGON_SMOOTH_HINT && target != GL_FOG_HINT)
        return record_error(GL_INVALID_ENUM);
    if (mode != GL_FASTEST && mode != GL_NICEST && mode != GL_DONT_CARE)
        return record_error(GL_INVALID_ENUM);
    gl.hints[target] = mode;  // recorded; the shader always does its best
}

// Acts at once even while a display list is being compiled, as does glFlush below; neither is put
// into a list.
void GLAPIENTRY glFinish(void) {
    if (refused_inside_begin_end()) return;
    es.Finish();
}

void GLAPIENTRY glFlush(void) {
    if (refused_inside_begin_end()) return;
    es.Flush();
}

}  // extern "C"
