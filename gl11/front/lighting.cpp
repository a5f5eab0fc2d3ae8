// Lights, the light model, materials and colour tracking. Positions and spot
// directions are stored in eye coordinates, through the modelview matrix in
// force when they are given.
#include <algorithm>

#include "context/context.h"
#include "context/recording.h"

namespace zelvar::gl11 {
namespace {

Light* light_named(GLenum name) {
    if (name < GL_LIGHT0 || name >= GL_LIGHT0 + kMaxLights) {
        record_error(GL_INVALID_ENUM);
        return nullptr;
    }
    return &gl.lights[name - GL_LIGHT0];
}

void copy4(float* dst, const float* src) { std::copy(src, src + 4, dst); }

bool scalar_light_parameter(GLenum pname) {
    return pname == GL_SPOT_EXPONENT || pname == GL_SPOT_CUTOFF ||
           pname == GL_CONSTANT_ATTENUATION || pname == GL_LINEAR_ATTENUATION ||
           pname == GL_QUADRATIC_ATTENUATION;
}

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
        case GL_POSITION:
            for (int row = 0; row < 4; ++row)
                light->position[row] = mv.m[row] * params[0] + mv.m[4 + row] * params[1] +
                                       mv.m[8 + row] * params[2] + mv.m[12 + row] * params[3];
            return;
        case GL_SPOT_DIRECTION:
            for (int row = 0; row < 3; ++row)
                light->spot_direction[row] =
                    mv.m[row] * params[0] + mv.m[4 + row] * params[1] + mv.m[8 + row] * params[2];
            return;
        case GL_SPOT_EXPONENT:
            if (params[0] < 0 || params[0] > 128) return record_error(GL_INVALID_VALUE);
            light->spot_exponent = params[0];
            return;
        case GL_SPOT_CUTOFF:
            if ((params[0] < 0 || params[0] > 90) && params[0] != 180)
                return record_error(GL_INVALID_VALUE);
            light->spot_cutoff = params[0];
            return;
        case GL_CONSTANT_ATTENUATION:
        case GL_LINEAR_ATTENUATION:
        case GL_QUADRATIC_ATTENUATION:
            if (params[0] < 0) return record_error(GL_INVALID_VALUE);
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
    for (int side = 0; side < 2; ++side) {
        if ((side == 0 && face == GL_BACK) || (side == 1 && face == GL_FRONT)) continue;
        Material& m = gl.materials[side];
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
                m.shininess = color[0];
                break;
        }
    }
}

void material(GLenum face, GLenum pname, const GLfloat* params) {
    // Allowed between glBegin and glEnd.
    if (!valid_face(face)) return record_error(GL_INVALID_ENUM);
    switch (pname) {
        case GL_AMBIENT:
        case GL_DIFFUSE:
        case GL_AMBIENT_AND_DIFFUSE:
        case GL_SPECULAR:
        case GL_EMISSION:
            set_material(face, pname, params);
            // What the current colour tracks stays the current colour.
            return track_color_material();
        case GL_SHININESS:
            if (params[0] < 0 || params[0] > 128) return record_error(GL_INVALID_VALUE);
            return set_material(face, pname, params);
        case GL_COLOR_INDEXES:
            return;  // colour index mode only
        default:
            return record_error(GL_INVALID_ENUM);
    }
}

}  // namespace

void track_color_material() {
    if (is_enabled(GL_COLOR_MATERIAL))
        set_material(gl.color_material_face, gl.color_material_mode, gl.color);
}

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glLightfv(GLenum light, GLenum pname, const GLfloat* params) {
    // The values a compiled call keeps: as many as PNAME takes.
    ZELVAR_COMPILED([=, v = copy_of(params, pname == GL_SPOT_DIRECTION      ? 3
                                            : scalar_light_parameter(pname) ? 1
                                                                            : 4)] {
        glLightfv(light, pname, v.data());
    });
    set_light(light, pname, params);
}

void GLAPIENTRY glLightf(GLenum light, GLenum pname, GLfloat param) {
    ZELVAR_COMPILED([=] { glLightf(light, pname, param); });
    if (!scalar_light_parameter(pname)) return record_error(GL_INVALID_ENUM);
    set_light(light, pname, &param);
}

void GLAPIENTRY glLighti(GLenum light, GLenum pname, GLint param) {
    ZELVAR_COMPILED([=] { glLighti(light, pname, param); });
    glLightf(light, pname, static_cast<GLfloat>(param));
}

void GLAPIENTRY glLightModelfv(GLenum pname, const GLfloat* params) {
    // The values a compiled call keeps: as many as PNAME takes.
    ZELVAR_COMPILED([=, v = copy_of(params, pname == GL_LIGHT_MODEL_AMBIENT ? 4 : 1)] {
        glLightModelfv(pname, v.data());
    });
    set_light_model(pname, params);
}

void GLAPIENTRY glLightModelf(GLenum pname, GLfloat param) {
    ZELVAR_COMPILED([=] { glLightModelf(pname, param); });
    if (pname == GL_LIGHT_MODEL_AMBIENT) return record_error(GL_INVALID_ENUM);
    set_light_model(pname, &param);
}

void GLAPIENTRY glLightModeli(GLenum pname, GLint param) {
    ZELVAR_COMPILED([=] { glLightModeli(pname, param); });
    glLightModelf(pname, static_cast<GLfloat>(param));
}

void GLAPIENTRY glMaterialfv(GLenum face, GLenum pname, const GLfloat* params) {
    // The values a compiled call keeps: as many as PNAME takes.
    ZELVAR_COMPILED([=, v = copy_of(params, pname == GL_SHININESS       ? 1
                                            : pname == GL_COLOR_INDEXES ? 3
                                                                        : 4)] {
        glMaterialfv(face, pname, v.data());
    });
    material(face, pname, params);
}

void GLAPIENTRY glMaterialf(GLenum face, GLenum pname, GLfloat param) {
    ZELVAR_COMPILED([=] { glMaterialf(face, pname, param); });
    if (pname != GL_SHININESS) return record_error(GL_INVALID_ENUM);
    material(face, pname, &param);
}

void GLAPIENTRY glColorMaterial(GLenum face, GLenum mode) {
    ZELVAR_COMPILED([=] { glColorMaterial(face, mode); });
    if (refused_inside_begin_end()) return;
    if (!valid_face(face)) return record_error(GL_INVALID_ENUM);
    if (mode != GL_EMISSION && mode != GL_AMBIENT && mode != GL_DIFFUSE && mode != GL_SPECULAR &&
        mode != GL_AMBIENT_AND_DIFFUSE)
        return record_error(GL_INVALID_ENUM);
    gl.color_material_face = face;
    gl.color_material_mode = mode;
    track_color_material();
}

void GLAPIENTRY glGetLightfv(GLenum light, GLenum pname, GLfloat* params) {
    if (refused_inside_begin_end()) return;
    const Light* l = light_named(light);
    if (!l) return;
    switch (pname) {
        case GL_AMBIENT:
            return copy4(params, l->ambient);
        case GL_DIFFUSE:
            return copy4(params, l->diffuse);
        case GL_SPECULAR:
            return copy4(params, l->specular);
        case GL_POSITION:
            return copy4(params, l->position);
        case GL_SPOT_DIRECTION:
            std::copy(l->spot_direction, l->spot_direction + 3, params);
            return;
        case GL_SPOT_EXPONENT:
            params[0] = l->spot_exponent;
            return;
        case GL_SPOT_CUTOFF:
            params[0] = l->spot_cutoff;
            return;
        case GL_CONSTANT_ATTENUATION:
        case GL_LINEAR_ATTENUATION:
        case GL_QUADRATIC_ATTENUATION:
            params[0] = l->attenuation[pname - GL_CONSTANT_ATTENUATION];
            return;
        default:
            return record_error(GL_INVALID_ENUM);
    }
}

void GLAPIENTRY glGetMaterialfv(GLenum face, GLenum pname, GLfloat* params) {
    if (refused_inside_begin_end()) return;
    if (face != GL_FRONT && face != GL_BACK) return record_error(GL_INVALID_ENUM);
    const Material& m = gl.materials[face == GL_BACK ? 1 : 0];
    switch (pname) {
        case GL_AMBIENT:
            return copy4(params, m.ambient);
        case GL_DIFFUSE:
            return copy4(params, m.diffuse);
        case GL_SPECULAR:
            return copy4(params, m.specular);
        case GL_EMISSION:
            return copy4(params, m.emission);
        case GL_SHININESS:
            params[0] = m.shininess;
            return;
        default:
            return record_error(GL_INVALID_ENUM);
    }
}

}  // extern "C"
