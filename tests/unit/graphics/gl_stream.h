// Reading a recorded call stream back as geometry: primitives with the
// vertices OpenGL would assemble, their quads, and the matrix stack's balance.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "fake_gl.h"

namespace zelvar::test {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double k, Vec3 a) { return {k * a.x, k * a.y, k * a.z}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec3 a) { return std::sqrt(dot(a, a)); }

// A vertex with the normal and texture coordinate current when it was sent.
struct Vertex {
    Vec3 position, normal;
    double s = 0, t = 0;
};

struct Primitive {
    GLenum mode = 0;
    std::vector<Vertex> vertices;
};

using Quad = std::array<Vertex, 4>;

// The primitives of a call stream. glNormal3f and glTexCoord2f set current
// values that every later glVertex3f takes, as in OpenGL.
inline std::vector<Primitive> primitives(const std::vector<fake_gl::Call>& calls) {
    std::vector<Primitive> out;
    Vec3 normal{0, 0, 1};
    double s = 0, t = 0;
    for (const fake_gl::Call& c : calls) {
        if (c.name == "glBegin") out.push_back({static_cast<GLenum>(c.args[0]), {}});
        if (c.name == "glNormal3f") normal = {c.args[0], c.args[1], c.args[2]};
        if (c.name == "glTexCoord2f") s = c.args[0], t = c.args[1];
        if (c.name == "glVertex3f" && !out.empty())
            out.back().vertices.push_back({{c.args[0], c.args[1], c.args[2]}, normal, s, t});
    }
    return out;
}

// The quads of a GL_QUADS or GL_QUAD_STRIP primitive in OpenGL's vertex order
// (strip quads are vertices 2k, 2k+1, 2k+3, 2k+2).
inline std::vector<Quad> quads(const Primitive& p) {
    std::vector<Quad> out;
    const auto& v = p.vertices;
    if (p.mode == GL_QUADS)
        for (std::size_t i = 0; i + 3 < v.size(); i += 4)
            out.push_back({v[i], v[i + 1], v[i + 2], v[i + 3]});
    if (p.mode == GL_QUAD_STRIP)
        for (std::size_t i = 0; i + 3 < v.size(); i += 2)
            out.push_back({v[i], v[i + 1], v[i + 3], v[i + 2]});
    return out;
}

// Newell's area vector: points to the side the quad is seen counter-clockwise
// from; its length is twice the area.
inline Vec3 area_vector(const Quad& q) {
    Vec3 sum;
    for (std::size_t i = 0; i < 4; ++i) sum = sum + cross(q[i].position, q[(i + 1) % 4].position);
    return sum;
}

inline Vec3 centroid(const Quad& q) {
    return 0.25 * (q[0].position + q[1].position + q[2].position + q[3].position);
}

// Every glPopMatrix has its glPushMatrix, and the depth ends where it began.
inline ::testing::AssertionResult matrix_stack_balanced(const std::vector<fake_gl::Call>& calls) {
    int depth = 0;
    for (const fake_gl::Call& c : calls) {
        depth += (c.name == "glPushMatrix") - (c.name == "glPopMatrix");
        if (depth < 0) return ::testing::AssertionFailure() << "glPopMatrix without glPushMatrix";
    }
    if (depth != 0) return ::testing::AssertionFailure() << depth << " glPushMatrix left open";
    return ::testing::AssertionSuccess();
}

}  // namespace zelvar::test
