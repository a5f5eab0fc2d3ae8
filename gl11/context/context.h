// The OpenGL 1.1 state the subset keeps on the CPU side, one instance per
// loaded context.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "context/es2.h"
#include "context/es_objects.h"
#include "context/limits.h"
#include "context/matrix.h"
#include "context/no_context.h"

namespace zelvar::gl11 {

struct MatrixStack {
    explicit MatrixStack(std::size_t max) : entries{identity_matrix()}, max_depth(max) {}
    std::vector<Matrix> entries;
    std::size_t max_depth;
    Matrix& top() { return entries.back(); }
    const Matrix& top() const { return entries.back(); }
};

// One vertex as the shader receives it. The lighting position, normal and
// colour are the vertex's own, or under flat shading those of the vertex
// whose colour OpenGL gives the whole primitive.
struct Vertex {
    float position[4];
    float normal[3];
    float color[4];
    float texcoord[4];
    float lighting_position[4];
    float stipple = 0;       // window pixels along the line stipple (lines only)
    float depth_offset = 0;  // window depth added (points and outlines of polygons)
};

struct Light {
    float ambient[4] = {0, 0, 0, 1};
    float diffuse[4] = {0, 0, 0, 1};
    float specular[4] = {0, 0, 0, 1};
    float position[4] = {0, 0, 1, 0};      // eye coordinates
    float spot_direction[3] = {0, 0, -1};  // eye coordinates
    float spot_exponent = 0;
    float spot_cutoff = 180;
    float attenuation[3] = {1, 0, 0};  // constant, linear, quadratic
};

struct Material {
    float ambient[4] = {0.2f, 0.2f, 0.2f, 1};
    float diffuse[4] = {0.8f, 0.8f, 0.8f, 1};
    float specular[4] = {0, 0, 0, 1};
    float emission[4] = {0, 0, 0, 1};
    float shininess = 0;
    float color_indexes[3] = {0, 1, 1};  // ambient, diffuse, specular
};

// Texture coordinate generation for one of s, t, r, q.
struct TexGen {
    GLenum mode = GL_EYE_LINEAR;
    float object_plane[4] = {0, 0, 0, 0};
    float eye_plane[4] = {0, 0, 0, 0};  // eye coordinates
};
// One evaluator map as glMap1 or glMap2 gives it (a one-dimensional one has
// v_order 1): the control points' components, tightly packed, v fastest.
// No points: the map's initial single point.
struct EvalMap {
    float u[2] = {0, 1}, v[2] = {0, 1};
    int u_order = 1, v_order = 1;
    std::vector<float> points;
};

// Selection and feedback (glRenderMode): what the subset keeps for them.
struct RenderModeState {
    GLenum mode = GL_RENDER;

    // Selection: the program's buffer, the name stack and the pending hit.
    GLuint* select_buffer = nullptr;
    GLsizei select_size = 0;
    bool select_buffer_given = false;
    std::vector<GLuint> names;
    bool hit = false;
    double min_z = 1, max_z = 0;
    GLint hits = 0;

    // Feedback: the program's buffer and what each vertex writes.
    GLfloat* feedback_buffer = nullptr;
    GLsizei feedback_size = 0;
    GLenum feedback_type = GL_2D;
    bool feedback_buffer_given = false;

    // Values (selection or feedback) written so far, counting those past
    // the buffer's end.
    std::size_t written = 0;
};

struct TextureLevel {
    int width = 0, height = 0;
    GLenum base_format = 0;      // 0: no image
    GLenum internal_format = 0;  // as the program asked
    // The texels as handed to ES (its format's bytes, bottom row first),
    // kept for glGetTexImage: ES 2 cannot read a texture back.
    std::vector<unsigned char> texels;
};

// What glTexParameter sets on a texture object; glPushAttrib's
// GL_TEXTURE_BIT keeps these of the bound textures (never their images).
struct TextureParameters {
    GLenum min_filter = GL_NEAREST_MIPMAP_LINEAR;
    GLenum mag_filter = GL_LINEAR;
    GLenum wrap_s = GL_REPEAT;
    GLenum wrap_t = GL_REPEAT;
    float border_color[4] = {0, 0, 0, 0};
    float priority = 1;  // glPrioritizeTextures
};

struct Texture : TextureParameters {
    GLuint es_name = 0;
    GLenum target = 0;  // GL_TEXTURE_1D or GL_TEXTURE_2D once first bound
    std::array<TextureLevel, kMaxTextureLevels> levels;
    // The parameters last handed to ES, to skip repeating them.
    GLenum es_min_filter = 0, es_mag_filter = 0, es_wrap_s = 0, es_wrap_t = 0;
};

// One client vertex array as glVertexPointer and its kin describe it.
struct ClientArray {
    bool enabled = false;
    GLint size = 4;
    GLenum type = GL_FLOAT;
    GLsizei stride = 0;
    const void* pointer = nullptr;
};

struct PixelStore {
    GLint alignment = 4, row_length = 0, skip_rows = 0, skip_pixels = 0;
    GLboolean swap_bytes = GL_FALSE, lsb_first = GL_FALSE;
};

inline std::array<unsigned char, 32 * 32> filled_stipple() {
    std::array<unsigned char, 32 * 32> all;
    all.fill(255);
    return all;
}

// The state by glPushAttrib group: one part per group, each holding what
// OpenGL lists under that group's bit. The capabilities (glEnable) are one
// part, GL_ENABLE_BIT's; each other group also names the capabilities it
// takes along (attributes.cpp). Nothing large lives in a part: a push copies
// the parts its mask names.

struct CurrentPart {  // GL_CURRENT_BIT
    float normal[3] = {0, 0, 1};
    float color[4] = {1, 1, 1, 1};
    float texcoord[4] = {0, 0, 0, 1};
    // The colour index, kept and read back; RGBA drawing ignores it.
    float current_index = 1;
    GLboolean edge_flag = GL_TRUE;
    // The raster position, in window coordinates, and what it carries.
    float raster_position[4] = {0, 0, 0, 1};
    bool raster_valid = true;
    float raster_color[4] = {1, 1, 1, 1};
    float raster_texcoord[4] = {0, 0, 0, 1};
    float raster_distance = 0;  // from the eye, for fog
};

struct PointPart {  // GL_POINT_BIT
    float point_size = 1;
};

struct LinePart {  // GL_LINE_BIT
    float line_width = 1;
    GLint line_stipple_factor = 1;
    GLushort line_stipple_pattern = 0xFFFF;
};

struct PolygonPart {  // GL_POLYGON_BIT
    GLenum cull_face = GL_BACK;
    GLenum front_face = GL_CCW;
    GLenum polygon_mode[2] = {GL_FILL, GL_FILL};  // front, back
    float polygon_offset_factor = 0, polygon_offset_units = 0;
};

struct PolygonStipplePart {  // GL_POLYGON_STIPPLE_BIT
    // Bottom row first, 255 where a bit is set.
    std::array<unsigned char, 32 * 32> polygon_stipple = filled_stipple();
};

struct PixelModePart {  // GL_PIXEL_MODE_BIT
    float pixel_zoom[2] = {1, 1};
    // glPixelTransfer: each colour component of an image taken in is scaled
    // by its scale and moved by its bias.
    float pixel_scale[4] = {1, 1, 1, 1};
    float pixel_bias[4] = {0, 0, 0, 0};
    // ... and each depth value by the depth scale and bias; stencil indices
    // are shifted (left for positive shifts) and offset.
    float depth_scale = 1, depth_bias = 0;
    GLint index_shift = 0, index_offset = 0;
    GLenum read_buffer = GL_BACK;
    bool map_color = false, map_stencil = false;
};

struct LightingPart {  // GL_LIGHTING_BIT
    LightingPart() {
        // Light 0 alone starts white; the others start black.
        for (int i = 0; i < 4; ++i) lights[0].diffuse[i] = lights[0].specular[i] = 1;
    }
    std::array<Light, kMaxLights> lights;
    Material materials[2];  // front, back
    float light_model_ambient[4] = {0.2f, 0.2f, 0.2f, 1};
    bool local_viewer = false;
    bool two_side = false;
    GLenum color_material_face = GL_FRONT_AND_BACK;
    GLenum color_material_mode = GL_AMBIENT_AND_DIFFUSE;
    GLenum shade_model = GL_SMOOTH;
};

struct FogPart {  // GL_FOG_BIT
    GLenum fog_mode = GL_EXP;
    float fog_density = 1, fog_start = 0, fog_end = 1;
    float fog_color[4] = {0, 0, 0, 0};
};

struct DepthBufferPart {  // GL_DEPTH_BUFFER_BIT
    GLenum depth_func = GL_LESS;
    float clear_depth = 1;
    GLboolean depth_mask = GL_TRUE;
};

struct AccumBufferPart {  // GL_ACCUM_BUFFER_BIT
    float accum_clear[4] = {0, 0, 0, 0};
};

struct StencilBufferPart {  // GL_STENCIL_BUFFER_BIT
    GLenum stencil_func = GL_ALWAYS;
    GLint stencil_ref = 0;
    GLuint stencil_value_mask = ~0u;
    GLuint stencil_write_mask = ~0u;
    GLenum stencil_fail = GL_KEEP, stencil_depth_fail = GL_KEEP, stencil_depth_pass = GL_KEEP;
    GLint clear_stencil = 0;
};

struct ViewportPart {  // GL_VIEWPORT_BIT
    GLint viewport[4] = {0, 0, 0, 0};
    float depth_range[2] = {0, 1};
};

struct TransformPart {  // GL_TRANSFORM_BIT
    GLenum matrix_mode = GL_MODELVIEW;
    float clip_planes[kMaxClipPlanes][4] = {};  // eye coordinates
};

struct EnablePart {  // GL_ENABLE_BIT
    // Hashed: every draw asks after some thirty capabilities.
    std::unordered_map<GLenum, bool> enabled{{GL_DITHER, true}};
};

struct ColorBufferPart {  // GL_COLOR_BUFFER_BIT
    GLenum alpha_func = GL_ALWAYS;
    float alpha_ref = 0;
    GLenum blend_src = GL_ONE, blend_dst = GL_ZERO;
    GLenum logic_op = GL_COPY;
    float clear_color[4] = {0, 0, 0, 0};
    GLboolean color_mask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    // Colour index state, kept and read back; RGBA drawing ignores it.
    float clear_index = 0;
    GLuint index_mask = ~0u;
};

struct HintPart {  // GL_HINT_BIT
    std::map<GLenum, GLenum> hints;
};

struct EvalPart {  // GL_EVAL_BIT: the grids of glMapGrid1 and glMapGrid2
    int grid1_segments = 1;
    float grid1_domain[2] = {0, 1};
    int grid2_segments[2] = {1, 1};
    float grid2_domain[4] = {0, 1, 0, 1};
};

struct ListPart {  // GL_LIST_BIT
    GLuint list_base = 0;
};

struct TexturePart {  // GL_TEXTURE_BIT, with the bound textures' parameters
    TexturePart() {
        // s and t start as the planes x = 0 and y = 0 would give them.
        texgen[0].object_plane[0] = texgen[0].eye_plane[0] = 1;
        texgen[1].object_plane[1] = texgen[1].eye_plane[1] = 1;
    }
    GLuint bound_texture = 0;
    // One-dimensional textures share the names; texture 0 is their own.
    GLuint bound_texture_1d = 0;
    GLenum texture_env_mode = GL_MODULATE;
    float texture_env_color[4] = {0, 0, 0, 0};
    // GL_RGB_SCALE and GL_ALPHA_SCALE: later OpenGL's, kept for glGetTexEnv.
    // They scale only texture combiners, which the subset lacks, so they
    // draw nothing.
    float texture_env_scale[2] = {1, 1};
    std::array<TexGen, 4> texgen;
};

struct ScissorPart {  // GL_SCISSOR_BIT
    GLint scissor[4] = {0, 0, 0, 0};
};

// Every attribute group's part: what glPushAttrib can keep.
struct Attributes : CurrentPart,
                    PointPart,
                    LinePart,
                    PolygonPart,
                    PolygonStipplePart,
                    PixelModePart,
                    LightingPart,
                    FogPart,
                    DepthBufferPart,
                    AccumBufferPart,
                    StencilBufferPart,
                    ViewportPart,
                    TransformPart,
                    EnablePart,
                    ColorBufferPart,
                    HintPart,
                    EvalPart,
                    ListPart,
                    TexturePart,
                    ScissorPart {};

// One call kept in a display list, and the name of the function that kept
// it (its __func__), by which the list finds its vertex commands.
struct ListCommand {
    std::function<void()> run;
    const char* name = nullptr;
    void operator()() const { run(); }
};

// The runs of glBegin/glEnd blocks a display list draws from vertices made
// once (front/list_primitives.h).
struct ListVertexRuns;

// A display list: its calls, and its vertex runs, made on first use.
struct DisplayList {
    std::vector<ListCommand> commands;
    std::shared_ptr<ListVertexRuns> vertex_runs;
};

// What contexts made to share (EGL's share_context) have in common: the
// texture objects and the display lists. Texture 0 is each context's own.
struct SharedObjects {
    std::unordered_map<GLuint, Texture> textures;
    GLuint last_generated_name = 0;
    // Display lists: each a sequence of calls with their arguments.
    using List = std::vector<ListCommand>;
    std::unordered_map<GLuint, std::shared_ptr<const DisplayList>> lists;
};

// The OpenGL state of one context: the attribute groups, and what no group
// holds.
struct State : Attributes {
    GLenum error = GL_NO_ERROR;

    // Immediate mode.
    bool inside_begin_end = false;
    GLenum primitive = GL_POINTS;
    std::vector<Vertex> vertices;
    std::vector<bool> edge_flags;  // one a vertex
    // One a vertex (front, back), kept only once glMaterial is called
    // between glBegin and glEnd; empty while the materials stay as they were.
    std::vector<std::array<Material, 2>> vertex_materials;
    bool vertex_materials_kept = false;

    // Transformation.
    MatrixStack modelview{kMaxModelviewStackDepth}, projection{kMaxProjectionStackDepth},
        texture_matrix{kMaxTextureStackDepth};

    // The surface's size when the subset was bound: pixel operations are
    // kept inside it (or the viewport, where larger).
    GLint surface_size[2] = {0, 0};
    // glPixelMap's ten tables, GL_PIXEL_MAP_I_TO_I first; an empty one
    // stands for OpenGL's initial table of one 0. GL_MAP_COLOR sends colour
    // components through the R_TO_R ... A_TO_A ones; colour indices always
    // go through the I_TO_R ... I_TO_A ones after their shift and offset.
    std::array<std::vector<float>, 10> pixel_maps;

    // The accumulation buffer, kept on the CPU: red, green, blue, alpha
    // floats a pixel, bottom row first; as large as the surface found at load,
    // grown to hold the viewport.
    std::vector<float> accum;
    int accum_size[2] = {0, 0};

    // Evaluators: the maps by target (GL_MAP1_COLOR_4 ...).
    std::map<GLenum, EvalMap> eval_maps;

    // Texturing: the objects (shared), texture 0 of each target.
    std::shared_ptr<SharedObjects> shared = std::make_shared<SharedObjects>();
    Texture default_texture_2d;
    Texture default_texture_1d;
    // What glTexImage with GL_PROXY_TEXTURE_2D and _1D last found it could hold.
    std::array<TextureLevel, kMaxTextureLevels> proxy_levels;
    std::array<TextureLevel, kMaxTextureLevels> proxy_levels_1d;
    PixelStore unpack, pack;

    // Client vertex arrays.
    ClientArray vertex_array, normal_array, color_array, texcoord_array, edge_flag_array,
        index_array;

    // Display lists: the list being compiled (0 for none) and its calls.
    using List = SharedObjects::List;
    GLuint list_index = 0;
    GLenum list_mode = 0;
    List list_commands;
    int list_depth = 0;  // lists executing, one inside another

    RenderModeState render_mode;  // selection and feedback
};

// What glPushAttrib keeps: the parts MASK names, and with GL_TEXTURE_BIT
// the parameters of the textures bound then (2D, 1D).
struct PushedAttributes {
    GLbitfield mask = 0;
    Attributes saved;
    TextureParameters bound_parameters[2];
};

// The draws held back (es/batch.cpp): ES primitives of one mode.
// One glPushClientAttrib: the groups it named and the client state then.
struct PushedClientAttributes {
    GLbitfield mask;
    PixelStore pack, unpack;
    ClientArray vertex, normal, color, texcoord, edge_flag, index;
};

struct Batch {
    GLenum mode = GL_TRIANGLES;
    std::vector<Vertex> vertices;
    // Empty while every draw joined was unindexed: the vertices are then
    // drawn in order, without indices.
    std::vector<GLushort> indices;
    bool indexed = false;
};

// Appends a draw's VERTICES (with its INDICES, or none) to DRAWS of the same
// ES mode; once one draw joined is indexed, all are.
void join_draw(Batch& draws, const std::vector<Vertex>& vertices,
               const std::vector<GLushort>* indices);

// The ES buffers a display list's draw keeps its vertices in (made on its
// first draw), and whether they hold its vertices as they are now.
struct KeptBuffers {
    GLuint vertices = 0, indices = 0;
    bool filled = false;
};

// Everything the subset keeps for one ES context: the OpenGL state, the ES
// entry points and objects, the draws held back and the attribute stacks.
// The texture objects and display lists it shares with the contexts made
// to share with it live in gl.shared.
struct Context {
    State gl;
    // The entry points, filled when the context is bound: `es` sends the
    // draws held back first (es/batch.h) and is what the subset calls;
    // `es_direct` are ES's own, called only by the draw batch.
    Es2 es = no_context_entry_points(), es_direct = no_context_entry_points();
    EsObjects es_objects;
    Batch batch;
    std::vector<PushedAttributes> attrib_stack;
    std::vector<PushedClientAttributes> client_attrib_stack;
};

// The object of the context current now. Binding another context swaps
// that one's object in (front/load.cpp), so these names always mean the
// current context's.
extern Context current;
inline State& gl = current.gl;
inline Es2& es = current.es;
inline Es2& es_direct = current.es_direct;
inline EsObjects& es_objects = current.es_objects;

// OpenGL's error flag: keeps the first error until glGetError reads it.
void record_error(GLenum error);
// Between glBegin and glEnd most commands are refused; true (with
// GL_INVALID_OPERATION recorded) when the caller must stop.
bool refused_inside_begin_end();

bool is_enabled(GLenum cap);
// Whether CAP is a capability glEnable knows.
bool is_capability(GLenum cap);
// With GL_COLOR_MATERIAL on, the current colour becomes the selected material.
void track_color_material();
MatrixStack& current_matrix_stack();
// The texture object bound to GL_TEXTURE_2D, created on first use as
// OpenGL creates a texture object when a name is first bound.
Texture& bound_texture();

// Whether the client array ARRAY (GL_VERTEX_ARRAY ...) is enabled; false
// when ARRAY names none.
bool client_array_enabled(GLenum array, bool* enabled);
void set_client_state(GLenum array, bool on);

// The depth of the glPushAttrib stack.
std::size_t attrib_stack_depth();

// Prints, once per feature, that FEATURE cannot be drawn over ES 2.
void report_unsupported(const char* feature);

}  // namespace zelvar::gl11
