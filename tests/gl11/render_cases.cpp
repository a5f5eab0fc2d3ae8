// The pictures compared between Mesa's OpenGL and the subset. Each case
// starts from a fresh context in OpenGL's initial state, as the demo does.
#include "render_cases.h"

#include <GL/gl.h>
#include <zelvar/zelvar.h>

#include <cmath>
#include <vector>

#include "scene.h"

namespace zelvar::gl11test {
namespace {

// The library's 3D view with a black sky, culling and light 0 at LIGHT.
void lit_view(float lx, float ly, float lz, float lw) {
    OPENGL_INIT(100, 0, 0, 0, 0);
    SETGLREFRACTIVE();
    SETGLLIGHT(GL_LIGHT0, lx, ly, lz, lw);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void demo_frames(const Capture& capture) {
    demo::ANG = 0;
    demo::scene_setup();
    for (int frame = 1; frame <= 3; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT);  // the demo's loop clears before the scene's frame
        demo::OPENGL_DRAW();
        capture("demo_frame" + std::to_string(frame));
    }
}

void lit_box(const Capture& capture) {
    lit_view(2, 3, 4, 1);
    glTranslatef(0, 0, -6);
    glRotatef(30, 1, 1, 0);
    CUBO(-1, -1, -1, 1, 1, 1, 1);
    capture("lit_box");
}

void textured_box(const Capture& capture) {
    lit_view(-3, 2, 5, 1);
    TEXTURELOADID("Floor04.bmp", 0);
    glTranslatef(0, 0, -7);
    glRotatef(25, 0, 1, 0);
    glRotatef(20, 1, 0, 0);
    CUBO(-1.5f, -1, -1.5f, 1.5f, 1, 1.5f, 2);
    capture("textured_box");
}

void sphere(const Capture& capture) {
    lit_view(0, 0, 0, 1);  // a light at the eye
    TEXTURELOADID("Hred24.bmp", 2);
    glTranslatef(0, 0, -7);
    glRotatef(40, 0, 1, 0);
    SFERA(0, 0, 0, 2.5f, 32);
    capture("sphere");
}

// A face seen square on, without lighting: the texture's own colours under
// the library's current colour (1, 1, 1, 0.5).
void textured_face(const Capture& capture) {
    OPENGL_INIT(100, 0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    TEXTURELOADID("gray11.bmp", 0);
    glTranslatef(0, 0, -5);
    CUBO(-2.4f, -1.8f, -1, 2.4f, 1.8f, 0, 3);
    capture("textured_face");
}

void point_markers(const Capture& capture) {
    lit_view(0, 0, 0, 1);
    glTranslatef(0, -1, -10);
    glRotatef(15, 1, 0, 0);
    PUTGLPOINTLIGHT(GL_LIGHT0, 0, -3, 2, 0, 0.1f);  // size 0: the initial 1 pixel
    PUTGLPOINTLIGHT(GL_LIGHT0, 24, 0, 1, 0, 1);
    PUTGLPOINTLIGHT(GL_LIGHT0, 0, 3, 2, 0, 1);  // still 24: 0 is refused
    PUTGLPOINTLIGHT(GL_LIGHT0, 9, -2, -2, 1, 0);
    capture("point_markers");
}

// Two quads wound opposite ways and a box seen from inside: culling leaves
// only the counter-clockwise quad.
void culled_faces(const Capture& capture) {
    lit_view(0, 0, 1, 0);
    glTranslatef(0, 0, -6);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glVertex3f(-2.5f, -1, 0);  // counter-clockwise: drawn
    glVertex3f(-0.5f, -1, 0);
    glVertex3f(-0.5f, 1, 0);
    glVertex3f(-2.5f, 1, 0);
    glVertex3f(0.5f, -1, 0);  // clockwise: culled
    glVertex3f(0.5f, 1, 0);
    glVertex3f(2.5f, 1, 0);
    glVertex3f(2.5f, -1, 0);
    glEnd();
    glLoadIdentity();
    CUBO(-3, -3, -3, 3, 3, 3, 1);  // the eye is inside
    capture("culled_faces");
}

// The demo's light: w = 0.1 puts it ten times as far as its marker. Over a
// finely cut floor (lighting is per vertex) the bright spot shows where it is.
void positional_light(const Capture& capture) {
    OPENGL_INIT(1000, 0, 0, 0, 0);
    SETGLREFRACTIVE();
    SETGLLIGHT(GL_LIGHT0, 0, 0, 0, 0.1f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glTranslatef(0, -5, -30);
    glRotatef(15, 1, 0, 0);
    PUTGLPOINTLIGHT(GL_LIGHT0, 0, 0.3f, 0.4f, -0.2f, 0.1f);  // the light at (3, 4, -2)
    glBegin(GL_QUADS);
    glNormal3f(0, 1, 0);
    for (int i = -20; i < 20; ++i)
        for (int k = -20; k < 20; ++k) {
            const float x = static_cast<float>(i), z = static_cast<float>(k);
            glVertex3f(x, 0, z);
            glVertex3f(x, 0, z + 1);
            glVertex3f(x + 1, 0, z + 1);
            glVertex3f(x + 1, 0, z);
        }
    glEnd();
    CUBO(-8, 0, -3, -6, 6, -1, 1);
    capture("positional_light_w0.1");
}

// Two-sided lighting with a back material of its own, no culling: the back
// of the left quad shows the back colour.
void two_sided(const Capture& capture) {
    OPENGL_INIT(100, 0, 0, 0, 0);
    SETGLLIGHT(GL_LIGHT0, 1, 1, 2, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    const float back[4] = {0.9f, 0.3f, 0.1f, 1};
    glMaterialfv(GL_BACK, GL_AMBIENT_AND_DIFFUSE, back);
    glTranslatef(0, 0, -6);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glVertex3f(-2.5f, -1, 0);  // clockwise on screen: its back is seen
    glVertex3f(-2.5f, 1, 0);
    glVertex3f(-0.5f, 1, 0);
    glVertex3f(-0.5f, -1, 0);
    glVertex3f(0.5f, -1, 0);  // counter-clockwise: its front is seen
    glVertex3f(2.5f, -1, 0);
    glVertex3f(2.5f, 1, 0);
    glVertex3f(0.5f, 1, 0);
    glEnd();
    capture("two_sided");
}

// Specular highlights (local viewer, shininess), a spot light with an
// exponent, attenuation, colour material and flat shading.
void materials(const Capture& capture) {
    OPENGL_INIT(100, 0, 0, 0, 0);
    SETGLREFRACTIVE();
    SETGLLIGHT(GL_LIGHT0, -2, 3, 2, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const float specular[4] = {0.8f, 0.8f, 0.8f, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 24);
    glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, 0.05f);

    const float spot_position[4] = {3, 4, -6, 1};
    const float spot_direction[3] = {0, -1, -0.3f};
    const float blue[4] = {0.3f, 0.5f, 1, 1};
    glLightfv(GL_LIGHT1, GL_POSITION, spot_position);
    glLightfv(GL_LIGHT1, GL_SPOT_DIRECTION, spot_direction);
    glLightf(GL_LIGHT1, GL_SPOT_CUTOFF, 35);
    glLightf(GL_LIGHT1, GL_SPOT_EXPONENT, 6);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, blue);
    glEnable(GL_LIGHT1);

    glPushMatrix();
    glTranslatef(-2.2f, 0.8f, -8);
    SFERA(0, 0, 0, 1.5f, 32);
    glPopMatrix();

    glEnable(GL_COLOR_MATERIAL);
    glDisable(GL_CULL_FACE);  // both sides of the band show
    glPushMatrix();
    glTranslatef(2.2f, 0.8f, -8);
    glBegin(GL_QUAD_STRIP);  // a coloured band, colour tracked into the material
    for (int i = 0; i <= 12; ++i) {
        const float a = static_cast<float>(i * M_PI / 12);
        glColor3f(0.5f + 0.5f * std::cos(a), 0.4f, 0.5f - 0.5f * std::cos(a));
        glNormal3f(-std::cos(a), 0, std::sin(a));
        glVertex3f(-1.5f * std::cos(a), -1.2f, 1.5f * std::sin(a) - 1);
        glVertex3f(-1.5f * std::cos(a), 1.2f, 1.5f * std::sin(a) - 1);
    }
    glEnd();
    glPopMatrix();
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_CULL_FACE);

    // Lit from behind and aside: where the light grazes past the rim the
    // highlight's half vector still faces the eye, but OpenGL gives no
    // specular to a side the light does not reach.
    const float behind[4] = {1, 0.2f, -0.5f, 0};
    glDisable(GL_LIGHT1);
    glLightfv(GL_LIGHT2, GL_POSITION, behind);
    glLightfv(GL_LIGHT2, GL_SPECULAR, specular);
    glEnable(GL_LIGHT2);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 2);
    glPushMatrix();
    glTranslatef(0, 2.2f, -10);
    SFERA(0, 0, 0, 1.2f, 48);
    glPopMatrix();
    glDisable(GL_LIGHT2);
    glEnable(GL_LIGHT1);

    // Without GL_NORMALIZE a scaled sphere's normals keep the scale.
    glDisable(GL_NORMALIZE);
    glPushMatrix();
    glTranslatef(4.2f, 2.6f, -10);
    glScalef(0.5f, 0.5f, 0.5f);
    SFERA(0, 0, 0, 2, 24);
    glPopMatrix();
    glEnable(GL_NORMALIZE);

    glShadeModel(GL_FLAT);
    CUBO(0, -3.2f, -8, -4, -0.5f, -1.5f, 4, 0.5f, 1.5f, 1);
    glShadeModel(GL_SMOOTH);
    // Lighting with every light off: emission and the scene's ambient only.
    glDisable(GL_LIGHT0);
    glDisable(GL_LIGHT1);
    const float scene_ambient[4] = {0.9f, 0.6f, 1, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, scene_ambient);
    CUBO(-5.5f, 2.5f, -10, -4, 4, -9, 1);
    capture("materials");
}

// Quads with a different colour at each corner, unlit: the colours show how
// each quad is cut into triangles.
void quad_colors(const Capture& capture) {
    OPENGL_I2D(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_QUADS);
    glColor3f(1, 0, 0);
    glVertex2f(-1.9f, -1.3f);
    glColor3f(0, 1, 0);
    glVertex2f(-0.1f, -1.0f);
    glColor3f(0, 0, 1);
    glVertex2f(-0.3f, 1.2f);
    glColor3f(1, 1, 1);
    glVertex2f(-1.7f, 1.4f);
    glEnd();
    glBegin(GL_QUAD_STRIP);
    glColor3f(1, 1, 0);
    glVertex2f(0.2f, -1.3f);
    glColor3f(0, 1, 1);
    glVertex2f(0.2f, 1.3f);
    glColor3f(1, 0, 1);
    glVertex2f(1.0f, -1.0f);
    glColor3f(0, 0, 0);
    glVertex2f(1.1f, 1.0f);
    glColor3f(1, 1, 1);
    glVertex2f(1.9f, -1.4f);
    glColor3f(1, 0, 0);
    glVertex2f(1.8f, 1.2f);
    glEnd();
    capture("quad_colors");
}

// Internal formats 1 to 4 from RGBA bytes, blended over a grey quad so that
// alpha shows; a non-power-of-two texture repeated; GL_CLAMP's border.
void texture_formats(const Capture& capture) {
    OPENGL_I2D(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    auto quad = [](float x0, float y0, float x1, float y1, float s) {
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex2f(x0, y0);
        glTexCoord2f(s, 0);
        glVertex2f(x1, y0);
        glTexCoord2f(s, s);
        glVertex2f(x1, y1);
        glTexCoord2f(0, s);
        glVertex2f(x0, y1);
        glEnd();
    };
    glColor3f(0.5f, 0.5f, 0.5f);
    quad(-2, -1.5f, 2, 1.5f, 1);

    // 16 x 8 RGBA: hue across, alpha down.
    std::vector<unsigned char> rgba;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            const unsigned char p[4] = {
                static_cast<unsigned char>(x * 16), static_cast<unsigned char>(255 - x * 12),
                static_cast<unsigned char>(y * 30), static_cast<unsigned char>(40 + y * 30)};
            rgba.insert(rgba.end(), p, p + 4);
        }
    GLuint names[7];
    glGenTextures(7, names);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1, 0.9f, 0.8f, 1);
    for (int format = 1; format <= 4; ++format) {
        glBindTexture(GL_TEXTURE_2D, names[format - 1]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, format, 16, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        const float x0 = -1.9f + (format - 1) * 0.95f;
        quad(x0, 0.1f, x0 + 0.85f, 1.4f, 1);
    }
    glDisable(GL_BLEND);

    // 25 x 10 RGB rows of 75 bytes, uploaded with 1-byte alignment, repeated
    // 2.5 times with linear filtering.
    std::vector<unsigned char> rgb;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 25; ++x) {
            const unsigned char p[3] = {static_cast<unsigned char>((x * 37 + y * 11) & 255),
                                        static_cast<unsigned char>(x * 10),
                                        static_cast<unsigned char>(y * 25)};
            rgb.insert(rgb.end(), p, p + 3);
        }
    glBindTexture(GL_TEXTURE_2D, names[4]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, 25, 10, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    glColor3f(1, 1, 1);
    // Through a projective texture matrix: q = 1 + 0.4 s.
    glMatrixMode(GL_TEXTURE);
    const float projective[16] = {1, 0, 0, 0.4f, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glLoadMatrixf(projective);
    quad(-1.9f, -1.4f, -0.7f, -0.1f, 2.5f);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);

    // A 12 x 6 window of it, picked by row length and skips, repeated.
    glBindTexture(GL_TEXTURE_2D, names[6]);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 25);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 5);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 2);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, 12, 6, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    quad(-0.6f, -1.4f, 0.6f, -0.1f, 2);

    // The same image clamped: beyond [0, 1] the edge texels blend with the
    // (black) border colour.
    glBindTexture(GL_TEXTURE_2D, names[5]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 25, 10, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    glBegin(GL_QUADS);
    glTexCoord2f(-0.2f, -0.2f);
    glVertex2f(0.7f, -1.4f);
    glTexCoord2f(1.2f, -0.2f);
    glVertex2f(1.9f, -1.4f);
    glTexCoord2f(1.2f, 1.2f);
    glVertex2f(1.9f, -0.1f);
    glTexCoord2f(-0.2f, 1.2f);
    glVertex2f(0.7f, -0.1f);
    glEnd();
    capture("texture_formats");
}

// OpenGL 1.1's texture functions: each base format under MODULATE, REPLACE,
// DECAL (defined for RGB and RGBA only) and BLEND, over a grey ground with
// blending on so that alpha shows.
void texture_environment(const Capture& capture) {
    OPENGL_I2D(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(0.45f, 0.5f, 0.55f);
    glBegin(GL_QUADS);
    glVertex2f(-2, -1.5f);
    glVertex2f(2, -1.5f);
    glVertex2f(2, 1.5f);
    glVertex2f(-2, 1.5f);
    glEnd();

    // 8 x 8 RGBA: red across, green down, blue constant, alpha across.
    std::vector<unsigned char> rgba;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const unsigned char p[4] = {static_cast<unsigned char>(x * 32),
                                        static_cast<unsigned char>(y * 32), 160,
                                        static_cast<unsigned char>(255 - x * 30)};
            rgba.insert(rgba.end(), p, p + 4);
        }
    const GLenum formats[] = {GL_ALPHA,     GL_LUMINANCE, GL_LUMINANCE_ALPHA,
                              GL_INTENSITY, GL_RGB,       GL_RGBA};
    const GLenum modes[] = {GL_MODULATE, GL_REPLACE, GL_DECAL, GL_BLEND};
    const float environment[4] = {0.1f, 0.9f, 0.3f, 0.6f};
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, environment);
    GLuint names[6];
    glGenTextures(6, names);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0.9f, 0.6f, 0.3f, 0.8f);
    for (int f = 0; f < 6; ++f) {
        glBindTexture(GL_TEXTURE_2D, names[f]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(formats[f]), 8, 8, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, rgba.data());
        for (int m = 0; m < 4; ++m) {
            if (modes[m] == GL_DECAL && formats[f] != GL_RGB && formats[f] != GL_RGBA) continue;
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, static_cast<GLint>(modes[m]));
            const float x0 = -1.9f + f * 0.64f, y0 = 0.7f - m * 0.72f;
            glBegin(GL_QUADS);
            glTexCoord2f(0, 0);
            glVertex2f(x0, y0);
            glTexCoord2f(1, 0);
            glVertex2f(x0 + 0.56f, y0);
            glTexCoord2f(1, 1);
            glVertex2f(x0 + 0.56f, y0 + 0.64f);
            glTexCoord2f(0, 1);
            glVertex2f(x0, y0 + 0.64f);
            glEnd();
        }
    }
    capture("texture_environment");
}

// Completeness and mipmaps: a texture with only level 0 under the initial
// mipmap filter is incomplete and draws as if texturing were off; a full
// chain, one colour per level, shows which level a shrunken quad samples.
void mipmaps(const Capture& capture) {
    OPENGL_INIT(100, 0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    GLuint names[2];
    glGenTextures(2, names);
    glEnable(GL_TEXTURE_2D);
    std::vector<unsigned char> texels(16 * 16 * 3, 200);

    glBindTexture(GL_TEXTURE_2D, names[0]);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, 16, 16, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    glColor3f(0.2f, 0.6f, 0.3f);
    glTranslatef(0, 0, -6);
    CUBO(-2.6f, -1, -1, -0.6f, 1, 0, 1);

    glBindTexture(GL_TEXTURE_2D, names[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    const unsigned char level_colors[5][3] = {
        {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 255}};
    for (int level = 0, size = 16; level < 5; ++level, size /= 2) {
        for (int i = 0; i < size * size; ++i)
            for (int c = 0; c < 3; ++c) texels[i * 3 + c] = level_colors[level][c];
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGB, size, size, 0, GL_RGB, GL_UNSIGNED_BYTE,
                     texels.data());
    }
    glColor3f(1, 1, 1);
    CUBO(0, -1.6f, -80, 3, -1.5f, 2, 40);  // running into the distance it crosses the levels
    capture("mipmaps");
}

// Points of 1 to 4 pixels at centres on, a quarter off and half off pixel
// boundaries: which pixels a point covers is OpenGL's rule, so this picture
// must match to the pixel.
void point_grid(const Capture& capture) {
    OPENGL_I2D(0, 0, 0, 0);  // 200 pixels a unit
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(1, 1, 1);
    const float offsets[] = {0, 0.25f, 0.5f, 0.75f};
    for (int size = 1; size <= 4; ++size) {
        glPointSize(static_cast<float>(size));
        glBegin(GL_POINTS);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                glVertex2f((size * 40 - 100 + i * 8 + offsets[i]) / 200.0f,
                           (j * 8 - 12 + offsets[j]) / 200.0f);
        glEnd();
    }
    capture("exact_point_grid");
}

}  // namespace

const RenderCase kRenderCases[] = {
    {"demo_frames", demo_frames},
    {"lit_box", lit_box},
    {"textured_box", textured_box},
    {"sphere", sphere},
    {"textured_face", textured_face},
    {"point_markers", point_markers},
    {"culled_faces", culled_faces},
    {"positional_light", positional_light},
    {"two_sided", two_sided},
    {"materials", materials},
    {"quad_colors", quad_colors},
    {"texture_formats", texture_formats},
    {"texture_environment", texture_environment},
    {"mipmaps", mipmaps},
    {"point_grid", point_grid},
};
const int kRenderCaseCount = sizeof kRenderCases / sizeof kRenderCases[0];

}  // namespace zelvar::gl11test
