// Picking the program and drawing: each draw hands ES the uniforms that
// changed since the last draw and queues the vertices of one primitive.
#include "es/draw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "context/context.h"
#include "context/es2.h"
#include "es/batch.h"
#include "es/program.h"
#include "es/shaders.h"

namespace zelvar::gl11 {
namespace {

// Turns the current OpenGL state into a shader program and its uniforms, then hands the vertices
// on. draw_primitive() packs the state into a ProgramKey, finds or builds the program for it,
// sends the uniforms and, last, queues the vertices or draws them from kept buffers. The entries
// of `es` flush the held-back draws first, so skipping unchanged uniforms is what lets consecutive
// draws merge. set_up_drawing() has to run before the drawing functions, since it makes the
// buffers and resets the records. Pixel rectangles go their own way, with a separate program, and
// put back the state they change.
enum class Kind { Float, Vec2, Vec4, Mat3, Mat4, Int };

// The features a draw needs, which pick its program; each becomes a
// #define of the shaders.
struct ProgramKey {
    unsigned lighting : 1;
    unsigned light_count : 4;  // 1 to 8
    unsigned local_viewer : 1;
    unsigned spot : 1;
    unsigned normalize : 1;
    unsigned color_material : 1;
    unsigned two_side : 1;
    unsigned texturing : 1;
    unsigned sample_in_shader : 1;
    unsigned points : 1;
    unsigned projective_texcoord : 1;
    unsigned texel_color : 1;
    unsigned texel_alpha : 1;
    unsigned texel_intensity : 1;
    unsigned env : 2;          // modulate, decal, blend, replace
    // Three bits are enough because GL_ALWAYS counts as no test: the other seven functions take 1
    // to 7.
    unsigned alpha_func : 3;   // 0: no alpha test, else the function - GL_NEVER + 1
    unsigned fog : 2;          // 0: none, linear, exp, exp2
    unsigned clip_planes : 3;  // enabled planes, packed to the front
    // s has the lowest two bits and q the highest. Sphere mapping on s and t is 3 + (3 << 2) = 15;
    // eye linear on q alone is 2 << 6 = 128.
    unsigned texgen : 8;       // 2 bits each for s, t, r, q: none, object, eye, sphere
    unsigned derivatives : 1;  // the fragment shader may use dFdx/dFdy
    unsigned logic_op : 1;     // the fragment combines with the destination
    unsigned line_stipple : 1;
    unsigned depth_offset : 1;  // vertices carry a polygon offset
    unsigned polygon_stipple : 1;

    // Copies the struct's bytes into the number that keys the program map, so a field added above
    // tells programs apart without a change here. The assertion below stops a longer key from
    // being cut short.
    std::uint64_t bits() const {
        std::uint64_t b = 0;
        std::memcpy(&b, this, std::min(sizeof b, sizeof *this));
        return b;
    }
};
static_assert(sizeof(ProgramKey) <= sizeof(std::uint64_t), "the key fits 64 bits");

// The current context's.
EsObjects& context = current.es_objects;

// Sends `count` floats to a uniform of the program in use, unless they equal the last ones bit for
// bit. The early return does more than save a call: one value sent again would flush the held-back
// draws and split a batch.
void set(Uniform& u, Kind kind, const float* values, std::size_t count) {
    if (u.location < 0) return;
    if (u.last.size() == count && std::memcmp(u.last.data(), values, count * sizeof(float)) == 0)
        return;
    // The record has to mirror what ES holds, so these uniforms must be written through set()
    // alone.
    u.last.assign(values, values + count);
    switch (kind) {
        case Kind::Float:
            return es.Uniform1fv(u.location, static_cast<GLsizei>(count), values);
        case Kind::Vec2:
            return es.Uniform2fv(u.location, static_cast<GLsizei>(count / 2), values);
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

// Goes through a float to share the record in set(); the texture units passed here are held
// exactly.
void set_int(Uniform& u, int value) {
    const float f = static_cast<float>(value);
    set(u, Kind::Int, &f, 1);
}

// The matrices derived from a modelview and projection, kept from the last
// draw: consecutive draws mostly share them.
struct DerivedMatrices {
    // The two inputs are kept next to the product, since comparing them tells whether the results
    // still hold.
    Matrix modelview{}, projection{}, mvp{};
    float normals[9] = {};
    // Keeps the initial zeros from being taken for a worked-out result.
    bool known = false;
};

// Returns the kept results, or works them out again when either matrix changed. One copy can serve
// every context, because the results depend on nothing but the two matrices. The next call may
// overwrite what the reference shows.
const DerivedMatrices& derived_matrices() {
    static DerivedMatrices d;
    const Matrix& mv = gl.modelview.top();
    const Matrix& projection = gl.projection.top();
    // Compared by value, so loading the same matrix again keeps the results. A matrix holding a
    // NaN never equals itself and is worked out every time.
    if (d.known && d.modelview.m == mv.m && d.projection.m == projection.m) return d;
    d.modelview = mv;
    d.projection = projection;
    d.mvp = projection * mv;
    normal_matrix(mv, d.normals);
    d.known = true;
    return d;
}

// Sends the matrices and the point size to `program`, which must be in use.
void upload_transform(Program& program, GLenum es_mode) {
    const DerivedMatrices& d = derived_matrices();
    set(program.mvp, Kind::Mat4, d.mvp.m.data(), 16);
    set(program.modelview, Kind::Mat4, d.modelview.m.data(), 16);
    set(program.normal_matrix, Kind::Mat3, d.normals, 9);
    set(program.texture_matrix, Kind::Mat4, gl.texture_matrix.top().m.data(), 16);
    set(program.point_size, Kind::Float, &gl.point_size, 1);
    // Centre and half size of the viewport, so that window = centre + ndc * half. A viewport of
    // (0, 0, 800, 600) goes as (400, 300, 400, 300).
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
    // Room for five vec4s per light; push() does not check it. Only the first `size` floats are
    // initialised.
    float values[kMaxLights * 5 * 4];
    std::size_t size = 0;
    void push(const float* v) {
        std::copy(v, v + 4, values + size);
        size += 4;
    }
};

// Sends the lights and both materials. The number of lights sent must equal the key's light_count,
// which key_for() takes from the same enable flags with the same minimum of one.
void upload_lighting(Program& program) {
    set(program.scene_ambient, Kind::Vec4, gl.light_model_ambient, 4);

    // The enabled lights, packed to the front.
    Vec4s ambient, diffuse, specular, position, spot, attenuation;
    // Adds one light to all six arrays, which keeps its index equal in each. If only lights 1 and
    // 4 are enabled, they become 0 and 1.
    auto push_light = [&](const Light& l) {
        ambient.push(l.ambient);
        diffuse.push(l.diffuse);
        specular.push(l.specular);
        position.push(l.position);
        // The cosine of a real cone lies between -1 and 1, so -2 stands for no cone: every
        // direction is above it. A cutoff of 60 degrees gives 0.5.
        const float cos_cutoff =
            l.spot_cutoff == 180 ? -2.0f : static_cast<float>(std::cos(l.spot_cutoff * M_PI / 180));
        const float s[4] = {l.spot_direction[0], l.spot_direction[1], l.spot_direction[2],
                            cos_cutoff};
        spot.push(s);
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
    float tracked[8] = {};
    for (int side = 0; side < 2; ++side) {
        const Material& m = gl.materials[side];
        const GLenum face = gl.color_material_face;
        const bool this_face =
            face == GL_FRONT_AND_BACK || (side == 0 ? face == GL_FRONT : face == GL_BACK);
        // Set outside the test below, so a side that does not track the vertex colour keeps four
        // zeros and the loop further down sends its own colours.
        float* flags = tracked + static_cast<std::ptrdiff_t>(side) * 4;
        if (is_enabled(GL_COLOR_MATERIAL) && this_face) {
            const GLenum mode = gl.color_material_mode;
            auto flag = [](bool on) { return on ? 1.0f : 0.0f; };
            flags[0] = flag(mode == GL_AMBIENT || mode == GL_AMBIENT_AND_DIFFUSE);
            flags[1] = flag(mode == GL_DIFFUSE || mode == GL_AMBIENT_AND_DIFFUSE);
            flags[2] = flag(mode == GL_SPECULAR);
            flags[3] = flag(mode == GL_EMISSION);
        }
        // A colour the vertex colour stands in for goes as zero, so that
        // glColor between primitives changes no uniform and their draws join.
        const float unused[4] = {0, 0, 0, 0};
        const float* colours[4] = {m.ambient, m.diffuse, m.specular, m.emission};
        // The order of `colours` must match that of the flags. With GL_DIFFUSE tracked, the flags
        // are 0, 1, 0, 0: diffuse goes as zeros and the other three unchanged.
        for (int k = 0; k < 4; ++k) materials.push(flags[k] != 0 ? unused : colours[k]);
        const float shininess[4] = {m.shininess, 0, 0, 0};
        materials.push(shininess);
    }
    set(program.material, Kind::Vec4, materials.values, materials.size);
    set(program.color_material, Kind::Vec4, tracked, 8);
}

void upload_texturing(Program& program, const TextureUse& use) {
    set(program.env_color, Kind::Vec4, gl.texture_env_color, 4);
    // The remaining uniforms serve programs that sample in the shader, as the key's
    // sample_in_shader says from the same flag.
    if (!use.in_shader) return;
    set(program.texture_size, Kind::Vec2, use.size, 2);
    const float wrap[2] = {float(use.wrap[0]), float(use.wrap[1])};
    set(program.wrap, Kind::Vec2, wrap, 2);
    // Packs the filter settings into one vec4, with flags as 0 or 1; the last component is
    // padding.
    const float linear[4] = {float(use.linear), float(use.min_linear), use.min_threshold, 0};
    set(program.linear, Kind::Vec4, linear, 4);
    set(program.border_color, Kind::Vec4, use.border, 4);
}

// Alpha test, fog, clip planes and texture coordinate generation.
void upload_fragment_state(Program& program, const ProgramKey& key) {
    // The key decides what is sent, not the enable flags, so state of a feature the program lacks
    // never splits a batch. Changing the alpha reference with the test off sends nothing.
    if (key.alpha_func) set(program.alpha_ref, Kind::Float, &gl.alpha_ref, 1);
    if (key.depth_offset) {
        const float range = gl.depth_range[1] - gl.depth_range[0];
        // Turns an offset in window depth into one in normalized coordinates, which span 2 where
        // the window spans `range`. With the range 0 to 1 the scale is 2, with 0 to 0.5 it is 4;
        // an empty range gives 0 instead of dividing by zero.
        const float scale = range != 0 ? 2 / range : 0;
        set(program.depth_scale, Kind::Float, &scale, 1);
    }
    if (key.line_stipple) {
        // The 16-bit pattern goes as its low and high byte, each of which a medium precision float
        // holds exactly. The pattern 0x1234 becomes 52 and 18.
        const float stipple[4] = {static_cast<float>(gl.line_stipple_factor),
                                  static_cast<float>(gl.line_stipple_pattern & 0xFF),
                                  static_cast<float>(gl.line_stipple_pattern >> 8), 0};
        set(program.line_stipple, Kind::Vec4, stipple, 4);
    }
    if (key.fog) {
        set(program.fog_color, Kind::Vec4, gl.fog_color, 4);
        const float range = gl.fog_end - gl.fog_start;
        // The reciprocal is worked out once here, leaving the shader a multiplication: fog from 10
        // to 50 gives 1 / 40 = 0.025. Equal start and end give 0 instead of an infinity.
        const float fog[4] = {gl.fog_density, gl.fog_start, gl.fog_end, range != 0 ? 1 / range : 0};
        set(program.fog_parameters, Kind::Vec4, fog, 4);
    }
    if (key.clip_planes) {
        // Enabled planes move to the front in ascending order, to match the count in the key.
        // Planes 0 and 2 fill slots 0 and 1, and n ends at 8 floats.
        float planes[kMaxClipPlanes * 4];
        std::size_t n = 0;
        for (int i = 0; i < kMaxClipPlanes; ++i)
            if (is_enabled(GL_CLIP_PLANE0 + i))
                for (int k = 0; k < 4; ++k) planes[n++] = gl.clip_planes[i][k];
        set(program.clip_plane, Kind::Vec4, planes, n);
    }
    if (key.texgen) {
        // All four coordinates are sent, used or not, so that s, t, r and q keep the fixed slots 0
        // to 3.
        float object[16], eye[16];
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 4; ++k) {
                object[i * 4 + k] = gl.texgen[i].object_plane[k];
                eye[i * 4 + k] = gl.texgen[i].eye_plane[k];
            }
        set(program.texgen_object, Kind::Vec4, object, 16);
        set(program.texgen_eye, Kind::Vec4, eye, 16);
    }
}

// Spells the key out as #define lines for both shader stages. A feature that is off gets no line
// at all, while numbers such as LIGHT_COUNT are written with their value.
std::string defines(const ProgramKey& key) {
    std::string d;
    auto define = [&d](bool on, const char* name) {
        if (on) d += std::string("#define ") + name + "\n";
    };
    auto value = [&d](const char* name, unsigned v) {
        d += std::string("#define ") + name + " " + std::to_string(v) + "\n";
    };
    define(key.lighting, "LIGHTING");
    define(key.local_viewer, "LOCAL_VIEWER");
    define(key.spot, "SPOT");
    define(key.normalize, "NORMALIZE");
    define(key.color_material, "COLOR_MATERIAL");
    define(key.two_side, "TWO_SIDE");
    define(key.texturing, "TEXTURING");
    define(key.sample_in_shader, "SAMPLE_IN_SHADER");
    define(key.points, "POINTS");
    define(key.projective_texcoord, "PROJECTIVE_TEXCOORD");
    define(key.texel_color, "TEXEL_COLOR");
    define(key.texel_alpha, "TEXEL_ALPHA");
    define(key.texel_intensity, "TEXEL_INTENSITY");
    define(key.derivatives, "DERIVATIVES");
    if (key.lighting) value("LIGHT_COUNT", key.light_count);
    if (key.texturing) {
        // Listed in the order of the key's env numbers.
        const char* modes[] = {"ENV_MODULATE", "ENV_DECAL", "ENV_BLEND", "ENV_REPLACE"};
        define(true, modes[key.env]);
    }
    if (key.alpha_func) value("ALPHA_FUNC", key.alpha_func - 1);  // 0 never ... 7 always
    if (key.fog) value("FOG", key.fog);
    define(key.logic_op, "LOGIC_OP");
    define(key.line_stipple, "LINE_STIPPLE");
    define(key.depth_offset, "DEPTH_OFFSET");
    define(key.polygon_stipple, "POLYGON_STIPPLE");
    if (key.clip_planes) value("CLIP_PLANES", key.clip_planes);
    if (key.texgen) {
        // Only s and t are checked for sphere mapping, in the lowest two pairs of bits. A texgen
        // of 10, eye linear on both, defines TEXGEN_S 2 and TEXGEN_T 2 but no SPHERE_MAP.
        define((key.texgen & 3u) == 3u || ((key.texgen >> 2) & 3u) == 3u, "SPHERE_MAP");
        const char* coords[] = {"TEXGEN_S", "TEXGEN_T", "TEXGEN_R", "TEXGEN_Q"};
        for (unsigned i = 0; i < 4; ++i)
            if (const unsigned mode = (key.texgen >> (2 * i)) & 3u) value(coords[i], mode);
    }
    // Inputs shared by several features get a name of their own, so that the shaders need not
    // repeat the list of features that use them.
    define(key.fog || key.clip_planes || key.texgen || key.lighting, "EYE_POSITION");
    define(key.lighting || key.texgen, "EYE_NORMAL");
    return d;
}

// Compiles and links the program for KEY; id 0 if ES refuses it.
Program build_program(const ProgramKey& key) {
    Program program;
    const std::string d = defines(key);
    // GLSL wants #extension ahead of any ordinary code, so it goes first, and into the fragment
    // source alone, where derivatives exist.
    const std::string extension =
        key.derivatives ? "#extension GL_OES_standard_derivatives : enable\n" : "";
    const GLuint id =
        build_shader_program(d + kVertexShader, extension + d + kFragmentShader, "drawing");
    if (!id) return program;
    program.id = id;
    // set_int() below writes to the program in use, so this must come before it.
    es.UseProgram(id);

// Each name in ZELVAR_UNIFORMS serves as both the field and, after "u_", the shader's name: mvp is
// looked up as "u_mvp". Uniforms this program lacks get -1, which set() skips.
#define ZELVAR_UNIFORM_LOCATION(name) program.name.location = es.GetUniformLocation(id, "u_" #name);
    ZELVAR_UNIFORMS(ZELVAR_UNIFORM_LOCATION)
#undef ZELVAR_UNIFORM_LOCATION
    set_int(program.texture, 0);
    // Each sampler has a texture unit of its own: 0 for the texture, 1 for the destination and 2
    // for the polygon stipple.
    set_int(program.destination, 1);
    set_int(program.polygon_stipple, 2);
    return program;
}

unsigned enabled_light_count() {
    unsigned count = 0;
    for (int i = 0; i < kMaxLights; ++i) count += is_enabled(GL_LIGHT0 + i);
    return count;
}

unsigned enabled_clip_planes() {
    unsigned count = 0;
    for (int i = 0; i < kMaxClipPlanes; ++i) count += is_enabled(GL_CLIP_PLANE0 + i);
    return count;
}

// The number the key stores for a coordinate, from 0 for s to 3 for q. The enable names
// GL_TEXTURE_GEN_S to GL_TEXTURE_GEN_Q are consecutive, which the addition relies on.
unsigned texgen_mode(int coord) {
    if (!is_enabled(GL_TEXTURE_GEN_S + coord)) return 0;
    switch (gl.texgen[coord].mode) {
        case GL_OBJECT_LINEAR:
            return 1;
        case GL_EYE_LINEAR:
            return 2;
        default:
            return 3;
    }
}

// Reads the OpenGL state into a key. Fields under a feature that is off stay zero, so states that
// draw alike share a program: two-sided lighting counts only while lighting is on. The logic_op
// field is left to draw_primitive().
ProgramKey key_for(GLenum es_mode, const TextureUse& texture) {
    ProgramKey k{};
    k.points = es_mode == GL_POINTS;
    if (is_enabled(GL_LIGHTING)) {
        k.lighting = 1;
        k.light_count = std::max(1u, enabled_light_count());
        k.local_viewer = gl.local_viewer;
        k.normalize = is_enabled(GL_NORMALIZE);
        k.color_material = is_enabled(GL_COLOR_MATERIAL);
        k.two_side = gl.two_side;
        for (int i = 0; i < kMaxLights; ++i)
            if (is_enabled(GL_LIGHT0 + i) && gl.lights[i].spot_cutoff != 180) k.spot = 1;
    }
    if (texture.enabled) {
        k.texturing = 1;
        k.sample_in_shader = texture.in_shader;
        // Asked for only where the context offers the extension, as set_up_drawing() found out.
        k.derivatives = texture.in_shader && context.derivatives;
        k.texel_color = texture.has_color;
        k.texel_alpha = texture.has_alpha;
        k.texel_intensity = texture.intensity;
        for (int i = 0; i < 4; ++i) k.texgen |= texgen_mode(i) << (2 * i);
        // Texture coordinates come with q = 1; only a texture matrix whose last
        // row is not (0, 0, r, 1), or a generated q, makes the fragment divide by q.
        const auto& t = gl.texture_matrix.top().m;
        // Elements 3, 7 and 15 are the s, t and q factors of the last row, in column-major order.
        k.projective_texcoord = t[3] != 0 || t[7] != 0 || t[15] != 1 || texgen_mode(3) != 0;
        const GLenum mode = gl.texture_env_mode;
        k.env = mode == GL_MODULATE ? 0 : mode == GL_DECAL ? 1 : mode == GL_BLEND ? 2 : 3;
    }
    if (is_enabled(GL_ALPHA_TEST) && gl.alpha_func != GL_ALWAYS)
        k.alpha_func = gl.alpha_func - GL_NEVER + 1;
    // The function numbers run from GL_NEVER upwards without gaps, so GL_GREATER, four above
    // GL_NEVER, is stored as 5 and reaches the shader as 4.
    if (is_enabled(GL_FOG)) k.fog = gl.fog_mode == GL_LINEAR ? 1 : gl.fog_mode == GL_EXP ? 2 : 3;
    k.clip_planes = enabled_clip_planes();
    k.line_stipple = es_mode == GL_LINES && is_enabled(GL_LINE_STIPPLE);
    k.polygon_stipple = es_mode == GL_TRIANGLES && is_enabled(GL_POLYGON_STIPPLE);
    // ES offsets the depth of filled polygons only, so for lines and points the vertices have to
    // carry the offset themselves.
    k.depth_offset = (es_mode == GL_LINES && is_enabled(GL_POLYGON_OFFSET_LINE)) ||
                     (es_mode == GL_POINTS && is_enabled(GL_POLYGON_OFFSET_POINT));
    return k;
}

// The program for KEY, built on first use (a refusal too) and made current.
Program* use_program(const ProgramKey& key) {
    auto it = context.programs.find(key.bits());
    if (it == context.programs.end())
        it = context.programs.emplace(key.bits(), build_program(key)).first;
    // Map nodes do not move when programs are added, so the pointer outlives later insertions.
    Program* program = &it->second;
    if (!program->id) return nullptr;
    es.UseProgram(program->id);
    return program;
}

// The program for pixel rectangles, made current, its uniforms and texture
// set up on first use; false if ES refuses it.
bool use_pixel_program() {
    // The texture is made last in the set-up below, so its name also tells whether the set-up has
    // been done. After a refused program it is still 0.
    const bool first = context.pixel_texture == 0;
    const GLuint id = built_program(context.pixel_program, kPixelVertexShader, kPixelFragmentShader,
                                   "pixel rectangle");
    if (!id) return false;
    es.UseProgram(id);
    if (first) {
        es.Uniform1i(es.GetUniformLocation(id, "u_pixels"), 0);
        context.pixel_color = es.GetUniformLocation(id, "u_solid_color");
        context.pixel_mask = es.GetUniformLocation(id, "u_mask");
        context.pixel_texture = new_nearest_texture();
    }
    return true;
}

}  // namespace

// Makes a texture that is complete without mipmaps: the default minifying filter needs them, and
// ES 2 allows sizes that are not powers of two only with clamping. The new texture stays bound on
// the active unit.
GLuint new_nearest_texture() {
    GLuint name = 0;
    es.GenTextures(1, &name);
    es.BindTexture(GL_TEXTURE_2D, name);
    for (GLenum p : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        es.TexParameteri(GL_TEXTURE_2D, p, GL_NEAREST);
    for (GLenum p : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        es.TexParameteri(GL_TEXTURE_2D, p, GL_CLAMP_TO_EDGE);
    return name;
}

// Draws WIDTH x HEIGHT pixels at the raster position. With a solid colour `pixels` holds one mask
// byte per pixel, otherwise four bytes of RGBA. An empty viewport draws nothing.
void draw_pixel_rectangle(const std::vector<unsigned char>& pixels, int width, int height,
                          const float* solid_color) {
    if (gl.viewport[2] <= 0 || gl.viewport[3] <= 0 || !use_pixel_program()) return;
    es.BindTexture(GL_TEXTURE_2D, context.pixel_texture);
    const GLenum format = solid_color ? GL_ALPHA : GL_RGBA;
    es.TexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format,
                  GL_UNSIGNED_BYTE, pixels.data());
    const float no_color[4] = {0, 0, 0, 0};
    es.Uniform4fv(context.pixel_color, 1, solid_color ? solid_color : no_color);
    es.Uniform1i(context.pixel_mask, solid_color ? 1 : 0);

    // Pixel rectangles are cut by the window, not by the viewport: draw
    // through a viewport from the origin over the surface and the viewport
    // both, and map the corners from window to clip coordinates through it.
    const GLint frame[2] = {std::max<GLint>(gl.surface_size[0], gl.viewport[0] + gl.viewport[2]),
                            std::max<GLint>(gl.surface_size[1], gl.viewport[1] + gl.viewport[3])};
    es.Viewport(0, 0, frame[0], frame[1]);
    // From window to clip coordinates under the frame's viewport: in a frame 800 wide, x = 200
    // gives 200 / 800 * 2 - 1 = -0.5.
    auto to_clip_x = [&](float x) { return x / static_cast<float>(frame[0]) * 2 - 1; };
    auto to_clip_y = [&](float y) { return y / static_cast<float>(frame[1]) * 2 - 1; };
    const float range = gl.depth_range[1] - gl.depth_range[0];
    // Undoes the depth range, which ES applies again while drawing: a depth of 0.75 in the range 0
    // to 1 becomes 0.5. With an empty range every z lands on the same depth, so 0 will do.
    const float z = range != 0 ? (gl.raster_position[2] - gl.depth_range[0]) / range * 2 - 1 : 0;
    const float x0 = to_clip_x(gl.raster_position[0]);
    const float y0 = to_clip_y(gl.raster_position[1]);
    // The zoom scales the size in window pixels: 32 pixels at zoom 2 cover 64. A negative zoom
    // puts this corner on the other side of the raster position, which mirrors the image.
    const float x1 =
        to_clip_x(gl.raster_position[0] + static_cast<float>(width) * gl.pixel_zoom[0]);
    const float y1 =
        to_clip_y(gl.raster_position[1] + static_cast<float>(height) * gl.pixel_zoom[1]);
    // Corners in order around the rectangle, as the triangle fan needs them. Texture coordinate
    // (0, 0) sits at the raster position, so the first row of `pixels` is drawn there.
    const float corners[4][4] = {{x0, y0, 0, 0}, {x1, y0, 1, 0}, {x1, y1, 1, 1}, {x0, y1, 0, 1}};
    std::vector<Vertex> quad(4);
    for (std::size_t i = 0; i < 4; ++i) {
        Vertex& q = quad[i];
        q = Vertex{};
        q.position[0] = corners[i][0];
        q.position[1] = corners[i][1];
        q.position[2] = z;
        q.position[3] = 1;
        q.texcoord[0] = corners[i][2];
        q.texcoord[1] = corners[i][3];
    }
    // Also sends the held-back draws and points the attributes back at the stream buffer, since a
    // draw from kept buffers may have left them elsewhere.
    fill_stream_buffer(quad);
    // Pixel rectangles are never culled, whichever way a negative zoom turns them.
    const bool culling = is_enabled(GL_CULL_FACE);
    if (culling) es.Disable(GL_CULL_FACE);
    es.DrawArrays(GL_TRIANGLE_FAN, 0, 4);
    if (culling) es.Enable(GL_CULL_FACE);
    // Viewport, culling and texture binding go back to what the OpenGL state says, as later draws
    // count on them. The program needs no restoring, because draw_primitive() picks its own each
    // time.
    es.Viewport(gl.viewport[0], gl.viewport[1], gl.viewport[2], gl.viewport[3]);
    es.BindTexture(GL_TEXTURE_2D, bound_texture().es_name);
}

GLuint point_program() {
    return built_program(context.point_program, kPointVertexShader, kPointFragmentShader,
                         "pixel point");
}

bool set_up_drawing() {
    // Programs, buffers and uniform records belong to one ES context. An old record would make
    // set() hold back values the new programs never got.
    context = EsObjects{};
    // One stream buffer each for vertices and indices, refilled by every
    // draw; the attribute layout is fixed.
    es.GenBuffers(1, &context.vertex_buffer);
    es.GenBuffers(1, &context.index_buffer);
    // The attributes are tied to the buffer bound to GL_ARRAY_BUFFER when they are pointed, so
    // both steps must stay in this order.
    es.BindBuffer(GL_ARRAY_BUFFER, context.vertex_buffer);
    es.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, context.index_buffer);
    point_attributes();
    // bind_vertex_buffers() points the attributes again only when this differs from the buffer it
    // wants, so it must name the buffer they really use.
    context.attributes_buffer = context.vertex_buffer;
    es.ActiveTexture(GL_TEXTURE0);
    // The plainest program, built now so that a context that cannot compile
    // the shaders is refused at load time.
    const auto* extensions = reinterpret_cast<const char*>(es.GetString(GL_EXTENSIONS));
    // A null extension string counts as no support. key_for() reads the result for every textured
    // draw that samples in the shader.
    context.derivatives =
        extensions && std::strstr(extensions, "GL_OES_standard_derivatives") != nullptr;
    ProgramKey plainest{};
    plainest.lighting = 1;
    plainest.light_count = 1;
    plainest.texturing = 1;
    return use_program(plainest) != nullptr;
}

// Draws one primitive with the state as it stands. The uniforms go first: a changed one sends the
// held-back draws under their old values before this primitive joins the queue. When ES refused
// the program, nothing is drawn.
void draw_primitive(GLenum es_mode, const std::vector<Vertex>& vertices,
                    const std::vector<GLushort>* indices, const FragmentDraw& fragment,
                    KeptBuffers* kept) {
    ProgramKey key = key_for(es_mode, fragment.texture);
    const LogicOpDraw& logic = fragment.logic_op;
    // Comes from the caller's FragmentDraw, not from the state key_for() reads, so it must be set
    // before the program is looked up.
    key.logic_op = logic.op != 0;
    Program* program = use_program(key);
    if (!program) return;
    upload_transform(*program, es_mode);
    upload_fragment_state(*program, key);
    if (is_enabled(GL_LIGHTING)) upload_lighting(*program);
    if (fragment.texture.enabled) upload_texturing(*program, fragment.texture);
    if (logic.op) {
        set(program->destination_rect, Kind::Vec4, logic.rect, 4);
        // Zero means no logic operation, so operations are stored one higher than the shader's
        // number: a stored 7 goes out as 6.
        const float op = static_cast<float>(logic.op - 1);
        set(program->logic_op, Kind::Float, &op, 1);
    }
    // Kept buffers are drawn at once, after the held-back draws; other vertices wait in the queue
    // for draws they can join.
    if (kept) return draw_kept(es_mode, vertices, indices, *kept);
    queue_draw(es_mode, vertices, indices);
}

}  // namespace zelvar::gl11
