// Primitive assembly: the OpenGL primitive collected since glBegin
// (gl.primitive, gl.vertices, gl.edge_flags) taken apart into the points,
// segments and polygons it is made of. Drawing, selection and feedback all
// take their primitives from here; display lists and evaluators reach it
// through immediate mode, vertex arrays through immediate mode or, when
// drawn directly, through assemble_vertices.
#pragma once

#include <GL/gl.h>

#include <cstddef>

namespace zelvar::gl11 {

// A point at VERTEX (an index into gl.vertices).
struct Point {
    std::size_t vertex;
    std::size_t provoking;  // the vertex that colours it under flat shading
    float depth_offset;     // polygon offset of a polygon drawn as points
    bool back = false;      // of a polygon seen from behind (facing decided here)
};

// A segment from vertex A to vertex B; RESTART where a new line begins, so
// that the line stipple starts again.
struct Segment {
    std::size_t a, b;
    std::size_t provoking;
    bool restart;
    float depth_offset;  // polygon offset of a polygon drawn as an outline
    bool back = false;   // of a polygon seen from behind (facing decided here)
};

// A filled polygon: COUNT corners in the order they wind.
struct Polygon {
    const std::size_t* corners;
    std::size_t count;
    std::size_t provoking;
    bool back = false;  // seen from behind (facing decided here)
};

// What takes the pieces, one by one in the order OpenGL takes them.
class PrimitiveSink {
  public:
    virtual ~PrimitiveSink() = default;
    virtual void point(const Point& point) = 0;
    virtual void segment(const Segment& segment) = 0;
    virtual void polygon(const Polygon& polygon) = 0;
};

// Where the facing of polygons is decided.
enum class Facing {
    // Every polygon is passed on filled; ES culls and shades by facing.
    left_to_es,
    // Here: culled polygons are dropped and the others filled, outlined
    // along the edges whose flag is set, or marked at those edges' first
    // corners, by their face's polygon mode.
    on_cpu,
};

// Passes the primitive collected since glBegin to SINK; pieces that lack
// vertices are dropped as OpenGL drops them.
void assemble_primitive(PrimitiveSink& sink, Facing facing);

// Passes a PRIMITIVE of COUNT vertices, numbered from 0 in the order it
// takes them, to SINK with every polygon filled (facing left to ES): for
// vertices that never went through glBegin/glEnd (vertex arrays drawn
// directly).
void assemble_vertices(PrimitiveSink& sink, GLenum primitive, std::size_t count);

}  // namespace zelvar::gl11
