/* Stands in for freeglut's internal header when its shapes and fonts are
 * built beside emscripten's GLUT: the types its font data fills in, and the
 * little of freeglut's state they read. emscripten's GLUT owns the window,
 * so there is no freeglut window: shapes draw with OpenGL 1.1 vertex arrays,
 * and calls before glutInit are not refused (emscripten's GLUT refuses
 * none). */
#ifndef ZELVAR_FREEGLUT_INTERNAL_H
#define ZELVAR_FREEGLUT_INTERNAL_H

#include <GL/gl.h>
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The bitmap font saves and restores the pixel store itself where OpenGL
 * 1.1's glPushClientAttrib is missing: its OpenGL 1.0 path. */
#ifdef ZELVAR_WITHOUT_CLIENT_ATTRIB
#undef GL_VERSION_1_1
#endif

#ifndef M_PI
#define M_PI 3.14159265358979323846
#endif

typedef struct {
    struct {
        GLint attribute_v_coord, attribute_v_normal, attribute_v_texture;
    } Window;
    struct {
        GLboolean VisualizeNormals;
    } State;
} SFG_Window;

/* No window of freeglut's and no OpenGL 2 attributes: the 1.1 drawing path. */
static const struct {
    SFG_Window* CurrentWindow;
} fgStructure = {0};
static const struct {
    int HasOpenGL20;
    int StrokeFontDrawJoinDots;
} fgState = {0, 0};

#define FREEGLUT_EXIT_IF_NOT_INITIALISED(name)
#define freeglut_return_if_fail(expr) \
    if (!(expr)) return;
#define freeglut_return_val_if_fail(expr, val) \
    if (!(expr)) return (val);

static void fgWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    fputs("freeglut: ", stderr);
    vfprintf(stderr, format, args);
    va_end(args);
}

/* Only a failed allocation: freeglut's own ends the program too. */
static void fgError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    fputs("freeglut: ", stderr);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
    exit(1);
}

typedef struct {
    char* Name;
    int Quantity;
    int Height;
    const GLubyte** Characters;
    float xorig, yorig;
} SFG_Font;

typedef struct {
    GLfloat X, Y;
} SFG_StrokeVertex;

typedef struct {
    int Number;
    const SFG_StrokeVertex* Vertices;
} SFG_StrokeStrip;

typedef struct {
    GLfloat Right;
    int Number;
    const SFG_StrokeStrip* Strips;
} SFG_StrokeChar;

typedef struct {
    char* Name;
    int Quantity;
    GLfloat Height;
    const SFG_StrokeChar** Characters;
} SFG_StrokeFont;

#endif
