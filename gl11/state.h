// The OpenGL 1.1 state the subset keeps on the CPU side, one instance per
// loaded context.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace zelvar::gl11 {

// Column-major 4x4 matrix, single precision as OpenGL keeps it.
struct Matrix {
    std::array<float, 16> m;
};
Matrix identity_matrix();
Matrix operator*(const Matrix& a, const Matrix& b);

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
constexpr int kMaxTextureLevels = 16;

struct TextureLevel {
    int width = 0, height = 0;
    GLenum base_format = 0;  // 0: no image
};

struct Texture {
    GLuint es_name = 0;
    GLenum min_filter = GL_NEAREST_MIPMAP_LINEAR;
    GLenum mag_filter = GL_LINEAR;
    GLenum wrap_s = GL_REPEAT;
    GLenum wrap_t = GL_REPEAT;
    float border_color[4] = {0, 0, 0, 0};
    std::array<TextureLevel, kMaxTextureLevels> levels;
    // The parameters last handed to ES, to skip repeating them.
    GLenum es_min_filter = 0, es_mag_filter = 0, es_wrap_s = 0, es_wrap_t = 0;
};

struct PixelStore {
    GLint alignment = 4, row_length = 0, skip_rows = 0, skip_pixels = 0;
    GLboolean swap_bytes = GL_FALSE, lsb_first = GL_FALSE;
};

struct State {
    GLenum error = GL_NO_ERROR;

    // Immediate mode.
    bool inside_begin_end = false;
    GLenum primitive = GL_POINTS;
    std::vector<Vertex> vertices;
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
    float point_size = 1;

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
    GLuint last_generated_name = 0;
    GLenum texture_env_mode = GL_MODULATE;
    float texture_env_color[4] = {0, 0, 0, 0};
    PixelStore unpack, pack;

    State();
};

extern State gl;

// OpenGL's error flag: keeps the first error until glGetError reads it.
void record_error(GLenum error);
// Between glBegin and glEnd most commands are refused; true (with
// GL_INVALID_OPERATION recorded) when the caller must stop.
bool refused_inside_begin_end();

bool is_enabled(GLenum cap);
// With GL_COLOR_MATERIAL on, the current colour becomes the selected material.
void track_color_material();
MatrixStack& current_matrix_stack();
// The texture object bound to GL_TEXTURE_2D, created on first use as
// OpenGL creates a texture object when a name is first bound.
Texture& bound_texture();

// Draws one primitive with the current state: its vertices in ES order, or
// its distinct vertices and the INDICES that list them in ES order.
void draw(GLenum es_mode, const std::vector<Vertex>& vertices,
          const std::vector<GLushort>* indices = nullptr);
// Sets up the drawing objects on the current ES context and builds the first
// shader program; false when ES cannot compile it.
bool build_program();

}  // namespace zelvar::gl11
