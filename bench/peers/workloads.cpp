// The workloads: the demo's scene and one program per way old OpenGL
// programs draw (immediate mode, display lists, client arrays, textures with
// state changes, a depth read per frame, GLUT's shapes, gears).
#include "workloads.h"

#include <GL/gl.h>
#include <zelvar/zelvar.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "gears.h"
#include "scene.h"
#include "shapes.h"

namespace peers {
namespace {

// A perspective projection and the camera some units back.
void perspective(double distance) {
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The near plane is 1 unit wide at distance 1, so the view at the camera's distance is as wide
    // as that distance: 20 x 15 units for 20. The 4:3 shape matches an 800 x 600 surface.
    glFrustum(-0.5, 0.5, -0.375, 0.375, 1, 100);
    // The modelview matrix stays selected, holding the camera, and the frame functions push and
    // pop on top of it.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0, 0, -float(distance));
}

void one_light() {
    // The last component, 0, makes this a direction rather than a place, so the camera's
    // translation does not move it.
    const GLfloat place[] = {2, 3, 4, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, place);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_DEPTH_TEST);
}

// ---- the demo's scene, through the library ----
void scene_setup() {
    // The context comes from open_context, not from a library window call, so the size is handed
    // over here before the library's setup runs.
    zelvar::WIDTH = kWidth;
    zelvar::HEIGHT = kHeight;
    zelvar::demo::scene_setup();
}
void scene_frame(int) { zelvar::demo::OPENGL_DRAW(); }

// ---- many small glBegin/glEnd blocks, a colour before each vertex ----
void immediate_setup() {
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit per quad: 64 x 64 cells make the 4096 quads of a frame. The modelview matrix is not
    // reset, so this counts on the identity of a fresh context.
    glOrtho(0, 64, 0, 64, -1, 1);
    glMatrixMode(GL_MODELVIEW);
}
void immediate_frame(int frame) {
    glClear(GL_COLOR_BUFFER_BIT);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Dividing by 63 maps the remainders 0 to 63 onto 0 to 1. For x 10, y 20, frame 40 the
            // remainder is 6 and the shade about 0.095; the pattern moves diagonally with the
            // frame.
            const float shade = float((x + y + frame) % 64) / 63;
            glBegin(GL_QUADS);
            glColor3f(shade, 0.5f, 1 - shade);
            glVertex2f(x + 0.1f, y + 0.1f);
            glColor3f(1 - shade, shade, 0.5f);
            glVertex2f(x + 0.9f, y + 0.1f);
            glColor3f(0.5f, 1 - shade, shade);
            glVertex2f(x + 0.9f, y + 0.9f);
            glColor3f(shade, shade, shade);
            glVertex2f(x + 0.1f, y + 0.9f);
            glEnd();
        }
}

// ---- display lists of lit geometry: a lit sphere list called 64 times ----
GLuint sphere_list;
void lit_lists_setup() {
    perspective(20);
    one_light();
    glEnable(GL_CULL_FACE);
    sphere_list = glGenLists(1);
    // GL_COMPILE records without drawing. The material call below is recorded too, so each
    // glCallList sets it again.
    glNewList(sphere_list, GL_COMPILE);
    const GLfloat colour[] = {0.9f, 0.6f, 0.2f, 1};
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, colour);
    constexpr int kSlices = 24, kStacks = 12;
    constexpr double kPi = 3.14159265358979323846;
    for (int stack = 0; stack < kStacks; ++stack) {
        glBegin(GL_QUAD_STRIP);
        // Going up to and including kSlices closes the ring: 25 pairs, or 50 vertices, in each of
        // the 12 strips.
        for (int slice = 0; slice <= kSlices; ++slice)
            for (int edge : {stack + 1, stack}) {
                const double polar = kPi * edge / kStacks, azimuth = 2 * kPi * slice / kSlices;
                const double x = std::sin(polar) * std::cos(azimuth), y = std::cos(polar),
                             z = -std::sin(polar) * std::sin(azimuth);
                // On a unit sphere the position doubles as the normal. Under emscripten's legacy
                // emulation, this double version and glVertex3d come from legacy_missing.cpp.
                glNormal3d(x, y, z);
                glVertex3d(x, y, z);
            }
        glEnd();
    }
    glEndList();
}
void lit_lists_frame(int frame) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (int i = 0; i < 64; ++i) {
        glPushMatrix();
        // Eight columns and eight rows centred on the view: i = 0 lands at (-7.7, -5.6) and i = 63
        // at (7.7, 5.6). Translating before rotating makes each sphere turn about its own centre.
        glTranslatef(float(i % 8) * 2.2f - 7.7f, float(i / 8) * 1.6f - 5.6f, 0);
        glRotatef(float(frame * 3 + i * 10), 0, 1, 0);
        glScalef(0.8f, 0.8f, 0.8f);
        glCallList(sphere_list);
        glPopMatrix();
    }
}

// ---- vertex arrays: a lit, coloured 128 x 128 grid drawn with glDrawElements ----
constexpr int kGrid = 128;
// These outlive the setup because OpenGL keeps only pointers into them. Resizing one after
// arrays_setup could leave a pointer dangling.
std::vector<GLfloat> grid_positions, grid_normals, grid_colours;
std::vector<GLuint> grid_indices;
void arrays_setup() {
    perspective(3);
    one_light();
    // Lets the colour array drive the material; with lighting on, the colours would otherwise have
    // no effect.
    glEnable(GL_COLOR_MATERIAL);
    for (int y = 0; y <= kGrid; ++y)
        for (int x = 0; x <= kGrid; ++x) {
            const float u = float(x) / kGrid, v = float(y) / kGrid;
            grid_positions.insert(
                grid_positions.end(),
                {u * 2 - 1, v * 2 - 1, 0.1f * std::sin(u * 12) * std::cos(v * 12)});
            grid_normals.insert(grid_normals.end(), {-std::cos(u * 12), std::sin(v * 12), 2});
            grid_colours.insert(grid_colours.end(), {u, v, 1 - u, 1});
        }
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            // A row holds 129 vertices. For x 0, y 1 the corner is 129 and the cell's two
            // triangles are 129, 130, 259 and 129, 259, 258.
            const GLuint corner = GLuint(y * (kGrid + 1) + x);
            grid_indices.insert(grid_indices.end(), {corner, corner + 1, corner + kGrid + 2, corner,
                                                     corner + kGrid + 2, corner + kGrid + 1});
        }
    // The arrays stay enabled and pointed at for the whole run, unlike those in shapes.cpp, so a
    // frame costs only the draw call.
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, grid_positions.data());
    glNormalPointer(GL_FLOAT, 0, grid_normals.data());
    glColorPointer(4, GL_FLOAT, 0, grid_colours.data());
}
void arrays_frame(int frame) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    glRotatef(-50, 1, 0, 0);
    // The later rotation acts on the vertices first: the grid spins about its own z axis and is
    // then tilted.
    glRotatef(float(frame), 0, 0, 1);
    glDrawElements(GL_TRIANGLES, GLsizei(grid_indices.size()), GL_UNSIGNED_INT,
                   grid_indices.data());
    glPopMatrix();
}

// ---- textured quads with state changes between them ----
GLuint textures[4];
void textured_setup() {
    immediate_setup();
    glGenTextures(4, textures);
    for (int t = 0; t < 4; ++t) {
        // A row is 192 bytes, a multiple of 4, so the default unpack alignment fits without
        // padding.
        std::vector<unsigned char> texels(64 * 64 * 3);
        for (int i = 0; i < 64 * 64; ++i) {
            // Checks of 8 texels: texel 8 of row 0 gives 1 and is light, texel 8 of row 8 gives 2
            // and is dark.
            const bool light = ((i % 64) / 8 + (i / 64) / 8) % 2;
            texels[i * 3 + 0] = light ? 255 : 60 * t;
            texels[i * 3 + 1] = light ? 200 : 40;
            texels[i * 3 + 2] = light ? 64 * t : 120;
        }
        glBindTexture(GL_TEXTURE_2D, textures[t]);
        // The default minifying filter needs mipmaps, and only level 0 is uploaded, so without
        // this line the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 64, 64, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    }
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
void textured_frame(int frame) {
    glClear(GL_COLOR_BUFFER_BIT);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x) {
            // Neighbours in a row differ in kind, so the bound texture and the blend switch change
            // from one quad to the next.
            const int kind = (x + y + frame) % 4;
            glBindTexture(GL_TEXTURE_2D, textures[kind]);
            // every other quad blended, every third modulated by its colour
            if (kind % 2)
                glEnable(GL_BLEND);
            else
                glDisable(GL_BLEND);
            // Where x + y divides by 3 the texture replaces the colour; the other two thirds are
            // modulated. The textures have no alpha, so the 0.7 below sets the blending in both
            // modes.
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, (x + y) % 3 ? GL_MODULATE : GL_REPLACE);
            glColor4f(1, 0.8f, 0.6f, 0.7f);
            // 32 columns of 2 units and 24 rows of 2.67 fill the 64 x 64 view; the top row ends at
            // 63.91.
            const float left = x * 2.0f, bottom = y * 2.67f;
            glBegin(GL_QUADS);
            glTexCoord2f(0, 0);
            glVertex2f(left, bottom);
            glTexCoord2f(1, 0);
            glVertex2f(left + 1.9f, bottom);
            glTexCoord2f(1, 1);
            glVertex2f(left + 1.9f, bottom + 2.5f);
            glTexCoord2f(0, 1);
            glVertex2f(left, bottom + 2.5f);
            glEnd();
        }
}

// ---- picking: the lit lists' frame, then the depth under an 8 x 8 cursor ----
volatile float picked_depth;  // kept, so no reader leaves the read out
void depth_read_frame(int frame) {
    lit_lists_frame(frame);
    GLfloat depth[8 * 8];
    // The depths must come back to client memory, so the call has to wait for the spheres drawn
    // just before.
    glReadPixels(kWidth / 2 - 4, kHeight / 2 - 4, 8, 8, GL_DEPTH_COMPONENT, GL_FLOAT, depth);
    // Row 3, column 3 of the block (3 * 8 + 3), next to the centre of the view.
    picked_depth = depth[27];
}

// ---- GLUT's solid shapes from client arrays ----
void glut_shapes_setup() {
    perspective(12);
    one_light();
    // Makes the glColor3f before each shape its material colour under lighting.
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);
}
void glut_shapes_frame(int frame) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (int i = 0; i < 12; ++i) {
        glPushMatrix();
        // Four columns from -4.5 to 4.5 and three rows from -3 to 3.
        glTranslatef(float(i % 4) * 3 - 4.5f, float(i / 4) * 3 - 3, 0);
        glRotatef(float(frame * 2 + i * 30), 1, 1, 0);
        glColor3f(0.3f + 0.05f * i, 0.8f - 0.05f * i, 0.5f);
        // Four of each shape per frame, their arrays rebuilt on every call.
        switch (i % 3) {
            case 0:
                solid_sphere(1, 24, 16);
                break;
            case 1:
                solid_torus(0.3, 0.9, 16, 24);
                break;
            default:
                solid_cube(1.4);
                break;
        }
        glPopMatrix();
    }
}

}  // namespace

// A setup leaves its lighting, culling and array state switched on and nothing undoes it, so a
// process should run just one workload, as run.cpp does. depth_read shares the setup of lit_lists
// because its frame calls the same list.
const Workload kWorkloads[] = {
    {"scene", "the demo's scene", scene_setup, scene_frame},
    {"immediate", "4096 glBegin/glEnd quads, a colour per vertex", immediate_setup,
     immediate_frame},
    {"lit_lists", "a lit sphere display list called 64 times", lit_lists_setup, lit_lists_frame},
    {"arrays", "a lit, coloured 128 x 128 grid from client arrays", arrays_setup, arrays_frame},
    {"textured", "768 textured quads, texture/blend/env changes between them", textured_setup,
     textured_frame},
    {"depth_read", "the lit lists, then an 8 x 8 depth read (picking)", lit_lists_setup,
     depth_read_frame},
    {"glut_shapes", "12 GLUT-style spheres, tori and cubes from client arrays", glut_shapes_setup,
     glut_shapes_frame},
    {"gears", "three gears' display lists, drawn 4 times", gears_setup, gears_frame},
};
const int kWorkloadCount = sizeof kWorkloads / sizeof kWorkloads[0];

// Names must match exactly; an unknown one gives null, which the caller has to test before use.
const Workload* find_workload(const char* name) {
    for (const Workload& workload : kWorkloads)
        if (std::strcmp(workload.name, name) == 0) return &workload;
    return nullptr;
}

// Needs a current context, since the setups call OpenGL straight away; run.cpp calls open_context
// first.
void set_up(const Workload& workload) {
    if (workload.setup == scene_setup)
        scene_setup();
    else
        workload.setup();
}

}  // namespace peers
