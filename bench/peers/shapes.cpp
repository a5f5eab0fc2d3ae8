// Client-array shapes. Each call builds its arrays anew, as GLUT does, so
// the cost of handing client memory to OpenGL every frame is part of what
// is measured.
#include "shapes.h"

#include <GL/gl.h>

#include <cmath>
#include <vector>

namespace peers {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Positions and normals side by side, drawn as indexed triangle strips.
struct Mesh {
    // Entry n of both arrays belongs to the same vertex, three floats each; add() keeps them in
    // step.
    std::vector<GLfloat> positions, normals;
    std::vector<GLushort> indices;

    // The order of calls fixes each vertex's index, and draw_grid computes its indices from that
    // order, so callers must add whole rows, one after another.
    void add(double x, double y, double z, double nx, double ny, double nz) {
        positions.insert(positions.end(), {GLfloat(x), GLfloat(y), GLfloat(z)});
        normals.insert(normals.end(), {GLfloat(nx), GLfloat(ny), GLfloat(nz)});
    }
};

// A (rows + 1) x (columns + 1) grid of vertices, one strip per row.
void draw_grid(const Mesh& mesh, int rows, int columns) {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    // These pointers lead into the mesh's own vectors, so the mesh must stay alive and unchanged
    // until the last draw below.
    glVertexPointer(3, GL_FLOAT, 0, mesh.positions.data());
    glNormalPointer(GL_FLOAT, 0, mesh.normals.data());
    std::vector<GLushort> strip(2 * (columns + 1));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // Each step pairs a vertex with the one below it in the next row. With 24 columns a
            // row holds 25 vertices, so row 0 gives 0, 25, 1, 26 and so on. Indices are 16 bits
            // wide, so the whole grid must stay within 65536 vertices.
            strip[2 * column] = GLushort(row * (columns + 1) + column);
            strip[2 * column + 1] = GLushort((row + 1) * (columns + 1) + column);
        }
        // The call reads the indices before it returns, which lets the next row overwrite the same
        // strip.
        glDrawElements(GL_TRIANGLE_STRIP, GLsizei(strip.size()), GL_UNSIGNED_SHORT, strip.data());
    }
    // The caller's mesh dies soon after this, and an array left enabled would make later draws
    // read freed memory.
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

}  // namespace

void solid_sphere(double radius, int slices, int stacks) {
    Mesh mesh;
    for (int stack = 0; stack <= stacks; ++stack) {
        const double polar = kPi * stack / stacks;
        // The last slice repeats the first one's position, which closes the seam without wrapping
        // indices.
        for (int slice = 0; slice <= slices; ++slice) {
            const double azimuth = 2 * kPi * slice / slices;
            const double x = std::sin(polar) * std::cos(azimuth),
                         y = std::sin(polar) * std::sin(azimuth), z = std::cos(polar);
            // The unit direction is itself the normal; only the position is scaled by the radius.
            mesh.add(radius * x, radius * y, radius * z, x, y, z);
        }
    }
    // Stacks are the rows because the outer loop ran over them; swapped arguments would join the
    // wrong vertices.
    draw_grid(mesh, stacks, slices);
}

void solid_torus(double inner, double outer, int sides, int rings) {
    Mesh mesh;
    for (int ring = 0; ring <= rings; ++ring) {
        const double theta = 2 * kPi * ring / rings;
        for (int side = 0; side <= sides; ++side) {
            const double phi = 2 * kPi * side / sides;
            const double nx = std::cos(theta) * std::cos(phi), ny = std::sin(theta) * std::cos(phi),
                         nz = std::sin(phi);
            // Distance from the z axis: with inner 0.3 and outer 0.9 it runs from 1.2 on the
            // outside to 0.6 at the hole.
            const double distance = outer + inner * std::cos(phi);
            mesh.add(std::cos(theta) * distance, std::sin(theta) * distance, inner * nz, nx, ny,
                     nz);
        }
    }
    draw_grid(mesh, rings, sides);
}

void solid_cube(double size) {
    // Six faces of four corners each, as quads from one array.
    static const GLfloat kNormals[6][3] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                           {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    // Corners run counterclockwise seen from outside, so the faces survive back-face culling.
    static const int kCorners[6][4][3] = {
        {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},
        {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}},
        {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}},
        {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}},
        {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},
        {{-1, 1, -1}, {1, 1, -1}, {1, -1, -1}, {-1, -1, -1}},
    };
    // There are 24 vertices rather than 8 because each corner needs a different normal for each of
    // the three faces it touches.
    GLfloat positions[24][3], normals[24][3];
    for (int face = 0; face < 6; ++face)
        for (int corner = 0; corner < 4; ++corner)
            for (int axis = 0; axis < 3; ++axis) {
                positions[face * 4 + corner][axis] =
                    GLfloat(size / 2 * kCorners[face][corner][axis]);
                normals[face * 4 + corner][axis] = kNormals[face][axis];
            }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions);
    glNormalPointer(GL_FLOAT, 0, normals);
    glDrawArrays(GL_QUADS, 0, 24);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

}  // namespace peers
