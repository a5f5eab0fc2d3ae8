// Pictures of the OpenGL 1.1 features a program calls itself, beyond the
// library: vertex arrays, display lists, every vertex and colour variant,
// rectangles and the per-fragment state ES carries (scissor, masks, stencil,
// depth range, polygon offset, wide lines). Each draws in window pixels.
#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "render_cases.h"
#include "shapes.h"

namespace zelvar::gl11test {
namespace {

void pixel_view() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kWidth, 0, kHeight, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// The same coloured fan drawn from arrays of each layout: a strided float
// block, shorts with byte colours, doubles with int colours, elements by
// index of each index type, glArrayElement, and interleaved formats.
void vertex_arrays(const Capture& capture) {
    pixel_view();
    struct Packed {
        GLfloat position[2];
        GLubyte color[4];
        GLfloat pad;
    };
    const Packed packed[4] = {{{10, 10}, {255, 0, 0, 255}, 0},
                              {{90, 10}, {0, 255, 0, 255}, 0},
                              {{90, 90}, {0, 0, 255, 255}, 0},
                              {{10, 90}, {255, 255, 0, 255}, 0}};
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, sizeof(Packed), packed[0].position);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Packed), packed[0].color);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);

    const GLshort shorts[8] = {110, 10, 190, 10, 190, 90, 110, 90};
    const GLbyte bytes[12] = {127, 0, 0, 0, 127, 0, 0, 0, 127, 127, 127, 0};
    glVertexPointer(2, GL_SHORT, 0, shorts);
    glColorPointer(3, GL_BYTE, 0, bytes);
    glDrawArrays(GL_QUADS, 0, 4);

    const GLdouble doubles[12] = {210, 10, 0, 290, 10, 0, 290, 90, 0, 210, 90, 0};
    const GLuint ints[16] = {0xFFFFFFFF, 0,          0,          0xFFFFFFFF, 0,          0xFFFFFFFF,
                             0,          0xFFFFFFFF, 0,          0,          0xFFFFFFFF, 0xFFFFFFFF,
                             0x80000000, 0x80000000, 0x80000000, 0xFFFFFFFF};
    glVertexPointer(3, GL_DOUBLE, 0, doubles);
    glColorPointer(4, GL_UNSIGNED_INT, 0, ints);
    const GLubyte byte_indices[6] = {0, 1, 2, 0, 2, 3};
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_BYTE, byte_indices);

    glTranslatef(300, 0, 0);
    const GLushort short_indices[4] = {3, 0, 2, 1};
    glDrawElements(GL_TRIANGLE_STRIP, 4, GL_UNSIGNED_SHORT, short_indices);
    glTranslatef(100, 0, 0);
    const GLuint int_indices[5] = {0, 1, 2, 3, 0};
    glDrawElements(GL_LINE_STRIP, 5, GL_UNSIGNED_INT, int_indices);
    glTranslatef(100, 0, 0);
    glBegin(GL_POLYGON);
    for (GLint i = 3; i >= 0; --i) glArrayElement(i);
    glEnd();
    glLoadIdentity();

    // Interleaved: colour as bytes and as floats, normals lit.
    struct C4ubV3f {
        GLubyte color[4];
        GLfloat position[3];
    };
    const C4ubV3f c4ub[3] = {{{255, 128, 0, 255}, {10, 110, 0}},
                             {{0, 128, 255, 255}, {190, 110, 0}},
                             {{128, 255, 128, 255}, {100, 190, 0}}};
    glInterleavedArrays(GL_C4UB_V3F, 0, c4ub);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    const GLfloat c3f_v3f[18] = {1, 0, 1, 210, 110, 0, 0, 1, 1, 390, 110, 0, 1, 1, 1, 300, 190, 0};
    glInterleavedArrays(GL_C3F_V3F, 0, c3f_v3f);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    const GLfloat n3f_v3f[24] = {0, 0,    1,    410, 110, 0, 0.6f,  0, 0.8f, 590, 110, 0,
                                 0, 0.6f, 0.8f, 590, 190, 0, -0.6f, 0, 0.8f, 410, 190, 0};
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glInterleavedArrays(GL_N3F_V3F, 0, n3f_v3f);
    glDrawArrays(GL_QUADS, 0, 4);
    glDisable(GL_LIGHTING);
    glDisableClientState(GL_NORMAL_ARRAY);

    // Flat shading takes each primitive's last vertex colour from the array.
    glShadeModel(GL_FLAT);
    glInterleavedArrays(GL_C4UB_V3F, 0, c4ub);
    glTranslatef(600, 0, 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glShadeModel(GL_SMOOTH);
    glLoadIdentity();
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    capture("vertex_arrays");
}

// Arrays the subset draws directly (converted once, drawn indexed) and the
// same arrays where it goes element by element: elements far from the
// arrays' start, repeated and out of order, unaligned 2-byte indices, counts
// that leave a piece short, every polygon primitive, odd component counts
// and types, lit and culled; then outlines, points, edge flags, a list and
// more elements than 16-bit indices reach.
void arrays_drawn_directly(const Capture& capture) {
    pixel_view();
    // Ten corners of a 60 x 60 cell, a coloured float block with padding.
    struct Corner {
        GLfloat position[3];
        GLfloat pad;
        GLushort color[4];
    };
    std::vector<Corner> corners;
    const GLfloat ring[10][2] = {{0, 0},   {30, 0}, {60, 0}, {60, 30}, {60, 60},
                                 {30, 60}, {0, 60}, {0, 30}, {20, 20}, {40, 40}};
    // The ring's colours follow its corners' places, so that either diagonal
    // of a quad shades alike (Mesa cuts quads drawn from elements along the
    // other one than glBegin's); the two inner corners stand out.
    for (int i = 0; i < 10; ++i) {
        const bool inner = i >= 8;
        corners.push_back({{ring[i][0], ring[i][1], 0},
                           0,
                           {GLushort(inner ? 60000 : ring[i][0] * 1000),
                            GLushort(inner ? 9000 * (i - 7) : ring[i][1] * 1000), 40000, 65535}});
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(Corner), corners[0].position);
    glColorPointer(4, GL_UNSIGNED_SHORT, sizeof(Corner), corners[0].color);
    struct Draw {
        GLenum mode;
        std::vector<GLuint> elements;
    };
    const Draw draws[] = {
        {GL_TRIANGLES, {9, 5, 7, 9, 7, 8, 2, 4}},  // the last two short of a triangle
        {GL_TRIANGLE_STRIP, {8, 0, 9, 2, 4}},
        {GL_TRIANGLE_FAN, {8, 0, 1, 2, 3, 4, 5, 6, 7, 0}},
        {GL_QUADS, {0, 2, 4, 6, 1, 3, 5}},  // the last three short of a quad
        {GL_QUAD_STRIP, {0, 7, 1, 8, 2, 9, 3, 4}},
        {GL_POLYGON, {1, 3, 5, 7}},
        {GL_POLYGON, {1, 3}},  // too few corners: nothing
    };
    // Unaligned 2-byte indices, as a client may hand them.
    std::vector<unsigned char> unaligned(64);
    float x = 10;
    for (const Draw& d : draws) {
        glLoadIdentity();
        glTranslatef(x, 10, 0);
        glDrawElements(d.mode, GLsizei(d.elements.size()), GL_UNSIGNED_INT, d.elements.data());
        glTranslatef(0, 70, 0);
        for (std::size_t k = 0; k < d.elements.size(); ++k) {
            const GLushort e = GLushort(d.elements[k]);
            std::memcpy(&unaligned[1 + 2 * k], &e, 2);
        }
        glDrawElements(d.mode, GLsizei(d.elements.size()), GL_UNSIGNED_SHORT, &unaligned[1]);
        x += 70;
    }
    // From a later first element, and with too few for one quad.
    glLoadIdentity();
    glTranslatef(x, 10, 0);
    glDrawArrays(GL_QUAD_STRIP, 2, 6);
    glTranslatef(0, 70, 0);
    glDrawArrays(GL_QUADS, 6, 3);

    // Lit, from byte normals and int normals, one triangle of each pair
    // wound the other way and culled; colour tracking from a 3-component
    // double colour array.
    glLoadIdentity();
    glTranslatef(10, 150, 0);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_CULL_FACE);
    glEnableClientState(GL_NORMAL_ARRAY);
    const GLbyte byte_normals[30] = {0,   0,   127, 60,  0,   100, 0,   60,  100, -60,
                                     0,   100, 0,   -60, 100, 0,   0,   127, 30,  30,
                                     120, -30, 30,  120, 0,   0,   127, 0,   0,   127};
    const GLdouble colours[30] = {1, 0, 0, 0, 1, 0, 0, 0,   1, 1, 1,   0, 0,   1, 1,
                                  1, 0, 1, 1, 1, 1, 1, 0.5, 0, 0, 0.5, 1, 0.5, 1, 0};
    glNormalPointer(GL_BYTE, 0, byte_normals);
    glColorPointer(3, GL_DOUBLE, 0, colours);
    const GLuint pair[6] = {0, 2, 4, 0, 6, 4};  // the second winds clockwise
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, pair);
    glTranslatef(70, 0, 0);
    std::vector<GLint> int_normals(30);
    for (int i = 0; i < 30; ++i) int_normals[i] = GLint(byte_normals[i]) * 16777216;
    glNormalPointer(GL_INT, 0, int_normals.data());
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, pair);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHTING);

    // Textured from 1- and 3-component texture coordinates.
    const GLubyte texels[2 * 2 * 4] = {255, 0, 0,   255, 0,   255, 0,   255,
                                       0,   0, 255, 255, 255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    const GLshort s_only[10] = {0, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    glTexCoordPointer(1, GL_SHORT, 0, s_only);
    glTexCoord2f(0, 0.75f);  // the t that a 1-component array leaves stays at 0
    glTranslatef(70, 0, 0);
    const GLuint quad[4] = {0, 2, 4, 6};
    glDrawElements(GL_TRIANGLE_FAN, 4, GL_UNSIGNED_INT, quad);
    const GLdouble str[30] = {0,   0, 0,    0.5,  0,    0,    0.75, 0,   0,   0.75,
                              0.5, 0, 0.75, 0.75, 0,    0.5,  0.75, 0,   0,   0.75,
                              0,   0, 0.5,  0,    0.25, 0.25, 0,    0.6, 0.6, 0};
    glTexCoordPointer(3, GL_DOUBLE, 0, str);
    glTranslatef(70, 0, 0);
    glDrawElements(GL_TRIANGLE_FAN, 4, GL_UNSIGNED_INT, quad);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);

    // Where the subset goes element by element: outlines with edge flags,
    // points, flat shading and a display list.
    glColorPointer(4, GL_UNSIGNED_SHORT, sizeof(Corner), corners[0].color);
    const GLboolean flags[10] = {1, 0, 1, 0, 1, 0, 1, 0, 1, 1};
    glEnableClientState(GL_EDGE_FLAG_ARRAY);
    glEdgeFlagPointer(0, flags);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glTranslatef(70, 0, 0);
    glDrawElements(GL_POLYGON, 8, GL_UNSIGNED_INT, draws[2].elements.data() + 1);
    glDisableClientState(GL_EDGE_FLAG_ARRAY);
    glPolygonMode(GL_FRONT_AND_BACK, GL_POINT);
    glTranslatef(70, 0, 0);
    glDrawElements(GL_QUADS, 4, GL_UNSIGNED_INT, quad);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_FLAT);
    glTranslatef(70, 0, 0);
    glDrawElements(GL_QUAD_STRIP, 8, GL_UNSIGNED_INT, draws[4].elements.data());
    glShadeModel(GL_SMOOTH);
    glNewList(1, GL_COMPILE);
    glDrawElements(GL_TRIANGLE_FAN, 10, GL_UNSIGNED_INT, draws[2].elements.data());
    glEndList();
    glTranslatef(70, 0, 0);
    glCallList(1);
    glDeleteLists(1, 1);

    // More elements than 16-bit indices reach: 70000 small triangles.
    std::vector<GLfloat> many;
    for (int i = 0; i < 70002; ++i) {
        const float t = float(i) / 70002;
        many.insert(many.end(), {20 + 400 * t + float(i % 3) * 4, 330 + float(i % 2) * 40});
    }
    glLoadIdentity();
    glDisableClientState(GL_COLOR_ARRAY);
    glColor3f(0.2f, 0.8f, 0.6f);
    glVertexPointer(2, GL_FLOAT, 0, many.data());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 70002);
    const GLuint far_apart[6] = {0, 1, 2, 69999, 70000, 70001};
    glTranslatef(0, 60, 0);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, far_apart);
    glDisableClientState(GL_VERTEX_ARRAY);
    capture("arrays_drawn_directly");
}

// Lists compiled once and called at several places: nested lists, lists
// holding a texture image, glCallLists through the list base with 2-byte
// names, and a list compiled while executing.
void display_lists(const Capture& capture) {
    pixel_view();
    const GLuint base = glGenLists(3);
    glNewList(base, GL_COMPILE);
    corner_coloured_triangle(0, 0, 60, 50, {1, 0.5f, 0}, {0, 0.5f, 1}, {0.5f, 1, 0.5f});
    glTranslatef(70, 0, 0);
    glEndList();

    glNewList(base + 1, GL_COMPILE_AND_EXECUTE);  // draws once at the origin now
    glCallList(base);
    glCallList(base);
    glEndList();

    glLoadIdentity();
    glTranslatef(20, 100, 0);
    for (int i = 0; i < 3; ++i) glCallList(base + 1);

    // A checker texture kept in a list: the image is read when compiled.
    std::vector<GLubyte> texels(8 * 8 * 3);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 3; ++c)
                texels[static_cast<std::size_t>((y * 8 + x) * 3 + c)] =
                    (x + y) % 2 ? 255 : static_cast<GLubyte>(c * 100);
    glNewList(base + 2, GL_COMPILE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 8, 8, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    glEndList();
    std::fill(texels.begin(), texels.end(), 0);
    glCallList(base + 2);
    glEnable(GL_TEXTURE_2D);
    glLoadIdentity();
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2i(500, 100);
    glTexCoord2f(1, 0);
    glVertex2i(660, 100);
    glTexCoord2f(1, 1);
    glVertex2i(660, 260);
    glTexCoord2f(0, 1);
    glVertex2i(500, 260);
    glEnd();
    glDisable(GL_TEXTURE_2D);

    glLoadIdentity();
    glTranslatef(20, 300, 0);
    glListBase(base - 256);
    const GLubyte names[6] = {1, 0, 1, 0, 1, 1};  // big-endian 256, 256, 257
    glCallLists(3, GL_2_BYTES, names);
    glListBase(0);
    glDeleteLists(base, 3);
    capture("display_lists");
}

// Every colour type and vertex type, a small square each, and the rectangle
// commands of each type.
void immediate_variants(const Capture& capture) {
    pixel_view();
    int slot = 0;
    auto square = [&](auto set_color) {
        const int x = 10 + (slot % 10) * 70, y = 10 + (slot / 10) * 70;
        ++slot;
        glBegin(GL_QUADS);
        set_color();
        glVertex2s(static_cast<GLshort>(x), static_cast<GLshort>(y));
        glVertex2i(x + 60, y);
        glVertex3d(x + 60, y + 60, 0);
        const GLfloat corner[4] = {static_cast<GLfloat>(x), static_cast<GLfloat>(y + 60), 0, 1};
        glVertex4fv(corner);
        glEnd();
    };
    square([] { glColor3b(127, 64, 0); });
    square([] { glColor4b(0, 127, 64, 127); });
    square([] { glColor3ub(255, 128, 1); });
    square([] { glColor3s(32767, 0, 16000); });
    square([] { glColor3us(65535, 30000, 0); });
    square([] { glColor3i(2147483647, 1073741824, 0); });
    square([] { glColor3ui(0, 4294967295u, 2147483648u); });
    square([] { glColor3d(0.25, 0.5, 0.75); });
    const GLubyte ubv[3] = {10, 200, 100};
    square([&] { glColor3ubv(ubv); });
    const GLdouble dv[4] = {0.9, 0.1, 0.4, 1};
    square([&] { glColor4dv(dv); });

    glColor3f(0.8f, 0.2f, 0.6f);
    glRecti(10, 200, 70, 260);
    glColor3f(0.2f, 0.8f, 0.6f);
    glRectf(150.5f, 260.5f, 80.5f, 200.5f);  // reversed corners wind the other way
    glColor3f(0.6f, 0.6f, 0.2f);
    const GLshort a[2] = {160, 200}, b[2] = {220, 260};
    glRectsv(a, b);
    glColor3f(0.3f, 0.3f, 0.9f);
    glRectd(230, 200, 290, 260);
    capture("immediate_variants");
}

// Scissored clears and draws, colour and depth masks, the stencil buffer
// as a cut-out, depth range, polygon offset on coplanar faces, wide lines.
void fragment_state(const Capture& capture) {
    pixel_view();
    glEnable(GL_SCISSOR_TEST);
    glScissor(20, 20, 200, 100);
    glClearColor(0.2f, 0.3f, 0.8f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 0);
    glRecti(0, 0, 120, 200);  // only its scissored part shows
    glDisable(GL_SCISSOR_TEST);

    glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_TRUE);
    glColor3f(1, 1, 1);
    glRecti(250, 20, 350, 120);  // green left out: magenta
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // Stencil: a ring written with the colour off, then a square drawn
    // only where the ring is not.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glRecti(400, 20, 500, 120);
    glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    glRecti(420, 40, 480, 100);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColor3f(0, 1, 0.5f);
    glRecti(380, 0, 520, 140);
    glDisable(GL_STENCIL_TEST);

    // Depth: with glDepthMask off the first face leaves no depth behind; the
    // depth range pushes the second face behind the third.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glColor3f(1, 0, 0);
    glBegin(GL_QUADS);
    glVertex3f(20, 200, 0.5f);
    glVertex3f(120, 200, 0.5f);
    glVertex3f(120, 300, 0.5f);
    glVertex3f(20, 300, 0.5f);
    glEnd();
    glDepthMask(GL_TRUE);
    glDepthRange(0.5, 1);
    glColor3f(0, 0, 1);
    glRecti(60, 240, 160, 340);
    glDepthRange(0, 1);
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
    glVertex3f(100, 220, 0.1f);
    glVertex3f(200, 220, 0.1f);
    glVertex3f(200, 320, 0.1f);
    glVertex3f(100, 320, 0.1f);
    glEnd();

    // Polygon offset: the second, coplanar face is pulled in front.
    glDepthFunc(GL_LESS);
    glColor3f(0.5f, 0.5f, 0.5f);
    glRecti(250, 200, 350, 300);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -2);
    glColor3f(1, 0.5f, 0);
    glRecti(280, 230, 380, 330);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_DEPTH_TEST);

    glLineWidth(5);
    glColor3f(0.9f, 0.9f, 0.2f);
    glBegin(GL_LINES);
    glVertex2f(420, 200);
    glVertex2f(560, 330);
    glVertex2f(600, 200);
    glVertex2f(600, 330);
    glEnd();
    glLineWidth(1);
    capture("fragment_state");
}

// A lit, textured sphere-like fan of quads in perspective, for the effects
// below to act on.
void perspective_view() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-1, 1, -0.75, 0.75, 1, 30);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.1f, 0.1f, 0.1f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
}

// A floor of coloured tiles running from near to far, alpha rising along x.
void tiled_floor() {
    glBegin(GL_QUADS);
    for (int i = -6; i < 6; ++i)
        for (int k = 0; k < 14; ++k) {
            const float x = static_cast<float>(i), z = -2.0f - static_cast<float>(k) * 2;
            glColor4f((i + 6) / 12.0f, 0.4f + 0.04f * static_cast<float>(k), 0.8f,
                      (i + 6.5f) / 12.0f);
            glVertex3f(x, -1.5f, z);
            glVertex3f(x + 1, -1.5f, z);
            glVertex3f(x + 1, -1.5f, z - 2);
            glVertex3f(x, -1.5f, z - 2);
        }
    glEnd();
}

// Fog of each mode over the same floor, and the alpha test cutting it.
void fog_and_alpha(const Capture& capture) {
    struct Fog {
        const char* name;
        GLenum mode;
    };
    const Fog fogs[] = {{"fog_linear", GL_LINEAR}, {"fog_exp", GL_EXP}, {"fog_exp2", GL_EXP2}};
    for (const Fog& f : fogs) {
        perspective_view();
        glEnable(GL_FOG);
        const GLfloat color[4] = {0.7f, 0.6f, 0.5f, 1};
        glFogfv(GL_FOG_COLOR, color);
        glFogi(GL_FOG_MODE, static_cast<GLint>(f.mode));
        glFogf(GL_FOG_DENSITY, 0.12f);
        glFogf(GL_FOG_START, 4);
        glFogf(GL_FOG_END, 22);
        tiled_floor();
        glDisable(GL_FOG);
        capture(f.name);
    }
    const GLenum functions[] = {GL_LESS, GL_GEQUAL, GL_NOTEQUAL};
    for (GLenum function : functions) {
        perspective_view();
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(function, 0.5f);
        tiled_floor();
        glDisable(GL_ALPHA_TEST);
        capture("alpha_test_" + std::to_string(function - GL_NEVER));
    }
}

// Clip planes given under different modelviews cut a box of quads; one
// plane is left disabled.
void clip_planes(const Capture& capture) {
    perspective_view();
    glTranslatef(0, 0, -6);
    glRotatef(30, 0, 1, 0);
    const GLdouble planes[4][4] = {
        {1, 0, 0, 0.8}, {0, -1, 0, 0.9}, {-1, -1, 0, 1.5}, {0, 0, -1, 10}};
    for (int i = 0; i < 4; ++i) {
        glPushMatrix();
        glRotatef(static_cast<float>(i) * 10, 0, 0, 1);
        glClipPlane(GL_CLIP_PLANE0 + i, planes[i]);
        glPopMatrix();
        if (i != 3) glEnable(GL_CLIP_PLANE0 + i);
    }
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glBegin(GL_QUADS);
    const float s = 1.4f;
    const float faces[6][3] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const auto& n : faces) {
        glNormal3fv(n);
        // Four corners of the face with normal n, counter-clockwise seen from outside.
        const float u[3] = {n[1] + n[2], n[2] + n[0], n[0] + n[1]};
        float a[3], b[3];
        for (int k = 0; k < 3; ++k) a[k] = u[k] * (1 - std::fabs(n[k]));
        b[0] = n[1] * a[2] - n[2] * a[1];
        b[1] = n[2] * a[0] - n[0] * a[2];
        b[2] = n[0] * a[1] - n[1] * a[0];
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners)
            glVertex3f(s * (n[0] + c[0] * a[0] + c[1] * b[0]),
                       s * (n[1] + c[0] * a[1] + c[1] * b[1]),
                       s * (n[2] + c[0] * a[2] + c[1] * b[2]));
    }
    glEnd();
    capture("clip_planes");
}

// A checker texture placed by each generation mode.
void texture_generation(const Capture& capture) {
    std::vector<GLubyte> texels(16 * 16 * 3);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            GLubyte* t = &texels[static_cast<std::size_t>((y * 16 + x) * 3)];
            const bool on = ((x / 4) + (y / 4)) % 2 != 0;
            t[0] = on ? 250 : 30;
            t[1] = static_cast<GLubyte>(x * 16);
            t[2] = static_cast<GLubyte>(y * 16);
        }
    struct Mode {
        const char* name;
        GLenum mode;
    };
    const Mode modes[] = {{"texgen_object_linear", GL_OBJECT_LINEAR},
                          {"texgen_eye_linear", GL_EYE_LINEAR},
                          {"texgen_sphere_map", GL_SPHERE_MAP}};
    for (const Mode& m : modes) {
        perspective_view();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 16, 16, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glEnable(GL_TEXTURE_2D);
        const GLfloat s_plane[4] = {0.3f, 0.1f, 0, 0.5f}, t_plane[4] = {0, 0.25f, 0.2f, 0.1f};
        glPushMatrix();
        glRotatef(20, 0, 0, 1);  // eye planes are taken under this modelview
        for (GLenum coord : {GL_S, GL_T}) {
            glTexGeni(coord, GL_TEXTURE_GEN_MODE, static_cast<GLint>(m.mode));
            const GLfloat* plane = coord == GL_S ? s_plane : t_plane;
            glTexGenfv(coord, m.mode == GL_EYE_LINEAR ? GL_EYE_PLANE : GL_OBJECT_PLANE, plane);
        }
        glPopMatrix();
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
        glTranslatef(0, 0, -5);
        glRotatef(35, 1, 1, 0);
        // A faceted dome, so that the sphere map sees many normals.
        glBegin(GL_TRIANGLES);
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 6; ++j) {
                auto vertex = [](int a, int b) {
                    const double phi = a * M_PI / 6, theta = b * M_PI / 12;
                    const auto x = static_cast<float>(std::sin(theta) * std::cos(phi));
                    const auto y = static_cast<float>(std::sin(theta) * std::sin(phi));
                    const auto z = static_cast<float>(std::cos(theta));
                    glNormal3f(x, y, z);
                    glVertex3f(2 * x, 2 * y, 2 * z);
                };
                vertex(i, j);
                vertex(i + 1, j);
                vertex(i + 1, j + 1);
                vertex(i, j);
                vertex(i + 1, j + 1);
                vertex(i, j + 1);
            }
        glEnd();
        capture(m.name);
    }
}

// Pixel rectangles at raster positions: an image under an odd unpack state,
// zoomed and flipped, a bitmap font line, a copied block, a texture taken
// from the framebuffer and patched, raster positions left invalid.
void pixel_rectangles(const Capture& capture) {
    pixel_view();
    // A 5 x 4 RGB image, rows padded to 4 bytes, one row and pixel skipped.
    std::vector<GLubyte> image(4 * 5 * 4 + 16 * 5, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            for (int c = 0; c < 3; ++c)
                image[static_cast<std::size_t>(y * 20 + x * 3 + c)] =
                    static_cast<GLubyte>((x * 40 + y * 50 + c * 80) % 256);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 6);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 1);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 1);
    glRasterPos2i(20, 20);
    glDrawPixels(5, 4, GL_RGB, GL_UNSIGNED_BYTE, image.data());
    glPixelZoom(8, 8);
    glRasterPos2f(60, 20);
    glDrawPixels(5, 4, GL_RGB, GL_UNSIGNED_BYTE, image.data());
    glPixelZoom(-6, -6);
    glRasterPos2i(200, 100);
    glDrawPixels(5, 4, GL_RGB, GL_UNSIGNED_BYTE, image.data());
    glPixelZoom(1, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    const GLfloat luminance[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    glRasterPos2i(220, 20);
    glPixelZoom(10, 10);
    glDrawPixels(3, 2, GL_LUMINANCE, GL_FLOAT, luminance);
    // Pixel rectangles are cut by the window, not by the viewport: a small
    // viewport whose corner is the raster position, the rectangle far past it.
    glViewport(400, 300, 40, 40);
    glRasterPos2i(0, 0);
    glPixelZoom(30, 30);
    glDrawPixels(3, 2, GL_LUMINANCE, GL_FLOAT, luminance);
    glViewport(0, 0, kWidth, kHeight);
    glPixelZoom(1, 1);

    // A line of 8 x 8 glyphs; the raster colour is the colour at glRasterPos.
    const GLubyte glyphs[2][8] = {{0x18, 0x3C, 0x66, 0x66, 0x7E, 0x66, 0x66, 0x00},
                                  {0x7C, 0x66, 0x66, 0x7C, 0x66, 0x66, 0x7C, 0x00}};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glColor3f(1, 0.8f, 0.2f);
    glRasterPos2i(20, 150);
    glColor3f(0, 0, 1);  // too late: the raster colour is taken
    for (int i = 0; i < 12; ++i) glBitmap(8, 8, 0, 0, 10, 1, glyphs[i % 2]);
    glRasterPos2i(20, 170);
    glBitmap(8, 8, 2, 2, 0, 0, glyphs[0]);

    // A copy of the first rectangles, and one drawn from an invalid position.
    glRasterPos2i(320, 20);
    glCopyPixels(20, 20, 80, 40, GL_COLOR);
    glRasterPos2i(-5, 20);  // outside: nothing follows
    glCopyPixels(20, 20, 80, 40, GL_COLOR);
    glDrawPixels(5, 4, GL_RGB, GL_UNSIGNED_BYTE, image.data());

    // A texture made from the framebuffer, a patch put into it, drawn large.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 56, 16, 64, 32, 0);
    const GLubyte patch[4 * 4 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
    glTexSubImage2D(GL_TEXTURE_2D, 0, 10, 10, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, patch);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 40, 2, 20, 150, 24, 10);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2i(450, 200);
    glTexCoord2f(1, 0);
    glVertex2i(770, 200);
    glTexCoord2f(1, 1);
    glVertex2i(770, 360);
    glTexCoord2f(0, 1);
    glVertex2i(450, 360);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    capture("pixel_rectangles");
}

// Polygon modes: front faces outlined, back faces as points, a polygon with
// one edge flagged off, a strip (whose edge flags do not count) and culling.
void polygon_modes(const Capture& capture) {
    pixel_view();
    glPolygonMode(GL_FRONT, GL_LINE);
    glPolygonMode(GL_BACK, GL_POINT);
    glPointSize(3);
    glBegin(GL_QUADS);
    glColor3f(1, 1, 0);
    glVertex2i(20, 20);  // counter-clockwise: front, outlined
    glVertex2i(120, 20);
    glVertex2i(120, 120);
    glVertex2i(20, 120);
    glColor3f(0, 1, 1);
    glVertex2i(150, 20);  // clockwise: back, points
    glVertex2i(150, 120);
    glVertex2i(250, 120);
    glVertex2i(250, 20);
    glEnd();
    glBegin(GL_POLYGON);
    glColor3f(1, 0.5f, 0.5f);
    glVertex2i(300, 20);
    glEdgeFlag(GL_FALSE);  // the edge from here to the next vertex is not drawn
    glVertex2i(400, 20);
    glEdgeFlag(GL_TRUE);
    glVertex2i(430, 90);
    glVertex2i(350, 140);
    glVertex2i(280, 90);
    glEnd();
    glBegin(GL_TRIANGLE_STRIP);
    glColor3f(0.5f, 1, 0.5f);
    glEdgeFlag(GL_FALSE);
    for (int i = 0; i < 6; ++i) glVertex2i(460 + i * 40, i % 2 ? 120 : 20);
    glEdgeFlag(GL_TRUE);
    glEnd();
    glEnable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glColor3f(1, 1, 1);
    glRecti(20, 200, 120, 300);   // front: outlined
    glRecti(250, 200, 150, 300);  // back: culled
    glShadeModel(GL_FLAT);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    corner_coloured_triangle(300, 200, 100, 100, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    capture("polygon_modes");
}

// Lit strips whose vertices each get their own material colour from
// glMaterial between glBegin and glEnd: diffuse shaded smoothly, emission
// flat from a display list, and specular under a light with a highlight.
void vertex_materials(const Capture& capture) {
    pixel_view();
    const GLfloat white[4] = {1, 1, 1, 1}, black[4] = {0, 0, 0, 1};
    const GLfloat direction[4] = {0.3f, 0.3f, 1, 0};
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glLightfv(GL_LIGHT0, GL_SPECULAR, white);
    for (GLenum name : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_EMISSION})
        glMaterialfv(GL_FRONT_AND_BACK, name, black);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 8);
    const GLfloat colours[4][4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    auto strip = [&](GLenum property, int y) {
        glBegin(GL_TRIANGLE_STRIP);
        glNormal3f(0, 0, 1);
        for (int i = 0; i < 8; ++i) {
            if (i % 2 == 0) glMaterialfv(GL_FRONT_AND_BACK, property, colours[i / 2]);
            glVertex2i(40 + i / 2 * 160, y + (i % 2) * 120);
        }
        glEnd();
        glMaterialfv(GL_FRONT_AND_BACK, property, black);
    };
    strip(GL_DIFFUSE, 20);
    glShadeModel(GL_FLAT);
    glNewList(1, GL_COMPILE);
    strip(GL_EMISSION, 170);
    glEndList();
    glCallList(1);
    glShadeModel(GL_SMOOTH);
    strip(GL_SPECULAR, 320);
    capture("vertex_materials");
}

}  // namespace

// Display lists whose glBegin/glEnd blocks are drawn from vertices made at
// their first call, called where that could show: a block that takes the
// colour, normal or texture coordinate current at the call; the shade model
// and polygon mode changed between calls; the attributes a list leaves
// current; a list called from another; a list defined again; colour
// material following the list's colours.
void list_vertex_runs(const Capture& capture) {
    pixel_view();
    const GLuint base = glGenLists(6);
    // Inherits the colour at its first vertex, then sets its own.
    glNewList(base, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    glVertex2i(0, 0);
    glColor3f(0, 0, 1);
    glVertex2i(60, 0);
    glVertex2i(30, 50);
    glEnd();
    glBegin(GL_QUADS);  // takes the blue the triangle left
    glVertex2i(0, 60);
    glVertex2i(20, 60);
    glVertex2i(20, 80);
    glVertex2i(0, 80);
    glEnd();
    glEndList();
    // Every vertex its own colour: shade model and polygon mode show.
    glNewList(base + 1, GL_COMPILE);
    corner_coloured_triangle(0, 0, 60, 50, {1, 0.5f, 0}, {0, 0.5f, 1}, {0.5f, 1, 0.5f});
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i < 4; ++i) {
        glColor3f(i % 2 ? 1.0f : 0.2f, 0.3f * i, 1 - 0.3f * i);
        glVertex2i(i / 2 * 40, 60 + i % 2 * 20);
        glColor3f(0.3f * i, 1, 0.5f);
        glVertex2i(i / 2 * 40 + 20, 60 + i % 2 * 20);
    }
    glEnd();
    glEndList();
    // Calls the first list between translations.
    glNewList(base + 2, GL_COMPILE);
    glCallList(base);
    glTranslatef(0, 90, 0);
    glCallList(base);
    glEndList();

    const GLfloat colours[3][3] = {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    for (int i = 0; i < 3; ++i) {
        glLoadIdentity();
        glTranslatef(10 + 70.0f * i, 10, 0);
        glColor3fv(colours[i]);
        glCallList(base);
    }
    glLoadIdentity();
    glTranslatef(220, 10, 0);
    glColor3f(1, 0, 1);
    glCallList(base + 2);
    // What the list left current: blue, for a triangle with no colour.
    glLoadIdentity();
    glBegin(GL_TRIANGLES);
    glVertex2i(300, 10);
    glVertex2i(340, 10);
    glVertex2i(320, 40);
    glEnd();
    // A pixel rectangle right after a list's draws.
    glTranslatef(350, 100, 0);
    glColor3f(0.5f, 0.5f, 0.5f);
    glCallList(base);
    glLoadIdentity();
    const std::vector<GLubyte> block(8 * 8 * 3, 200);
    glRasterPos2i(360, 170);
    glDrawPixels(8, 8, GL_RGB, GL_UNSIGNED_BYTE, block.data());

    const struct {
        GLenum shade, mode;
    } calls[] = {{GL_SMOOTH, GL_FILL},
                 {GL_FLAT, GL_FILL},
                 {GL_SMOOTH, GL_LINE},
                 {GL_FLAT, GL_POINT},
                 {GL_SMOOTH, GL_FILL}};
    for (int i = 0; i < 5; ++i) {
        glLoadIdentity();
        glTranslatef(10 + 80.0f * i, 200, 0);
        glShadeModel(calls[i].shade);
        glPolygonMode(GL_FRONT_AND_BACK, calls[i].mode);
        glCallList(base + 1);
    }
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);

    // Defined again after a call: the new blocks are drawn.
    glLoadIdentity();
    glTranslatef(420, 10, 0);
    glColor3f(0, 1, 1);
    glCallList(base + 2);
    glNewList(base, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    glColor3f(1, 1, 1);
    glVertex2i(0, 0);
    glVertex2i(40, 0);
    glVertex2i(0, 40);
    glEnd();
    glEndList();
    glLoadIdentity();
    glTranslatef(500, 10, 0);
    glCallList(base + 2);

    // Lit, the normal taken from the call; then colour material tracking
    // the list's colours, and the material they leave for a later block.
    const GLfloat direction[4] = {0.4f, 0.2f, 1, 0};
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glNewList(base + 3, GL_COMPILE);
    glBegin(GL_QUADS);
    glVertex2i(0, 0);
    glVertex2i(50, 0);
    glVertex2i(50, 50);
    glVertex2i(0, 50);
    glEnd();
    glEndList();
    const GLfloat normals[3][3] = {{0, 0, 1}, {0.7f, 0, 0.7f}, {-0.6f, 0.6f, 0.5f}};
    for (int i = 0; i < 3; ++i) {
        glLoadIdentity();
        glTranslatef(10 + 60.0f * i, 330, 0);
        glNormal3fv(normals[i]);
        glCallList(base + 3);
    }
    glEnable(GL_COLOR_MATERIAL);
    glNormal3f(0, 0, 1);
    glLoadIdentity();
    glTranslatef(200, 330, 0);
    glCallList(base + 1);
    glDisable(GL_COLOR_MATERIAL);
    glLoadIdentity();
    glTranslatef(280, 330, 0);
    glCallList(base + 3);  // in the diffuse colour the list left
    glDisable(GL_LIGHTING);

    // Texture coordinates taken from the call.
    std::vector<GLubyte> texels(4 * 4 * 3);
    for (std::size_t i = 0; i < texels.size(); ++i)
        texels[i] = static_cast<GLubyte>((i / 3 + i / 12) % 2 ? 255 : 40 * (i % 3));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 4, 4, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    glEnable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    for (int i = 0; i < 3; ++i) {
        glLoadIdentity();
        glTranslatef(400 + 60.0f * i, 330, 0);
        glTexCoord2f(0.125f + 0.25f * i, 0.375f);
        glCallList(base + 3);
    }
    glDisable(GL_TEXTURE_2D);

    // A list large enough to be kept in ES buffers of its own: rows that
    // inherit the colour, and rows with their own; called with the colour
    // changed and kept, flat and smooth, around a pixel rectangle.
    glNewList(base + 4, GL_COMPILE);
    for (int row = 0; row < 10; ++row) {
        glBegin(GL_QUAD_STRIP);
        if (row == 6) glColor3f(0.2f, 0.8f, 0.3f);
        for (int i = 0; i < 30; ++i) {
            if (row == 8 && i == 15) glColor3f(0.9f, 0.4f, 0.1f);
            glVertex2i(i * 2, row * 4);
            glVertex2i(i * 2 + (row + i) % 3, row * 4 + 4);
        }
        glEnd();
    }
    glEndList();
    const GLfloat row_colours[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {1, 1, 0}};
    for (int i = 0; i < 4; ++i) {
        glLoadIdentity();
        glTranslatef(10 + 70.0f * i, 420, 0);
        glShadeModel(i == 1 ? GL_FLAT : GL_SMOOTH);
        glColor3fv(row_colours[i]);
        glCallList(base + 4);
        if (i == 2) {
            glLoadIdentity();
            glRasterPos2i(300, 470);
            glDrawPixels(8, 8, GL_RGB, GL_UNSIGNED_BYTE, block.data());
        }
    }
    glShadeModel(GL_SMOOTH);
    glDeleteLists(base, 6);
    capture("list_vertex_runs");
}

const RenderCase kFeatureCases[] = {
    {"polygon_modes", polygon_modes},
    {"pixel_rectangles", pixel_rectangles},
    {"fog_and_alpha", fog_and_alpha},
    {"clip_planes", clip_planes},
    {"texture_generation", texture_generation},
    {"vertex_arrays", vertex_arrays},
    {"arrays_drawn_directly", arrays_drawn_directly},
    {"display_lists", display_lists},
    {"immediate_variants", immediate_variants},
    {"fragment_state", fragment_state},
    {"vertex_materials", vertex_materials},
    {"merged_draws", merged_draws},
    {"list_vertex_runs", list_vertex_runs},
};
const int kFeatureCaseCount = sizeof kFeatureCases / sizeof kFeatureCases[0];

}  // namespace zelvar::gl11test
