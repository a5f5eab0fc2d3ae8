// Capabilities, buffers, viewport, depth, culling, shading, points, blending
// and hints. What ES 2 does itself is handed on at once; the rest is kept for
// the shader.
#include <algorithm>

#include "es2.h"
#include "state.h"

namespace zelvar::gl11 {
namespace {

// Turns OpenGL 1.1 raster commands into ES calls and entries in the shared gl state. A command
// first stops if it comes between glBegin and glEnd, then checks its arguments and records an
// error for a bad one. Only after that does it write gl, where the value is kept there, and call
// es, so a refused command leaves both as they were. glEnable, glDisable and glIsEnabled share one
// classification of capabilities, which decides whether a change goes to ES as well as into
// gl.enabled. The shade model, point size and hints end in gl.
enum class Cap { Es, Emulated, Kept };

// OpenGL 1.1's capabilities and who carries each. Kept ones are recorded and
// reported by glIsEnabled but change nothing in the picture (the library and
// the demo enable only GL_AUTO_NORMAL of them, which has no effect on
// immediate-mode drawing).
bool capability(GLenum cap, Cap* kind) {
    // KIND is written only when the result is true, so a caller must test the result before it
    // reads KIND.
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
        case GL_TEXTURE_2D:
        case GL_NORMALIZE:
        case GL_COLOR_MATERIAL:
            *kind = Cap::Emulated;
            return true;
        case GL_AUTO_NORMAL:
        case GL_ALPHA_TEST:
        case GL_FOG:
        case GL_LINE_SMOOTH:
        case GL_LINE_STIPPLE:
        case GL_POINT_SMOOTH:
        case GL_POLYGON_SMOOTH:
        case GL_POLYGON_STIPPLE:
        case GL_POLYGON_OFFSET_POINT:
        case GL_POLYGON_OFFSET_LINE:
        case GL_LOGIC_OP:
        case GL_COLOR_LOGIC_OP:
        case GL_TEXTURE_1D:
        case GL_TEXTURE_GEN_S:
        case GL_TEXTURE_GEN_T:
        case GL_TEXTURE_GEN_R:
        case GL_TEXTURE_GEN_Q:
            *kind = Cap::Kept;
            return true;
    }
    // The light names are consecutive: with kMaxLights at 8, GL_LIGHT0 to GL_LIGHT0 + 7 pass, and
    // GL_LIGHT0 + 8 falls through to the final false.
    if ((cap >= GL_LIGHT0 && cap < GL_LIGHT0 + kMaxLights)) {
        *kind = Cap::Emulated;
        return true;
    }
    // These names are consecutive too, so each range is tested by its two ends, both included.
    if ((cap >= GL_CLIP_PLANE0 && cap <= GL_CLIP_PLANE5) ||
        (cap >= GL_MAP1_COLOR_4 && cap <= GL_MAP1_VERTEX_4) ||
        (cap >= GL_MAP2_COLOR_4 && cap <= GL_MAP2_VERTEX_4)) {
        *kind = Cap::Kept;
        return true;
    }
    return false;
}

void set_capability(GLenum cap, bool on) {
    if (refused_inside_begin_end()) return;
    Cap kind;
    if (!capability(cap, &kind)) return record_error(GL_INVALID_ENUM);
    // Recorded for all three kinds, because glIsEnabled answers from this map and does not ask ES.
    gl.enabled[cap] = on;
    // ES 2 knows nothing of the other kinds and would raise its own GL_INVALID_ENUM for a name
    // such as GL_LIGHTING.
    if (kind == Cap::Es) {
        if (on)
            es.Enable(cap);
        else
            es.Disable(cap);
    }
    // Switching tracking on takes over the current colour at once, without waiting for the next
    // colour command. gl.enabled is already set by now, so a test of the capability sees it on.
    if (cap == GL_COLOR_MATERIAL && on) track_color_material();
}

// The order of the arguments matters for NaN: std::max(0.0f, v) then returns its first argument,
// so NaN becomes 0.
float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

}  // namespace

bool is_enabled(GLenum cap) {
    // Looked up with find because operator[] would add an entry for each name asked about. A name
    // with no entry counts as off.
    auto it = gl.enabled.find(cap);
    return it != gl.enabled.end() && it->second;
}

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glEnable(GLenum cap) { set_capability(cap, true); }
void GLAPIENTRY glDisable(GLenum cap) { set_capability(cap, false); }

GLboolean GLAPIENTRY glIsEnabled(GLenum cap) {
    if (refused_inside_begin_end()) return GL_FALSE;
    Cap kind;
    if (!capability(cap, &kind)) {
        record_error(GL_INVALID_ENUM);
        return GL_FALSE;
    }
    return is_enabled(cap) ? GL_TRUE : GL_FALSE;
}

void GLAPIENTRY glClear(GLbitfield mask) {
    if (refused_inside_begin_end()) return;
    const GLbitfield valid =
        GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_ACCUM_BUFFER_BIT;
    // One unknown bit refuses the whole command, so no buffer is cleared in part.
    if (mask & ~valid) return record_error(GL_INVALID_VALUE);
    // There is no accumulation buffer to clear.
    const GLbitfield es_mask = mask & ~GL_ACCUM_BUFFER_BIT;
    // GL_COLOR_BUFFER_BIT | GL_ACCUM_BUFFER_BIT clears colour alone; the accumulation bit by
    // itself is valid but leaves 0, and ES is not called.
    if (es_mask) es.Clear(es_mask);
}

void GLAPIENTRY glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
    if (refused_inside_begin_end()) return;
    const float c[4] = {clamp01(red), clamp01(green), clamp01(blue), clamp01(alpha)};
    std::copy(c, c + 4, gl.clear_color);
    es.ClearColor(c[0], c[1], c[2], c[3]);
}

void GLAPIENTRY glClearDepth(GLclampd depth) {
    if (refused_inside_begin_end()) return;
    // ES takes a float, so the double is narrowed and clamped first: 1.5 is recorded and passed on
    // as 1.
    gl.clear_depth = clamp01(static_cast<float>(depth));
    es.ClearDepthf(gl.clear_depth);
}

void GLAPIENTRY glClearStencil(GLint s) {
    if (refused_inside_begin_end()) return;
    gl.clear_stencil = s;
    es.ClearStencil(s);
}

void GLAPIENTRY glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    if (refused_inside_begin_end()) return;
    // Zero is allowed for either size; only negative ones are refused.
    if (width < 0 || height < 0) return record_error(GL_INVALID_VALUE);
    const GLint v[4] = {x, y, width, height};
    std::copy(v, v + 4, gl.viewport);
    es.Viewport(x, y, width, height);
}

void GLAPIENTRY glDepthFunc(GLenum func) {
    if (refused_inside_begin_end()) return;
    // The eight comparison functions are consecutive from GL_NEVER to GL_ALWAYS, so the two ends
    // suffice.
    if (func < GL_NEVER || func > GL_ALWAYS) return record_error(GL_INVALID_ENUM);
    gl.depth_func = func;
    es.DepthFunc(func);
}

void GLAPIENTRY glDepthMask(GLboolean flag) {
    if (refused_inside_begin_end()) return;
    // The mask has no field in gl; ES alone holds it.
    es.DepthMask(flag);
}

void GLAPIENTRY glCullFace(GLenum mode) {
    if (refused_inside_begin_end()) return;
    if (mode != GL_FRONT && mode != GL_BACK && mode != GL_FRONT_AND_BACK)
        return record_error(GL_INVALID_ENUM);
    gl.cull_face = mode;
    es.CullFace(mode);
}

void GLAPIENTRY glFrontFace(GLenum mode) {
    if (refused_inside_begin_end()) return;
    if (mode != GL_CW && mode != GL_CCW) return record_error(GL_INVALID_ENUM);
    gl.front_face = mode;
    es.FrontFace(mode);
}

void GLAPIENTRY glShadeModel(GLenum mode) {
    if (refused_inside_begin_end()) return;
    if (mode != GL_FLAT && mode != GL_SMOOTH) return record_error(GL_INVALID_ENUM);
    gl.shade_model = mode;
}

void GLAPIENTRY glPointSize(GLfloat size) {
    if (refused_inside_begin_end()) return;
    // The negated comparison refuses NaN as well as zero and negative sizes.
    if (!(size > 0)) return record_error(GL_INVALID_VALUE);  // the old size stays
    gl.point_size = size;
}

void GLAPIENTRY glBlendFunc(GLenum sfactor, GLenum dfactor) {
    if (refused_inside_begin_end()) return;
    auto common = [](GLenum f) {
        return f == GL_ZERO || f == GL_ONE || f == GL_SRC_ALPHA || f == GL_ONE_MINUS_SRC_ALPHA ||
               f == GL_DST_ALPHA || f == GL_ONE_MINUS_DST_ALPHA;
    };
    // OpenGL 1.1 takes the destination colour only as a source factor and the source colour only
    // as a destination factor. ES 2 is laxer, so the check has to be made here.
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
    if (refused_inside_begin_end()) return;
    if (target != GL_PERSPECTIVE_CORRECTION_HINT && target != GL_POINT_SMOOTH_HINT &&
        target != GL_LINE_SMOOTH_HINT && target != GL_POLYGON_SMOOTH_HINT && target != GL_FOG_HINT)
        return record_error(GL_INVALID_ENUM);
    if (mode != GL_FASTEST && mode != GL_NICEST && mode != GL_DONT_CARE)
        return record_error(GL_INVALID_ENUM);
    gl.hints[target] = mode;  // recorded; the shader always does its best
}

void GLAPIENTRY glFinish(void) {
    if (refused_inside_begin_end()) return;
    es.Finish();
}

void GLAPIENTRY glFlush(void) {
    if (refused_inside_begin_end()) return;
    es.Flush();
}

}  // extern "C"
