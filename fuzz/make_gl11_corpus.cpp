// Writes the differential fuzzer's seed corpus: byte sequences that decode
// (gl11_calls.cpp) to the calls of a few of the subset's own test cases in
// tests/gl11 (coloured quads, a culled and lit box, a textured face,
// selection and feedback, nested lists, pixel rectangles under the pixel
// state, evaluators, client arrays). Usage: make_gl11_corpus DIR
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "gl11_calls.h"

namespace {

using zelvar::fuzz::float_byte;

// The bytes of one sequence; argument bytes follow the operation's reads.
class Sequence {
  public:
    // Appends the operation's number as one byte, so numbers must stay below 256. An unknown name
    // ends the program, so a misspelt or renamed operation cannot shift the meaning of the bytes
    // after it.
    Sequence& op(const char* name) {
        const int number = zelvar::fuzz::operation_number(name);
        if (number < 0) {
            std::fprintf(stderr, "make_gl11_corpus: no operation %s\n", name);
            std::exit(1);
        }
        bytes_.push_back(static_cast<uint8_t>(number));
        return *this;
    }
    // Table choices and small integers, as the operation reads them.
    Sequence& u8(std::initializer_list<int> values) {
        // The cast keeps the low eight bits, so a negative value would wrap; small() shifts such
        // arguments first, turning -1 into 1.
        for (int v : values) bytes_.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    // Each value takes one byte, in whatever encoding float_byte gives it, so the decoded number
    // can be no finer than a byte allows.
    Sequence& f(std::initializer_list<double> values) {
        for (double v : values) bytes_.push_back(float_byte(v));
        return *this;
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<uint8_t> bytes_;
};

// Table positions the seeds use (see the tables in gl11_calls.cpp).
enum Mode { kPoints = 0, kLines = 1, kTriangles = 4, kQuads = 7, kPolygon = 9 };
// small(): byte - 2.
int small(int value) { return value + 2; }

Sequence quad_colors() {
    Sequence s;
    s.op("glClearColor").f({0.25, 0, 0.5, 1}).op("glClear").u8({0});
    s.op("glShadeModel").u8({1});
    s.op("glBegin").u8({kQuads});
    // Counter-clockwise from the lower left, each corner with its own colour so that shading
    // between vertices shows.
    const double corners[4][2] = {{-0.75, -0.75}, {0.75, -0.75}, {0.75, 0.75}, {-0.75, 0.75}};
    const double colors[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    for (int i = 0; i < 4; ++i) {
        s.op("glColor3f").f({colors[i][0], colors[i][1], colors[i][2]});
        s.op("glVertex2f").f({corners[i][0], corners[i][1]});
    }
    s.op("glEnd");
    s.op("glGetFloatv").u8({0});  // GL_CURRENT_COLOR
    return s;
}

Sequence lit_box() {
    Sequence s;
    s.op("glMatrixMode")
        .u8({1})
        .op("glLoadIdentity")
        .op("glFrustum")
        .f({-0.5, 0.5, -0.5, 0.5, 1, 2.5});
    s.op("glMatrixMode")
        .u8({0})
        .op("glTranslatef")
        .f({0, 0, -3})
        .op("glRotatef")
        .f({0.75, 1, 1, 0});
    s.op("glEnable").u8({13}).op("glEnable").u8({10}).op("glEnable").u8({7});  // lighting, light 0,
                                                                               // depth
    s.op("glEnable").u8({6});                                                  // culling
    // OpenGL transforms a light position by the modelview matrix in force, so setting it after the
    // translation and rotation places the light relative to the box.
    s.op("glLightfv").u8({0, 3}).f({2, 3, 3, 1});                              // light 0 position
    s.op("glMaterialfv").u8({0, 1}).f({0.75, 0.5, 0.25, 1});                   // front diffuse
    s.op("glClear").u8({4});
    const double faces[6][3] = {{0, 0, 1},  {0, 0, -1}, {1, 0, 0},
                                {-1, 0, 0}, {0, 1, 0},  {0, -1, 0}};
    // The normal is given once per face and stays current for its four vertices.
    for (const auto& n : faces) {
        s.op("glBegin").u8({kQuads}).op("glNormal3f").f({n[0], n[1], n[2]});
        // The face's square, counter-clockwise seen from outside.
        const int a = n[0] != 0 ? 1 : 0, b = n[2] != 0 ? 1 : 2;
        const double sign = n[0] + n[1] + n[2];
        const double square[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int i = 0; i < 4; ++i) {
            double v[3] = {n[0], n[1], n[2]};
            const int k = sign > 0 ? i : 3 - i;
            v[a == 0 ? 0 : a] = square[k][0] * 0.5;
            v[b] = square[k][1] * 0.5;
            // Brings the face from distance 1 to 0.5; the other two coordinates are already 0.5 or
            // -0.5 and are left alone. For the normal {0, 0, 1}, corner 0 is {-0.5, -0.5, 1}
            // before this loop and {-0.5, -0.5, 0.5} after it.
            for (double& x : v)
                if (x == 1 || x == -1) x *= 0.5;
            s.op("glVertex3f").f({v[0], v[1], v[2]});
        }
        s.op("glEnd");
    }
    return s;
}

Sequence textured_face() {
    Sequence s;
    s.op("fill image").u8({2}).f({0.25, 1, 0.5, 0.75, 0, 1, 0.125, 0.5});  // floats
    s.op("glTexImage2D").u8({0, 0, 5, 6, 6, 0, 5, 6, 1});                  // 8 x 8 RGBA floats
    // Just one level is defined, and the initial minifying filter needs a full set of mipmaps;
    // without this call the texture would be incomplete and the face drawn untextured.
    s.op("glTexParameteri").u8({1, 0, 0});                                 // GL_NEAREST minifying
    s.op("glEnable").u8({29});                                             // GL_TEXTURE_2D
    s.op("glBegin").u8({kQuads});
    const double corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
        // Maps -1..1 to 0..1: corner (1, -1) gets texture coordinates (1, 0) and the vertex (0.75,
        // -0.75).
        s.op("glTexCoord2f").f({(c[0] + 1) / 2, (c[1] + 1) / 2});
        s.op("glVertex2f").f({c[0] * 0.75, c[1] * 0.75});
    }
    s.op("glEnd");
    s.op("glGetTexLevelParameteriv").u8({0, 0, 0});
    return s;
}

Sequence selection_and_feedback() {
    Sequence s;
    // The buffer has to be given before its mode is entered, or OpenGL refuses the mode; the
    // feedback half below follows the same order.
    s.op("glSelectBuffer").u8({4}).op("glRenderMode").u8({1});
    // glLoadName replaces the top of the name stack and is an error on an empty one, so a name is
    // pushed first.
    s.op("glInitNames").op("glPushName").u8({7});
    s.op("glRectf").f({-0.5, -0.5, 0.5, 0.5});
    s.op("glLoadName").u8({9}).op("glBegin").u8({kTriangles});
    s.op("glVertex3f")
        .f({0, 0, 0.5})
        .op("glVertex3f")
        .f({1, 0, -0.5})
        .op("glVertex3f")
        .f({0, 1, 0});
    s.op("glEnd").op("glRenderMode").u8({0});
    s.op("glFeedbackBuffer").u8({4, 2}).op("glRenderMode").u8({2});
    s.op("glPassThrough").f({1.5}).op("glBegin").u8({kLines});
    s.op("glColor3f").f({1, 0.5, 0}).op("glVertex2f").f({-0.5, 0}).op("glVertex2f").f({0.5, 0.25});
    s.op("glEnd").op("glRenderMode").u8({0});
    return s;
}

Sequence nested_lists() {
    Sequence s;
    s.op("glNewList").u8({1, 0}).op("glColor3f").f({0, 1, 0}).op("glRectf").f({-1, -1, 0, 0});
    s.op("glEndList");
    s.op("glNewList").u8({2, 1}).op("glPushMatrix").op("glTranslatef").f({0.5, 0.5, 0});
    // The inner call is stored as a call, not as a copy of list 1, so it looks list 1 up each time
    // list 2 runs.
    s.op("glCallList").u8({1}).op("glPopMatrix").op("glEndList");
    s.op("glNewList").u8({3, 0}).op("glCallList").u8({3}).op("glEndList");  // calls itself
    // The recursion ends at OpenGL's limit on list nesting, beyond which calls are ignored.
    s.op("glCallList").u8({3});
    s.op("glListBase").u8({1}).op("glCallLists").u8({3, 0, 0, 1});
    // List 2 runs again once list 1 is gone; OpenGL ignores the call of an undefined list inside
    // it.
    s.op("glDeleteLists").u8({1, small(1)}).op("glCallList").u8({2}).op("glIsList").u8({1});
    // With a stack 16 deep, the last four pushes overflow and the last four pops underflow; each
    // such call records an error and leaves the stack as it was.
    for (int i = 0; i < 20; ++i) s.op("glPushAttrib").u8({0});  // past the stack's depth
    s.op("glGetIntegerv").u8({12});                             // GL_ATTRIB_STACK_DEPTH
    for (int i = 0; i < 20; ++i) s.op("glPopAttrib");
    return s;
}

Sequence pixel_rectangles() {
    Sequence s;
    s.op("glPixelStorei").u8({1, 7}).op("glPixelStorei").u8({0, 1});  // row length 64, alignment 1
    s.op("glRasterPos2f").f({-0.75, -0.5}).op("glPixelZoom").f({2, 1.5});
    // With a row length of 64, rows of RGBA bytes start 64 * 4 = 256 bytes apart, though 13 pixels
    // fill just 52 of them.
    s.op("glDrawPixels").u8({5, 0, 6, 5});      // 13 x 8 RGBA bytes
    // Set after the rectangle is drawn, so it acts on the colour pixels copied and read below.
    s.op("glPixelTransferf").u8({3}).f({0.5});  // red scale
    // The last two values move the raster position, so the copy that follows lands beside the
    // bitmap's origin.
    s.op("glBitmap").u8({6, 6}).f({0, 0, 0.25, 0});
    s.op("glCopyPixels").u8({0, 7, 7}).u8({small(0), small(0)});
    s.op("glPixelStorei").u8({8, 2}).op("glReadPixels").u8({5, 2, 5, 4, small(1), small(2)});
    s.op("glReadPixels").u8({9, 6, 3, 3, small(0), small(0)});  // depth as floats
    return s;
}

Sequence evaluators_and_arrays() {
    Sequence s;
    s.op("fill points").f({-0.75, 0.5, 0, 1, 0.75, -0.5, 0.25, 1});
    s.op("glMap1f").u8({0}).f({0, 1}).u8({2, 3});  // stride 3, order 3
    s.op("glEnable").u8({15}).op("glMapGrid1f").u8({6}).f({0, 1});
    // Walks the grid set just before, from step 0 to step 4; the 6 given to glMapGrid1f equals
    // small(4).
    s.op("glEvalMesh1").u8({1, small(0), small(4)});
    s.op("glMap2f").u8({0}).f({0, 1, 0, 1}).u8({2, 2, 2, 2});  // 3 x 3 points
    s.op("glEnable").u8({17}).op("glMapGrid2f").u8({small(4)}).f({0, 1}).u8({small(4)}).f({0, 1});
    s.op("glEvalMesh2").u8({2, small(0), small(4), small(0), small(4)});
    s.op("fill arrays").u8({2}).f({-0.5, -0.5, 0.5, -0.25, 0.25, 0.75, 0.5, 0.125});
    s.op("glVertexPointer").u8({1, 2, 6, 0});  // 2 floats, stride 12
    s.op("glEnableClientState").u8({0}).op("glColorPointer").u8({1, 2, 10, 4});
    s.op("glEnableClientState").u8({2});
    s.op("glDrawArrays").u8({kTriangles, 0, 0, 12});
    s.op("fill indices").u8({9, 5}).op("glDrawElements").u8({kPolygon, 0, 9, 1});
    // glInterleavedArrays sets and enables arrays by itself, replacing the vertex and colour
    // pointers used by the two draws above.
    s.op("glInterleavedArrays").u8({6, 0, 1}).op("glDrawArrays").u8({kPoints, 2, 0, 30});
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    // All sequences are built before the first file is opened, so an unknown operation stops the
    // program with nothing written.
    const std::pair<const char*, Sequence> seeds[] = {
        {"quad_colors", quad_colors()},
        {"lit_box", lit_box()},
        {"textured_face", textured_face()},
        {"selection_and_feedback", selection_and_feedback()},
        {"nested_lists", nested_lists()},
        {"pixel_rectangles", pixel_rectangles()},
        {"evaluators_and_arrays", evaluators_and_arrays()},
    };
    for (const auto& [name, sequence] : seeds) {
        const std::string path = std::string(argv[1]) + "/" + name;
        // Binary mode keeps bytes that happen to equal a newline from being translated. The
        // directory must already exist, as opening a file does not create it.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(sequence.bytes().data()),
                  static_cast<std::streamsize>(sequence.bytes().size()));
        // A failed open also leaves the stream in a failed state and makes the write do nothing,
        // so one test covers both. Seeds written earlier stay in place.
        if (!out) {
            std::fprintf(stderr, "make_gl11_corpus: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
