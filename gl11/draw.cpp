// Building the program and drawing: each draw hands ES the vertices of one
// primitive and the uniforms that changed since the last draw.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "es2.h"
#include "shaders.h"
#include "state.h"
#include "textures.h"

namespace zelvar::gl11 {
namespace {

// A uniform and the values it last received, so that unchanged values are
// not sent again.
struct Uniform {
    GLint location = -1;
    std::vector<float> last;
};

enum class Kind { Float, Vec2, Vec3, Vec4, Mat3, Mat4, Int };

struct Program {
    GLuint id = 0;
    GLuint buffer = 0;
    Uniform mvp, modelview, normal_matrix, texture_matrix, point_size, points, viewport;
    Uniform lighting, normalize, two_side, local_viewer, light_count, scene_ambient;
    Uniform light_ambient, light_diffuse, light_specular, light_position, light_spot,
        light_attenuation, material, color_material;
    Uniform texturing, texture, env_mode, env_color, texel_has, sample_in_shader, texture_size,
        wrap, linear, border_color;
};
Program program;

void set(Uniform& u, Kind kind, const float* values, std::size_t count) {
    if (u.location < 0) return;
    if (u.last.size() == count && std::memcmp(u.last.data(), values, count * sizeof(float)) == 0)
        return;
    u.last.assign(values, values + count);
    switch (kind) {
        case Kind::Float:
            return es.Uniform1fv(u.location, static_cast<GLsizei>(count), values);
        case Kind::Vec2:
            return es.Uniform2fv(u.location, static_cast<GLsizei>(count / 2), values);
        case Kind::Vec3:
            return es.Uniform3fv(u.location, static_cast<GLsizei>(count / 3), values);
        case Kind::Vec4:
            return es.Uniform4fv(u.location, static_cast<GLsizei>(count / 4), values);
        case Kind::Mat3:
            return es.UniformMatrix3fv(u.location, 1, GL_FALSE, values);
        case Kind::Mat4:
            return es.UniformMatrix4fv(u.location, 1, GL_FALSE, values);
        case Kind::Int:
            return es.Uniform1i(u.location, static_cast<GLint>(values[0]));
    }
}

void set_int(Uniform& u, int value) {
    const float f = static_cast<float>(value);
    set(u, Kind::Int, &f, 1);
}

// The inverse transpose of the modelview's upper 3 x 3, which carries
// normals into eye coordinates.
void normal_matrix(const Matrix& mv, float out[9]) {
    auto a = [&](int row, int col) { return double{mv.m[col * 4 + row]}; };
    const double c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    const double c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
    const double c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    const double det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
    const double inv = det != 0 ? 1 / det : 0;
    // Column-major inverse transpose = cofactor matrix / det.
    const double cof[3][3] = {
        {c00, c01, c02},
        {a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2), a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0),
         a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1)},
        {a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1), a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2),
         a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            out[col * 3 + row] = static_cast<float>(cof[row][col] * inv);
}

void upload_transform(GLenum es_mode) {
    const Matrix& mv = gl.modelview.top();
    const Matrix mvp = gl.projection.top() * mv;
    float normals[9];
    normal_matrix(mv, normals);
    set(program.mvp, Kind::Mat4, mvp.m.data(), 16);
    set(program.modelview, Kind::Mat4, mv.m.data(), 16);
    set(program.normal_matrix, Kind::Mat3, normals, 9);
    set(program.texture_matrix, Kind::Mat4, gl.texture_matrix.top().m.data(), 16);
    set(program.point_size, Kind::Float, &gl.point_size, 1);
    set_int(program.points, es_mode == GL_POINTS);
    if (es_mode == GL_POINTS) {
        const float w = static_cast<float>(gl.viewport[2]) / 2;
        const float h = static_cast<float>(gl.viewport[3]) / 2;
        const float viewport[4] = {static_cast<float>(gl.viewport[0]) + w,
                                   static_cast<float>(gl.viewport[1]) + h, w, h};
        set(program.viewport, Kind::Vec4, viewport, 4);
    }
}

// Up to one vec4 per light or material property, filled from the front
// without touching the heap.
struct Vec4s {
    float values[kMaxLights * 5 * 4];
    std::size_t size = 0;
    void push(const float* v) {
        std::copy(v, v + 4, values + size);
        size += 4;
    }
};

void upload_lighting() {
    const bool lighting = is_enabled(GL_LIGHTING);
    set_int(program.lighting, lighting);
    set_int(program.two_side, gl.two_side && lighting);
    if (!lighting) return;
    set_int(program.normalize, is_enabled(GL_NORMALIZE));
    set_int(program.local_viewer, gl.local_viewer);
    set(program.scene_ambient, Kind::Vec4, gl.light_model_ambient, 4);

    // The enabled lights, packed to the front.
    Vec4s ambient, diffuse, specular, position, spot, attenuation;
    int count = 0;
    for (int i = 0; i < kMaxLights; ++i) {
        if (!is_enabled(GL_LIGHT0 + i)) continue;
        const Light& l = gl.lights[i];
        ambient.push(l.ambient);
        diffuse.push(l.diffuse);
        specular.push(l.specular);
        position.push(l.position);
        const float cos_cutoff =
            l.spot_cutoff == 180 ? -2.0f : static_cast<float>(std::cos(l.spot_cutoff * M_PI / 180));
        const float s[4] = {l.spot_direction[0], l.spot_direction[1], l.spot_direction[2],
                            cos_cutoff};
        spot.push(s);
        const float k[4] = {l.attenuation[0], l.attenuation[1], l.attenuation[2], l.spot_exponent};
        attenuation.push(k);
        ++count;
    }
    set_int(program.light_count, count);
    if (count > 0) {
        set(program.light_ambient, Kind::Vec4, ambient.values, ambient.size);
        set(program.light_diffuse, Kind::Vec4, diffuse.values, diffuse.size);
        set(program.light_specular, Kind::Vec4, specular.values, specular.size);
        set(program.light_position, Kind::Vec4, position.values, position.size);
        set(program.light_spot, Kind::Vec4, spot.values, spot.size);
        set(program.light_attenuation, Kind::Vec4, attenuation.values, attenuation.size);
    }

    Vec4s materials;
    float tracked[8] = {};
    for (int side = 0; side < 2; ++side) {
        const Material& m = gl.materials[side];
        materials.push(m.ambient);
        materials.push(m.diffuse);
        materials.push(m.specular);
        materials.push(m.emission);
        const float shininess[4] = {m.shininess, 0, 0, 0};
        materials.push(shininess);

        const GLenum face = gl.color_material_face;
        const bool this_face =
            face == GL_FRONT_AND_BACK || (side == 0 ? face == GL_FRONT : face == GL_BACK);
        if (!is_enabled(GL_COLOR_MATERIAL) || !this_face) continue;
        const GLenum mode = gl.color_material_mode;
        float* flags = tracked + static_cast<std::ptrdiff_t>(side) * 4;
        auto flag = [](bool on) { return on ? 1.0f : 0.0f; };
        flags[0] = flag(mode == GL_AMBIENT || mode == GL_AMBIENT_AND_DIFFUSE);
        flags[1] = flag(mode == GL_DIFFUSE || mode == GL_AMBIENT_AND_DIFFUSE);
        flags[2] = flag(mode == GL_SPECULAR);
        flags[3] = flag(mode == GL_EMISSION);
    }
    set(program.material, Kind::Vec4, materials.values, materials.size);
    set(program.color_material, Kind::Vec4, tracked, 8);
}

void upload_texturing() {
    const TextureUse use = prepare_texture();
    set_int(program.texturing, use.enabled);
    if (!use.enabled) return;
    const GLenum mode = gl.texture_env_mode;
    set_int(program.env_mode, mode == GL_MODULATE ? 0
                              : mode == GL_DECAL  ? 1
                              : mode == GL_BLEND  ? 2
                                                  : 3);
    set(program.env_color, Kind::Vec4, gl.texture_env_color, 4);
    const Texture& t = gl.textures[gl.bound_texture];
    const bool intensity = t.levels[0].base_format == GL_INTENSITY;
    const float has[3] = {float(use.has_color), float(use.has_alpha), float(intensity)};
    set(program.texel_has, Kind::Vec3, has, 3);
    set_int(program.sample_in_shader, use.in_shader);
    if (!use.in_shader) return;
    set(program.texture_size, Kind::Vec2, use.size, 2);
    const float wrap[2] = {float(use.wrap[0]), float(use.wrap[1])};
    set(program.wrap, Kind::Vec2, wrap, 2);
    set_int(program.linear, use.linear);
    set(program.border_color, Kind::Vec4, use.border, 4);
}

GLuint compile(GLenum type, const char* source, const char* what) {
    const GLuint shader = es.CreateShader(type);
    es.ShaderSource(shader, 1, &source, nullptr);
    es.CompileShader(shader);
    GLint ok = 0;
    es.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = "";
        es.GetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "zelvar: cannot compile the %s shader: %s\n", what, log);
        return 0;
    }
    return shader;
}

}  // namespace

bool build_program() {
    program = Program{};
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, "vertex");
    const GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader, "fragment");
    if (!vs || !fs) return false;
    const GLuint id = es.CreateProgram();
    es.AttachShader(id, vs);
    es.AttachShader(id, fs);
    for (GLuint i = 0; i < kAttributeCount; ++i) es.BindAttribLocation(id, i, kAttributeNames[i]);
    es.LinkProgram(id);
    GLint ok = 0;
    es.GetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = "";
        es.GetProgramInfoLog(id, sizeof log, nullptr, log);
        std::fprintf(stderr, "zelvar: cannot link the shader program: %s\n", log);
        return false;
    }
    program.id = id;
    es.UseProgram(id);

    struct Named {
        Uniform* uniform;
        const char* name;
    };
    const Named uniforms[] = {
        {&program.mvp, "u_mvp"},
        {&program.modelview, "u_modelview"},
        {&program.normal_matrix, "u_normal_matrix"},
        {&program.texture_matrix, "u_texture_matrix"},
        {&program.point_size, "u_point_size"},
        {&program.points, "u_points"},
        {&program.viewport, "u_viewport"},
        {&program.lighting, "u_lighting"},
        {&program.normalize, "u_normalize"},
        {&program.two_side, "u_two_side"},
        {&program.local_viewer, "u_local_viewer"},
        {&program.light_count, "u_light_count"},
        {&program.scene_ambient, "u_scene_ambient"},
        {&program.light_ambient, "u_light_ambient"},
        {&program.light_diffuse, "u_light_diffuse"},
        {&program.light_specular, "u_light_specular"},
        {&program.light_position, "u_light_position"},
        {&program.light_spot, "u_light_spot"},
        {&program.light_attenuation, "u_light_attenuation"},
        {&program.material, "u_material"},
        {&program.color_material, "u_color_material"},
        {&program.texturing, "u_texturing"},
        {&program.texture, "u_texture"},
        {&program.env_mode, "u_env_mode"},
        {&program.env_color, "u_env_color"},
        {&program.texel_has, "u_texel_has"},
        {&program.sample_in_shader, "u_sample_in_shader"},
        {&program.texture_size, "u_texture_size"},
        {&program.wrap, "u_wrap"},
        {&program.linear, "u_linear"},
        {&program.border_color, "u_border_color"},
    };
    for (const Named& u : uniforms) u.uniform->location = es.GetUniformLocation(id, u.name);
    set_int(program.texture, 0);

    // One stream buffer, refilled by every draw; the attribute layout is fixed.
    es.GenBuffers(1, &program.buffer);
    es.BindBuffer(GL_ARRAY_BUFFER, program.buffer);
    struct Layout {
        Attribute index;
        GLint size;
        std::size_t offset;
    };
    const Layout layout[] = {
        {kPosition, 4, offsetof(Vertex, position)},
        {kNormal, 3, offsetof(Vertex, normal)},
        {kColor, 4, offsetof(Vertex, color)},
        {kTexcoord, 4, offsetof(Vertex, texcoord)},
        {kLightingPosition, 4, offsetof(Vertex, lighting_position)},
    };
    for (const Layout& l : layout) {
        es.EnableVertexAttribArray(l.index);
        // An offset into the bound buffer, passed as a pointer as ES wants it.
        const void* offset =
            reinterpret_cast<const void*>(l.offset);  // NOLINT(performance-no-int-to-ptr)
        es.VertexAttribPointer(l.index, l.size, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset);
    }
    es.ActiveTexture(GL_TEXTURE0);
    return true;
}

void draw(GLenum es_mode, const std::vector<Vertex>& vertices) {
    if (!program.id) return;
    upload_transform(es_mode);
    upload_lighting();
    upload_texturing();
    es.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                  vertices.data(), GL_STREAM_DRAW);
    es.DrawArrays(es_mode, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace zelvar::gl11
