// Building the program and drawing: each draw hands ES the vertices of one
// primitive and the uniforms that changed since the last draw.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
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
    // Stays -1 when the linked program has no active uniform of that name; set() then skips it.
    GLint location = -1;
    // Empty until the first upload, so the first value is sent even when it is zero.
    std::vector<float> last;
};

// The shape of a uniform value, which picks the ES call in set(). Floats and vectors may be
// arrays, matrices go one at a time, and Int travels as a float.
enum class Kind { Float, Vec2, Vec3, Vec4, Mat3, Mat4, Int };

// One compiled combination of features, with its uniforms (uniform values
// belong to a program in ES, so each keeps its own record of them).
struct Program {
    // Zero marks a combination that failed to compile or link.
    GLuint id = 0;
    Uniform mvp, modelview, normal_matrix, texture_matrix, point_size, viewport;
    Uniform scene_ambient, light_ambient, light_diffuse, light_specular, light_position, light_spot,
        light_attenuation, material, color_material;
    Uniform texture, env_color, texture_size, wrap, linear, border_color;
};

// The features a draw needs, which pick its program.
enum Feature : unsigned {
    // Bits 0 to 12 are on/off flags, with two small numbers above them. Two lights, texturing and
    // decal give 1 + 64 + (1 << 13) + (2 << 15) = 73793. A new flag needs a name in defines() and
    // must not run into the fields that start at bit 13.
    kLighting = 1u << 0,
    kLocalViewer = 1u << 1,
    kSpot = 1u << 2,
    kNormalize = 1u << 3,
    kColorMaterial = 1u << 4,
    kTwoSide = 1u << 5,
    kTexturing = 1u << 6,
    kSampleInShader = 1u << 7,
    kPoints = 1u << 8,
    kProjectiveTexcoord = 1u << 9,
    kTexelColor = 1u << 10,
    kTexelAlpha = 1u << 11,
    kTexelIntensity = 1u << 12,
    kEnvShift = 13,        // 2 bits: modulate, decal, blend, replace
    kLightCountShift = 15  // 4 bits: 1 to 8 lights
};

// The stream buffers and the programs built so far, keyed by their feature bits. A std::map leaves
// its nodes in place as it grows, so `current` and the pointers use_program() returns stay valid
// when more programs are added.
struct Context {
    std::map<unsigned, Program> programs;
    Program* current = nullptr;
    GLuint vertex_buffer = 0, index_buffer = 0;
};
Context context;

// Sends a uniform only when its values differ bit for bit from the last ones. `count` is in
// floats, not vectors: 12 floats of Kind::Vec4 go as 3 vec4s. The program that owns `u` must be in
// use, because the ES uniform calls write to the current program.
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

// Wraps the number in a float so that it shares the record in set(); a float holds integers
// exactly up to 2^24, far above the small values passed here.
void set_int(Uniform& u, int value) {
    const float f = static_cast<float>(value);
    set(u, Kind::Int, &f, 1);
}

// The inverse transpose of the modelview's upper 3 x 3, which carries
// normals into eye coordinates.
void normal_matrix(const Matrix& mv, float out[9]) {
    // Reads the column-major array by row and column, widened to double so that the products and
    // the determinant lose less precision.
    auto a = [&](int row, int col) { return double{mv.m[col * 4 + row]}; };
    const double c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    const double c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
    const double c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    const double det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
    // A singular matrix gives 0 here, and so a matrix of zeros instead of infinities. A uniform
    // scale by 2 has cofactors of 4 and a determinant of 8, so normals are scaled by 0.5.
    const double inv = det != 0 ? 1 / det : 0;
    // Column-major inverse transpose = cofactor matrix / det.
    const double cof[3][3] = {
        {c00, c01, c02},
        {a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2), a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0),
         a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1)},
        {a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1), a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2),
         a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)}};
    // The cofactors are indexed by row, then column, while the result is column-major: cof[0][1]
    // lands in out[3].
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            out[col * 3 + row] = static_cast<float>(cof[row][col] * inv);
}

// Sends the matrices at the tops of the stacks. The product and the normal matrix are worked out
// for every draw, but set() sends them only when they changed.
void upload_transform(Program& program, GLenum es_mode) {
    const Matrix& mv = gl.modelview.top();
    // Vectors are columns, so the modelview, on the right, is applied first.
    const Matrix mvp = gl.projection.top() * mv;
    float normals[9];
    normal_matrix(mv, normals);
    set(program.mvp, Kind::Mat4, mvp.m.data(), 16);
    set(program.modelview, Kind::Mat4, mv.m.data(), 16);
    set(program.normal_matrix, Kind::Mat3, normals, 9);
    set(program.texture_matrix, Kind::Mat4, gl.texture_matrix.top().m.data(), 16);
    set(program.point_size, Kind::Float, &gl.point_size, 1);
    // Point draws also get the viewport, as its centre and half size. A viewport of (10, 20, 640,
    // 480) goes as (330, 260, 320, 240), so x = -1 maps to 10 and x = 1 to 650.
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
    // push() checks no bounds, so users must fit: the light arrays take one vec4 per light and the
    // materials ten in all. Values past `size` are uninitialised.
    float values[kMaxLights * 5 * 4];
    // Counted in floats, as set() takes it.
    std::size_t size = 0;
    void push(const float* v) {
        std::copy(v, v + 4, values + size);
        size += 4;
    }
};

// Sends the lights and both materials. The light arrays must be as long as the program's
// LIGHT_COUNT; they are, because features_for() counts the same enable flags and also takes at
// least one.
void upload_lighting(Program& program) {
    set(program.scene_ambient, Kind::Vec4, gl.light_model_ambient, 4);

    // The enabled lights, packed to the front.
    Vec4s ambient, diffuse, specular, position, spot, attenuation;
    // Adds one light to all six arrays, so a light has the same index in each. With lights 0 and 3
    // enabled, they take slots 0 and 1.
    auto push_light = [&](const Light& l) {
        ambient.push(l.ambient);
        diffuse.push(l.diffuse);
        specular.push(l.specular);
        position.push(l.position);
        // A cutoff of 180 means no cone: no cosine falls below -1, so every direction lies above a
        // limit of -2. Other cutoffs go as their cosine, 60 degrees as 0.5.
        const float cos_cutoff =
            l.spot_cutoff == 180 ? -2.0f : static_cast<float>(std::cos(l.spot_cutoff * M_PI / 180));
        const float s[4] = {l.spot_direction[0], l.spot_direction[1], l.spot_direction[2],
                            cos_cutoff};
        spot.push(s);
        // The spot exponent fills the component that the three attenuation factors leave free.
        const float k[4] = {l.attenuation[0], l.attenuation[1], l.attenuation[2], l.spot_exponent};
        attenuation.push(k);
    };
    for (int i = 0; i < kMaxLights; ++i)
        if (is_enabled(GL_LIGHT0 + i)) push_light(gl.lights[i]);
    // The program always has a light; with none enabled a black one adds nothing.
    if (ambient.size == 0) push_light(Light{});
    set(program.light_ambient, Kind::Vec4, ambient.values, ambient.size);
    set(program.light_diffuse, Kind::Vec4, diffuse.values, diffuse.size);
    set(program.light_specular, Kind::Vec4, specular.values, specular.size);
    set(program.light_position, Kind::Vec4, position.values, position.size);
    set(program.light_spot, Kind::Vec4, spot.values, spot.size);
    set(program.light_attenuation, Kind::Vec4, attenuation.values, attenuation.size);

    Vec4s materials;
    // Four flags per side for ambient, diffuse, specular and emission: 1 where the vertex colour
    // replaces the material's. GL_AMBIENT_AND_DIFFUSE on GL_FRONT gives 1, 1, 0, 0 and four zeros
    // for the back.
    float tracked[8] = {};
    // Side 0 is the front and side 1 the back. Both are sent in any case, five vec4s each, so the
    // back material starts at index 5.
    for (int side = 0; side < 2; ++side) {
        const Material& m = gl.materials[side];
        materials.push(m.ambient);
        materials.push(m.diffuse);
        materials.push(m.specular);
        materials.push(m.emission);
        // A single number padded to a vec4, so that the whole material fits in one array.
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

void upload_texturing(Program& program, const TextureUse& use) {
    set(program.env_color, Kind::Vec4, gl.texture_env_color, 4);
    // Size, wrap, filter and border matter only to a program built with kSampleInShader, which
    // features_for() sets from this same flag.
    if (!use.in_shader) return;
    set(program.texture_size, Kind::Vec2, use.size, 2);
    const float wrap[2] = {float(use.wrap[0]), float(use.wrap[1])};
    set(program.wrap, Kind::Vec2, wrap, 2);
    set_int(program.linear, use.linear);
    set(program.border_color, Kind::Vec4, use.border, 4);
}

// Returns the shader's name, or 0 after printing the ES log; `what` only names the stage in that
// message.
GLuint compile(GLenum type, const std::string& source, const char* what) {
    const GLuint shader = es.CreateShader(type);
    const char* text = source.c_str();
    // Without a length array ES reads up to the terminating NUL. It copies the text during the
    // call, so `source` need not outlive it.
    es.ShaderSource(shader, 1, &text, nullptr);
    es.CompileShader(shader);
    GLint ok = 0;
    es.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Starts out empty so that it prints as nothing if ES writes no log; a longer log is cut
        // to fit.
        char log[2048] = "";
        es.GetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "zelvar: cannot compile the %s shader: %s\n", what, log);
        return 0;
    }
    return shader;
}

// Writes the #define lines that go ahead of both shader sources, so the two stages agree on the
// features.
std::string defines(unsigned features) {
    std::string d;
    const struct {
        unsigned bit;
        const char* name;
    } names[] = {{kLighting, "LIGHTING"},
                 {kLocalViewer, "LOCAL_VIEWER"},
                 {kSpot, "SPOT"},
                 {kNormalize, "NORMALIZE"},
                 {kColorMaterial, "COLOR_MATERIAL"},
                 {kTwoSide, "TWO_SIDE"},
                 {kTexturing, "TEXTURING"},
                 {kSampleInShader, "SAMPLE_IN_SHADER"},
                 {kPoints, "POINTS"},
                 {kProjectiveTexcoord, "PROJECTIVE_TEXCOORD"},
                 {kTexelColor, "TEXEL_COLOR"},
                 {kTexelAlpha, "TEXEL_ALPHA"},
                 {kTexelIntensity, "TEXEL_INTENSITY"}};
    for (const auto& n : names)
        if (features & n.bit) d += std::string("#define ") + n.name + "\n";
    if (features & kLighting)
        d += "#define LIGHT_COUNT " + std::to_string((features >> kLightCountShift) & 15u) + "\n";
    if (features & kTexturing) {
        // The order must match the numbers that features_for() stores at kEnvShift.
        const char* modes[] = {"ENV_MODULATE", "ENV_DECAL", "ENV_BLEND", "ENV_REPLACE"};
        d += std::string("#define ") + modes[(features >> kEnvShift) & 3u] + "\n";
    }
    return d;
}

// Compiles and links the program for FEATURES; id 0 if ES refuses it.
Program build_program(unsigned features) {
    Program program;
    const std::string d = defines(features);
    const GLuint vs = compile(GL_VERTEX_SHADER, d + kVertexShader, "vertex");
    const GLuint fs = compile(GL_FRAGMENT_SHADER, d + kFragmentShader, "fragment");
    if (!vs || !fs) return program;
    const GLuint id = es.CreateProgram();
    es.AttachShader(id, vs);
    es.AttachShader(id, fs);
    // Locations take effect at link time, so they are bound before LinkProgram. Having the same
    // indices in every program lets the attribute pointers set once at start-up serve them all.
    for (GLuint i = 0; i < kAttributeCount; ++i) es.BindAttribLocation(id, i, kAttributeNames[i]);
    es.LinkProgram(id);
    GLint ok = 0;
    es.GetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = "";
        es.GetProgramInfoLog(id, sizeof log, nullptr, log);
        std::fprintf(stderr, "zelvar: cannot link the shader program: %s\n", log);
        return program;
    }
    program.id = id;
    // The uniform calls below write to the program in use, so it must be current before the
    // sampler is set.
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
        {&program.viewport, "u_viewport"},
        {&program.scene_ambient, "u_scene_ambient"},
        {&program.light_ambient, "u_light_ambient"},
        {&program.light_diffuse, "u_light_diffuse"},
        {&program.light_specular, "u_light_specular"},
        {&program.light_position, "u_light_position"},
        {&program.light_spot, "u_light_spot"},
        {&program.light_attenuation, "u_light_attenuation"},
        {&program.material, "u_material"},
        {&program.color_material, "u_color_material"},
        {&program.texture, "u_texture"},
        {&program.env_color, "u_env_color"},
        {&program.texture_size, "u_texture_size"},
        {&program.wrap, "u_wrap"},
        {&program.linear, "u_linear"},
        {&program.border_color, "u_border_color"},
    };
    // ES answers -1 for a name this combination does not use, so the full list works for every
    // program.
    for (const Named& u : uniforms) u.uniform->location = es.GetUniformLocation(id, u.name);
    // A sampler takes the number of a texture unit; unit 0 is the one made active at start-up.
    set_int(program.texture, 0);
    return program;
}

unsigned enabled_light_count() {
    unsigned count = 0;
    for (int i = 0; i < kMaxLights; ++i) count += is_enabled(GL_LIGHT0 + i);
    return count;
}

// Turns the OpenGL state into feature bits. State that cannot matter is left out: two-sided
// lighting with lighting off must not cause another program to be built.
unsigned features_for(GLenum es_mode, const TextureUse& texture) {
    unsigned f = es_mode == GL_POINTS ? unsigned{kPoints} : 0u;
    if (is_enabled(GL_LIGHTING)) {
        f |= kLighting;
        // At least 1, to match the black light that upload_lighting() sends when none is enabled.
        f |= std::max(1u, enabled_light_count()) << kLightCountShift;
        if (gl.local_viewer) f |= kLocalViewer;
        if (is_enabled(GL_NORMALIZE)) f |= kNormalize;
        if (is_enabled(GL_COLOR_MATERIAL)) f |= kColorMaterial;
        if (gl.two_side) f |= kTwoSide;
        // One enabled light with a cone is enough to pick the spot variant for the whole draw.
        for (int i = 0; i < kMaxLights; ++i)
            if (is_enabled(GL_LIGHT0 + i) && gl.lights[i].spot_cutoff != 180) f |= kSpot;
    }
    if (texture.enabled) {
        f |= kTexturing;
        if (texture.in_shader) f |= kSampleInShader;
        if (texture.has_color) f |= kTexelColor;
        if (texture.has_alpha) f |= kTexelAlpha;
        if (texture.intensity) f |= kTexelIntensity;
        // Texture coordinates come with q = 1; only a texture matrix whose last
        // row is not (0, 0, r, 1) makes the fragment divide by q.
        const auto& t = gl.texture_matrix.top().m;
        // In column-major order elements 3, 7 and 15 are the last row's s, t and q factors; the r
        // factor, element 11, is not tested.
        if (t[3] != 0 || t[7] != 0 || t[15] != 1) f |= kProjectiveTexcoord;
        const GLenum mode = gl.texture_env_mode;
        const unsigned env = mode == GL_MODULATE ? 0
                             : mode == GL_DECAL  ? 1
                             : mode == GL_BLEND  ? 2
                                                 : 3;
        f |= env << kEnvShift;
    }
    return f;
}

// The program for FEATURES, built on first use and made current.
Program* use_program(unsigned features) {
    auto it = context.programs.find(features);
    if (it == context.programs.end())
        it = context.programs.emplace(features, build_program(features)).first;
    Program* program = &it->second;
    // A refused combination stays in the map with id 0, so later draws with it are dropped without
    // compiling again or repeating the message.
    if (!program->id) return nullptr;
    if (program != context.current) es.UseProgram(program->id);
    context.current = program;
    return program;
}

}  // namespace

bool build_program() {
    // Program ids and uniform records belong to one ES context. A record kept from an older one
    // would make set() skip values the new programs never received.
    context = Context{};
    // One stream buffer each for vertices and indices, refilled by every
    // draw; the attribute layout is fixed.
    es.GenBuffers(1, &context.vertex_buffer);
    es.GenBuffers(1, &context.index_buffer);
    // VertexAttribPointer captures the buffer bound to GL_ARRAY_BUFFER at the time of the call, so
    // binding comes first. draw() refills both buffers without binding them again and relies on
    // these bindings.
    es.BindBuffer(GL_ARRAY_BUFFER, context.vertex_buffer);
    es.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, context.index_buffer);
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
    // The plainest program, built now so that a context that cannot compile
    // the shaders is refused at load time.
    return use_program(kLighting | 1u << kLightCountShift | kTexturing) != nullptr;
}

void draw(GLenum es_mode, const std::vector<Vertex>& vertices,
          const std::vector<GLushort>* indices) {
    // The texture comes first because its properties help pick the program, and the program must
    // be current before its uniforms are sent.
    const TextureUse texture = prepare_texture();
    Program* program = use_program(features_for(es_mode, texture));
    if (!program) return;
    upload_transform(*program, es_mode);
    if (is_enabled(GL_LIGHTING)) upload_lighting(*program);
    if (texture.enabled) upload_texturing(*program, texture);
    // BufferData replaces the whole store, so a draw still reading the previous vertices is not
    // disturbed.
    es.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                  vertices.data(), GL_STREAM_DRAW);
    if (!indices) return es.DrawArrays(es_mode, 0, static_cast<GLsizei>(vertices.size()));
    es.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                  static_cast<GLsizeiptr>(indices->size() * sizeof(GLushort)), indices->data(),
                  GL_STREAM_DRAW);
    // With an element buffer bound, the last argument is a byte offset into it, so null means its
    // start.
    es.DrawElements(es_mode, static_cast<GLsizei>(indices->size()), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace zelvar::gl11
