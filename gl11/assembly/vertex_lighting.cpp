// The vertex shader's lighting (es/shaders.h, light_face and light_side),
// once more in C++: feedback hands the program the colours OpenGL would have
// drawn, and those come out of the vertex shader only on the screen.
#include "assembly/vertex_lighting.h"

#include <algorithm>
#include <cmath>

namespace zelvar::gl11 {
namespace {

// Computes a lit vertex colour in double precision. lit_color takes the vertex and its normal to
// eye space, has face_colors choose the material colours, starts from emission plus the global
// ambient term, adds light_term for each enabled light and clamps the total. The code only reads
// the current gl state, so a result holds for the matrices, lights and materials in force at the
// call.
struct Vec3 {
    double x, y, z;
};
Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 normalized(Vec3 a) {
    const double length = std::sqrt(dot(a, a));
    // A zero vector stays zero instead of turning into NaNs that would spread through the sum.
    return length > 0 ? a * (1 / length) : Vec3{0, 0, 0};
}

// A material's colours for one face, with the vertex colour standing in
// for the ones colour material tracks.
struct FaceColors {
    const float* ambient;
    const float* diffuse;
    const float* specular;
    const float* emission;
};

// The result points into M and VERTEX_COLOR without copying, so both must outlive it. Tracking
// replaces whole four-component colours: when diffuse is tracked, the vertex's alpha becomes the
// lit alpha too.
FaceColors face_colors(const Material& m, int side, const float* vertex_color) {
    FaceColors f{m.ambient, m.diffuse, m.specular, m.emission};
    const GLenum face = gl.color_material_face;
    if (!is_enabled(GL_COLOR_MATERIAL) ||
        !(face == GL_FRONT_AND_BACK || face == (side == 0 ? GL_FRONT : GL_BACK)))
        return f;
    switch (gl.color_material_mode) {
        case GL_AMBIENT:
            f.ambient = vertex_color;
            break;
        case GL_DIFFUSE:
            f.diffuse = vertex_color;
            break;
        case GL_AMBIENT_AND_DIFFUSE:
            f.ambient = f.diffuse = vertex_color;
            break;
        case GL_SPECULAR:
            f.specular = vertex_color;
            break;
        default:
            f.emission = vertex_color;
            break;
    }
    return f;
}

Vec3 rgb(const float* c) { return {c[0], c[1], c[2]}; }
Vec3 times(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// One light's share at the eye-space point V with normal N.
Vec3 light_term(const Light& l, const Vec3& n, const Vec3& V, const Vec3& eye, const FaceColors& c,
                float shininess) {
    Vec3 VP;
    double attenuation = 1;
    // A nonzero w makes the light positional, with distance attenuation. With w 0 it is
    // directional: (0, 0, 1, 0) gives VP = (0, 0, 1) at every vertex and attenuation stays 1.
    if (l.position[3] != 0) {
        const Vec3 d = rgb(l.position) * (1.0 / l.position[3]) - V;
        const double dist = std::sqrt(dot(d, d));
        VP = dist > 0 ? d * (1 / dist) : Vec3{0, 0, 0};
        attenuation =
            1 / (l.attenuation[0] + l.attenuation[1] * dist + l.attenuation[2] * dist * dist);
    } else {
        VP = normalized(rgb(l.position));
    }
    if (l.spot_cutoff != 180) {
        // VP runs from the vertex to the light, so it is negated to compare with the spot
        // direction. For a cutoff of 60 the cosine is 0.5: along = 0.4 lies outside the cone and
        // gives 0.
        const double along = dot(VP * -1, normalized(rgb(l.spot_direction)));
        const double cos_cutoff = std::cos(l.spot_cutoff * M_PI / 180);
        attenuation *= along < cos_cutoff        ? 0
                       : l.spot_exponent == 0.0f ? 1
                                                 : std::pow(std::max(along, 0.0), l.spot_exponent);
    }
    const double n_vp = dot(n, VP);
    Vec3 term = times(rgb(c.ambient), rgb(l.ambient)) +
                times(rgb(c.diffuse), rgb(l.diffuse)) * std::max(n_vp, 0.0);
    if (n_vp > 0) {  // f = 1 only where n . VP, clamped at 0, is not 0
        // VP + eye is the half vector before scaling; with n, VP and eye all (0, 0, 1) it is (0,
        // 0, 2), and n_h is 1.
        const double n_h = std::max(dot(n, normalized(VP + eye)), 0.0);
        const double f = shininess == 0 ? 1 : std::pow(n_h, shininess);
        term = term + times(rgb(c.specular), rgb(l.specular)) * f;
    }
    // Attenuation covers the ambient share as well, so a vertex outside the spot cone gets nothing
    // from this light.
    return term * attenuation;
}

}  // namespace

std::array<double, 4> lit_color(const Vertex& v, int side) {
    const Matrix& mv = gl.modelview.top();
    const std::array<double, 4> eye4 = transform<double>(mv, v.lighting_position);
    const double w = eye4[3] != 0 ? eye4[3] : 1;
    const Vec3 V{eye4[0] / w, eye4[1] / w, eye4[2] / w};
    float nm[9];
    normal_matrix(mv, nm);
    // The matrix is stored by columns, so each component of the normal takes every third element.
    Vec3 n{nm[0] * static_cast<double>(v.normal[0]) + nm[3] * static_cast<double>(v.normal[1]) +
               nm[6] * static_cast<double>(v.normal[2]),
           nm[1] * static_cast<double>(v.normal[0]) + nm[4] * static_cast<double>(v.normal[1]) +
               nm[7] * static_cast<double>(v.normal[2]),
           nm[2] * static_cast<double>(v.normal[0]) + nm[5] * static_cast<double>(v.normal[1]) +
               nm[8] * static_cast<double>(v.normal[2])};
    if (is_enabled(GL_NORMALIZE)) n = normalized(n);
    if (side == 1) n = n * -1;

    const Material& m = gl.materials[side];
    const FaceColors c = face_colors(m, side, v.color);
    // Without a local viewer the direction to the eye is the same for every vertex.
    const Vec3 eye = gl.local_viewer ? normalized(V * -1) : Vec3{0, 0, 1};
    Vec3 sum = rgb(c.emission) + times(rgb(c.ambient), rgb(gl.light_model_ambient));
    for (int i = 0; i < kMaxLights; ++i)
        if (is_enabled(GL_LIGHT0 + i))
            sum = sum + light_term(gl.lights[i], n, V, eye, c, m.shininess);
    // Clamping waits until all lights are added: 0.7 + 0.6 gives 1.3, then 1. Alpha comes from the
    // diffuse colour alone; lights don't change it.
    auto clamped = [](double x) { return std::clamp(x, 0.0, 1.0); };
    return {clamped(sum.x), clamped(sum.y), clamped(sum.z), clamped(c.diffuse[3])};
}

}  // namespace zelvar::gl11
