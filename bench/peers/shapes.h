// Solid shapes drawn from client vertex arrays, the way GLUT's shapes are:
// positions and normals in arrays, glVertexPointer and glNormalPointer, then
// glDrawArrays or glDrawElements with the arrays still in client memory.
#pragma once

namespace peers {

// A sphere of RADIUS centred on the origin: SLICES around, STACKS from pole to pole.
void solid_sphere(double radius, int slices, int stacks);
// A torus around the z axis: tube radius INNER, ring radius OUTER.
void solid_torus(double inner, double outer, int sides, int rings);
// A cube of edge SIZE centred on the origin.
void solid_cube(double size);

}  // namespace peers
