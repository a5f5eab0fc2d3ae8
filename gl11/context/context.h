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

namespace zelvar::gl11 {

// Column-major 4x4 matrix, single precision as OpenGL keeps it.
struct Matrix {
    std::array<float, 16> m;
};
Matrix identity_matrix();
Matrix operator*(const Matrix& a, const Matrix& b);
// The inverse of M; the identity when M has none.
Matrix inverse(const Matrix& m);
// The plane (a, b, c, d) given under the modelview M, in eye coordinates.
void plane_to_eye(const Matrix& m, const double* plane, float* eye);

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
};

constexpr int kMaxLights = 8;
constexpr int kMaxClipPlanes = 6;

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
constexpr std::size_t kMaxNameStackDepth = 64;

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

constexpr int kMaxTextureLevels = 16;

struct TextureLevel {
    int width = 0, height = 0;
    GLenum base_format = 0;      // 0: no image
    GLenum internal_format = 0;  // as the program asked
    // The texels as handed to ES (its format's bytes, bottom row first),
    // kept for glGetTexImage: ES 2 cannot read a texture back.
    std::vector<unsigned char> texels;
};

struct Texture {
    GLuint es_name = 0;
    GLenum target = 0;  // GL_TEXTURE_1D or GL_TEXTURE_2D once first bound
    GLenum min_filter = GL_NEAREST_MIPMAP_LINEAR;
    GLenum mag_filter = GL_LINEAR;
    GLenum wrap_s = GL_REPEAT;
    GLenum wrap_t = GL_REPEAT;
    float border_color[4] = {0, 0, 0, 0};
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

struct State {
    GLenum error = GL_NO_ERROR;

    // Immediate mode.
    bool inside_begin_end = false;
    GLenum primitive = GL_POINTS;
    std::vector<Vertex> vertices;
    std::vector<bool> edge_flags;                           // one a vertex
    std::vector<std::array<Material, 2>> vertex_materials;  // one a vertex: front, back
    float normal[3] = {0, 0, 1};
    float color[4] = {1, 1, 1, 1};
    float texcoord[4] = {0, 0, 0, 1};

    // Transformation.
    GLenum matrix_mode = GL_MODELVIEW;
    MatrixStack modelview{32}, projection{32}, texture_matrix{10};
    GLint viewport[4] = {0, 0, 0, 0};

    // Raster and buffers.
    std::map<GLenum, bool> enabled;
    std::map<GLenum, GLenum> hints;
    float clear_color[4] = {0, 0, 0, 0};
    float clear_depth = 1;
    GLint clear_stencil = 0;
    GLenum depth_func = GL_LESS;
    GLenum cull_face = GL_BACK;
    GLenum front_face = GL_CCW;
    GLenum shade_model = GL_SMOOTH;
    GLenum blend_src = GL_ONE, blend_dst = GL_ZERO;
    GLenum logic_op = GL_COPY;
    GLuint logic_op_texture = 0;  // ES texture holding the destination pixels
    float point_size = 1;
    float line_width = 1;
    GLint line_stipple_factor = 1;
    GLushort line_stipple_pattern = 0xFFFF;
    GLboolean color_mask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    GLboolean depth_mask = GL_TRUE;
    float depth_range[2] = {0, 1};
    GLint scissor[4] = {0, 0, 0, 0};
    GLenum stencil_func = GL_ALWAYS;
    GLint stencil_ref = 0;
    GLuint stencil_value_mask = ~0u;
    GLuint stencil_write_mask = ~0u;
    GLenum stencil_fail = GL_KEEP, stencil_depth_fail = GL_KEEP, stencil_depth_pass = GL_KEEP;
    float polygon_offset_factor = 0, polygon_offset_units = 0;
    GLboolean edge_flag = GL_TRUE;
    GLenum polygon_mode[2] = {GL_FILL, GL_FILL};  // front, back
    // The polygon stipple, bottom row first, 255 where a bit is set; its ES
    // texture and whether that holds it.
    std::array<unsigned char, 32 * 32> polygon_stipple = filled_stipple();
    GLuint polygon_stipple_texture = 0;
    bool polygon_stipple_uploaded = false;

    // Alpha test, fog, clip planes (eye coordinates), coordinate generation.
    GLenum alpha_func = GL_ALWAYS;
    float alpha_ref = 0;
    GLenum fog_mode = GL_EXP;
    float fog_density = 1, fog_start = 0, fog_end = 1;
    float fog_color[4] = {0, 0, 0, 0};
    float clip_planes[kMaxClipPlanes][4] = {};
    std::array<TexGen, 4> texgen;

    // The raster position, in window coordinates, and what it carries.
    float raster_position[4] = {0, 0, 0, 1};
    bool raster_valid = true;
    float raster_color[4] = {1, 1, 1, 1};
    float raster_texcoord[4] = {0, 0, 0, 1};
    float raster_distance = 0;  // from the eye, for fog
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
    // The surface's size when the subset was loaded: pixel operations are
    // kept inside it (or the viewport, where larger).
    GLint surface_size[2] = {0, 0};
    GLuint pixel_point_program = 0;  // built on first use
    // glPixelMap's ten tables, GL_PIXEL_MAP_I_TO_I first; an empty one
    // stands for OpenGL's initial table of one 0. GL_MAP_COLOR sends colour
    // components through the R_TO_R ... A_TO_A ones; colour indices always
    // go through the I_TO_R ... I_TO_A ones after their shift and offset.
    std::array<std::vector<float>, 10> pixel_maps;
    bool map_color = false, map_stencil = false;

    // The accumulation buffer, kept on the CPU: red, green, blue, alpha
    // floats a pixel, bottom row first; as large as the surface found at load,
    // grown to hold the viewport. The
    // states glPushAttrib keeps share it: no attribute group holds it.
    std::shared_ptr<std::vector<float>> accum = std::make_shared<std::vector<float>>();
    int accum_size[2] = {0, 0};
    float accum_clear[4] = {0, 0, 0, 0};

    // Evaluators: the maps by target (GL_MAP1_COLOR_4 ...) and the grids of
    // glMapGrid1 and glMapGrid2.
    std::map<GLenum, EvalMap> eval_maps;
    int grid1_segments = 1;
    float grid1_domain[2] = {0, 1};
    int grid2_segments[2] = {1, 1};
    float grid2_domain[4] = {0, 1, 0, 1};

    // Lighting.
    std::array<Light, kMaxLights> lights;
    Material materials[2];  // front, back
    float light_model_ambient[4] = {0.2f, 0.2f, 0.2f, 1};
    bool local_viewer = false;
    bool two_side = false;
    GLenum color_material_face = GL_FRONT_AND_BACK;
    GLenum color_material_mode = GL_AMBIENT_AND_DIFFUSE;

    // Texturing.
    std::unordered_map<GLuint, Texture> textures;
    GLuint bound_texture = 0;
    // What glTexImage2D with GL_PROXY_TEXTURE_2D last found it could hold.
    std::array<TextureLevel, kMaxTextureLevels> proxy_levels;
    // One-dimensional textures share the names; texture 0 is their own.
    GLuint bound_texture_1d = 0;
    Texture default_texture_1d;
    std::array<TextureLevel, kMaxTextureLevels> proxy_levels_1d;
    GLuint last_generated_name = 0;
    GLenum texture_env_mode = GL_MODULATE;
    float texture_env_color[4] = {0, 0, 0, 0};
    PixelStore unpack, pack;

    // Client vertex arrays.
    ClientArray vertex_array, normal_array, color_array, texcoord_array, edge_flag_array,
        index_array;

    // Display lists: each a sequence of calls with their arguments.
    using List = std::vector<std::function<void()>>;
    std::unordered_map<GLuint, std::shared_ptr<const List>> lists;
    GLuint list_index = 0;  // the list being compiled, 0 for none
    GLenum list_mode = 0;
    List list_commands;
    int list_depth = 0;  // lists executing, one inside another
    GLuint list_base = 0;

    RenderModeState render_mode;  // selection and feedback

    State();
};

extern State gl;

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

// The immediate-mode commands every variant and the vertex arrays go
// through; each is compiled into a display list when one is being made.
void begin(GLenum mode);
void end();
void add_vertex(float x, float y, float z, float w);
void set_color(float r, float g, float b, float a);
void set_normal(float x, float y, float z);
void set_texcoord(float s, float t, float r, float q);
void set_edge_flag(bool flag);

// Whether the client array ARRAY (GL_VERTEX_ARRAY ...) is enabled; false
// when ARRAY names none.
bool client_array_enabled(GLenum array, bool* enabled);
void set_client_state(GLenum array, bool on);

// The glPushAttrib stack: emptied when the subset binds a new context.
void clear_attrib_stack();
std::size_t attrib_stack_depth();

// Prints, once per feature, that FEATURE cannot be drawn over ES 2.
void report_unsupported(const char* feature);

// Draws a WIDTH x HEIGHT block of pixels at the raster position, zoomed:
// RGBA bytes, or with SOLID_COLOR a mask of bytes (0: no fragment) drawn in
// that colour (bitmaps).
void draw_pixel_rectangle(const std::vector<unsigned char>& pixels, int width, int height,
                          const float* solid_color = nullptr);

// Draws one primitive with the current state: its vertices in ES order, or
// its distinct vertices and the INDICES that list them in ES order.
void draw(GLenum es_mode, const std::vector<Vertex>& vertices,
          const std::vector<GLushort>* indices = nullptr);
// A new ES texture, bound, that samples its nearest texel and clamps to its
// edge: for images the shaders read pixel by pixel.
GLuint new_nearest_texture();
// Sets up the drawing objects on the current ES context and builds the first
// shader program; false when ES cannot compile it.
bool build_program();
// Compiles and links a program of the subset's own from two GLSL ES 1.00
// sources, with the attributes at the Vertex layout's locations; 0 (after a
// line naming WHAT) when ES refuses it.
GLuint link_shader_program(const char* vertex, const char* fragment, const char* what);
// The next draw makes its own program current again (after a program of
// the subset's own was used).
void forget_current_program();

}  // namespace zelvar::gl11
