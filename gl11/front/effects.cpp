// The state behind the alpha test, fog, user clip planes and texture
// coordinate generation; the shaders apply them.
#include <algorithm>
#include <array>

#include "context/context.h"
#include "context/integer_values.h"
#include "context/recording.h"

namespace zelvar::gl11 {
namespace {

void fog(GLenum pname, const GLfloat* params) {
    // The caller's array may be gone by the time a list runs, so the values are copied. Only the
    // colour has four; copying four for the other names could read past a caller's single float.
    ZELVAR_COMPILED(
        [=, v = copy_of(params, pname == GL_FOG_COLOR ? 4 : 1)] { fog(pname, v.data()); });
    if (refused_inside_begin_end()) return;
    switch (pname) {
        case GL_FOG_MODE: {
            // The mode arrives as a float. Enum values this small are held exactly, so the cast
            // gives back the same number.
            const auto mode = static_cast<GLenum>(params[0]);
            if (mode != GL_LINEAR && mode != GL_EXP && mode != GL_EXP2)
                return record_error(GL_INVALID_ENUM);
            gl.fog_mode = mode;
            return;
        }
        case GL_FOG_DENSITY:
            if (params[0] < 0) return record_error(GL_INVALID_VALUE);
            gl.fog_density = params[0];
            return;
        case GL_FOG_START:
            gl.fog_start = params[0];
            return;
        case GL_FOG_END:
            gl.fog_end = params[0];
            return;
        case GL_FOG_COLOR:
            // Each channel is clamped by itself: 1.5 is kept as 1 and -0.2 as 0.
            for (int i = 0; i < 4; ++i) gl.fog_color[i] = std::clamp(params[i], 0.0f, 1.0f);
            return;
        case GL_FOG_INDEX:
            // Accepted without an error, and the value is dropped.
            return;  // colour index mode only
        default:
            return record_error(GL_INVALID_ENUM);
    }
}

// The texgen setters of every type end here, with the values as doubles. Both planes have four of
// them, the mode one.
void texgen(GLenum coord, GLenum pname, const GLdouble* params) {
    ZELVAR_COMPILED([=, v = copy_of(params, pname == GL_TEXTURE_GEN_MODE ? 1 : 4)] {
        texgen(coord, pname, v.data());
    });
    if (refused_inside_begin_end()) return;
    if (coord < GL_S || coord > GL_Q) return record_error(GL_INVALID_ENUM);
    // The range check above must come first, as the coordinate is the index: GL_S to GL_Q are
    // consecutive and give 0 to 3.
    TexGen& g = gl.texgen[coord - GL_S];
    switch (pname) {
        case GL_TEXTURE_GEN_MODE: {
            const auto mode = static_cast<GLenum>(params[0]);
            // A sphere map yields only two coordinates, so GL_SPHERE_MAP for GL_R or GL_Q is an
            // error and the old mode stays.
            const bool sphere_allowed = coord == GL_S || coord == GL_T;
            if (mode != GL_OBJECT_LINEAR && mode != GL_EYE_LINEAR &&
                !(mode == GL_SPHERE_MAP && sphere_allowed))
                return record_error(GL_INVALID_ENUM);
            g.mode = mode;
            return;
        }
        case GL_OBJECT_PLANE:
            for (int i = 0; i < 4; ++i) g.object_plane[i] = static_cast<float>(params[i]);
            return;
        case GL_EYE_PLANE:
            // The plane is taken to eye coordinates with the modelview matrix of this moment, so
            // later matrix changes don't move it. From a display list, that is the matrix in force
            // when the list runs. The object plane above is stored as given.
            return plane_to_eye(gl.modelview.top(), params, g.eye_plane);
        default:
            return record_error(GL_INVALID_ENUM);
    }
}

template <typename T>
void texgen_values(GLenum coord, GLenum pname, const T* params) {
    // For the mode the caller may point at a single value, so only the first is read and the rest
    // stay zero. The other three are fetched only when the name isn't GL_TEXTURE_GEN_MODE.
    GLdouble v[4] = {static_cast<GLdouble>(params[0]), 0, 0, 0};
    if (pname != GL_TEXTURE_GEN_MODE)
        for (int i = 1; i < 4; ++i) v[i] = static_cast<GLdouble>(params[i]);
    texgen(coord, pname, v);
}

template <typename T>
void get_texgen(GLenum coord, GLenum pname, T* params) {
    if (refused_inside_begin_end()) return;
    if (coord < GL_S || coord > GL_Q) return record_error(GL_INVALID_ENUM);
    const TexGen& g = gl.texgen[coord - GL_S];
    switch (pname) {
        case GL_TEXTURE_GEN_MODE:
            params[0] = static_cast<T>(g.mode);
            return;
        case GL_OBJECT_PLANE:
            for (int i = 0; i < 4; ++i) params[i] = static_cast<T>(g.object_plane[i]);
            return;
        // This plane comes back in eye coordinates, as texgen() stored it, which differs from what
        // the caller gave unless the modelview matrix was the identity.
        case GL_EYE_PLANE:
            for (int i = 0; i < 4; ++i) params[i] = static_cast<T>(g.eye_plane[i]);
            return;
        default:
            return record_error(GL_INVALID_ENUM);
    }
}

void alpha_func(GLenum func, GLclampf ref) {
    ZELVAR_COMPILED([=] { alpha_func(func, ref); });
    if (refused_inside_begin_end()) return;
    if (func < GL_NEVER || func > GL_ALWAYS) return record_error(GL_INVALID_ENUM);
    gl.alpha_func = func;
    // Stored only once the function has passed its check, so a bad function leaves the old
    // reference in place too.
    gl.alpha_ref = std::clamp(ref, 0.0f, 1.0f);
}

// The equation is passed by value, so the lambda keeps its own four numbers and doesn't depend on
// the caller's array.
void clip_plane(GLenum plane, std::array<GLdouble, 4> equation) {
    ZELVAR_COMPILED([=] { clip_plane(plane, equation); });
    if (refused_inside_begin_end()) return;
    if (plane < GL_CLIP_PLANE0 || plane >= GL_CLIP_PLANE0 + kMaxClipPlanes)
        return record_error(GL_INVALID_ENUM);
    // Stored in eye coordinates by the modelview matrix now current. Setting the equation doesn't
    // turn the plane on; that is a capability of its own.
    plane_to_eye(gl.modelview.top(), equation.data(), gl.clip_planes[plane - GL_CLIP_PLANE0]);
}

}  // namespace
}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glAlphaFunc(GLenum func, GLclampf ref) { alpha_func(func, ref); }

// The scalar forms give PARAM as the first value of any parameter, the
// others zero, as Mesa does.
void GLAPIENTRY glFogf(GLenum pname, GLfloat param) {
    // Four entries, because fog() reads four when the name is GL_FOG_COLOR.
    const GLfloat v[4] = {param, 0, 0, 0};
    fog(pname, v);
}
void GLAPIENTRY glFogi(GLenum pname, GLint param) {
    // Goes through glFogiv, not straight to fog(), so that an integer colour gets the conversion
    // made there.
    const GLint v[4] = {param, 0, 0, 0};
    glFogiv(pname, v);
}
void GLAPIENTRY glFogfv(GLenum pname, const GLfloat* params) { fog(pname, params); }
void GLAPIENTRY glFogiv(GLenum pname, const GLint* params) {
    // The other three values are read only for a colour, as the caller may have passed just one.
    GLfloat v[4] = {static_cast<GLfloat>(params[0]), 0, 0, 0};
    if (pname == GL_FOG_COLOR)  // integer colours map onto [0, 1]
        for (int i = 0; i < 4; ++i) v[i] = float_from_int_color(params[i]);
    fog(pname, v);
}

void GLAPIENTRY glClipPlane(GLenum plane, const GLdouble* equation) {
    clip_plane(plane, {equation[0], equation[1], equation[2], equation[3]});
}

void GLAPIENTRY glGetClipPlane(GLenum plane, GLdouble* equation) {
    if (refused_inside_begin_end()) return;
    if (plane < GL_CLIP_PLANE0 || plane >= GL_CLIP_PLANE0 + kMaxClipPlanes)
        return record_error(GL_INVALID_ENUM);
    // Gives the plane in eye coordinates, as clip_plane() stored it, not as glClipPlane received
    // it.
    std::copy(gl.clip_planes[plane - GL_CLIP_PLANE0], gl.clip_planes[plane - GL_CLIP_PLANE0] + 4,
              equation);
}

// The scalar forms give PARAM as the first value of any parameter, the
// others zero, as Mesa does.
void GLAPIENTRY glTexGeni(GLenum coord, GLenum pname, GLint param) {
    const GLint v[4] = {param, 0, 0, 0};
    texgen_values(coord, pname, v);
}
void GLAPIENTRY glTexGenf(GLenum coord, GLenum pname, GLfloat param) {
    const GLfloat v[4] = {param, 0, 0, 0};
    texgen_values(coord, pname, v);
}
void GLAPIENTRY glTexGend(GLenum coord, GLenum pname, GLdouble param) {
    const GLdouble v[4] = {param, 0, 0, 0};
    texgen_values(coord, pname, v);
}
// Integer plane coefficients are converted by value, so 2 becomes 2.0; they aren't scaled to [0,
// 1] as integer fog colours are.
void GLAPIENTRY glTexGeniv(GLenum coord, GLenum pname, const GLint* params) {
    texgen_values(coord, pname, params);
}
void GLAPIENTRY glTexGenfv(GLenum coord, GLenum pname, const GLfloat* params) {
    texgen_values(coord, pname, params);
}
void GLAPIENTRY glTexGendv(GLenum coord, GLenum pname, const GLdouble* params) {
    texgen_values(coord, pname, params);
}
void GLAPIENTRY glGetTexGeniv(GLenum coord, GLenum pname, GLint* params) {
    get_texgen(coord, pname, params);
}
void GLAPIENTRY glGetTexGenfv(GLenum coord, GLenum pname, GLfloat* params) {
    get_texgen(coord, pname, params);
}
void GLAPIENTRY glGetTexGendv(GLenum coord, GLenum pname, GLdouble* params) {
    get_texgen(coord, pname, params);
}

}  // extern "C"
