// The ES objects the subset makes on one ES context: part of that context's
// object (context.h).
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <map>
#include <vector>

namespace zelvar::gl11 {

// A uniform and the values it last received, so that unchanged values are
// not sent again.
struct Uniform {
    GLint location = -1;
    std::vector<float> last;
};

// Every uniform of the shaders, once: member and GLSL name "u_" + member.
// clang-format off
#define ZELVAR_UNIFORMS(X) \
    X(mvp) \
    X(modelview) \
    X(normal_matrix) \
    X(texture_matrix) \
    X(point_size) \
    X(viewport) \
    X(scene_ambient) \
    X(light_ambient) \
    X(light_diffuse) \
    X(light_specular) \
    X(light_position) \
    X(light_spot) \
    X(light_attenuation) \
    X(material) \
    X(color_material) \
    X(texture) \
    X(env_color) \
    X(texture_size) \
    X(wrap) \
    X(linear) \
    X(border_color) \
    X(alpha_ref) \
    X(fog_color) \
    X(fog_parameters) \
    X(clip_plane) \
    X(texgen_object) \
    X(texgen_eye) \
    X(destination) \
    X(destination_rect) \
    X(logic_op) \
    X(line_stipple) \
    X(depth_scale) \
    X(polygon_stipple)
// clang-format on

// One compiled combination of features, with its uniforms (uniform values
// belong to a program in ES, so each keeps its own record of them).
struct Program {
    GLuint id = 0;
#define ZELVAR_UNIFORM_MEMBER(name) Uniform name;
    ZELVAR_UNIFORMS(ZELVAR_UNIFORM_MEMBER)
#undef ZELVAR_UNIFORM_MEMBER
};

// A program of the subset's own, built on first use (es/program.h); a
// refusal is kept too, so a program is tried once.
struct BuiltProgram {
    GLuint id = 0;
    bool tried = false;
};

// The programs, buffers and textures of the subset's own on the context.
struct EsObjects {
    std::map<std::uint64_t, Program> programs;  // by the features they draw
    bool derivatives = false;                   // ES offers GL_OES_standard_derivatives
    // Pixel rectangles: their program, its uniforms and their texture.
    BuiltProgram pixel_program;
    GLuint pixel_texture = 0;
    GLint pixel_color = -1, pixel_mask = -1;
    // The stream buffers every draw refills, and the buffer the vertex
    // attributes point into (a display list's kept one, or the stream's).
    GLuint vertex_buffer = 0, index_buffer = 0;
    GLuint attributes_buffer = 0;
    // Depth and stencil pixels: the program drawing one-pixel points, the
    // programs drawing a quad over a box (saved colours put back, depth from
    // a texture for the depth search and depth values written, a stencil bit
    // plane written) and the texture of a box's values.
    BuiltProgram point_program, image_program, depth_texture_program, stencil_plane_program;
    GLuint pixel_values_texture = 0;
    // The destination pixels a logic operation reads.
    GLuint logic_op_texture = 0;
    // The polygon stipple, and whether it holds the current one.
    GLuint polygon_stipple_texture = 0;
    bool polygon_stipple_uploaded = false;
};

}  // namespace zelvar::gl11
