// Zelvar: a compact OpenGL 1.1 graphics library.
//
// Every operation is a fixed sequence of immediate-mode OpenGL calls on the
// current context. Nothing is cached: no display lists, no vertex arrays.
// No operation queries or clears OpenGL's error state, except TEXTURELOADID.
//
// Before any operation that draws or sets OpenGL state:
// - an OpenGL context must be current: the window of <zelvar/window.h>, or
//   one a program makes itself. Called with none, an operation prints
//   "zelvar: <OPERATION>: no current OpenGL context ..." and does nothing;
// - it runs on the thread that owns that context, and (except LINEFREE)
//   outside glBegin/glEnd;
// - WIDTH and HEIGHT hold the window's size (window creation sets them).
//
// Units and frames: coordinates are OpenGL object coordinates, taken through
// the modelview matrix current at the call; angles are degrees; sizes on the
// screen are pixels. Light, box and sphere operations take floats.
//
// Refused input gets one line on stderr, "zelvar: <what>: <reason>", and
// changes nothing; the groups below say which input that is.
//
// Version: <zelvar/version.h> (included here) gives ZELVAR_VERSION_MAJOR,
// _MINOR, _PATCH and ZELVAR_VERSION_AT_LEAST(major, minor, patch) at compile
// time; ZVRVERSION gives "major.minor" at run time.
#pragma once

#include <GL/gl.h>
#include <zelvar/version.h>

#include <cstdint>

// Marks what the shared libraries export; everything else stays inside them.
// The Windows DLLs export what their export lists name instead, and programs
// reach their data through the import libraries (mingw-w64's auto-import).
#ifndef ZELVAR_API
#ifdef _WIN32
#define ZELVAR_API
#else
#define ZELVAR_API __attribute__((visibility("default")))
#endif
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
//
// Both views cover the whole window (glViewport(0, 0, WIDTH, HEIGHT)), replace
// the projection matrix, and leave GL_MODELVIEW current with an identity
// matrix, so transformations made before the call are gone. Both switch on
// the depth test with GL_LEQUAL and GL_NORMALIZE. The clear colour is given
// alpha first (A, R, G, B); values outside 0..1 are clamped by OpenGL.
//
// OPENGL_INIT's standard render settings, in force until something changes
// them: glClearDepth(DEPTH), which OpenGL clamps to 0..1, so a DEPTH below 1
// clears the depth buffer to DEPTH and hides whatever lies farther (at 0.5,
// the back half of the view); current colour (1, 1, 1, 0.5); blend function
// (GL_SRC_ALPHA, GL_ONE), blending itself left off; the local-viewer light
// model; GL_NICEST line, polygon and perspective hints; GL_AUTO_NORMAL.
// OPENGL_I2D sets none of these and leaves lighting, culling and texturing
// as they were.
//
// Refused, with a line: WIDTH or HEIGHT not positive (no window yet), and for
// OPENGL_INIT a DEPTH that is no far plane (not finite, or not beyond the near
// plane at 0.1).

// 3D perspective view: 45 degrees vertically, aspect WIDTH / HEIGHT, near
// plane 0.1, far plane DEPTH; plus the standard render settings above.
ZELVAR_API void OPENGL_INIT(double DEPTH, double A, double R, double G, double B);
// 2D orthographic view: x from -2 to 2, y from -h to h with
// h = 2 * HEIGHT / WIDTH (square units), z from -2 to 2.
ZELVAR_API void OPENGL_I2D(double A, double R, double G, double B);

// ---- Lighting and culling -------------------------------------------------
//
// NLIGHT names a light, GL_LIGHT0 to GL_LIGHT7; any other number is refused
// with a line (it would otherwise reach glEnable as another capability, such
// as GL_CULL_FACE). A position (x, y, z, w) is taken in the frame of the
// modelview matrix current at the call and kept in eye coordinates: later
// matrix changes do not move the light. w = 0 makes a directional light
// shining from (x, y, z); any other w a positional light at (x, y, z) / w.
// No material is set and colour tracking stays off, so lit surfaces take
// OpenGL's default material. LIGHTPOSITION holds the last position given.

// Back-face culling on: counter-clockwise polygons (as seen) are front faces.
ZELVAR_API void SETGLREFRACTIVE();
// Lighting on; light NLIGHT gets AMBIENTLIGHT, DIFFUSELIGHT and SPECULARLIGHT,
// is enabled and placed at (L0, L1, L2, L3).
ZELVAR_API void SETGLLIGHT(GLenum NLIGHT, float L0, float L1, float L2, float L3);
// Moves light NLIGHT to (LX, LY, LZ, LVAL) and draws one point at (LX, LY, LZ)
// with normal (0, 0, 1) and the current colour and texture, leaving that
// normal current. Its size becomes SIZE pixels; OpenGL refuses a SIZE of 0 or
// less, keeping the old size, and that leaves GL_INVALID_VALUE for the
// caller's next glGetError. Colours and the light's on/off state stay.
ZELVAR_API void PUTGLPOINTLIGHT(GLenum NLIGHT, float SIZE, float LX, float LY, float LZ,
                                float LVAL);

// ---- Textures -------------------------------------------------------------
//
// A slot (0..500) holds the OpenGL name of one texture, 0 until loaded; the
// textures are drawn with OpenGL's default environment, modulating the lit
// colour. TEXTURELOADID also:
// - enables GL_TEXTURE_2D for good and leaves the new texture bound;
// - sets the unpack state to OpenGL's initial values (GL_UNPACK_ALIGNMENT 4,
//   GL_UNPACK_ROW_LENGTH, _SKIP_ROWS and _SKIP_PIXELS 0), whatever the caller
//   had set;
// - asks OpenGL for GL_MAX_TEXTURE_SIZE first, so a picture past it is
//   refused from its header, and reads OpenGL's error flags around the upload
//   (clearing those that earlier calls left);
// - into a slot that already holds a texture, makes a new one and leaves the
//   old one alive (a program may still use its name): deleting it is the
//   caller's, with glDeleteTextures on the name read from TEXTUREID2 first.
// The picture's bottom row is texture row t = 0, its left column s = 0.
// Only regular files of up to 257 MiB with at most 2^26 pixels (8192 x 8192)
// are read. A null file name, a slot outside 0..500, a file that cannot be
// loaded or a texture OpenGL refuses gets one line on stderr; the slot and
// the binding keep what they had.

// Swaps the first and third byte of each of SIZE consecutive 3-byte groups.
// A SIZE of 0 or less does nothing.
ZELVAR_API void SWAPRGB(unsigned char* DATA, int32_t SIZE);
// Loads a BMP file (any depth SDL reads, converted to 24 bits; widths that
// are not a multiple of 4 row by row) into slot NUM, as above.
ZELVAR_API void TEXTURELOADID(const char* BMPFILE, int32_t NUM);
// Binds the texture of slot NUM (name 0, OpenGL's default texture, if never
// loaded); does not enable texturing. A slot outside 0..500 does nothing.
ZELVAR_API void TEXTURESELECTID(int32_t NUM);

// ---- Face normals ---------------------------------------------------------

// Unit normal of the plane through V1, V2, V3 by the right-hand rule (toward
// a viewer who sees them counter-clockwise), left in FNORMAL; (0, 0, 0) for
// points on one line. Unit or zero for any finite coordinates, 1e-300 and
// 1e300 alike; never NaN unless a coordinate is. Draws nothing.
ZELVAR_API void FINDNORMAL(double V1X, double V1Y, double V1Z, double V2X, double V2Y, double V2Z,
                           double V3X, double V3Y, double V3Z);

// ---- Boxes ----------------------------------------------------------------
//
// (X1, Y1, Z1) is the box's corner with the smallest coordinates and
// (X2, Y2, Z2) the one with the largest. Each face is one quad wound
// counter-clockwise seen from outside, with its outward normal from FINDNORMAL
// and the picture upright, repeated TSIZE times across it (TSIZE 0 gives
// every vertex the texture coordinate (0, 0)). With one pair of corner
// coordinates the other way round (X1 > X2, say), or all three, the box comes
// out inside out: normals point in, faces wind clockwise, and from outside
// the culling of SETGLREFRACTIVE shows only the inner sides of its far faces.
// Two pairs reversed draw it as usual. The modelview matrix is pushed and
// popped around the box; the last face's normal (-1, 0, 0) and texture
// coordinate (0, TSIZE) stay current, and FNORMAL holds that normal.

// Two vertices, each preceded by its texture coordinate (TX, TY) when TEXTURE
// is true; called between the caller's glBegin and glEnd.
ZELVAR_API void LINEFREE(float TX1, float TY1, float TX2, float TY2, float X1, float Y1, float Z1,
                         float X2, float Y2, float Z2, bool TEXTURE);
// Axis-aligned box from (X1, Y1, Z1) to (X2, Y2, Z2): six lit, textured quads.
ZELVAR_API void CUBO(float X1, float Y1, float Z1, float X2, float Y2, float Z2, float TSIZE);
// The same box translated by (X, Y, Z).
ZELVAR_API void CUBO(float X, float Y, float Z, float X1, float Y1, float Z1, float X2, float Y2,
                     float Z2, float TSIZE);

// ---- Sphere ---------------------------------------------------------------
//
// The sphere is |N| / 2 (rounded down) latitude bands of 2 pi / |N| each,
// from the top pole down, each one GL_QUAD_STRIP of |N| + 1 steps around.
// For an odd N the bands stop one short of the bottom pole: the cap around
// the bottom pole stays open, a hole of half-angle 180 / |N| degrees through
// which the background shows (N = 5: the lowest ring is 0.809 R below the
// centre). Use an even N for a closed sphere.
// Work grows with N squared: a call sends about N * N vertices, each with
// its own sines and cosines (N = 32: 1,056; N = 1,000: about a million;
// N = 8,000: 64 million, seconds per call). Counts beyond 1,073,741,823 in
// magnitude are clamped to it, a call that would run for days.
// Normals are outward unit normals; texture s runs from 1 to 0 around the
// sphere (the seam on the -x side), t from 0 at the top pole down to 1 at the
// bottom. The modelview matrix is pushed and popped around the sphere.

// Sphere of radius |R| about (SX, SY, SZ) in |N| / 2 bands as above; a single
// point at the centre when |N| < 4 or R = 0.
ZELVAR_API void SFERA(float SX, float SY, float SZ, float R, int32_t N);

}  // namespace zelvar
