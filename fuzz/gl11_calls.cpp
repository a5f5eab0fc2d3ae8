// The operations the fuzzer's bytes pick from, with the tables of valid and
// invalid arguments each one draws on. Every size the harness passes with a
// pointer is capped (images to 64 x 64, counts to a few hundred) and every
// pointer is one of the harness's own buffers, large enough for the largest
// such call, so what an implementation reads or writes out of bounds is its
// own fault. Calls OpenGL 1.1 departs from on ES 2 by design (gl11/gl11.h)
// are not generated; those that only change the picture are flagged in
// Departures for the harness to mask. glDrawBuffer and glReadBuffer are not
// called: the fuzzer's EGL pbuffers are single-buffered, so Mesa's buffers
// there are GL_FRONT, while the subset draws its ES surface as GL_BACK, as
// it does a window.
#include "gl11_calls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "gl11_polygons.h"

namespace zelvar::fuzz {
namespace {

constexpr GLenum kBadEnum = 0x1234;

// The harness's memory, kept for the whole run since OpenGL keeps the
// array, selection and feedback pointers it is given.
struct Buffers {
    // The largest image read or written: 64 rows of 65 RGBA floats after
    // 65 skipped rows and pixels.
    static constexpr std::size_t kImageBytes = 160 * 1024;
    alignas(16) unsigned char source[kImageBytes];
    alignas(16) unsigned char packed[kImageBytes];
    alignas(16) unsigned char arrays[64 * 1024];
    // The edge flag array's own: 0 and 1 only, as Mesa takes other values
    // for false (gl11_expectations.txt).
    GLboolean edge_flags[64 * 1024];
    GLubyte indices_ubyte[512];
    GLushort indices_ushort[512];
    GLuint indices_uint[512];
    GLfloat points[2048];
    GLuint selection[256];
    GLfloat feedback[1024];
    // A stipple is read and written through the pixel storage state, as an
    // image: room for its skips and row lengths.
    GLubyte stipple[kImageBytes];
    GLubyte list_names[64];
};

constexpr float kSpecialFloats[16] = {
    std::numeric_limits<float>::quiet_NaN(),
    std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(),
    1e30f,
    -1e30f,
    1e-30f,
    0.5f,
    100.0f,
    -100.0f,
    1000.0f,
    1.0f / 3,
    std::numeric_limits<float>::max(),
    std::numeric_limits<float>::denorm_min(),
    255.0f,
    65535.0f,
    -0.0f,
};

class Reader {
  public:
    Reader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    std::size_t at() const { return at_; }
    uint8_t u8() { return at_ < size_ ? data_[at_++] : 0; }
    template <typename T, std::size_t N>
    T pick(const T (&table)[N]) {
        return table[u8() % N];
    }

  private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

struct Model {
    bool inside = false;   // between glBegin and glEnd as far as the harness can tell
    GLenum list_mode = 0;  // GL_COMPILE or GL_COMPILE_AND_EXECUTE while a list is open
    GLenum render_mode = GL_RENDER;
    bool begun_in_list = false;  // a glBegin compiled into the open list
    GLuint open_list = 0;
    unsigned defined_lists = 0;  // a bit for each name a glEndList surely defined
    // A bit for each list that may hold a glBegin (its own or a called list's).
    unsigned lists_beginning = 0;
    bool open_list_begins = false;
    // A bit for each list whose last definition holds a glEnd of no glBegin
    // of its own (or calls such a list): called inside a primitive, it ends it.
    unsigned lists_ending = 0;
    bool open_list_ends = false;
    // A bit for each list whose last definition leaves a primitive open.
    unsigned lists_leaving_primitive = 0;
    // A bit for each list the open list calls.
    unsigned called_by_open_list = 0;
    bool primitive_in_list = false;  // a glBegin compiled into the open list, no glEnd yet
    // That primitive's mode, and the calls in it that give or may give a
    // vertex (glVertex, array elements, evaluators, called lists).
    GLenum listed_mode = 0;
    int listed_vertices = 0, listed_vertex_calls = 0;
    GLint unpack_row_length = 0;
    bool vertex_array = false;  // known enabled
    bool pixel_transfer_set = false;  // glPixelTransferf made (run or compiled)
    // The vertices of the quadrilaterals or polygon being specified
    // (immediately or into a list), to tell whether each is convex.
    GLenum polygon_mode = 0;  // GL_QUADS, GL_QUAD_STRIP or GL_POLYGON
    std::vector<Vertex4> polygon;
};

class Calls {
  public:
    Calls(const uint8_t* data, std::size_t size, const GlApi& gl, Trace* trace)
        : in(data, size), gl(gl), trace(trace) {}

    Reader in;
    const GlApi& gl;
    Trace* trace;
    Buffers& b = buffers();
    Model model;
    Departures& departures = trace->departures;
    bool color_buffer_changed = false, popped = false;
    // Pushes of the current values seen (run or compiled), and whether one
    // went into a list, which a call may then push again.
    int current_pushes = 0;
    int texture_coordinate_components = 1;  // the most a glTexCoord gave
    // The components of the last glColor (0 before any), the times one of
    // three followed one of four, and whether lists hold glColors of three
    // or four.
    int color_components = 0, color_narrowings = 0;
    bool lists_narrow_color = false, lists_widen_color = false;
    // Whether a glRasterPos (which may leave the position invalid) and a
    // current value were given, made or compiled.
    bool raster_position_set = false, current_value_set = false;
    bool current_pushed_in_list = false;
    // Whether a push with a mask narrower than all came after another push
    // (pops not counted), or a push went into a list.
    bool pushed = false, narrower_pushed = false, pushed_in_list = false;
    void note_push(GLbitfield mask) {
        if (pushed && mask != GL_ALL_ATTRIB_BITS) narrower_pushed = true;
        pushed = true;
        if (model.list_mode) pushed_in_list = true;
        if (!(mask & GL_CURRENT_BIT)) return;
        if (++current_pushes > 1) departures.current_pushed_twice = true;
        // Mesa keeps values set in such a list past the pop (gl11_expectations.txt).
        if (model.list_mode == GL_COMPILE_AND_EXECUTE) departures.current_pushed_twice = true;
        if (model.list_mode) current_pushed_in_list = true;
    }
    void note_pop() {
        if (narrower_pushed && !departures.narrower_push_popped)
            departures.narrower_push_popped = trace->calls.size();
    }
    void note_call_list() {
        if (current_pushed_in_list) departures.current_pushed_twice = true;
        if (pushed_in_list) narrower_pushed = true;
        if (pushed_in_list || pushed) note_pop();
    }
    // The colour buffer group's state set (glColorMask, glLogicOp, ...).
    void note_color_buffer_state() {
        color_buffer_changed = true;
        if (popped) departures.color_mask_popped = true;
    }

    // A float argument: a step of 1/32 within [-4, 3.5), or a special value.
    float f() {
        const uint8_t code = in.u8();
        if (code < kFirstSpecialFloat) return (code - 128) / 32.0f;
        const float value = kSpecialFloats[code - kFirstSpecialFloat];
        if (!std::isfinite(value)) departures.non_finite = true;
        if (std::fabs(value) >= 1e30f) departures.huge_value = true;
        return value;
    }
    void floats(float* out, int n) {
        for (int i = 0; i < n; ++i) out[i] = f();
    }
    // One bad argument of an array pointer at a time, as which of two
    // errors a call raises is the implementation's choice: a bad type
    // keeps the size good (when BAD_SIZE, made GOOD_SIZE); the stride is
    // never bad (pointer_stride).
    // The vertex and texture coordinate arrays refuse bytes too.
    static void one_bad_array_argument(GLenum type, bool bytes_refused, GLint* size, bool bad_size,
                                       GLint good_size) {
        const bool bad_type =
            type == kBadEnum || (bytes_refused && (type == GL_BYTE || type == GL_UNSIGNED_BYTE));
        if (bad_type && bad_size) *size = good_size;
    }
    // Mesa refuses an array pointer's negative stride with GL_INVALID_VALUE
    // yet takes the size, type and stride given (gl11_expectations.txt):
    // only glInterleavedArrays gets one.
    static GLint pointer_stride(GLint stride) { return std::max(stride, 0); }
    // The image for a W x H texture: none past the harness's 64 x 64, a
    // size both refuse when the call runs, but one a list compiled would
    // read whole.
    const unsigned char* image_source(GLsizei w, GLsizei h = 1) {
        return w > kSurfaceSide || h > kSurfaceSide ? nullptr : b.source;
    }
    // Mesa may crash at glEndList when the list calls one not defined
    // (gl11_expectations.txt): while a list is compiled, only lists surely
    // defined are called, one at a time.
    // Nor is any called from a list compiled and executed, where a called
    // list's glBegin would start the primitive those lists have none of.
    // Mesa skips the glEnd of a called list whose glBegin comes inside a
    // primitive (gl11_expectations.txt): no such call (NAME ~0u: any list).
    bool begins_inside_primitive(GLuint name) const {
        return model.inside && (model.lists_beginning & list_bits(name));
    }
    // Whether a list called would end a primitive: so when its last
    // definition (surely made) ended one; a list that may or may not is not
    // called inside a primitive, where the harness would lose track of it.
    bool ends_primitive(GLuint name) const {
        return model.lists_ending & model.defined_lists & list_bits(name);
    }
    bool may_end_inside_primitive(GLuint name) const {
        return model.inside && (model.lists_ending & ~model.defined_lists & list_bits(name));
    }
    // Mesa ends the primitive a called list leaves open, where OpenGL goes
    // on in it (gl11_expectations.txt): no such list is called.
    bool leaves_primitive_open(GLuint name) const {
        return model.lists_leaving_primitive & list_bits(name);
    }
    static unsigned list_bits(GLuint name) {
        return name == ~0u ? ~0u : name < 32 ? 1u << name : 0;
    }
    bool calling_crashes_mesa(const GLuint* name) const {
        if (model.list_mode == GL_COMPILE_AND_EXECUTE) return true;
        return model.list_mode && (!name || *name > 9 || !(model.defined_lists >> *name & 1));
    }
    // An image call with an unknown enum (or GL_BITMAP, which most formats
    // refuse) gets good numbers, as which of two errors a call raises is
    // the implementation's choice: level 0, sides within 0 to 64, no
    // border, four components.
    static bool bad_image_enum(GLenum format, GLenum type, GLenum target = GL_TEXTURE_2D) {
        return format == kBadEnum || type == kBadEnum || type == GL_BITMAP || target == kBadEnum;
    }
    static void good_numbers(GLint* level, GLsizei* w, GLsizei* h = nullptr,
                             GLint* border = nullptr, GLint* internal = nullptr) {
        if (level) *level = 0;
        for (GLsizei* side : {w, h})
            if (side) *side = std::clamp(*side, 0, kSurfaceSide);
        if (border) *border = 0;
        if (internal) *internal = 4;
    }
    // A sub-image's level and sides: good numbers, as a level without an
    // image (an error of its own) may meet a bad one.
    static void sub_image_numbers(GLint* level, GLsizei* w, GLsizei* h = nullptr) {
        if (level && (*level < 0 || *level > 4)) *level = 0;
        for (GLsizei* side : {w, h})
            if (side) *side = std::max(*side, 0);
    }
    // Mesa runs the commands lists do not keep (queries, selection and
    // feedback, pixel storage and reads, names) between a glBegin and glEnd
    // of a list compiled and executed, where OpenGL refuses them
    // (gl11_expectations.txt): none is made there.
    bool mesa_runs_there(const char* operation) const {
        if (!model.inside || model.list_mode != GL_COMPILE_AND_EXECUTE) return false;
        for (const char* kept_out : {"glGet", "glIs", "glGen", "glDelete", "glRenderMode",
                                     "glSelectBuffer", "glFeedbackBuffer", "glPixelStore",
                                     "glReadPixels", "glAreTextures", "glFinish", "glFlush"})
            if (std::strncmp(operation, kept_out, std::strlen(kept_out)) == 0) return true;
        return false;
    }
    // Mesa overflows a buffer of its own closing a list's primitive of
    // triangles or quadrilaterals when a current value was set after its
    // last vertex and it has too few vertices to draw anything, or when it
    // has one vertex (gl11_expectations.txt): no value is set in such a
    // primitive after a vertex unless three are surely given, nor is it or
    // the list ended, nor another glBegin or an evaluator's point given,
    // unless two are (the closing adds two).
    bool mesa_overflows_closing(const char* operation) const {
        if (!listed_polygon_started()) return false;
        if (model.listed_vertices < 3 && sets_current_value(operation)) return true;
        if (!mesa_overflows_ending()) return false;
        for (const char* ending : {"glEnd", "glEndList", "glBegin"})
            if (std::strcmp(operation, ending) == 0) return true;
        return std::strncmp(operation, "glEval", 6) == 0;
    }
    bool mesa_overflows_ending() const {
        return listed_polygon_started() && model.listed_vertices < 2;
    }
    bool listed_polygon_started() const {
        return model.primitive_in_list && model.listed_mode >= GL_TRIANGLES &&
               model.listed_mode <= GL_POLYGON && model.listed_vertex_calls > 0;
    }
    // Mesa's selection counts a hit for arrays drawn without the vertex
    // array (gl11_expectations.txt): none is drawn there unless it is known
    // enabled.
    bool mesa_selects_without_vertices() const {
        return model.render_mode == GL_SELECT && !model.vertex_array;
    }
    // Mesa's evaluator points outside a primitive overwrite the current
    // normal or colour when a map of them is enabled (gl11_expectations.txt):
    // points are given only inside a primitive, run or compiled.
    bool evaluates_outside_primitive() const { return !model.inside && !model.primitive_in_list; }
    // An evaluator map's domain, stride and order made good: a domain of
    // some length, four components, order 4.
    static void good_map_numbers(float* from, float* to, GLint* stride, GLint* order) {
        if (!(*from != *to) || !std::isfinite(*to - *from)) {
            *from = 0;
            *to = 1;
        }
        *stride = 4;
        *order = 4;
    }
    // Mesa's texture copies under a pixel transfer read past a buffer of
    // its own (gl11_expectations.txt): none is made once one was set, nor
    // compiled, as the list may be called after one.
    bool copy_reads_past_mesa_buffer() const { return model.pixel_transfer_set || model.list_mode; }
    // A matrix whose last row is 0 gives every point a clip w of 0, which
    // window coordinates are divided by: as undefined as non-finite values.
    template <typename T>
    void note_matrix(const T* m) {
        if (m[3] == 0 && m[7] == 0 && m[11] == 0 && m[15] == 0) departures.non_finite = true;
    }
    // A small integer, sometimes negative.
    int small() { return static_cast<int>(in.u8() % 20) - 2; }

    void answer(std::string what, std::vector<double> values, double tolerance = 0) {
        trace->answers.push_back(
            {trace->calls.size(), std::move(what), std::move(values), tolerance});
    }
    void check_error() {
        if (model.inside) return;  // glGetError there is an error of its own
        answer("glGetError", {static_cast<double>(gl.glGetError())});
    }
    void note_begin(GLenum mode) {
        if (model.list_mode) model.begun_in_list = model.open_list_begins = true;
        // Mesa may take a glBegin compiled inside a primitive for a new one
        // (after an evaluator's point): the vertices are counted anew, and
        // the mode kept if the new one has no triangles.
        if (model.list_mode) {
            const bool polygons = mode >= GL_TRIANGLES && mode <= GL_POLYGON;
            if (!model.primitive_in_list || polygons) model.listed_mode = mode;
            model.primitive_in_list = true;
            model.listed_vertices = model.listed_vertex_calls = 0;
        }
        if (model.inside) return;  // an error: the primitive goes on
        if (mode <= GL_POLYGON && model.list_mode != GL_COMPILE) model.inside = true;
        const bool polygons = mode == GL_QUADS || mode == GL_QUAD_STRIP || mode == GL_POLYGON;
        model.polygon_mode = polygons ? mode : 0;
        model.polygon.clear();
    }
    void note_end() {
        if (model.list_mode && !model.primitive_in_list) model.open_list_ends = true;
        if (model.list_mode) model.primitive_in_list = false;
        if (model.list_mode != GL_COMPILE) model.inside = false;
        if (model.polygon_mode == GL_POLYGON) check_polygon(model.polygon);
        model.polygon_mode = 0;
    }
    void check_polygon(const std::vector<Vertex4>& vertices) {
        if (!convex_and_planar(vertices)) departures.not_convex = true;
    }
    // A vertex given to glVertex, for the polygon it belongs to.
    void note_vertex(double x, double y, double z = 0, double w = 1) {
        if (!model.polygon_mode) return;
        auto& p = model.polygon;
        p.push_back({x, y, z, w});
        const std::size_t n = p.size();
        if (model.polygon_mode == GL_QUADS && n % 4 == 0)
            check_polygon({p[n - 4], p[n - 3], p[n - 2], p[n - 1]});
        if (model.polygon_mode == GL_QUAD_STRIP && n >= 4 && n % 2 == 0)
            check_polygon({p[n - 4], p[n - 3], p[n - 1], p[n - 2]});
    }
    // A colour, normal or texture coordinate set within a polygon: how it
    // varies inside the polygon is the implementation's choice.
    static bool sets_varying_value(const char* operation) {
        return (std::strncmp(operation, "glColor", 7) == 0 ||
                std::strncmp(operation, "glNormal", 8) == 0 ||
                std::strncmp(operation, "glTexCoord", 10) == 0) &&
               !std::strstr(operation, "Pointer") && !std::strstr(operation, "Mask") &&
               !std::strstr(operation, "Material");
    }
    // Those, the index, edge flag and material, as a primitive's vertices
    // take them.
    static bool sets_current_value(const char* operation) {
        return sets_varying_value(operation) || std::strncmp(operation, "glIndex", 7) == 0 ||
               std::strncmp(operation, "glEdgeFlag", 10) == 0 ||
               std::strncmp(operation, "glMaterial", 10) == 0 ||
               std::strcmp(operation, "glArrayElement") == 0;
    }
    // A call that gives or may give a vertex to a primitive open in a list.
    void note_listed_vertex(const char* operation) {
        if (!model.primitive_in_list) return;
        for (const char* call : {"glVertex", "glArrayElement", "glEvalCoord", "glEvalPoint",
                                 "glCallList", "glDrawArrays", "glDrawElements"})
            if (std::strncmp(operation, call, std::strlen(call)) == 0) ++model.listed_vertex_calls;
        if (std::strncmp(operation, "glVertex", 8) == 0 && !std::strstr(operation, "Pointer"))
            ++model.listed_vertices;
    }
    void note_value(const char* operation) {
        const bool value = sets_varying_value(operation);
        if (value && model.polygon_mode && !model.polygon.empty()) departures.not_convex = true;
        if (std::strncmp(operation, "glTexCoord", 10) == 0 && operation[10] >= '1' &&
            operation[10] <= '4') {
            const int components = operation[10] - '0';
            if (components < texture_coordinate_components)
                departures.texture_coordinates_narrowed = true;
            texture_coordinate_components = std::max(texture_coordinate_components, components);
        }
        note_color(operation);
        note_pixels(operation);
        // Mesa's current values after one set in a primitive compiled and
        // executed with no vertex after it are not what was set.
        const bool current = sets_current_value(operation);
        if (current && model.list_mode == GL_COMPILE_AND_EXECUTE && model.begun_in_list)
            departures.current_set_in_listed_primitive = true;
        // Nor are Mesa's current values put back by a pop when they were set
        // after the push (gl11_expectations.txt).
        if (current && current_pushes > 0) departures.current_pushed_twice = true;
    }
    // Mesa leaves the alpha of the last glColor of four where a glColor of
    // three follows one of four the second time or later
    // (gl11_expectations.txt). Counted in the order made or compiled; a list
    // called counts as holding both, in either order.
    void note_color(const char* operation) {
        auto narrowed = [this] {
            if (++color_narrowings >= 2) departures.color_narrowed_again = true;
        };
        if (std::strncmp(operation, "glCallList", 10) == 0) {
            if (lists_narrow_color) narrowed();
            if (lists_widen_color) color_components = 4;
            return;
        }
        if (std::strncmp(operation, "glColor", 7) != 0) return;
        const char digit = operation[7];
        if (digit != '3' && digit != '4') return;  // glColorPointer, glColorMask, ...
        if (digit == '3' && color_components == 4) narrowed();
        color_components = digit - '0';
        if (model.list_mode) (digit == '3' ? lists_narrow_color : lists_widen_color) = true;
    }
    // Mesa's glDrawPixels and glCopyPixels at an invalid raster position
    // leave the vertices drawn after them the colour of the last primitive
    // before them, not a colour set since (gl11_expectations.txt).
    void note_pixels(const char* operation) {
        if (std::strncmp(operation, "glRasterPos", 11) == 0) raster_position_set = true;
        if (sets_current_value(operation)) current_value_set = true;
        const bool pixels = std::strcmp(operation, "glDrawPixels") == 0 ||
                            std::strcmp(operation, "glCopyPixels") == 0;
        if (pixels && raster_position_set && current_value_set)
            departures.pixels_after_raster_position = true;
    }
    // Vertices the harness does not follow (arrays, evaluators, lists) in
    // polygons: whether those are convex is not known.
    void note_unknown_vertices(GLenum mode) {
        if (mode == GL_QUADS || mode == GL_QUAD_STRIP || mode == GL_POLYGON)
            departures.not_convex = true;
    }
    static Buffers& buffers() {
        static Buffers* storage = new Buffers;
        return *storage;
    }
};

// -- tables of arguments ---------------------------------------------------

// The invalid mode is none of any OpenGL version: Mesa's OpenGL takes
// GL_POLYGON + 1 (GL_LINES_ADJACENCY, a later version's) where OpenGL 1.1
// refuses it (gl11_expectations.txt).
const GLenum kModes[] = {GL_POINTS,     GL_LINES,          GL_LINE_LOOP,    GL_LINE_STRIP,
                         GL_TRIANGLES,  GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN, GL_QUADS,
                         GL_QUAD_STRIP, GL_POLYGON,        kBadEnum};
// glEnable's capabilities, without those ES 2 cannot draw (antialiasing) and
// GL_COLOR_LOGIC_OP, which has an operation of its own.
const GLenum kCapabilities[] = {GL_ALPHA_TEST,
                                GL_AUTO_NORMAL,
                                GL_BLEND,
                                GL_CLIP_PLANE0,
                                GL_CLIP_PLANE5,
                                GL_COLOR_MATERIAL,
                                GL_CULL_FACE,
                                GL_DEPTH_TEST,
                                GL_DITHER,
                                GL_FOG,
                                GL_LIGHT0,
                                GL_LIGHT1,
                                GL_LIGHT7,
                                GL_LIGHTING,
                                GL_LINE_STIPPLE,
                                GL_MAP1_VERTEX_3,
                                GL_MAP1_COLOR_4,
                                GL_MAP2_VERTEX_3,
                                GL_MAP2_VERTEX_4,
                                GL_MAP2_TEXTURE_COORD_2,
                                GL_MAP2_NORMAL,
                                GL_NORMALIZE,
                                GL_POLYGON_OFFSET_FILL,
                                GL_POLYGON_OFFSET_LINE,
                                GL_POLYGON_OFFSET_POINT,
                                GL_POLYGON_STIPPLE,
                                GL_SCISSOR_TEST,
                                GL_STENCIL_TEST,
                                GL_TEXTURE_1D,
                                GL_TEXTURE_2D,
                                GL_TEXTURE_GEN_S,
                                GL_TEXTURE_GEN_T,
                                GL_TEXTURE_GEN_Q,
                                GL_VERTEX_ARRAY,
                                kBadEnum,
                                GL_CLIP_PLANE0 + 8};
const GLenum kClientArrays[] = {
    GL_VERTEX_ARRAY,    GL_NORMAL_ARRAY, GL_COLOR_ARRAY, GL_TEXTURE_COORD_ARRAY,
    GL_EDGE_FLAG_ARRAY, GL_INDEX_ARRAY,  GL_LIGHTING};
const GLenum kCompare[] = {GL_NEVER,    GL_LESS,   GL_EQUAL,  GL_LEQUAL, GL_GREATER,
                           GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS, kBadEnum};
// The factors OpenGL 1.1 takes on each side; Mesa's OpenGL also takes the
// source's colour on the source side and the destination's on the
// destination side and saturation on both, as later versions do
// (gl11_expectations.txt).
const GLenum kSourceFactors[] = {GL_ZERO,
                                 GL_ONE,
                                 GL_DST_COLOR,
                                 GL_ONE_MINUS_DST_COLOR,
                                 GL_SRC_ALPHA,
                                 GL_ONE_MINUS_SRC_ALPHA,
                                 GL_DST_ALPHA,
                                 GL_ONE_MINUS_DST_ALPHA,
                                 GL_SRC_ALPHA_SATURATE,
                                 kBadEnum};
const GLenum kDestinationFactors[] = {GL_ZERO,
                                      GL_ONE,
                                      GL_SRC_COLOR,
                                      GL_ONE_MINUS_SRC_COLOR,
                                      GL_SRC_ALPHA,
                                      GL_ONE_MINUS_SRC_ALPHA,
                                      GL_DST_ALPHA,
                                      GL_ONE_MINUS_DST_ALPHA,
                                      kBadEnum};
const GLenum kStencilOps[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT, kBadEnum};
const GLenum kLogicOps[] = {GL_CLEAR, GL_AND,    GL_COPY,          GL_XOR,  GL_OR,  GL_NOR,
                            GL_EQUIV, GL_INVERT, GL_COPY_INVERTED, GL_NAND, GL_SET, kBadEnum};
const GLenum kFaces[] = {GL_FRONT, GL_BACK, GL_FRONT_AND_BACK, kBadEnum};
const GLenum kPolygonModes[] = {GL_POINT, GL_LINE, GL_FILL, kBadEnum};
const GLenum kMatrixModes[] = {GL_MODELVIEW, GL_PROJECTION, GL_TEXTURE, kBadEnum};
const GLenum kLights[] = {GL_LIGHT0, GL_LIGHT1, GL_LIGHT7, GL_LIGHT0 + 8};
const GLenum kLightParameters[] = {GL_AMBIENT,
                                   GL_DIFFUSE,
                                   GL_SPECULAR,
                                   GL_POSITION,
                                   GL_SPOT_DIRECTION,
                                   GL_SPOT_EXPONENT,
                                   GL_SPOT_CUTOFF,
                                   GL_CONSTANT_ATTENUATION,
                                   GL_LINEAR_ATTENUATION,
                                   GL_QUADRATIC_ATTENUATION,
                                   kBadEnum};
const GLenum kMaterialParameters[] = {GL_AMBIENT,       GL_DIFFUSE,   GL_SPECULAR,
                                      GL_EMISSION,      GL_SHININESS, GL_AMBIENT_AND_DIFFUSE,
                                      GL_COLOR_INDEXES, kBadEnum};
const GLenum kFogParameters[] = {GL_FOG_MODE, GL_FOG_DENSITY, GL_FOG_START,
                                 GL_FOG_END,  GL_FOG_COLOR,   kBadEnum};
const GLenum kFogModes[] = {GL_LINEAR, GL_EXP, GL_EXP2, kBadEnum};
const GLenum kHintTargets[] = {GL_FOG_HINT, GL_PERSPECTIVE_CORRECTION_HINT, GL_POINT_SMOOTH_HINT,
                               kBadEnum};
const GLenum kHints[] = {GL_FASTEST, GL_NICEST, GL_DONT_CARE, kBadEnum};
const GLenum kShadeModels[] = {GL_FLAT, GL_SMOOTH, kBadEnum};
const GLbitfield kClearMasks[] = {GL_COLOR_BUFFER_BIT,
                                  GL_DEPTH_BUFFER_BIT,
                                  GL_STENCIL_BUFFER_BIT,
                                  GL_ACCUM_BUFFER_BIT,
                                  GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                                  GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                                  0,
                                  0x8000};
const GLbitfield kAttribMasks[] = {GL_ALL_ATTRIB_BITS,
                                   GL_CURRENT_BIT,
                                   GL_ENABLE_BIT,
                                   GL_LIGHTING_BIT,
                                   GL_TRANSFORM_BIT,
                                   GL_VIEWPORT_BIT,
                                   GL_COLOR_BUFFER_BIT,
                                   GL_DEPTH_BUFFER_BIT,
                                   GL_TEXTURE_BIT,
                                   GL_PIXEL_MODE_BIT,
                                   GL_POLYGON_BIT,
                                   GL_LIST_BIT,
                                   GL_FOG_BIT | GL_LINE_BIT | GL_POINT_BIT,
                                   0};
const GLenum kDataTypes[] = {GL_UNSIGNED_BYTE, GL_BYTE,         GL_UNSIGNED_SHORT,
                             GL_SHORT,         GL_UNSIGNED_INT, GL_INT,
                             GL_FLOAT,         GL_BITMAP,       kBadEnum};
const GLenum kColorFormats[] = {GL_RED,         GL_GREEN, GL_BLUE,      GL_ALPHA,
                                GL_RGB,         GL_RGBA,  GL_LUMINANCE, GL_LUMINANCE_ALPHA,
                                GL_COLOR_INDEX, kBadEnum};
const GLenum kPixelFormats[] = {GL_RED,           GL_GREEN,
                                GL_BLUE,          GL_ALPHA,
                                GL_RGB,           GL_RGBA,
                                GL_LUMINANCE,     GL_LUMINANCE_ALPHA,
                                GL_COLOR_INDEX,   GL_DEPTH_COMPONENT,
                                GL_STENCIL_INDEX, kBadEnum};
const GLint kInternalFormats[] = {1,
                                  2,
                                  3,
                                  4,
                                  GL_RGB,
                                  GL_RGBA,
                                  GL_ALPHA,
                                  GL_LUMINANCE,
                                  GL_LUMINANCE_ALPHA,
                                  GL_INTENSITY,
                                  GL_RGB8,
                                  GL_RGBA4,
                                  GL_ALPHA8,
                                  0,
                                  5,
                                  GL_RGB5_A1};
// Image sides: at the limits of the harness's 64 x 64, not powers of two,
// zero, negative and past any maximum texture size.
const GLsizei kImageSides[] = {0, 1, 2, 3, 4, 5, 8, 16, 17, 31, 32, 64, -1, 1 << 20};
// Pixel rectangles OpenGL has no size limit for stay within the harness's.
const GLsizei kRectangleSides[] = {0, 1, 2, 3, 5, 8, 13, 16, 32, 64, -1};
// Depth and stencil values the subset reads a bit at a time: kept small.
const GLsizei kSlowSides[] = {0, 1, 2, 3, 8, -1};
const GLint kLevels[] = {0, 0, 0, 1, 2, 4, -1, 31};
const GLint kBorders[] = {0, 0, 0, 0, 2, -1};  // 1: borders are a documented departure
const GLenum kTexture2dTargets[] = {GL_TEXTURE_2D, GL_TEXTURE_2D, GL_PROXY_TEXTURE_2D,
                                    GL_TEXTURE_1D, kBadEnum};
const GLenum kTexture1dTargets[] = {GL_TEXTURE_1D, GL_TEXTURE_1D, GL_PROXY_TEXTURE_1D,
                                    GL_TEXTURE_2D, kBadEnum};
const GLenum kTextureParameters[] = {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER,
                                     GL_TEXTURE_WRAP_S,     GL_TEXTURE_WRAP_T,
                                     GL_TEXTURE_PRIORITY,   kBadEnum};
const GLenum kTextureValues[] = {GL_NEAREST,
                                 GL_LINEAR,
                                 GL_NEAREST_MIPMAP_NEAREST,
                                 GL_LINEAR_MIPMAP_NEAREST,
                                 GL_NEAREST_MIPMAP_LINEAR,
                                 GL_LINEAR_MIPMAP_LINEAR,
                                 GL_REPEAT,
                                 GL_CLAMP,
                                 0x812F /* GL_CLAMP_TO_EDGE */,
                                 kBadEnum};
const GLenum kTexEnvModes[] = {GL_MODULATE, GL_DECAL, GL_BLEND, GL_REPLACE, kBadEnum};
const GLenum kTexGenCoords[] = {GL_S, GL_T, GL_R, GL_Q, kBadEnum};
const GLenum kTexGenModes[] = {GL_OBJECT_LINEAR, GL_EYE_LINEAR, GL_SPHERE_MAP, kBadEnum};
const GLint kStrides[] = {0, 0, 1, 3, 4, 8, 12, 16, 17, 24, 32, 64, -1};
const GLenum kArrayTypes[] = {GL_SHORT, GL_INT,           GL_FLOAT, GL_DOUBLE,
                              GL_BYTE,  GL_UNSIGNED_BYTE, kBadEnum};
const GLenum kIndexTypes[] = {GL_UNSIGNED_BYTE, GL_UNSIGNED_SHORT, GL_UNSIGNED_INT, GL_INT};
const GLenum kInterleavedFormats[] = {
    GL_V2F,         GL_V3F,         GL_C4UB_V2F,        GL_C4UB_V3F,        GL_C3F_V3F,
    GL_N3F_V3F,     GL_C4F_N3F_V3F, GL_T2F_V3F,         GL_T4F_V4F,         GL_T2F_C4UB_V3F,
    GL_T2F_C3F_V3F, GL_T2F_N3F_V3F, GL_T2F_C4F_N3F_V3F, GL_T4F_C4F_N3F_V4F, kBadEnum};
const GLenum kListModes[] = {GL_COMPILE, GL_COMPILE_AND_EXECUTE, kBadEnum};
const GLenum kListTypes[] = {GL_UNSIGNED_BYTE, GL_BYTE,    GL_UNSIGNED_SHORT, GL_SHORT,
                             GL_UNSIGNED_INT,  GL_INT,     GL_FLOAT,          GL_2_BYTES,
                             GL_3_BYTES,       GL_4_BYTES, kBadEnum};
const GLenum kPixelStores[] = {GL_UNPACK_ALIGNMENT,
                               GL_UNPACK_ROW_LENGTH,
                               GL_UNPACK_SKIP_ROWS,
                               GL_UNPACK_SKIP_PIXELS,
                               GL_UNPACK_SWAP_BYTES,
                               GL_UNPACK_LSB_FIRST,
                               GL_PACK_ALIGNMENT,
                               GL_PACK_ROW_LENGTH,
                               GL_PACK_SKIP_ROWS,
                               GL_PACK_SKIP_PIXELS,
                               GL_PACK_SWAP_BYTES,
                               GL_PACK_LSB_FIRST,
                               kBadEnum};
const GLint kPixelStoreValues[] = {0, 1, 2, 3, 4, 8, 16, 64, 65, -1};
// GL_MAP_STENCIL is left out: stencil maps are a documented departure.
const GLenum kPixelTransfers[] = {GL_MAP_COLOR,  GL_INDEX_SHIFT, GL_INDEX_OFFSET, GL_RED_SCALE,
                                  GL_GREEN_BIAS, GL_BLUE_SCALE,  GL_ALPHA_BIAS,   GL_DEPTH_SCALE,
                                  GL_DEPTH_BIAS, kBadEnum};
// GL_PIXEL_MAP_S_TO_S is left out for the same reason.
const GLenum kPixelMaps[] = {
    GL_PIXEL_MAP_I_TO_R, GL_PIXEL_MAP_I_TO_G, GL_PIXEL_MAP_I_TO_B, GL_PIXEL_MAP_I_TO_A,
    GL_PIXEL_MAP_R_TO_R, GL_PIXEL_MAP_A_TO_A, GL_PIXEL_MAP_I_TO_I, kBadEnum};
const GLsizei kPixelMapSizes[] = {0, 1, 2, 3, 4, 16, 64, 256, -1};
const GLenum kCopyTypes[] = {GL_COLOR, GL_COLOR, GL_DEPTH, GL_STENCIL, kBadEnum};
const GLenum kRenderModes[] = {GL_RENDER, GL_SELECT, GL_FEEDBACK, kBadEnum};
const GLenum kFeedbackTypes[] = {
    GL_2D, GL_3D, GL_3D_COLOR, GL_3D_COLOR_TEXTURE, GL_4D_COLOR_TEXTURE, kBadEnum};
// No size 0: Mesa takes a selection or feedback buffer of size 0 for none
// given and refuses glRenderMode, where OpenGL 1.1 enters the mode
// (gl11_expectations.txt).
const GLsizei kBufferSizes[] = {1, 4, 16, 64, 256, -1};
const GLenum kMap1Targets[] = {GL_MAP1_VERTEX_3, GL_MAP1_VERTEX_4,        GL_MAP1_COLOR_4,
                               GL_MAP1_NORMAL,   GL_MAP1_TEXTURE_COORD_2, GL_MAP2_VERTEX_3};
const GLenum kMap2Targets[] = {GL_MAP2_VERTEX_3, GL_MAP2_VERTEX_4,        GL_MAP2_COLOR_4,
                               GL_MAP2_NORMAL,   GL_MAP2_TEXTURE_COORD_2, GL_MAP1_VERTEX_3};
// Orders up to the subset's documented 8, and past any maximum.
const GLint kMapOrders[] = {1, 2, 3, 4, 8, 31, 0};
const GLint kMapStrides[] = {0, 2, 3, 4, 5, 8, 13};
const GLenum kMapQueries[] = {GL_COEFF, GL_ORDER, GL_DOMAIN, kBadEnum};
const GLenum kEvalMeshModes[] = {GL_POINT, GL_LINE, GL_FILL, kBadEnum};

// The glGet names compared at the end of every run and picked by the
// mid-sequence query operation.
const GLenum kQueries[] = {GL_CURRENT_COLOR,
                           GL_CURRENT_NORMAL,
                           GL_CURRENT_TEXTURE_COORDS,
                           GL_CURRENT_RASTER_POSITION,
                           GL_CURRENT_RASTER_POSITION_VALID,
                           GL_CURRENT_RASTER_DISTANCE,
                           GL_MODELVIEW_MATRIX,
                           GL_PROJECTION_MATRIX,
                           GL_TEXTURE_MATRIX,
                           GL_MODELVIEW_STACK_DEPTH,
                           GL_PROJECTION_STACK_DEPTH,
                           GL_TEXTURE_STACK_DEPTH,
                           GL_ATTRIB_STACK_DEPTH,
                           GL_LIST_BASE,
                           GL_LIST_INDEX,
                           GL_LIST_MODE,
                           GL_MATRIX_MODE,
                           GL_VIEWPORT,
                           GL_SCISSOR_BOX,
                           GL_DEPTH_RANGE,
                           GL_COLOR_CLEAR_VALUE,
                           GL_DEPTH_CLEAR_VALUE,
                           GL_STENCIL_CLEAR_VALUE,
                           GL_ACCUM_CLEAR_VALUE,
                           GL_DEPTH_FUNC,
                           GL_BLEND_SRC,
                           GL_BLEND_DST,
                           GL_ALPHA_TEST_FUNC,
                           GL_ALPHA_TEST_REF,
                           GL_CULL_FACE_MODE,
                           GL_FRONT_FACE,
                           GL_SHADE_MODEL,
                           GL_POLYGON_MODE,
                           GL_LINE_WIDTH,
                           GL_POINT_SIZE,
                           GL_LINE_STIPPLE_PATTERN,
                           GL_LINE_STIPPLE_REPEAT,
                           GL_FOG_MODE,
                           GL_FOG_DENSITY,
                           GL_FOG_START,
                           GL_FOG_END,
                           GL_FOG_COLOR,
                           GL_LIGHT_MODEL_AMBIENT,
                           GL_LIGHT_MODEL_TWO_SIDE,
                           GL_LIGHT_MODEL_LOCAL_VIEWER,
                           GL_COLOR_MATERIAL_FACE,
                           GL_COLOR_MATERIAL_PARAMETER,
                           GL_STENCIL_FUNC,
                           GL_STENCIL_REF,
                           GL_STENCIL_VALUE_MASK,
                           GL_STENCIL_FAIL,
                           GL_STENCIL_PASS_DEPTH_FAIL,
                           GL_STENCIL_PASS_DEPTH_PASS,
                           GL_STENCIL_WRITEMASK,
                           GL_COLOR_WRITEMASK,
                           GL_DEPTH_WRITEMASK,
                           GL_UNPACK_ALIGNMENT,
                           GL_UNPACK_ROW_LENGTH,
                           GL_UNPACK_SKIP_ROWS,
                           GL_UNPACK_SKIP_PIXELS,
                           GL_UNPACK_SWAP_BYTES,
                           GL_UNPACK_LSB_FIRST,
                           GL_PACK_ALIGNMENT,
                           GL_PACK_ROW_LENGTH,
                           GL_PACK_SKIP_ROWS,
                           GL_PACK_SKIP_PIXELS,
                           GL_TEXTURE_BINDING_2D,
                           GL_TEXTURE_BINDING_1D,
                           GL_RENDER_MODE,
                           GL_NAME_STACK_DEPTH,
                           GL_POLYGON_OFFSET_FACTOR,
                           GL_POLYGON_OFFSET_UNITS,
                           GL_ZOOM_X,
                           GL_ZOOM_Y,
                           GL_RED_SCALE,
                           GL_GREEN_BIAS,
                           GL_MAP_COLOR,
                           GL_INDEX_SHIFT,
                           GL_INDEX_OFFSET,
                           GL_DEPTH_SCALE,
                           GL_DEPTH_BIAS,
                           GL_LOGIC_OP_MODE,
                           GL_VERTEX_ARRAY_SIZE,
                           GL_VERTEX_ARRAY_TYPE,
                           GL_VERTEX_ARRAY_STRIDE,
                           GL_COLOR_ARRAY_SIZE,
                           GL_TEXTURE_COORD_ARRAY_STRIDE,
                           GL_EDGE_FLAG,
                           GL_MAP1_GRID_DOMAIN,
                           GL_MAP1_GRID_SEGMENTS,
                           GL_MAP2_GRID_DOMAIN,
                           GL_MAP2_GRID_SEGMENTS,
                           GL_PIXEL_MAP_I_TO_R_SIZE,
                           GL_PIXEL_MAP_I_TO_I_SIZE,
                           GL_MAX_ATTRIB_STACK_DEPTH,
                           GL_MAX_MODELVIEW_STACK_DEPTH,
                           GL_MAX_PROJECTION_STACK_DEPTH,
                           GL_MAX_LIST_NESTING,
                           GL_MAX_NAME_STACK_DEPTH,
                           GL_MAX_LIGHTS,
                           GL_MAX_PIXEL_MAP_TABLE,
                           GL_BLEND,
                           GL_DEPTH_TEST,
                           GL_LIGHTING,
                           GL_TEXTURE_2D,
                           GL_CULL_FACE,
                           GL_VERTEX_ARRAY,
                           GL_COLOR_ARRAY};

std::string query_name(const char* call, GLenum pname) {
    char text[48];
    std::snprintf(text, sizeof text, "%s(0x%04X)", call, pname);
    return text;
}

// Tolerance per value type of pixel data: 8 levels of a byte, as the
// picture tests allow.
double pixel_tolerance(GLenum type) {
    switch (type) {
        case GL_UNSIGNED_BYTE:
            return 8;
        case GL_BYTE:
            return 4;
        case GL_UNSIGNED_SHORT:
            return 8 * 257;
        case GL_SHORT:
            return 4 * 257;
        case GL_UNSIGNED_INT:
            return 8.0 * 16843009;
        case GL_INT:
            return 4.0 * 16843009;
        case GL_FLOAT:
            return 8 / 255.0;
        default:
            return 0;
    }
}

// The harness buffer's bytes as values of TYPE, for comparing.
std::vector<double> as_values(const unsigned char* bytes, std::size_t count, GLenum type) {
    std::vector<double> values;
    auto add = [&](auto sample) {
        const std::size_t n = count / sizeof sample;
        values.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            std::memcpy(&sample, bytes + i * sizeof sample, sizeof sample);
            values.push_back(static_cast<double>(sample));
        }
    };
    switch (type) {
        case GL_BYTE:
            add(GLbyte{});
            break;
        case GL_UNSIGNED_SHORT:
            add(GLushort{});
            break;
        case GL_SHORT:
            add(GLshort{});
            break;
        case GL_UNSIGNED_INT:
            add(GLuint{});
            break;
        case GL_INT:
            add(GLint{});
            break;
        case GL_FLOAT:
            add(GLfloat{});
            break;
        default:
            add(GLubyte{});
            break;
    }
    return values;
}

// Fills BYTES with values of TYPE taken from the input, repeated.
void fill(Calls& c, unsigned char* bytes, std::size_t size, GLenum type) {
    float pattern[8];
    for (float& v : pattern) v = c.f();
    std::size_t i = 0;
    auto put = [&](auto sample) {
        for (std::size_t at = 0; at + sizeof sample <= size; at += sizeof sample, ++i) {
            const float v = pattern[i % 8];
            if (std::is_floating_point_v<decltype(sample)>) {
                sample = static_cast<decltype(sample)>(v);
            } else {
                // Integers spread over the type's range.
                const double scaled =
                    std::isfinite(v) ? std::clamp(v / 4.0, -1.0, 1.0) * 0x7fffffff : 0.0;
                sample = static_cast<decltype(sample)>(static_cast<int64_t>(scaled) >>
                                                       (32 - 8 * sizeof sample));
            }
            std::memcpy(bytes + at, &sample, sizeof sample);
        }
    };
    switch (type) {
        case GL_SHORT:
            put(GLshort{});
            break;
        case GL_INT:
            put(GLint{});
            break;
        case GL_FLOAT:
            put(GLfloat{});
            break;
        case GL_DOUBLE:
            put(GLdouble{});
            break;
        default:
            put(GLbyte{});
            break;
    }
}

// -- the operations --------------------------------------------------------

struct Operation {
    const char* name;
    void (*run)(Calls&);
};

// OpenGL leaves the current colour, normal, texture coordinates and edge
// flag indeterminate after glDrawArrays and glDrawElements (Mesa keeps them,
// the subset takes the last element's): the harness sets them again. Not
// in a primitive compiled into a list, where drawing arrays is an error and
// values set after a vertex may crash Mesa (Calls::mesa_overflows_closing).
void restore_current_values(Calls& c) {
    if (c.model.primitive_in_list) return;
    c.gl.glColor4f(1, 1, 1, 1);
    c.gl.glNormal3f(0, 0, 1);
    c.gl.glTexCoord4f(0, 0, 0, 1);
    c.gl.glEdgeFlag(GL_TRUE);
}

void record_pixels(Calls& c, const char* what, GLenum format, GLenum type) {
    const double tolerance = format == GL_STENCIL_INDEX ? 0 : pixel_tolerance(type);
    c.answer(what, as_values(c.b.packed, sizeof c.b.packed, type), tolerance);
}

const Operation kOperations[] = {
    // Immediate mode.
    {"glBegin",
     [](Calls& c) {
         const GLenum mode = c.in.pick(kModes);
         // No primitive in a list compiled and executed: Mesa departs
         // there in more ways than are listed (gl11_expectations.txt).
         if (c.model.list_mode == GL_COMPILE_AND_EXECUTE) return;
         c.gl.glBegin(mode);
         c.note_begin(mode);
     }},
    {"glEnd",
     [](Calls& c) {
         c.gl.glEnd();
         c.note_end();
     }},
    {"glVertex2f",
     [](Calls& c) {
         const float x = c.f(), y = c.f();
         c.note_vertex(x, y);
         c.gl.glVertex2f(x, y);
     }},
    {"glVertex3f",
     [](Calls& c) {
         const float x = c.f(), y = c.f(), z = c.f();
         c.note_vertex(x, y, z);
         c.gl.glVertex3f(x, y, z);
     }},
    {"glVertex4f",
     [](Calls& c) {
         const float x = c.f(), y = c.f(), z = c.f(), w = c.f();
         c.note_vertex(x, y, z, w);
         c.gl.glVertex4f(x, y, z, w);
     }},
    {"glVertex2i",
     [](Calls& c) {
         const int x = c.small(), y = c.small();
         c.note_vertex(x, y);
         c.gl.glVertex2i(x, y);
     }},
    {"glVertex3d",
     [](Calls& c) {
         const double x = c.f(), y = c.f(), z = c.f();
         c.note_vertex(x, y, z);
         c.gl.glVertex3d(x, y, z);
     }},
    {"glVertex4s",
     [](Calls& c) {
         const auto x = static_cast<GLshort>(c.small()), y = static_cast<GLshort>(c.small()),
                    z = static_cast<GLshort>(c.small());
         c.note_vertex(x, y, z);
         c.gl.glVertex4s(x, y, z, 1);
     }},
    {"glVertex3fv",
     [](Calls& c) {
         float v[3];
         c.floats(v, 3);
         c.note_vertex(v[0], v[1], v[2]);
         c.gl.glVertex3fv(v);
     }},
    {"glColor3f", [](Calls& c) { c.gl.glColor3f(c.f(), c.f(), c.f()); }},
    {"glColor4f", [](Calls& c) { c.gl.glColor4f(c.f(), c.f(), c.f(), c.f()); }},
    {"glColor4ub", [](Calls& c) { c.gl.glColor4ub(c.in.u8(), c.in.u8(), c.in.u8(), c.in.u8()); }},
    {"glColor3us",
     [](Calls& c) { c.gl.glColor3us(c.in.u8() * 257, c.in.u8() * 257, c.in.u8() * 257); }},
    {"glColor4d", [](Calls& c) { c.gl.glColor4d(c.f(), c.f(), c.f(), c.f()); }},
    {"glColor3bv",
     [](Calls& c) {
         const GLbyte v[3] = {static_cast<GLbyte>(c.in.u8()), static_cast<GLbyte>(c.in.u8()),
                              static_cast<GLbyte>(c.in.u8())};
         c.gl.glColor3bv(v);
     }},
    {"glNormal3f", [](Calls& c) { c.gl.glNormal3f(c.f(), c.f(), c.f()); }},
    {"glNormal3b",
     [](Calls& c) {
         c.gl.glNormal3b(static_cast<GLbyte>(c.in.u8()), static_cast<GLbyte>(c.in.u8()),
                         static_cast<GLbyte>(c.in.u8()));
     }},
    {"glTexCoord1f", [](Calls& c) { c.gl.glTexCoord1f(c.f()); }},
    {"glTexCoord2f", [](Calls& c) { c.gl.glTexCoord2f(c.f(), c.f()); }},
    {"glTexCoord3d", [](Calls& c) { c.gl.glTexCoord3d(c.f(), c.f(), c.f()); }},
    {"glTexCoord4f", [](Calls& c) { c.gl.glTexCoord4f(c.f(), c.f(), c.f(), c.f()); }},
    {"glEdgeFlag", [](Calls& c) { c.gl.glEdgeFlag(c.in.u8() & 1); }},
    // Not compiled after an open glBegin: Mesa drops both (gl11_expectations.txt).
    {"glRectf",
     [](Calls& c) {
         const float x1 = c.f(), y1 = c.f(), x2 = c.f(), y2 = c.f();
         if (!c.model.primitive_in_list) c.gl.glRectf(x1, y1, x2, y2);
     }},
    {"glRecti",
     [](Calls& c) {
         const int x1 = c.small(), y1 = c.small(), x2 = c.small(), y2 = c.small();
         if (!c.model.primitive_in_list) c.gl.glRecti(x1, y1, x2, y2);
     }},
    // Material changes between the vertices of one primitive are a
    // documented departure: glMaterial is made outside glBegin/glEnd and
    // outside lists (which may be called inside).
    {"glMaterialfv",
     [](Calls& c) {
         const GLenum face = c.in.pick(kFaces);
         const GLenum pname = c.in.pick(kMaterialParameters);
         float v[4];
         c.floats(v, 4);
         if (c.model.inside || c.model.list_mode) return;
         c.gl.glMaterialfv(face, pname, v);
     }},

    // Client arrays: pointers into the harness's array buffer at odd
    // offsets and strides. Between glBegin and glEnd, OpenGL 1.1 leaves the
    // array state's commands undefined (an error may or may not be raised):
    // they are not made there.
    {"fill arrays",
     [](Calls& c) { fill(c, c.b.arrays, sizeof c.b.arrays, c.in.pick(kArrayTypes)); }},
    {"fill indices",
     [](Calls& c) {
         const uint8_t modulus = std::max<uint8_t>(1, c.in.u8());
         const uint8_t step = c.in.u8();
         for (std::size_t i = 0; i < 512; ++i) {
             const auto v = static_cast<GLubyte>((i * step) % modulus);
             c.b.indices_ubyte[i] = v;
             c.b.indices_ushort[i] = v;
             c.b.indices_uint[i] = v;
         }
     }},
    {"glVertexPointer",
     [](Calls& c) {
         GLint size = 1 + c.in.u8() % 4;
         const GLenum type = c.in.pick(kArrayTypes);
         const GLint stride = c.pointer_stride(c.in.pick(kStrides));
         c.one_bad_array_argument(type, true, &size, size == 1, 2);
         if (c.model.inside) return;  // undefined there
         c.gl.glVertexPointer(size, type, stride, c.b.arrays + c.in.u8() % 16);
     }},
    {"glColorPointer",
     [](Calls& c) {
         GLint size = 2 + c.in.u8() % 3;
         const GLenum type = c.in.pick(kArrayTypes);
         const GLint stride = c.pointer_stride(c.in.pick(kStrides));
         c.one_bad_array_argument(type, false, &size, size == 2, 3);
         if (c.model.inside) return;  // undefined there
         c.gl.glColorPointer(size, type, stride, c.b.arrays + c.in.u8() % 16);
     }},
    {"glNormalPointer",
     [](Calls& c) {
         const GLenum type = c.in.pick(kArrayTypes);
         const GLint stride = c.pointer_stride(c.in.pick(kStrides));
         if (c.model.inside) return;  // undefined there
         c.gl.glNormalPointer(type, stride, c.b.arrays + c.in.u8() % 16);
     }},
    {"glTexCoordPointer",
     [](Calls& c) {
         GLint size = c.in.u8() % 5;
         const GLenum type = c.in.pick(kArrayTypes);
         const GLint stride = c.pointer_stride(c.in.pick(kStrides));
         c.one_bad_array_argument(type, true, &size, size == 0, 1);
         if (c.model.inside) return;  // undefined there
         c.gl.glTexCoordPointer(size, type, stride, c.b.arrays + c.in.u8() % 16);
     }},
    {"glEdgeFlagPointer",
     [](Calls& c) {
         const GLint stride = c.pointer_stride(c.in.pick(kStrides));
         if (c.model.inside) return;  // undefined there
         c.gl.glEdgeFlagPointer(stride, c.b.edge_flags + c.in.u8() % 16);
     }},
    {"glEnableClientState",
     [](Calls& c) {
         const GLenum array = c.in.pick(kClientArrays);
         if (c.model.inside) return;  // undefined there
         if (array == GL_VERTEX_ARRAY) c.model.vertex_array = true;
         c.gl.glEnableClientState(array);
     }},
    {"glDisableClientState",
     [](Calls& c) {
         const GLenum array = c.in.pick(kClientArrays);
         if (c.model.inside) return;  // undefined there
         if (array == GL_VERTEX_ARRAY) c.model.vertex_array = false;
         c.gl.glDisableClientState(array);
     }},
    {"glInterleavedArrays",
     [](Calls& c) {
         const GLenum format = c.in.pick(kInterleavedFormats);
         GLint stride = c.in.pick(kStrides);
         if (format == kBadEnum && stride < 0) stride = 0;  // one bad argument at a time
         if (c.model.inside) return;  // undefined there
         if (format != kBadEnum && stride >= 0) c.model.vertex_array = true;
         c.gl.glInterleavedArrays(format, stride, c.b.arrays + 4 * (c.in.u8() % 4));
     }},
    {"glDrawArrays",
     [](Calls& c) {
         GLenum mode = c.in.pick(kModes);
         const GLint first = c.in.u8() % 64;
         const GLsizei count = c.in.u8() == 255 ? -1 : c.in.u8() % 240;
         if (count < 0 && mode == kBadEnum) mode = GL_POINTS;  // one bad argument at a time
         if (c.mesa_selects_without_vertices()) return;
         c.note_unknown_vertices(mode);
         c.gl.glDrawArrays(mode, first, count);
         restore_current_values(c);
     }},
    {"glDrawElements",
     [](Calls& c) {
         GLenum mode = c.in.pick(kModes);
         const GLsizei count = c.in.u8() == 255 ? -1 : c.in.u8() % 240;
         GLenum type = c.in.pick(kIndexTypes);
         // One bad argument at a time (GL_INT is a bad index type).
         if (count < 0 && mode == kBadEnum) mode = GL_POINTS;
         if ((count < 0 || mode == kBadEnum) && type == GL_INT) type = GL_UNSIGNED_BYTE;
         // Mesa's lists refuse it as a bad value (gl11_expectations.txt).
         if (c.model.list_mode && type == GL_INT) type = GL_UNSIGNED_BYTE;
         const void* indices = type == GL_UNSIGNED_BYTE    ? c.b.indices_ubyte
                               : type == GL_UNSIGNED_SHORT ? static_cast<const void*>(
                                                                 c.b.indices_ushort)
                                                           : c.b.indices_uint;
         if (c.mesa_selects_without_vertices()) return;
         c.note_unknown_vertices(mode);
         c.gl.glDrawElements(mode, count, type, indices);
         restore_current_values(c);
     }},
    {"glArrayElement",
     [](Calls& c) {
         const GLint element = c.in.u8() % 200;
         if (c.mesa_selects_without_vertices()) return;
         c.note_unknown_vertices(c.model.polygon_mode);
         c.gl.glArrayElement(element);
     }},

    // State.
    {"glEnable",
     [](Calls& c) {
         const GLenum cap = c.in.pick(kCapabilities);
         if (cap == GL_LIGHTING) c.departures.lighting = true;
         if (cap >= GL_TEXTURE_GEN_S && cap <= GL_TEXTURE_GEN_Q) c.departures.texture_generation = true;
         c.gl.glEnable(cap);
     }},
    {"glDisable",
     [](Calls& c) {
         const GLenum capability = c.in.pick(kCapabilities);
         if (capability == GL_VERTEX_ARRAY) c.model.vertex_array = false;
         c.gl.glDisable(capability);
     }},
    {"glEnable(GL_COLOR_LOGIC_OP)",
     [](Calls& c) {
         c.departures.logic_op = true;
         c.gl.glEnable(GL_COLOR_LOGIC_OP);
     }},
    {"glLogicOp", [](Calls& c) { c.note_color_buffer_state();
         c.gl.glLogicOp(c.in.pick(kLogicOps)); }},
    {"glIsEnabled",
     [](Calls& c) {
         const GLboolean on = c.gl.glIsEnabled(c.in.pick(kCapabilities));
         c.answer("glIsEnabled", {static_cast<double>(on)});
     }},
    {"glAlphaFunc", [](Calls& c) { c.note_color_buffer_state();
         c.gl.glAlphaFunc(c.in.pick(kCompare), c.f()); }},
    {"glBlendFunc",
     [](Calls& c) { c.note_color_buffer_state();
         c.gl.glBlendFunc(c.in.pick(kSourceFactors), c.in.pick(kDestinationFactors)); }},
    {"glDepthFunc", [](Calls& c) { c.gl.glDepthFunc(c.in.pick(kCompare)); }},
    {"glDepthMask", [](Calls& c) { c.gl.glDepthMask(c.in.u8() & 1); }},
    {"glDepthRange", [](Calls& c) { c.gl.glDepthRange(c.f(), c.f()); }},
    {"glColorMask",
     [](Calls& c) {
         const uint8_t m = c.in.u8();
         c.note_color_buffer_state();
         c.gl.glColorMask(m & 1, (m >> 1) & 1, (m >> 2) & 1, (m >> 3) & 1);
     }},
    {"glStencilFunc",
     [](Calls& c) { c.gl.glStencilFunc(c.in.pick(kCompare), c.small(), c.in.u8()); }},
    {"glStencilOp",
     [](Calls& c) {
         c.gl.glStencilOp(c.in.pick(kStencilOps), c.in.pick(kStencilOps), c.in.pick(kStencilOps));
     }},
    {"glStencilMask", [](Calls& c) { c.gl.glStencilMask(c.in.u8()); }},
    {"glCullFace", [](Calls& c) { c.gl.glCullFace(c.in.pick(kFaces)); }},
    {"glFrontFace", [](Calls& c) { c.gl.glFrontFace(c.in.u8() & 1 ? GL_CW : GL_CCW); }},
    {"glShadeModel", [](Calls& c) { c.gl.glShadeModel(c.in.pick(kShadeModels)); }},
    {"glPolygonMode",
     [](Calls& c) {
         const GLenum face = c.in.pick(kFaces);
         const GLenum mode = c.in.pick(kPolygonModes);
         if (mode == GL_POINT || mode == GL_LINE) c.departures.polygon_not_filled = true;
         c.gl.glPolygonMode(face, mode);
     }},
    {"glPolygonOffset", [](Calls& c) { c.gl.glPolygonOffset(c.f(), c.f()); }},
    {"glLineWidth", [](Calls& c) { c.gl.glLineWidth(c.f()); }},
    {"glPointSize", [](Calls& c) { c.gl.glPointSize(c.f()); }},
    {"glLineStipple",
     [](Calls& c) {
         const GLint factor = c.small();
         c.gl.glLineStipple(factor, static_cast<GLushort>(c.in.u8() * 257 ^ c.in.u8()));
     }},
    {"glPolygonStipple",
     [](Calls& c) {
         const uint8_t a = c.in.u8(), b = c.in.u8();
         for (std::size_t i = 0; i < sizeof c.b.stipple; ++i)
             c.b.stipple[i] = static_cast<GLubyte>(i & 4 ? a : b);
         c.gl.glPolygonStipple(c.b.stipple);
     }},
    {"glGetPolygonStipple",
     [](Calls& c) {
         std::memset(c.b.packed, 0, sizeof c.b.packed);
         c.gl.glGetPolygonStipple(c.b.packed);
         c.answer("glGetPolygonStipple", as_values(c.b.packed, sizeof c.b.packed, GL_UNSIGNED_BYTE));
     }},
    {"glScissor",
     [](Calls& c) { c.gl.glScissor(c.small() * 4, c.small() * 4, c.small() * 4, c.small() * 4); }},
    {"glViewport",
     [](Calls& c) {
         const int huge = c.in.u8() == 0 ? 1 << 20 : 0;
         c.gl.glViewport(c.small() * 4, c.small() * 4, c.small() * 4 + huge, c.small() * 4);
     }},
    {"glClipPlane",
     [](Calls& c) {
         const GLenum plane = c.in.u8() & 1 ? GL_CLIP_PLANE0 + 8 : GL_CLIP_PLANE0 + c.in.u8() % 6;
         double v[4];
         for (double& x : v) x = c.f();
         c.gl.glClipPlane(plane, v);
     }},
    {"glGetClipPlane",
     [](Calls& c) {
         double v[4] = {};
         c.gl.glGetClipPlane(GL_CLIP_PLANE0 + c.in.u8() % 6, v);
         c.answer("glGetClipPlane", {v[0], v[1], v[2], v[3]}, 1e-4);
     }},
    {"glHint", [](Calls& c) { c.gl.glHint(c.in.pick(kHintTargets), c.in.pick(kHints)); }},
    {"glClear", [](Calls& c) { c.gl.glClear(c.in.pick(kClearMasks)); }},
    {"glClearColor", [](Calls& c) { c.note_color_buffer_state();
         c.gl.glClearColor(c.f(), c.f(), c.f(), c.f()); }},
    {"glClearDepth", [](Calls& c) { c.gl.glClearDepth(c.f()); }},
    {"glClearStencil", [](Calls& c) { c.gl.glClearStencil(c.small()); }},
    {"glClearAccum", [](Calls& c) { c.gl.glClearAccum(c.f(), c.f(), c.f(), c.f()); }},
    {"glFlush", [](Calls& c) { c.gl.glFlush(); }},
    {"glFinish", [](Calls& c) { c.gl.glFinish(); }},

    // Matrices.
    {"glMatrixMode",
     [](Calls& c) {
         const GLenum mode = c.in.pick(kMatrixModes);
         if (mode == GL_TEXTURE) c.departures.texture_matrix = true;
         c.gl.glMatrixMode(mode);
     }},
    {"glPushMatrix", [](Calls& c) { c.gl.glPushMatrix(); }},
    {"glPopMatrix", [](Calls& c) { c.gl.glPopMatrix(); }},
    {"glLoadIdentity", [](Calls& c) { c.gl.glLoadIdentity(); }},
    {"glLoadMatrixf",
     [](Calls& c) {
         float m[16];
         c.floats(m, 16);
         c.note_matrix(m);
         c.gl.glLoadMatrixf(m);
     }},
    {"glMultMatrixd",
     [](Calls& c) {
         double m[16];
         for (double& x : m) x = c.f();
         c.note_matrix(m);
         c.gl.glMultMatrixd(m);
     }},
    {"glRotatef",
     [](Calls& c) {
         const float angle = c.f() * 45;
         float x = c.f(), y = c.f(), z = c.f();
         // An axis whose squared length is below the smallest normal float:
         // Mesa takes it for none (gl11_expectations.txt).
         const float length2 = x * x + y * y + z * z;
         if (length2 < std::numeric_limits<float>::min() && (x != 0 || y != 0 || z != 0)) {
             x = y = 0;
             z = 1;
         }
         c.gl.glRotatef(angle, x, y, z);
     }},
    {"glTranslatef", [](Calls& c) { c.gl.glTranslatef(c.f(), c.f(), c.f()); }},
    {"glScalef", [](Calls& c) { c.gl.glScalef(c.f(), c.f(), c.f()); }},
    {"glFrustum",
     [](Calls& c) { c.gl.glFrustum(c.f(), c.f(), c.f(), c.f(), c.f(), c.f() * 4); }},
    {"glOrtho", [](Calls& c) { c.gl.glOrtho(c.f(), c.f(), c.f(), c.f(), c.f(), c.f()); }},

    // Lighting and fog.
    {"glLightfv",
     [](Calls& c) {
         const GLenum light = c.in.pick(kLights);
         const GLenum pname = c.in.pick(kLightParameters);
         float v[4];
         c.floats(v, 4);
         if (pname == GL_SPOT_CUTOFF && c.in.u8() & 1) v[0] = 180;
         c.gl.glLightfv(light, pname, v);
     }},
    {"glGetLightfv",
     [](Calls& c) {
         float v[4] = {};
         c.gl.glGetLightfv(c.in.pick(kLights), c.in.pick(kLightParameters), v);
         c.answer("glGetLightfv", {v[0], v[1], v[2], v[3]}, 1e-4);
     }},
    {"glLightModelfv",
     [](Calls& c) {
         const uint8_t which = c.in.u8() % 4;
         const GLenum pname = which == 0   ? GL_LIGHT_MODEL_AMBIENT
                              : which == 1 ? GL_LIGHT_MODEL_LOCAL_VIEWER
                              : which == 2 ? GL_LIGHT_MODEL_TWO_SIDE
                                           : kBadEnum;
         float v[4];
         c.floats(v, 4);
         if (pname == GL_LIGHT_MODEL_TWO_SIDE && v[0] != 0) c.departures.two_sided = true;
         c.gl.glLightModelfv(pname, v);
     }},
    {"glColorMaterial",
     [](Calls& c) {
         c.gl.glColorMaterial(c.in.pick(kFaces), c.in.pick(kMaterialParameters));
     }},
    {"glGetMaterialfv",
     [](Calls& c) {
         float v[4] = {};
         c.gl.glGetMaterialfv(c.in.u8() & 1 ? GL_FRONT : GL_BACK, c.in.pick(kMaterialParameters),
                              v);
         c.answer("glGetMaterialfv", {v[0], v[1], v[2], v[3]}, 1e-4);
     }},
    {"glFogfv",
     [](Calls& c) {
         const GLenum pname = c.in.pick(kFogParameters);
         float v[4];
         c.floats(v, 4);
         if (pname == GL_FOG_MODE) v[0] = static_cast<float>(c.in.pick(kFogModes));
         c.gl.glFogfv(pname, v);
     }},
    {"glFogi", [](Calls& c) { c.gl.glFogi(GL_FOG_MODE, static_cast<GLint>(c.in.pick(kFogModes))); }},

    // Textures.
    {"fill image",
     [](Calls& c) { fill(c, c.b.source, sizeof c.b.source, c.in.pick(kArrayTypes)); }},
    {"glBindTexture",
     [](Calls& c) {
         const GLenum target = c.in.u8() & 1 ? GL_TEXTURE_2D : GL_TEXTURE_1D;
         c.gl.glBindTexture(target, c.in.u8() % 5);
     }},
    {"glDeleteTextures",
     [](Calls& c) {
         GLuint names[4];
         for (GLuint& n : names) n = c.in.u8() % 6;
         c.gl.glDeleteTextures(c.in.u8() % 5, names);
     }},
    // Which names glGenTextures and glGenLists return is the implementation's
    // choice (and depends on what earlier inputs used): what is compared is
    // that generated names are distinct and not yet textures, or are empty
    // lists; they are deleted at once, so later calls cannot tell them.
    {"glGenTextures",
     [](Calls& c) {
         GLuint names[4] = {};
         const GLsizei n = c.in.u8() % 5;
         c.gl.glGenTextures(n, names);
         if (c.model.inside || n == 0 || names[0] == 0) return;
         std::vector<double> found;
         for (GLsizei i = 0; i < n; ++i) {
             found.push_back(names[i] != 0 && std::count(names, names + i, names[i]) == 0);
             found.push_back(c.gl.glIsTexture(names[i]));
         }
         c.answer("glGenTextures: new names, glIsTexture", found);
         c.gl.glDeleteTextures(n, names);
     }},
    {"glIsTexture",
     [](Calls& c) {
         c.answer("glIsTexture", {static_cast<double>(c.gl.glIsTexture(c.in.u8() % 6))});
     }},
    {"glTexImage2D",
     [](Calls& c) {
         const GLenum target = c.in.pick(kTexture2dTargets);
         GLint level = c.in.pick(kLevels);
         GLint internal = c.in.pick(kInternalFormats);
         GLsizei w = c.in.pick(kImageSides), h = c.in.pick(kImageSides);
         GLint border = c.in.pick(kBorders);
         const GLenum format = c.in.pick(kColorFormats), type = c.in.pick(kDataTypes);
         const bool null_pixels = c.in.u8() % 4 == 0;
         const bool bad_target = target != GL_TEXTURE_2D && target != GL_PROXY_TEXTURE_2D;
         if (c.bad_image_enum(format, type, bad_target ? kBadEnum : target))
             c.good_numbers(&level, &w, &h, &border, &internal);
         if ((w & (w - 1)) != 0 || (h & (h - 1)) != 0) c.departures.npot_or_clamp = true;
         c.gl.glTexImage2D(target, level, internal, w, h, border, format, type,
                           null_pixels ? nullptr : c.image_source(w, h));
     }},
    {"glTexSubImage2D",
     [](Calls& c) {
         GLint level = c.in.pick(kLevels);
         const GLint x = c.small(), y = c.small();
         GLsizei w = c.in.pick(kRectangleSides), h = c.in.pick(kRectangleSides);
         c.sub_image_numbers(&level, &w, &h);
         GLenum format = c.in.pick(kColorFormats), type = c.in.pick(kDataTypes);
         // A sub-image may be refused for its numbers or the level it
         // names, so it gets known enums only.
         if (c.bad_image_enum(format, type)) {
             format = GL_RGBA;
             type = GL_UNSIGNED_BYTE;
         }
         c.gl.glTexSubImage2D(GL_TEXTURE_2D, level, x, y, w, h, format, type, c.b.source);
     }},
    {"glTexImage1D",
     [](Calls& c) {
         const GLenum target = c.in.pick(kTexture1dTargets);
         GLint level = c.in.pick(kLevels);
         GLint internal = c.in.pick(kInternalFormats);
         GLsizei w = c.in.pick(kImageSides);
         GLint border = c.in.pick(kBorders);
         const GLenum format = c.in.pick(kColorFormats), type = c.in.pick(kDataTypes);
         const bool bad_target = target != GL_TEXTURE_1D && target != GL_PROXY_TEXTURE_1D;
         if (c.bad_image_enum(format, type, bad_target ? kBadEnum : target))
             c.good_numbers(&level, &w, nullptr, &border, &internal);
         if ((w & (w - 1)) != 0) c.departures.npot_or_clamp = true;
         c.gl.glTexImage1D(target, level, internal, w, border, format, type, c.image_source(w));
     }},
    {"glTexSubImage1D",
     [](Calls& c) {
         GLint level = c.in.pick(kLevels);
         const GLint x = c.small();
         GLsizei w = c.in.pick(kRectangleSides);
         c.sub_image_numbers(&level, &w);
         GLenum format = c.in.pick(kColorFormats), type = c.in.pick(kDataTypes);
         // A sub-image may be refused for its numbers or the level it
         // names, so it gets known enums only.
         if (c.bad_image_enum(format, type)) {
             format = GL_RGBA;
             type = GL_UNSIGNED_BYTE;
         }
         c.gl.glTexSubImage1D(GL_TEXTURE_1D, level, x, w, format, type, c.b.source);
     }},
    {"glCopyTexImage2D",
     [](Calls& c) {
         GLint level = c.in.pick(kLevels);
         const GLint internal = c.in.pick(kInternalFormats);
         const GLint x = c.small() * 3, y = c.small() * 3;
         GLsizei w = c.in.pick(kImageSides), h = c.in.pick(kImageSides);
         GLint border = c.in.pick(kBorders);
         // A copy takes no count of components (1 to 4) for a format: with
         // one, or a format of none, the numbers are good.
         if (internal <= 5) c.good_numbers(&level, &w, &h, &border);
         if ((w & (w - 1)) != 0 || (h & (h - 1)) != 0) c.departures.npot_or_clamp = true;
         if (c.copy_reads_past_mesa_buffer()) return;
         c.gl.glCopyTexImage2D(GL_TEXTURE_2D, level, internal, x, y, w, h, border);
     }},
    {"glCopyTexSubImage2D",
     [](Calls& c) {
         GLint level = c.in.pick(kLevels);
         const GLint xo = c.small(), yo = c.small(), x = c.small() * 3, y = c.small() * 3;
         GLsizei w = c.in.pick(kRectangleSides), h = c.in.pick(kRectangleSides);
         c.sub_image_numbers(&level, &w, &h);
         if (c.copy_reads_past_mesa_buffer()) return;
         c.gl.glCopyTexSubImage2D(GL_TEXTURE_2D, level, xo, yo, x, y, w, h);
     }},
    {"glCopyTexImage1D",
     [](Calls& c) {
         const GLint internal = c.in.pick(kInternalFormats);
         GLsizei w = c.in.pick(kImageSides);
         if (internal <= 5) c.good_numbers(nullptr, &w);  // as for glCopyTexImage2D
         if ((w & (w - 1)) != 0) c.departures.npot_or_clamp = true;
         if (c.copy_reads_past_mesa_buffer()) return;
         c.gl.glCopyTexImage1D(GL_TEXTURE_1D, 0, internal, c.small(), c.small(), w, 0);
     }},
    {"glCopyTexSubImage1D",
     [](Calls& c) {
         const GLint xo = c.small(), x = c.small(), y = c.small();
         GLsizei w = c.in.pick(kRectangleSides);
         c.sub_image_numbers(nullptr, &w);
         if (c.copy_reads_past_mesa_buffer()) return;
         c.gl.glCopyTexSubImage1D(GL_TEXTURE_1D, 0, xo, x, y, w);
     }},
    {"glTexParameteri",
     [](Calls& c) {
         const GLenum target = c.in.u8() & 1 ? GL_TEXTURE_2D : GL_TEXTURE_1D;
         const GLenum pname = c.in.pick(kTextureParameters);
         const GLenum value = c.in.pick(kTextureValues);
         if (pname == GL_TEXTURE_MIN_FILTER && value >= GL_NEAREST_MIPMAP_NEAREST &&
             value <= GL_LINEAR_MIPMAP_LINEAR)
             c.departures.mipmap_filter = true;
         if (value == GL_CLAMP) c.departures.npot_or_clamp = true;
         c.gl.glTexParameteri(target, pname, static_cast<GLint>(value));
     }},
    {"glTexParameterfv",
     [](Calls& c) {
         float v[4];
         c.floats(v, 4);
         c.gl.glTexParameterfv(GL_TEXTURE_2D, c.in.u8() & 1 ? GL_TEXTURE_BORDER_COLOR
                                                             : GL_TEXTURE_PRIORITY,
                               v);
     }},
    {"glGetTexParameteriv",
     [](Calls& c) {
         GLint v[4] = {};
         c.gl.glGetTexParameteriv(GL_TEXTURE_2D, c.in.pick(kTextureParameters), v);
         c.answer("glGetTexParameteriv", {double(v[0]), double(v[1]), double(v[2]), double(v[3])});
     }},
    {"glGetTexLevelParameteriv",
     [](Calls& c) {
         static const GLenum kNames[] = {GL_TEXTURE_WIDTH, GL_TEXTURE_HEIGHT,
                                         GL_TEXTURE_INTERNAL_FORMAT, GL_TEXTURE_BORDER,
                                         GL_TEXTURE_RED_SIZE, kBadEnum};
         GLint v = -7;
         const GLenum target = c.in.pick(kTexture2dTargets);
         const GLint level = c.in.pick(kLevels);
         c.gl.glGetTexLevelParameteriv(target, level, c.in.pick(kNames), &v);
         c.answer("glGetTexLevelParameteriv", {static_cast<double>(v)});
     }},
    {"glGetTexImage",
     [](Calls& c) {
         const GLenum target = c.in.u8() & 1 ? GL_TEXTURE_2D : GL_TEXTURE_1D;
         GLint level = c.in.pick(kLevels);
         GLenum format = c.in.pick(kColorFormats);
         const GLenum type = c.in.pick(kDataTypes);
         // Mesa takes colour indices here (gl11_expectations.txt): an
         // unknown format is asked instead.
         if (format == GL_COLOR_INDEX) format = kBadEnum;
         if (c.bad_image_enum(format, type)) c.good_numbers(&level, nullptr);
         std::memset(c.b.packed, 0xCD, sizeof c.b.packed);
         c.gl.glGetTexImage(target, level, format, type, c.b.packed);
         record_pixels(c, "glGetTexImage", format, type);
     }},
    {"glTexEnvi",
     [](Calls& c) {
         c.gl.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE,
                        static_cast<GLint>(c.in.pick(kTexEnvModes)));
     }},
    {"glTexEnvfv",
     [](Calls& c) {
         float v[4];
         c.floats(v, 4);
         c.gl.glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, v);
     }},
    {"glTexGeni",
     [](Calls& c) {
         const GLenum coord = c.in.pick(kTexGenCoords);
         c.gl.glTexGeni(coord, GL_TEXTURE_GEN_MODE, static_cast<GLint>(c.in.pick(kTexGenModes)));
     }},
    {"glTexGenfv",
     [](Calls& c) {
         const GLenum coord = c.in.pick(kTexGenCoords);
         float v[4];
         c.floats(v, 4);
         c.gl.glTexGenfv(coord, c.in.u8() & 1 ? GL_OBJECT_PLANE : GL_EYE_PLANE, v);
     }},

    // Pixel rectangles and the pixel state.
    {"glRasterPos2f", [](Calls& c) { c.gl.glRasterPos2f(c.f(), c.f()); }},
    {"glRasterPos3f", [](Calls& c) { c.gl.glRasterPos3f(c.f(), c.f(), c.f()); }},
    {"glRasterPos4f",
     [](Calls& c) {
         const float x = c.f(), y = c.f(), z = c.f(), w = c.f();
         if (w == 0) c.departures.non_finite = true;  // divided by a clip w of 0
         c.gl.glRasterPos4f(x, y, z, w);
     }},
    {"glPixelZoom",
     [](Calls& c) {
         const float x = c.f(), y = c.f();
         if (x != std::round(x) || y != std::round(y)) c.departures.fractional_zoom = true;
         c.gl.glPixelZoom(x, y);
     }},
    {"glPixelStorei",
     [](Calls& c) {
         const GLenum pname = c.in.pick(kPixelStores);
         const GLint value = c.in.pick(kPixelStoreValues);
         // Refused between glBegin and glEnd: kept at its largest there.
         if (pname == GL_UNPACK_ROW_LENGTH && value >= 0)
             c.model.unpack_row_length =
                 c.model.inside ? std::max(c.model.unpack_row_length, value) : value;
         c.gl.glPixelStorei(pname, value);
     }},
    {"glPixelTransferf",
     [](Calls& c) {
         const GLenum pname = c.in.pick(kPixelTransfers);
         float v = c.f();
         if (pname == GL_INDEX_SHIFT || pname == GL_INDEX_OFFSET || pname == GL_MAP_COLOR)
             v = static_cast<float>(c.small());
         c.model.pixel_transfer_set = true;
         c.gl.glPixelTransferf(pname, v);
     }},
    {"glPixelMapfv",
     [](Calls& c) {
         const GLenum map = c.in.pick(kPixelMaps);
         GLsizei size = c.in.pick(kPixelMapSizes);
         if (map == kBadEnum) size = 16;  // one bad argument at a time
         // Mesa takes any size for this map (gl11_expectations.txt).
         const bool power_of_two = size > 0 && (size & (size - 1)) == 0;
         if (map == GL_PIXEL_MAP_I_TO_I && size >= 0 && !power_of_two) size = 4;
         float pattern[4];
         c.floats(pattern, 4);
         for (int i = 0; i < 256; ++i) c.b.points[i] = pattern[i % 4];
         c.gl.glPixelMapfv(map, size, c.b.points);
     }},
    {"glGetPixelMapfv",
     [](Calls& c) {
         std::vector<float> out(256, -7);
         c.gl.glGetPixelMapfv(c.in.pick(kPixelMaps), out.data());
         c.answer("glGetPixelMapfv", std::vector<double>(out.begin(), out.end()), 1e-5);
     }},
    {"glDrawPixels",
     [](Calls& c) {
         const GLenum format = c.in.pick(kPixelFormats), type = c.in.pick(kDataTypes);
         GLsizei w = c.in.pick(kRectangleSides), h = c.in.pick(kRectangleSides);
         if (format == GL_STENCIL_INDEX && type == GL_BITMAP) return;  // a documented departure
         // Mesa reads past a buffer of its own for colour indices in rows
         // longer than the rectangle (gl11_expectations.txt).
         if (format == GL_COLOR_INDEX && c.model.unpack_row_length > 0) return;
         if (c.bad_image_enum(format, type)) c.good_numbers(nullptr, &w, &h);
         c.departures.pixel_rectangle = true;
         c.gl.glDrawPixels(w, h, format, type, c.b.source);
     }},
    {"glBitmap",
     [](Calls& c) {
         const GLsizei w = c.in.pick(kRectangleSides), h = c.in.pick(kRectangleSides);
         const float xorig = c.f(), yorig = c.f(), xmove = c.f() * 4, ymove = c.f() * 4;
         c.departures.pixel_rectangle = true;
         c.gl.glBitmap(w, h, xorig, yorig, xmove, ymove, c.b.source);
     }},
    {"glCopyPixels",
     [](Calls& c) {
         const GLenum type = c.in.pick(kCopyTypes);
         const bool slow = type == GL_DEPTH || type == GL_STENCIL;
         GLsizei w = slow ? c.in.pick(kSlowSides) : c.in.pick(kRectangleSides);
         GLsizei h = slow ? c.in.pick(kSlowSides) : c.in.pick(kRectangleSides);
         // Read within the window, as glReadPixels: what is copied from
         // outside it is undefined (Mesa leaves those pixels out, the
         // subset copies 0).
         const GLint x = std::max(c.small() * 2, 0), y = std::max(c.small() * 2, 0);
         w = std::min(w, kSurfaceSide - x);
         h = std::min(h, kSurfaceSide - y);
         c.departures.pixel_rectangle = true;
         c.gl.glCopyPixels(x, y, w, h, type);
     }},
    {"glReadPixels",
     [](Calls& c) {
         const GLenum format = c.in.pick(kPixelFormats);
         GLenum type = c.in.pick(kDataTypes);
         // Colour indices cannot be read from an RGBA surface (and the
         // subset has no colour index rendering): one error at a time.
         if (format == GL_COLOR_INDEX && type == kBadEnum) type = GL_UNSIGNED_BYTE;
         // Mesa does not end reading stencil indices as bits
         // (gl11_expectations.txt).
         if (format == GL_STENCIL_INDEX && type == GL_BITMAP) type = GL_UNSIGNED_BYTE;
         const bool slow = format == GL_DEPTH_COMPONENT || format == GL_STENCIL_INDEX;
         GLsizei w = slow ? c.in.pick(kSlowSides) : c.in.pick(kRectangleSides);
         GLsizei h = slow ? c.in.pick(kSlowSides) : c.in.pick(kRectangleSides);
         // Within the window: what is read outside it is undefined (Mesa
         // leaves the memory as it was, the subset writes 0).
         const GLint x = std::max(c.small() * 3, 0), y = std::max(c.small() * 3, 0);
         w = std::min(w, kSurfaceSide - x);
         h = std::min(h, kSurfaceSide - y);
         if (c.bad_image_enum(format, type)) c.good_numbers(nullptr, &w, &h);
         std::memset(c.b.packed, 0xCD, sizeof c.b.packed);
         c.gl.glReadPixels(x, y, w, h, format, type, c.b.packed);
         record_pixels(c, "glReadPixels", format, type);
     }},

    // Display lists.
    {"glNewList",
     [](Calls& c) {
         GLuint name = c.in.u8() % 9;
         GLenum mode = c.in.pick(kListModes);
         // One error at a time: which of two a call raises is the
         // implementation's choice.
         const bool refused = c.model.inside || c.model.list_mode;
         if (refused && name == 0) name = 1;
         if (refused || name == 0) mode = GL_COMPILE;
         c.gl.glNewList(name, mode);
         if (name != 0 && mode != kBadEnum && !c.model.inside && !c.model.list_mode) {
             c.model.list_mode = mode;
             c.model.open_list = name;
         }
     }},
    {"glEndList",
     [](Calls& c) {
         c.gl.glEndList();
         if (c.model.inside || !c.model.list_mode) return;
         c.model.defined_lists |= 1u << c.model.open_list;
         const unsigned bit = 1u << c.model.open_list;
         if (c.model.open_list_begins) c.model.lists_beginning |= bit;
         // What the list's last definition does replaces what it did before.
         auto set = [bit](unsigned& lists, bool on) { lists = on ? lists | bit : lists & ~bit; };
         set(c.model.lists_ending, c.model.open_list_ends);
         set(c.model.lists_leaving_primitive, c.model.primitive_in_list);
         c.model.open_list_begins = c.model.open_list_ends = c.model.primitive_in_list = false;
         c.model.called_by_open_list = 0;
         c.model.list_mode = 0;
         c.model.begun_in_list = false;
     }},
    {"glCallList",
     [](Calls& c) {
         const GLuint name = c.in.u8() % 10;
         if (name == 0) c.departures.call_list_zero = true;
         if (c.calling_crashes_mesa(&name) || c.begins_inside_primitive(name) ||
             c.may_end_inside_primitive(name) || c.leaves_primitive_open(name))
             return;
         if (c.model.list_mode && (c.model.lists_beginning >> name & 1))
             c.model.open_list_begins = true;
         if (c.model.list_mode) c.model.called_by_open_list |= c.list_bits(name);
         c.note_unknown_vertices(c.model.polygon_mode);
         c.note_call_list();
         c.gl.glCallList(name);
         if (c.ends_primitive(name) && (c.model.inside || c.model.list_mode)) c.note_end();
     }},
    {"glCallLists",
     [](Calls& c) {
         const GLsizei n = static_cast<GLsizei>(c.in.u8() % 18) - 1;
         GLenum type = c.in.pick(kListTypes);
         if (n < 0 && type == kBadEnum) type = GL_UNSIGNED_BYTE;  // one bad argument at a time
         for (GLsizei i = 0; i < n; ++i) c.b.list_names[i] = c.in.u8() % 4;
         if (c.calling_crashes_mesa(nullptr) || c.begins_inside_primitive(~0u) ||
             (c.model.inside && c.model.lists_ending) || c.leaves_primitive_open(~0u))
             return;
         c.note_unknown_vertices(c.model.polygon_mode);
         c.note_call_list();
         c.gl.glCallLists(n, type, c.b.list_names);
     }},
    {"glListBase", [](Calls& c) { c.gl.glListBase(c.in.u8() % 8); }},
    {"glDeleteLists",
     [](Calls& c) {
         const GLuint first = c.in.u8() % 9;
         const GLsizei range = c.small();
         // Nor is a list the open list calls deleted: that call would be of
         // a list not defined (gl11_expectations.txt).
         for (GLsizei i = 0; i < range && c.model.list_mode; ++i)
             if (c.model.called_by_open_list & c.list_bits(first + i)) return;
         for (GLsizei i = 0; i < range; ++i)
             if (first + i < 10) c.model.defined_lists &= ~(1u << (first + i));
         c.gl.glDeleteLists(first, range);
     }},
    {"glGenLists",
     [](Calls& c) {
         // Which names come back is the implementation's choice; that some do is not.
         const GLsizei range = c.small();
         const GLuint base = c.gl.glGenLists(range);
         c.answer("glGenLists is not 0", {static_cast<double>(base != 0)});
         if (base == 0) return;
         std::vector<double> lists;
         for (GLsizei i = 0; i < range; ++i) lists.push_back(c.gl.glIsList(base + i));
         c.answer("glIsList of the generated names", lists);
         c.gl.glDeleteLists(base, range);
     }},
    {"glIsList",
     [](Calls& c) { c.answer("glIsList", {static_cast<double>(c.gl.glIsList(c.in.u8() % 10))}); }},

    // The attribute stack: pushes past its depth raise errors.
    {"glPushAttrib",
     [](Calls& c) {
         const GLbitfield mask = c.in.pick(kAttribMasks);
         c.note_push(mask);
         c.gl.glPushAttrib(mask);
     }},
    {"glPopAttrib",
     [](Calls& c) {
         c.popped = true;
         c.departures.color_mask_popped = c.color_buffer_changed;
         c.note_pop();
         c.gl.glPopAttrib();
     }},

    // Selection and feedback into the harness's buffers.
    // One error at a time: which of two errors a call raises is the
    // implementation's choice, so a buffer given in its own mode (an
    // error) has good arguments, and a bad type a good size.
    {"glSelectBuffer",
     [](Calls& c) {
         const GLsizei size = c.in.pick(kBufferSizes);
         const bool refused = c.model.render_mode == GL_SELECT;
         c.gl.glSelectBuffer(refused ? std::abs(size) : size, c.b.selection);
     }},
    {"glFeedbackBuffer",
     [](Calls& c) {
         const GLsizei size = c.in.pick(kBufferSizes) * 4;
         GLenum type = c.in.pick(kFeedbackTypes);
         const bool refused = c.model.render_mode == GL_FEEDBACK;
         if (refused && type == kBadEnum) type = GL_2D;
         c.gl.glFeedbackBuffer(refused || type == kBadEnum ? std::abs(size) : size, type,
                               c.b.feedback);
     }},
    {"glRenderMode",
     [](Calls& c) {
         GLint mode = 0;
         c.gl.glGetIntegerv(GL_RENDER_MODE, &mode);
         // An unknown mode only from GL_RENDER: Mesa ends selection or
         // feedback before it refuses one (gl11_expectations.txt).
         GLenum next = c.in.pick(kRenderModes);
         if (next == kBadEnum && c.model.render_mode != GL_RENDER) next = GL_RENDER;
         const GLint count = c.gl.glRenderMode(next);
         if (!c.model.inside && next != kBadEnum) c.model.render_mode = next;
         c.answer(mode == GL_FEEDBACK ? "glRenderMode (from feedback)" : "glRenderMode",
                  {static_cast<double>(count)});
         const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
         if (mode == GL_SELECT) {
             // Names exactly; window depths (scaled to 2^32 - 1) nearly.
             c.answer("selection buffer",
                      std::vector<double>(c.b.selection, c.b.selection + std::min<std::size_t>(n * 8, 256)),
                      65536);
         } else if (mode == GL_FEEDBACK) {
             c.answer("feedback buffer",
                      std::vector<double>(c.b.feedback, c.b.feedback + std::min<std::size_t>(n, 1024)),
                      0.02);
         }
     }},
    {"glInitNames", [](Calls& c) { c.gl.glInitNames(); }},
    {"glPushName", [](Calls& c) { c.gl.glPushName(c.in.u8()); }},
    {"glPopName", [](Calls& c) { c.gl.glPopName(); }},
    {"glLoadName", [](Calls& c) { c.gl.glLoadName(c.in.u8()); }},
    {"glPassThrough", [](Calls& c) { c.gl.glPassThrough(c.f()); }},

    // Evaluators, their control points from the harness's buffer.
    {"fill points",
     [](Calls& c) {
         float pattern[8];
         c.floats(pattern, 8);
         for (int i = 0; i < 2048; ++i) c.b.points[i] = pattern[i % 8] * (1 + (i % 5)) / 5;
     }},
    {"glMap1f",
     [](Calls& c) {
         const GLenum target = c.in.pick(kMap1Targets);
         float u1 = c.f(), u2 = c.f();
         GLint stride = c.in.pick(kMapStrides), order = c.in.pick(kMapOrders);
         // One bad argument at a time: a target of the other kind gets good
         // numbers.
         if (target == GL_MAP2_VERTEX_3) c.good_map_numbers(&u1, &u2, &stride, &order);
         c.gl.glMap1f(target, u1, u2, stride, order, c.b.points);
     }},
    {"glMap2f",
     [](Calls& c) {
         const GLenum target = c.in.pick(kMap2Targets);
         float u1 = c.f(), u2 = c.f(), v1 = c.f(), v2 = c.f();
         GLint ustride = c.in.pick(kMapStrides) * 3, uorder = c.in.pick(kMapOrders);
         GLint vstride = c.in.pick(kMapStrides), vorder = c.in.pick(kMapOrders);
         if (target == GL_MAP1_VERTEX_3) {  // as for glMap1f
             c.good_map_numbers(&u1, &u2, &vstride, &vorder);
             c.good_map_numbers(&v1, &v2, &ustride, &uorder);
             ustride = vstride * vorder;
         }
         c.gl.glMap2f(target, u1, u2, ustride, uorder, v1, v2, vstride, vorder, c.b.points);
     }},
    {"glMapGrid1f", [](Calls& c) { c.gl.glMapGrid1f(c.small() * 4, c.f(), c.f()); }},
    {"glMapGrid2f",
     [](Calls& c) { c.gl.glMapGrid2f(c.small(), c.f(), c.f(), c.small(), c.f(), c.f()); }},
    {"glEvalCoord1f",
     [](Calls& c) {
         const float u = c.f();
         if (c.evaluates_outside_primitive()) return;
         c.note_unknown_vertices(c.model.polygon_mode);
         c.gl.glEvalCoord1f(u);
     }},
    {"glEvalCoord2f",
     [](Calls& c) {
         const float u = c.f(), v = c.f();
         if (c.evaluates_outside_primitive()) return;
         c.note_unknown_vertices(c.model.polygon_mode);
         c.gl.glEvalCoord2f(u, v);
     }},
    {"glEvalPoint1",
     [](Calls& c) {
         const GLint i = c.small();
         if (c.evaluates_outside_primitive()) return;
         c.note_unknown_vertices(c.model.polygon_mode);
         c.gl.glEvalPoint1(i);
     }},
    {"glEvalPoint2",
     [](Calls& c) {
         const GLint i = c.small(), j = c.small();
         if (c.evaluates_outside_primitive()) return;
         c.note_unknown_vertices(c.model.polygon_mode);
         c.gl.glEvalPoint2(i, j);
     }},
    {"glEvalMesh1",
     [](Calls& c) { c.gl.glEvalMesh1(c.in.pick(kEvalMeshModes), c.small(), c.small() * 4); }},
    {"glEvalMesh2",
     [](Calls& c) {
         const GLenum mode = c.in.pick(kEvalMeshModes);
         // A filled mesh is quadrilaterals of the evaluated surface.
         if (mode == GL_FILL) c.note_unknown_vertices(GL_QUADS);
         c.gl.glEvalMesh2(mode, c.small(), c.small(), c.small(), c.small());
     }},
    {"glGetMapfv",
     [](Calls& c) {
         std::vector<float> out(1024, -7);
         c.gl.glGetMapfv(c.in.pick(kMap2Targets), c.in.pick(kMapQueries), out.data());
         c.answer("glGetMapfv", std::vector<double>(out.begin(), out.end()), 1e-5);
     }},

    // Queries in the middle of a sequence.
    {"glGetFloatv",
     [](Calls& c) {
         float v[16];
         std::fill(v, v + 16, -7.0f);
         const GLenum pname = c.in.pick(kQueries);
         c.gl.glGetFloatv(pname, v);
         c.answer(query_name("glGetFloatv", pname), std::vector<double>(v, v + 16), 1e-4);
     }},
    {"glGetIntegerv",
     [](Calls& c) {
         GLint v[16];
         std::fill(v, v + 16, -7);
         GLenum pname = c.in.pick(kQueries);
         // Mesa answers matrices as colours (gl11_expectations.txt).
         if (pname == GL_MODELVIEW_MATRIX || pname == GL_PROJECTION_MATRIX ||
             pname == GL_TEXTURE_MATRIX)
             pname = GL_MATRIX_MODE;
         c.gl.glGetIntegerv(pname, v);
         c.answer(query_name("glGetIntegerv", pname), std::vector<double>(v, v + 16), 1);
     }},
    {"glGetBooleanv",
     [](Calls& c) {
         GLboolean v[16];
         std::fill(v, v + 16, 7);
         const GLenum pname = c.in.pick(kQueries);
         c.gl.glGetBooleanv(pname, v);
         c.answer(query_name("glGetBooleanv", pname), std::vector<double>(v, v + 16));
     }},
};

constexpr std::size_t kOperationCount = sizeof kOperations / sizeof kOperations[0];

// Every query of kQueries, answered by glGetFloatv, and the error after it.
void final_queries(Calls& c) {
    for (GLenum pname : kQueries) {
        float v[16];
        std::fill(v, v + 16, -7.0f);
        c.gl.glGetFloatv(pname, v);
        // 1e-4, relative to the largest value: floats as large as 6e4
        // (matrices multiplied together) differ in their last bits.
        float largest = 1;
        for (float x : v) largest = std::max(largest, std::fabs(x));
        c.answer(query_name("final glGetFloatv", pname), std::vector<double>(v, v + 16),
                 1e-4 * static_cast<double>(largest));
        c.check_error();
    }
}

}  // namespace

void run_calls(const uint8_t* data, std::size_t size, const GlApi& gl, Trace* trace) {
    Calls c(data, size, gl, trace);
    // A new surface's contents are undefined (Mesa's pbuffers may hold an
    // earlier one's pixels): both start cleared to OpenGL's clear values.
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Selection and feedback buffers are given from the start: once given,
    // a buffer cannot be taken back, so a reused context could not start
    // without one (gl11_reset.cpp).
    gl.glSelectBuffer(256, c.b.selection);
    gl.glFeedbackBuffer(1024, GL_2D, c.b.feedback);
    // Every array starts at the harness's array buffer, with OpenGL's
    // initial sizes, types and strides: an array enabled without a pointer
    // of its own would be read through a null pointer by both.
    gl.glVertexPointer(4, GL_FLOAT, 0, c.b.arrays);
    gl.glNormalPointer(GL_FLOAT, 0, c.b.arrays);
    gl.glColorPointer(4, GL_FLOAT, 0, c.b.arrays);
    gl.glTexCoordPointer(4, GL_FLOAT, 0, c.b.arrays);
    gl.glEdgeFlagPointer(0, c.b.edge_flags);
    gl.glIndexPointer(GL_FLOAT, 0, c.b.arrays);
    gl.glGetError();
    std::memset(&c.b, 0, sizeof c.b);
    for (std::size_t i = 0; i < sizeof c.b.source; ++i)
        c.b.source[i] = static_cast<unsigned char>(i * 151 + (i >> 8));
    for (GLuint i = 0; i < 512; ++i)
        c.b.indices_ubyte[i] = c.b.indices_ushort[i] = c.b.indices_uint[i] = i % 64;
    for (std::size_t i = 0; i < sizeof c.b.edge_flags; ++i)
        c.b.edge_flags[i] = i % 3 ? GL_TRUE : GL_FALSE;
    // Floats in [-1, 1) until the sequence fills the arrays itself.
    for (std::size_t i = 0; i < sizeof c.b.arrays / sizeof(float); ++i) {
        const float v = static_cast<float>(static_cast<int>(i * 37 % 64) - 32) / 32;
        std::memcpy(c.b.arrays + i * sizeof v, &v, sizeof v);
    }
    while (!c.in.done()) {
        const Operation& op = kOperations[c.in.u8() % kOperationCount];
        trace->calls.push_back(op.name);
        const std::size_t arguments = c.in.at();
        if (!c.mesa_runs_there(op.name) && !c.mesa_overflows_closing(op.name)) {
            op.run(c);
            c.note_listed_vertex(op.name);
        }
        trace->arguments.emplace_back(data + arguments, data + std::min(c.in.at(), size));
        c.note_value(op.name);
        c.check_error();
    }
    // Close what the sequence left open, then compare the state it left.
    trace->calls.push_back("glEnd, glEndList, glEnd (closing)");
    if (c.mesa_overflows_ending())
        for (int i = 0; i < 2; ++i) gl.glVertex4f(0, 0, 0, 1);
    gl.glEnd();
    gl.glEndList();
    gl.glEnd();
    gl.glGetError();
    c.model = Model{};
    trace->calls.push_back("final queries");
    final_queries(c);
}

std::size_t operation_count() { return kOperationCount; }

int operation_number(const char* name) {
    for (std::size_t i = 0; i < kOperationCount; ++i)
        if (std::strcmp(kOperations[i].name, name) == 0) return static_cast<int>(i);
    return -1;
}

}  // namespace zelvar::fuzz
