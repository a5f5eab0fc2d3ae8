// Lights, the light model, materials and colour tracking. Positions and spot
// directions are stored in eye coordinates, through the modelview matrix in
// force when they are given.
#include <algorithm>

#include "context/context.h"
#include "context/integer_values.h"
#include "context/recording.h"
#include "front/immediate.h"

namespace zelvar::gl11 {
namespace {

// Turns a light name into a pointer to the context's own slot, so a setter that writes through it
// changes GL state directly. The upper bound is exclusive: GL_LIGHT0 + kMaxLights is already an
// error. On null the error has been recorded, so callers just return.
Light* light_named(GLenum name) {
    if (name < GL_LIGHT0 || name >= GL_LIGHT0 + kMaxLights) {
        record_error(GL_INVALID_ENUM);
        return nullptr;
    }
    return &gl.lights[name - GL_LIGHT0];
}

// Always moves four floats, so both ends need room for four. The destination comes first; the
// setters copy into the context with it and the getters copy out.
void copy4(float* dst, const float* src) { std::copy(src, src + 4, dst); }

// One list serves lights, the light model and materials; a name that doesn't suit the object is
// rejected later by that object's own switch. The answer also goes to the integer conversions,
// because GL scales integer colours to fractions but takes positions and other values as they are.
bool is_color(GLenum pname) {
    return pname == GL_AMBIENT || pname == GL_DIFFUSE || pname == GL_SPECULAR ||
           pname == GL_EMISSION || pname == GL_AMBIENT_AND_DIFFUSE ||
           pname == GL_LIGHT_MODEL_AMBIENT;
}

// How many values PNAME takes (one where it names nothing).
int light_values(GLenum pname) {
    // The count decides how much of the caller's array is read. An unknown name reads a single
    // value here, and set_light then records the error.
    return pname == GL_SPOT_DIRECTION ? 3 : is_color(pname) || pname == GL_POSITION ? 4 : 1;
}
int light_model_values(GLenum pname) { return pname == GL_LIGHT_MODEL_AMBIENT ? 4 : 1; }
int material_values(GLenum pname) {
    return is_color(pname) ? 4 : pname == GL_COLOR_INDEXES ? 3 : 1;
}

// The checks run in order (glBegin/glEnd, light, parameter, range) and the first to fail returns
// before anything is stored, so a refused call leaves the light as it was.
void set_light(GLenum name, GLenum pname, const GLfloat* params) {
    if (refused_inside_begin_end()) return;
    Light* light = light_named(name);
    if (!light) return;
    const Matrix& mv = gl.modelview.top();
    switch (pname) {
        case GL_AMBIENT:
            return copy4(light->ambient, params);
        case GL_DIFFUSE:
            return copy4(light->diffuse, params);
        case GL_SPECULAR:
            return copy4(light->specular, params);
        case GL_POSITION: {
            // All four coordinates are transformed, w included. A w of 0 makes the light
            // directional, and the stored value must keep it.
            const auto eye = transform(mv, params);
            std::copy(eye.begin(), eye.end(), light->position);
            return;
        }
        case GL_SPOT_DIRECTION: {
            // A direction has three values and no w, hence its own transform; params may hold only
            // three floats here.
            const auto eye = transform_direction(mv, params);
            std::copy(eye.begin(), eye.end(), light->spot_direction);
            return;
        }
        case GL_SPOT_EXPONENT:
            if (params[0] < 0 || params[0] > 128) return record_error(GL_INVALID_VALUE);
            light->spot_exponent = params[0];
            return;
        case GL_SPOT_CUTOFF:
            // 180 is the one value allowed above 90 and means no cone at all. So 90 and 180 pass,
            // while 100 and -1 are refused.
            if ((params[0] < 0 || params[0] > 90) && params[0] != 180)
                return record_error(GL_INVALID_VALUE);
            light->spot_cutoff = params[0];
            return;
        case GL_CONSTANT_ATTENUATION:
        case GL_LINEAR_ATTENUATION:
        case GL_QUADRATIC_ATTENUATION:
            if (params[0] < 0) return record_error(GL_INVALID_VALUE);
            // The three attenuation names are consecutive, so the difference is the index:
            // constant 0, linear 1, quadratic 2. get_light reads them back the same way.
            light->attenuation[pname - GL_CONSTANT_ATTENUATION] = params[0];
            return;
        default:
            return record_error(GL_INVALID_ENUM);
    }
}

void set_light_model(GLenum pname, const GLfloat* params) {
    if (refused_inside_begin_end()) return;
    switch (pname) {
        case GL_LIGHT_MODEL_AMBIENT:
            return copy4(gl.light_model_ambient, params);
        case GL_LIGHT_MODEL_LOCAL_VIEWER:
            // Any nonzero value turns the flag on, 0.5 as well as 1.
            gl.local_viewer = params[0] != 0;
            return;
        case GL_LIGHT_MODEL_TWO_SIDE:
            gl.two_side = params[0] != 0;
            return;
        default:
            return record_error(GL_INVALID_ENUM);
    }
}

bool valid_face(GLenum face) {
    return face == GL_FRONT || face == GL_BACK || face == GL_FRONT_AND_BACK;
}

// Applies COLOR to the properties MODE names on the faces FACE names.
void set_material(GLenum face, GLenum mode, const float* color) {
    // Side 0 is the front material and side 1 the back, as in get_material. GL_BACK skips side 0,
    // GL_FRONT skips side 1, and GL_FRONT_AND_BACK skips neither, so both are written.
    for (int side = 0; side < 2; ++side) {
        if ((side == 0 && face == GL_BACK) || (side == 1 && face == GL_FRONT)) continue;
        Material& m = gl.materials[side];
        // There is no default and no error here: callers must have checked the mode and the range
        // already.
        switch (mode) {
            case GL_AMBIENT:
                copy4(m.ambient, color);
                break;
            case GL_DIFFUSE:
                copy4(m.diffuse, color);
                break;
            case GL_AMBIENT_AND_DIFFUSE:
                copy4(m.ambient, color);
                copy4(m.diffuse, color);
                break;
            case GL_SPECULAR:
                copy4(m.specular, color);
                break;
            case GL_EMISSION:
                copy4(m.emission, color);
                break;
            case GL_SHININESS:
                // Only the first value is read, so the pointer may lead to a single float for
                // shininess.
                m.shininess = color[0];
                break;
            case GL_COLOR_INDEXES:
                std::copy(color, color + 3, m.color_indexes);
                break;
        }
    }
}

void material(GLenum face, GLenum pname, const GLfloat* params) {
    // Allowed between glBegin and glEnd.
    if (!valid_face(face)) return record_error(GL_INVALID_ENUM);
    // Must come before set_material overwrites gl.materials, while the old values are still there.
    keep_vertex_materials();
    switch (pname) {
        case GL_AMBIENT:
        case GL_DIFFUSE:
        case GL_AMBIENT_AND_DIFFUSE:
        case GL_SPECULAR:
        case GL_EMISSION:
            // The write may hit a property that follows the current colour, so tracking is applied
            // again afterwards. With GL_DIFFUSE tracked and enabled, setting
            // GL_AMBIENT_AND_DIFFUSE keeps the new ambient, but the diffuse goes straight back to
            // gl.color.
            set_material(face, pname, params);
            // What the current colour tracks stays the current colour.
            return track_color_material();
        case GL_SHININESS:
            // Checked before either face is written, so a bad shininess changes neither.
            if (params[0] < 0 || params[0] > 128) return record_error(GL_INVALID_VALUE);
            return set_material(face, pname, params);
        case GL_COLOR_INDEXES:
            // Kept for glGetMaterial; only colour index lighting would use them.
            return set_material(face, pname, params);
        default:
            return record_error(GL_INVALID_ENUM);
    }
}

// What glGetLight and glGetMaterial answer, as floats; false (with the error
// recorded) when there is nothing to answer.
bool get_light(GLenum light, GLenum pname, GLfloat* params) {
    if (refused_inside_begin_end()) return false;
    const Light* l = light_named(light);
    if (!l) return false;
    switch (pname) {
        case GL_AMBIENT:
            copy4(params, l->ambient);
            return true;
        case GL_DIFFUSE:
            copy4(params, l->diffuse);
            return true;
        case GL_SPECULAR:
            copy4(params, l->specular);
            return true;
        case GL_POSITION:
            // This is the stored position in eye coordinates, which differs from what the program
            // gave unless the modelview matrix was the identity then.
            copy4(params, l->position);
            return true;
        case GL_SPOT_DIRECTION:
            // Writes three floats and leaves a fourth untouched; light_values gives the same count
            // to the integer getter.
            std::copy(l->spot_direction, l->spot_direction + 3, params);
            return true;
        case GL_SPOT_EXPONENT:
            params[0] = l->spot_exponent;
            return true;
        case GL_SPOT_CUTOFF:
            params[0] = l->spot_cutoff;
            return true;
        case GL_CONSTANT_ATTENUATION:
        case GL_LINEAR_ATTENUATION:
        case GL_QUADRATIC_ATTENUATION:
            params[0] = l->attenuation[pname - GL_CONSTANT_ATTENUATION];
            return true;
        default:
            record_error(GL_INVALID_ENUM);
            return false;
    }
}

bool get_material(GLenum face, GLenum pname, GLfloat* params) {
    if (refused_inside_begin_end()) return false;
    // A query answers for one face, so GL_FRONT_AND_BACK, which the setters accept, is an error
    // here.
    if (face != GL_FRONT && face != GL_BACK) {
        record_error(GL_INVALID_ENUM);
        return false;
    }
    const Material& m = gl.materials[face == GL_BACK ? 1 : 0];
    // GL_AMBIENT_AND_DIFFUSE can be set but not queried, as it names two values; it falls to the
    // default.
    switch (pname) {
        case GL_AMBIENT:
            copy4(params, m.ambient);
            return true;
        case GL_DIFFUSE:
            copy4(params, m.diffuse);
            return true;
        case GL_SPECULAR:
            copy4(params, m.specular);
            return true;
        case GL_EMISSION:
            copy4(params, m.emission);
            return true;
        case GL_SHININESS:
            params[0] = m.shininess;
            return true;
        case GL_COLOR_INDEXES:
            std::copy(m.color_indexes, m.color_indexes + 3, params);
            return true;
        default:
            record_error(GL_INVALID_ENUM);
            return false;
    }
}

}  // namespace

// Copies gl.color into the tracked material properties, or does nothing while GL_COLOR_MATERIAL is
// off. Call it after gl.color, the tracked face or the tracked mode changes. It uses set_material
// rather than material, which calls back here and would recurse without end.
void track_color_material() {
    if (is_enabled(GL_COLOR_MATERIAL))
        set_material(gl.color_material_face, gl.color_material_mode, gl.color);
}

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

// The list needs its own copy of the values, since the caller may reuse or free the array before
// the list runs. Replaying calls this same function with that copy, so errors in the values are
// found by set_light.
void GLAPIENTRY glLightfv(GLenum light, GLenum pname, const GLfloat* params) {
    // The values a compiled call keeps: as many as PNAME takes.
    ZELVAR_COMPILED(
        [=, v = copy_of(params, light_values(pname))] { glLightfv(light, pname, v.data()); });
    set_light(light, pname, params);
}

// The scalar forms give PARAM as the first value of any parameter, the
// others zero, as Mesa does.
void GLAPIENTRY glLightf(GLenum light, GLenum pname, GLfloat param) {
    // Four values are needed because glLightfv may read that many, for instance when PNAME is a
    // colour.
    const GLfloat v[4] = {param, 0, 0, 0};
    glLightfv(light, pname, v);
}

void GLAPIENTRY glLighti(GLenum light, GLenum pname, GLint param) {
    const GLint v[4] = {param, 0, 0, 0};
    // Goes through the integer form rather than glLightf, so that a colour value is converted as
    // an integer colour.
    glLightiv(light, pname, v);
}

void GLAPIENTRY glLightModelfv(GLenum pname, const GLfloat* params) {
    // The values a compiled call keeps: as many as PNAME takes.
    ZELVAR_COMPILED(
        [=, v = copy_of(params, light_model_values(pname))] { glLightModelfv(pname, v.data()); });
    set_light_model(pname, params);
}

void GLAPIENTRY glLightModelf(GLenum pname, GLfloat param) {
    const GLfloat v[4] = {param, 0, 0, 0};
    glLightModelfv(pname, v);
}

void GLAPIENTRY glLightModeli(GLenum pname, GLint param) {
    const GLint v[4] = {param, 0, 0, 0};
    glLightModeliv(pname, v);
}

void GLAPIENTRY glMaterialfv(GLenum face, GLenum pname, const GLfloat* params) {
    // The values a compiled call keeps: as many as PNAME takes.
    ZELVAR_COMPILED(
        [=, v = copy_of(params, material_values(pname))] { glMaterialfv(face, pname, v.data()); });
    material(face, pname, params);
}

void GLAPIENTRY glMaterialf(GLenum face, GLenum pname, GLfloat param) {
    const GLfloat v[4] = {param, 0, 0, 0};
    glMaterialfv(face, pname, v);
}

void GLAPIENTRY glColorMaterial(GLenum face, GLenum mode) {
    ZELVAR_COMPILED([=] { glColorMaterial(face, mode); });
    if (refused_inside_begin_end()) return;
    if (!valid_face(face)) return record_error(GL_INVALID_ENUM);
    // Only colour properties can be tracked. This is what lets track_color_material pass the
    // stored mode to set_material unchecked, with gl.color's four values as its source.
    if (mode != GL_EMISSION && mode != GL_AMBIENT && mode != GL_DIFFUSE && mode != GL_SPECULAR &&
        mode != GL_AMBIENT_AND_DIFFUSE)
        return record_error(GL_INVALID_ENUM);
    gl.color_material_face = face;
    gl.color_material_mode = mode;
    // While tracking is enabled, the newly named properties take the current colour at once,
    // without waiting for the next colour command.
    track_color_material();
}

void GLAPIENTRY glLightiv(GLenum light, GLenum pname, const GLint* params) {
    GLfloat v[4];
    // Fills only as many floats as PNAME takes, three for GL_SPOT_DIRECTION, and the rest of v
    // stays unset; set_light reads no further. Compiling into a list is left to glLightfv, so the
    // call is recorded once, already as floats.
    floats_from_ints(params, light_values(pname), is_color(pname), v);
    glLightfv(light, pname, v);
}

void GLAPIENTRY glLightModeliv(GLenum pname, const GLint* params) {
    GLfloat v[4];
    floats_from_ints(params, light_model_values(pname), is_color(pname), v);
    glLightModelfv(pname, v);
}

void GLAPIENTRY glMateriali(GLenum face, GLenum pname, GLint param) {
    const GLint v[4] = {param, 0, 0, 0};
    glMaterialiv(face, pname, v);
}

void GLAPIENTRY glMaterialiv(GLenum face, GLenum pname, const GLint* params) {
    GLfloat v[4];
    // At most four values are converted, which is the size of v; GL_COLOR_INDEXES fills three and
    // GL_SHININESS one.
    floats_from_ints(params, material_values(pname), is_color(pname), v);
    glMaterialfv(face, pname, v);
}

void GLAPIENTRY glGetLightfv(GLenum light, GLenum pname, GLfloat* params) {
    // The result can be ignored: on failure the error is already recorded and params has not been
    // written.
    get_light(light, pname, params);
}

void GLAPIENTRY glGetLightiv(GLenum light, GLenum pname, GLint* params) {
    // The floats land here first and are converted only on success; otherwise v is unset and the
    // caller's array must stay untouched.
    GLfloat v[4];
    if (get_light(light, pname, v))
        ints_from_floats(v, light_values(pname), is_color(pname), params);
}

void GLAPIENTRY glGetMaterialfv(GLenum face, GLenum pname, GLfloat* params) {
    get_material(face, pname, params);
}

void GLAPIENTRY glGetMaterialiv(GLenum face, GLenum pname, GLint* params) {
    // Four floats hold the longest answer, a colour. As with lights, nothing is converted when the
    // query fails.
    GLfloat v[4];
    if (get_material(face, pname, v))
        ints_from_floats(v, material_values(pname), is_color(pname), params);
}

}  // extern "C"
