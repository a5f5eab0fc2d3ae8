// Which ES draws the subset makes: primitives drawn with unchanged state join
// into one draw, and a change of what is drawn, or a read, sends the draws
// held back before it, while setting state ES already holds does neither.
// Mesa's ES entry points are wrapped so that the draws and a few state calls
// are written down in the order ES receives them.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "exact_fixture.h"
#include "gl11.h"
#include "offscreen_context.h"

namespace zelvar::gl11test {
namespace {

// Recorders put in place of some ES entry points append a line to this log and then call the real
// function. A test hands recording_lookup to zelvar_gl11_load, empties the log once its setup has
// been flushed, issues OpenGL calls, and compares the whole log, order and counts included, with
// what it expects. The closing glFinish matters, since draws still held back are not in the log
// before it. The last test needs no log: it binds the plain entry points and looks at a pixel
// instead.
std::vector<std::string> calls;

// A mode with no name here is logged as its number, so an unexpected one still shows up in the
// failed comparison.
std::string mode_name(GLenum mode) {
    switch (mode) {
        case GL_POINTS:
            return "points";
        case GL_LINES:
            return "lines";
        case GL_TRIANGLES:
            return "triangles";
        default:
            return std::to_string(mode);
    }
}

using DrawArrays = void(GLAPIENTRY*)(GLenum, GLint, GLsizei);
using DrawElements = void(GLAPIENTRY*)(GLenum, GLsizei, GLenum, const void*);
using TwoEnums = void(GLAPIENTRY*)(GLenum, GLenum);
using OneEnum = void(GLAPIENTRY*)(GLenum);
using BindTexture = void(GLAPIENTRY*)(GLenum, GLuint);
using ReadPixels = void(GLAPIENTRY*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
using BufferData = void(GLAPIENTRY*)(GLenum, GLsizeiptr, const void*, GLenum);
using DeleteBuffers = void(GLAPIENTRY*)(GLsizei, const GLuint*);
// Each of these is filled when recording_lookup is asked for its name, which happens before its
// recorder can be handed out, so a recorder always has a function to forward to. Binding again
// simply fills them anew.
DrawArrays real_draw_arrays;
DrawElements real_draw_elements;
TwoEnums real_blend_func;
OneEnum real_depth_func, real_clear, real_enable;
BindTexture real_bind_texture;
ReadPixels real_read_pixels;
BufferData real_buffer_data;
DeleteBuffers real_delete_buffers;
// Buffer fills and deletions are written down only when asked for.
bool record_buffers = false;

// Gives the binding a recorder for the names listed and the driver's own function for the rest. An
// ES call not listed, such as glDisable or glFlush, therefore leaves no line in the log.
void* recording_lookup(const char* name) {
    void* real = OffscreenContext::proc(name);
    // Saves the real function under its exact type and returns the recorder in its place.
    auto stand_in = [&](auto* saved, auto recorder) -> void* {
        *saved = reinterpret_cast<std::remove_reference_t<decltype(*saved)>>(real);
        // The plus turns the lambda into a plain function pointer, which works only while it
        // captures nothing; that is why the log and the saved functions are globals.
        return reinterpret_cast<void*>(+recorder);
    };
    const std::string n = name;
    if (n == "glDrawArrays")
        return stand_in(&real_draw_arrays, [](GLenum mode, GLint first, GLsizei count) {
            calls.push_back("DrawArrays " + mode_name(mode) + " " + std::to_string(count));
            real_draw_arrays(mode, first, count);
        });
    if (n == "glDrawElements")
        return stand_in(
            &real_draw_elements, [](GLenum mode, GLsizei count, GLenum type, const void* indices) {
                calls.push_back("DrawElements " + mode_name(mode) + " " + std::to_string(count));
                real_draw_elements(mode, count, type, indices);
            });
    if (n == "glBlendFunc")
        return stand_in(&real_blend_func, [](GLenum s, GLenum d) {
            calls.push_back("BlendFunc");
            real_blend_func(s, d);
        });
    if (n == "glDepthFunc")
        return stand_in(&real_depth_func, [](GLenum f) {
            calls.push_back("DepthFunc");
            real_depth_func(f);
        });
    if (n == "glEnable")
        return stand_in(&real_enable, [](GLenum cap) {
            calls.push_back("Enable");
            real_enable(cap);
        });
    if (n == "glClear")
        return stand_in(&real_clear, [](GLenum mask) {
            calls.push_back("Clear");
            real_clear(mask);
        });
    if (n == "glBindTexture")
        return stand_in(&real_bind_texture, [](GLenum target, GLuint texture) {
            calls.push_back("BindTexture");
            real_bind_texture(target, texture);
        });
    if (n == "glReadPixels")
        return stand_in(&real_read_pixels,
                        [](GLint x, GLint y, GLsizei w, GLsizei h, GLenum f, GLenum t, void* p) {
                            calls.push_back("ReadPixels");
                            real_read_pixels(x, y, w, h, f, t, p);
                        });
    if (n == "glBufferData")
        return stand_in(&real_buffer_data,
                        [](GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
                            // The flag is read at each call, not at binding, so a test can switch
                            // it on halfway through. A target other than GL_ARRAY_BUFFER is logged
                            // as indices.
                            if (record_buffers)
                                calls.push_back(target == GL_ARRAY_BUFFER ? "BufferData vertices"
                                                                          : "BufferData indices");
                            real_buffer_data(target, size, data, usage);
                        });
    if (n == "glDeleteBuffers")
        return stand_in(&real_delete_buffers, [](GLsizei count, const GLuint* buffers) {
            if (record_buffers) calls.push_back("DeleteBuffers " + std::to_string(count));
            real_delete_buffers(count, buffers);
        });
    return real;
}

// Each quad counts as 6 in the expected draws: two triangles, drawn through indices over four
// vertices.
void quad(float x, float y) {
    glBegin(GL_QUADS);
    glVertex2f(x, y);
    glVertex2f(x + 10, y);
    glVertex2f(x + 10, y + 10);
    glVertex2f(x, y + 10);
    glEnd();
}

// One scenario, run on a fresh binding. The log must equal es_calls exactly, so a surplus state
// call fails a case just as a missing split does.
struct MergeCase {
    const char* name;
    std::function<void()> setup;  // not recorded
    std::function<void()> draw;
    std::vector<std::string> es_calls;  // up to and with glFinish
};

void nothing() {}

// Two textures with an image each, texture 1 bound.
void two_textures() {
    const GLubyte texel[4] = {255, 0, 0, 255};
    // Name 2 goes first so that the loop ends with texture 1 bound, which makes a later bind of 2
    // a real change.
    for (GLuint name : {2u, 1u}) {
        glBindTexture(GL_TEXTURE_2D, name);
        // The initial minifying filter uses mipmaps, and with only level 0 given the texture would
        // be incomplete and not applied.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    }
    glEnable(GL_TEXTURE_2D);
}

TEST_F(Exact, UnchangedStateJoinsDrawsAndAChangeSendsThemFirst) {
    const MergeCase cases[] = {
        {"separate quads join",
         nothing,
         [] {
             // Three quads of 6 indices make the one draw of 18.
             quad(0, 0);
             quad(20, 0);
             quad(40, 0);
         },
         {"DrawElements triangles 18"}},
        {"a colour between blocks joins",
         nothing,
         [] {
             quad(0, 0);
             glColor3f(1, 0, 0);
             quad(20, 0);
         },
         {"DrawElements triangles 12"}},
        {"a colour between lit blocks with colour material joins",
         nothing,
         [] {
             glEnable(GL_LIGHTING);
             glEnable(GL_COLOR_MATERIAL);
             quad(0, 0);
             // With colour material on, this changes the material too, and still the two quads
             // share a draw of 12.
             glColor3f(1, 0, 0);
             quad(20, 0);
             // Changing which material property follows the colour does split, so the third quad
             // is a draw of its own.
             glColorMaterial(GL_FRONT_AND_BACK, GL_EMISSION);
             quad(40, 0);
         },
         {"DrawElements triangles 12", "DrawElements triangles 6"}},
        {"strips, fans and polygons join as triangles",
         nothing,
         [] {
             // Five vertices give three triangles in each of the first three modes. The quad strip
             // uses four of them for one quad, two triangles, and ignores the fifth. That is 11
             // triangles, or 33 indices.
             for (GLenum mode : {GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN, GL_POLYGON, GL_QUAD_STRIP}) {
                 glBegin(mode);
                 for (int i = 0; i < 5; ++i) glVertex2i(i * 3, i % 2 * 5);
                 glEnd();
             }
         },
         // 3 + 3 + 3 + 1 * 2 triangles
         {"DrawElements triangles 33"}},
        {"flat and smooth blocks join",
         nothing,
         [] {
             glShadeModel(GL_FLAT);
             quad(0, 0);
             glShadeModel(GL_SMOOTH);
             quad(20, 0);
             glShadeModel(GL_FLAT);
             quad(40, 0);
         },
         {"DrawElements triangles 18"}},
        {"array draws join blocks",
         nothing,
         [] {
             static const GLfloat square[8] = {0, 0, 5, 0, 5, 5, 0, 5};
             glEnableClientState(GL_VERTEX_ARRAY);
             glVertexPointer(2, GL_FLOAT, 0, square);
             glDrawArrays(GL_QUADS, 0, 4);
             quad(20, 0);
             glDrawArrays(GL_TRIANGLES, 0, 3);
             // The joined draw can still be waiting here, so the array's values have to be taken
             // during glDrawArrays, not when ES gets the draw. The counts are 6 + 6 + 3 = 15.
             glDisableClientState(GL_VERTEX_ARRAY);
         },
         {"DrawElements triangles 15"}},
        {"a display list and compile-and-execute join",
         nothing,
         [] {
             // The list's two quads are drawn once while compiling and once for each of the two
             // calls: 3 times 12 indices.
             glNewList(7, GL_COMPILE_AND_EXECUTE);
             quad(0, 0);
             glColor3f(0, 1, 0);
             quad(20, 0);
             glEndList();
             glCallList(7);
             glCallList(7);
         },
         {"DrawElements triangles 36"}},
        {"points, lines and triangles split",
         nothing,
         [] {
             glBegin(GL_POINTS);
             glVertex2i(1, 1);
             glVertex2i(2, 2);
             glEnd();
             // The loop becomes three separate segments, its closing edge included, hence 6
             // vertices.
             glBegin(GL_LINE_LOOP);
             glVertex2i(1, 1);
             glVertex2i(5, 1);
             glVertex2i(5, 5);
             glEnd();
             quad(0, 0);
             // These cannot join the first two points, because that would draw them ahead of the
             // lines and the quad.
             glBegin(GL_POINTS);
             glVertex2i(3, 3);
             glEnd();
         },
         {"DrawArrays points 2", "DrawArrays lines 6", "DrawElements triangles 6",
          "DrawArrays points 1"}},
        {"an ES state change splits",
         nothing,
         [] {
             quad(0, 0);
             // Blending is not enabled in this case; the new function is passed on and splits the
             // draws all the same.
             glBlendFunc(GL_ONE, GL_ONE);
             quad(20, 0);
             glDepthFunc(GL_ALWAYS);
             quad(40, 0);
         },
         {"DrawElements triangles 6", "BlendFunc", "DrawElements triangles 6", "DepthFunc",
          "DrawElements triangles 6"}},
        {"setting what ES holds neither reaches ES nor splits",
         [] {
             // Puts known values in ES before the log is emptied, so that the same settings in the
             // drawing part are repeats.
             glBlendFunc(GL_ONE, GL_ZERO);
             glDepthFunc(GL_LESS);
         },
         [] {
             quad(0, 0);
             // Only this first enable is a change: it sends the first quad and is logged. The
             // repeats after the second quad are not, so the second and third quads join into 12.
             glEnable(GL_BLEND);
             quad(20, 0);
             glEnable(GL_BLEND);
             glBlendFunc(GL_ONE, GL_ZERO);
             glDepthFunc(GL_LESS);
             quad(40, 0);
             // Comes after the last quad, and glDisable has no recorder, so the expected log does
             // not mention it.
             glDisable(GL_BLEND);
         },
         {"DrawElements triangles 6", "Enable", "DrawElements triangles 12"}},
        {"a matrix, a point size or an enable splits",
         nothing,
         [] {
             quad(0, 0);
             glTranslatef(1, 0, 0);
             quad(0, 0);
             // ES 2 has no lighting to enable, so the split appears with no Enable beside it.
             glEnable(GL_LIGHTING);
             quad(0, 0);
             glBegin(GL_POINTS);
             glVertex2i(1, 1);
             glEnd();
             glPointSize(4);
             glBegin(GL_POINTS);
             glVertex2i(1, 1);
             glEnd();
         },
         {"DrawElements triangles 6", "DrawElements triangles 6", "DrawElements triangles 6",
          "DrawArrays points 1", "DrawArrays points 1"}},
        {"a texture bind splits",
         two_textures,
         [] {
             quad(0, 0);
             quad(20, 0);
             // Sends the two quads drawn with texture 1 before ES sees the bind; otherwise they
             // would be drawn with texture 2.
             glBindTexture(GL_TEXTURE_2D, 2);
             quad(40, 0);
         },
         {"DrawElements triangles 12", "BindTexture", "DrawElements triangles 6"}},
        {"reads, clears and glFlush send the draws first",
         nothing,
         [] {
             GLubyte pixel[4];
             quad(0, 0);
             glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
             quad(20, 0);
             glClear(GL_DEPTH_BUFFER_BIT);
             quad(40, 0);
             // Has no recorder, so it shows only in the quads before and after it staying
             // separate. The last quad is sent by the glFinish that follows each case.
             glFlush();
             quad(60, 0);
         },
         {"DrawElements triangles 6", "ReadPixels", "DrawElements triangles 6", "Clear",
          "DrawElements triangles 6", "DrawElements triangles 6"}},
        {"polygon outlines split from fills",
         nothing,
         [] {
             quad(0, 0);
             glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
             // Four edges of two vertices each, drawn as lines, give the 8.
             quad(20, 0);
             glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
         },
         {"DrawElements triangles 6", "DrawArrays lines 8"}},
        {"more vertices than 16-bit indices reach split",
         nothing,
         [] {
             // 80000 vertices are more than the 65536 that 16-bit indices can address. The first
             // draw holds 16384 quads (98304 indices) and the second the other 3616 (21696).
             for (int i = 0; i < 20000; ++i) quad(0, 0);
         },
         {"DrawElements triangles 98304", "DrawElements triangles 21696"}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Binding anew for each case resets the state, so a case's changes do not leak into the
        // next. The glOrtho below relies on this: it multiplies the current matrix, and no
        // glLoadIdentity comes before it.
        ASSERT_EQ(zelvar_gl11_load(&recording_lookup), 1);
        glMatrixMode(GL_PROJECTION);
        glOrtho(0, 64, 0, 64, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        c.setup();
        // Sends whatever the setup left waiting, so that it is not logged as part of the case.
        glFinish();
        calls.clear();
        c.draw();
        glFinish();
        EXPECT_EQ(calls, c.es_calls);
        EXPECT_EQ(errors(), std::vector<GLenum>{});
    }
}

// A display list's larger blocks are drawn from ES buffers of their own,
// filled at the first call and again only when a value its vertices inherit
// changes, and given back when the list goes; the stream buffer the other
// draws fill is pointed at again after them.
TEST_F(Exact, ListsDrawFromBuffersOfTheirOwnFilledWhenWhatTheyInheritChange) {
    ASSERT_EQ(zelvar_gl11_load(&recording_lookup), 1);
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, 64, 0, 64, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    // A strip of 400 vertices over (x0, 0) to (x0 + 30, 30), in COLOUR if given.
    auto strip = [](float x0, const GLfloat* colour) {
        glBegin(GL_TRIANGLE_STRIP);
        // Set inside the block, the colour becomes part of the list, and the vertices then inherit
        // none from the caller.
        if (colour) glColor3fv(colour);
        // Vertices come in pairs sharing an x, one at y 0 and one at 30. Because i / 2 is a whole
        // number running from 0 to 199, the last pair lies exactly at x0 + 30.
        for (int i = 0; i < 400; ++i) glVertex2f(x0 + 30.0f * (i / 2) / 199, 30.0f * (i % 2));
        glEnd();
    };
    const GLfloat blue[3] = {0, 0, 1};
    glNewList(7, GL_COMPILE);  // inherits the colour
    strip(0, nullptr);
    glEndList();
    glNewList(8, GL_COMPILE);  // sets its own
    strip(32, blue);
    glEndList();
    glFinish();
    calls.clear();
    // Switched on after both lists are compiled, so only fills caused by calling them are logged.
    record_buffers = true;
    glColor3f(1, 0, 0);
    glCallList(7);
    glCallList(7);
    // List 7 inherits the current colour, so its vertices hold the old red and its buffers must be
    // filled again.
    glColor3f(0, 1, 0);
    glCallList(7);
    glCallList(8);
    // List 8 sets its own colour before its first vertex, so this change must not cause a refill.
    glColor3f(1, 1, 1);
    glCallList(8);  // leaves its blue current
    glColor3f(1, 1, 1);
    quad(20, 40);  // from the stream buffer
    // Deletes lists 7 and 8, each giving back its vertex and index buffers in one call. The
    // waiting quad has to reach ES first, as the expected order shows.
    glDeleteLists(7, 2);
    glFinish();
    record_buffers = false;
    const std::string strip_draw = "DrawElements triangles 1194";  // 398 triangles
    // Row by row: list 7 filled in red and drawn twice; filled again in green and drawn; list 8
    // filled once and drawn twice; then the quad's stream fill and draw, and the two deletions.
    const std::vector<std::string> expected = {
        "BufferData vertices", "BufferData indices", strip_draw, strip_draw,
        "BufferData vertices", "BufferData indices", strip_draw,
        "BufferData vertices", "BufferData indices", strip_draw, strip_draw,
        "BufferData vertices", "BufferData indices", "DrawElements triangles 6",
        "DeleteBuffers 2", "DeleteBuffers 2"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
    // Each drawn where it should be, in its colour.
    const struct {
        // The first probe lies in list 7's strip, whose last draw was green, the second in list
        // 8's, and the third in the quad, which would come out wrong if a list's buffers were
        // still in use for it.
        int x, y;
        std::vector<int> rgb;
    } probes[] = {{15, 15, {0, 255, 0}}, {47, 15, {0, 0, 255}}, {25, 45, {255, 255, 255}}};
    for (const auto& p : probes) {
        GLubyte pixel[4];
        glReadPixels(p.x, p.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        EXPECT_EQ(std::vector<int>(pixel, pixel + 3), p.rgb) << p.x << ", " << p.y;
    }
}

// Binding the subset anew (to another context, or afresh to this one) drops
// what it held back: those draws belong to the binding before.
TEST_F(Exact, DrawsHeldBackAreNotDrawnByTheNextBinding) {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
    // Held back when the new binding is made; if it were drawn after all, the pixel read below
    // would be white.
    glRectf(-1, -1, 1, 1);
    ASSERT_EQ(zelvar_gl11_load(&OffscreenContext::proc), 1);
    // Starts at 1 rather than 0, so a read that writes nothing is not taken for a black pixel.
    GLubyte pixel[4] = {1, 1, 1, 1};
    glReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 0);
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

}  // namespace
}  // namespace zelvar::gl11test
