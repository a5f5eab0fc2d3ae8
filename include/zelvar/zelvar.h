// Zelvar: a compact OpenGL 1.1 graphics library.
//
// Every operation is a fixed sequence of immediate-mode OpenGL calls on the
// current context. Nothing is cached: no display lists, no vertex arrays.
// All operations run on the thread that owns the OpenGL context.
//
// Version: <zelvar/version.h> (included here) gives ZELVAR_VERSION_MAJOR,
// _MINOR, _PATCH and ZELVAR_VERSION_AT_LEAST(major, minor, patch) at compile
// time; ZVRVERSION gives "major.minor" at run time.
#pragma once

#include <GL/gl.h>
#include <zelvar/version.h>

#include <cstdint>

// Marks what the shared libraries export; everything else stays inside them.
#ifndef ZELVAR_API
#define ZELVAR_API __attribute__((visibility("default")))
#endif

namespace zelvar {

// ---- Shared state ---------------------------------------------------------
//
// ABI: the variables below are exported data. Their types, sizes and array
// lengths (TEXTUREID2[501], Vector3d, the light colours) are
// part of the binary interface of libzelvar.so.1: a program linked against
// it has their layout built in. Changing any of them needs a new SONAME
// (libzelvar.so.2), as does removing or changing any operation below.

ZELVAR_API extern const char* const ZVRVERSION;  // the library's version, "1.0"

// The window's size in pixels, read by the view set-up: set by window
// creation (<zelvar/window.h>), or by a program that makes its own window.
ZELVAR_API extern int32_t WIDTH;
ZELVAR_API extern int32_t HEIGHT;

constexpr int32_t TEXTURE_SLOTS = 501;               // slots 0..500
ZELVAR_API extern GLuint TEXTUREID2[TEXTURE_SLOTS];  // OpenGL texture name held by each slot

struct Vector3d {
    double x, y, z;
};
ZELVAR_API extern Vector3d FNORMAL;  // the last unit normal computed by FINDNORMAL

ZELVAR_API extern const float AMBIENTLIGHT[4];   // (0.5, 0.5, 0.5, 1) ambient colour of every light
ZELVAR_API extern const float DIFFUSELIGHT[4];   // (1, 1, 1, 1) diffuse colour of every light
ZELVAR_API extern const float SPECULARLIGHT[4];  // (1, 1, 1, 1) specular colour of every light
ZELVAR_API extern float LIGHTPOSITION[4];        // the last light position handed to OpenGL

// ---- View set-up ----------------------------------------------------------

// 3D perspective view over the whole window (45 degrees, near 0.1, far DEPTH)
// plus the standard render settings; clear colour (R, G, B, A); leaves an
// identity modelview matrix current.
ZELVAR_API void OPENGL_INIT(double DEPTH, double A, double R, double G, double B);
// 2D orthographic view 4 units wide, as high as the window's shape gives;
// clear colour (R, G, B, A); leaves an identity modelview matrix current.
ZELVAR_API void OPENGL_I2D(double A, double R, double G, double B);

// ---- Lighting and culling -------------------------------------------------

// Back-face culling with counter-clockwise front faces.
ZELVAR_API void SETGLREFRACTIVE();
// Lighting on; light NLIGHT gets the library's colours, is enabled and placed
// at the homogeneous position (L0, L1, L2, L3).
ZELVAR_API void SETGLLIGHT(GLenum NLIGHT, float L0, float L1, float L2, float L3);
// Moves light NLIGHT to (LX, LY, LZ, LVAL) and marks (LX, LY, LZ) with one
// point of SIZE pixels (OpenGL keeps the old size for SIZE <= 0).
ZELVAR_API void PUTGLPOINTLIGHT(GLenum NLIGHT, float SIZE, float LX, float LY, float LZ,
                                float LVAL);

// ---- Textures -------------------------------------------------------------

// Swaps the first and third byte of each of SIZE consecutive 3-byte groups.
// A SIZE of 0 or less does nothing.
ZELVAR_API void SWAPRGB(unsigned char* DATA, int32_t SIZE);
// Loads a 24-bit BMP file into texture slot NUM (0..500), binds it and enables
// 2D texturing. Widths that are not a multiple of 4 are converted row by row.
// It asks OpenGL for GL_MAX_TEXTURE_SIZE first, so a picture past it is
// refused from its header, and reads OpenGL's error flags around the upload
// (clearing those earlier calls left). Only regular files of up to 257 MiB
// with at most 2^26 pixels (8192 x 8192) are read. A slot outside 0..500, a file
// that cannot be loaded or a texture OpenGL refuses gets one line on stderr;
// the slot and the binding keep what they had.
ZELVAR_API void TEXTURELOADID(const char* BMPFILE, int32_t NUM);
// Binds the texture of slot NUM (name 0 if never loaded). A slot outside
// 0..500 does nothing.
ZELVAR_API void TEXTURESELECTID(int32_t NUM);

// ---- Face normals ---------------------------------------------------------

// Unit normal of the plane through V1, V2, V3 by the right-hand rule, left in
// FNORMAL; (0, 0, 0) for points on one line.
ZELVAR_API void FINDNORMAL(double V1X, double V1Y, double V1Z, double V2X, double V2Y, double V2Z,
                           double V3X, double V3Y, double V3Z);

// ---- Boxes ----------------------------------------------------------------

// Two vertices, each preceded by its texture coordinate when TEXTURE is true.
// Called between glBegin and glEnd.
ZELVAR_API void LINEFREE(float TX1, float TY1, float TX2, float TY2, float X1, float Y1, float Z1,
                         float X2, float Y2, float Z2, bool TEXTURE);
// Axis-aligned box from (X1, Y1, Z1) to (X2, Y2, Z2): six lit quads, the
// texture repeated TSIZE times across each face.
ZELVAR_API void CUBO(float X1, float Y1, float Z1, float X2, float Y2, float Z2, float TSIZE);
// The same box translated by (X, Y, Z).
ZELVAR_API void CUBO(float X, float Y, float Z, float X1, float Y1, float Z1, float X2, float Y2,
                     float Z2, float TSIZE);

// ---- Sphere ---------------------------------------------------------------

// Sphere of radius |R| about (SX, SY, SZ) in |N|/2 quad strips of |N|+1 steps,
// with outward unit normals and texture coordinates; a single point when
// |N| < 4 or R = 0. Segment counts beyond 1,073,741,823 in magnitude are
// clamped to that value.
ZELVAR_API void SFERA(float SX, float SY, float SZ, float R, int32_t N);

}  // namespace zelvar
