// Recording fake of OpenGL 1.1 and GLU: every entry point appends one Call.
#include "fake_gl.h"

#include <GL/glx.h>

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <utility>

namespace fake_gl {

// Replaces OpenGL, GLU and one GLX query with functions that draw nothing and log what they were
// asked. Each entry point tests recording and then goes through record(), which appends a Call to
// g_calls; a few add a pointer, texture names or pixel bytes to that entry afterwards. Tests read
// the log back through calls(), calls_named(), count() and names(). Texture names, unpack
// settings, the size limit and the error flags are process-wide state shared by all callers, so
// one test's settings last into the next until reset() runs.
bool recording = true;
bool context_current = true;

namespace {

std::vector<Call> g_calls;
// Starts at 1 because OpenGL never generates name 0, the default texture. Deleting a texture does
// not hand its name back, so a name stays unique until reset().
GLuint g_next_texture = 1;

// The unpack state glTexImage2D reads its pixels with.
struct UnpackState {
    GLint alignment = 4, row_length = 0, skip_rows = 0, skip_pixels = 0;
};
// Changed only by glPixelStorei while recording is on, and read by pixel_bytes() at each upload.
UnpackState g_unpack;

constexpr GLint kDefaultMaxTextureSize = 16384;  // Mesa's llvmpipe
GLint g_max_texture_size = kDefaultMaxTextureSize;
// One error flag, kept until read, as Mesa does: a later error does not
// replace one not yet read.
GLenum g_error = GL_NO_ERROR;
// Unlike g_error this is a standing setting: glGetError does not clear it, so uploads keep failing
// until fail_uploads(GL_NO_ERROR) or reset().
GLenum g_upload_error = GL_NO_ERROR;  // what every glTexImage2D raises

void set_error(GLenum error) {
    // If GL_INVALID_VALUE is pending and GL_OUT_OF_MEMORY follows, glGetError returns
    // GL_INVALID_VALUE and then GL_NO_ERROR; the second error is lost.
    if (g_error == GL_NO_ERROR) g_error = error;
}

void record(const char* name, std::initializer_list<double> args) {
    // Bytes and pointer start empty; callers that have them fill them in through g_calls.back(),
    // which must happen before the next record() call.
    g_calls.push_back(Call{name, std::vector<double>(args), {}, nullptr});
}

// Bytes per pixel of GL_UNSIGNED_BYTE data in FORMAT; 0 for formats the fake
// does not copy.
std::size_t components(GLenum format) {
    switch (format) {
        case GL_RED:
        case GL_GREEN:
        case GL_BLUE:
        case GL_ALPHA:
        case GL_LUMINANCE:
            return 1;
        case GL_LUMINANCE_ALPHA:
            return 2;
        case GL_RGB:
            return 3;
        case GL_RGBA:
            return 4;
        default:
            return 0;
    }
}

// The bytes OpenGL would read for a WIDTH x HEIGHT upload under the current
// unpack state: from the first pixel through the last, rows' filler included.
std::vector<unsigned char> pixel_bytes(GLsizei width, GLsizei height, GLenum format, GLenum type,
                                       const void* pixels) {
    const std::size_t per_pixel = components(format);
    // Returning before any pointer arithmetic matters here: a null pointer is a legal upload that
    // only reserves storage, and a height of 0 would wrap the unsigned height - 1 below.
    if (!pixels || type != GL_UNSIGNED_BYTE || per_pixel == 0 || width <= 0 || height <= 0)
        return {};
    const std::size_t align =
        g_unpack.alignment > 0 ? static_cast<std::size_t>(g_unpack.alignment) : 1;
    // A row length of 0 means that rows in memory are as wide as the picture itself.
    const std::size_t row_pixels =
        static_cast<std::size_t>(g_unpack.row_length > 0 ? g_unpack.row_length : width);
    // Rounds a row up to a multiple of the alignment. Three RGB pixels take 9 bytes: alignment 4
    // gives (9 + 3) / 4 * 4 = 12, alignment 1 gives 9.
    const std::size_t stride = (row_pixels * per_pixel + align - 1) / align * align;
    // With that stride of 12, skipping 1 row and 1 pixel starts the read at byte 12 + 3 = 15.
    const std::size_t first = static_cast<std::size_t>(g_unpack.skip_rows) * stride +
                              static_cast<std::size_t>(g_unpack.skip_pixels) * per_pixel;
    // The last row counts without its filler, since OpenGL does not read past the last pixel and
    // the caller's buffer may end there. A 3 x 2 RGB picture at alignment 4 gives 12 + 9 = 21
    // bytes, not 24.
    const std::size_t size = (static_cast<std::size_t>(height) - 1) * stride +
                             static_cast<std::size_t>(width) * per_pixel;
    const auto* begin = static_cast<const unsigned char*>(pixels) + first;
    // Copied, so a test can still check the pixels after the caller has freed or reused its
    // buffer.
    return std::vector<unsigned char>(begin, begin + size);
}

}  // namespace

// Any new state added to the fake must be restored here too. Clearing the log invalidates
// references into what calls() returned.
void reset() {
    g_calls.clear();
    g_next_texture = 1;
    g_unpack = UnpackState{};
    g_max_texture_size = kDefaultMaxTextureSize;
    g_error = GL_NO_ERROR;
    g_upload_error = GL_NO_ERROR;
    recording = true;
    context_current = true;
}

void set_max_texture_size(GLint size) { g_max_texture_size = size; }
void raise_error(GLenum error) { set_error(error); }
void fail_uploads(GLenum error) { g_upload_error = error; }

// This is the live log, not a snapshot: later calls show up in it, and an append may move its
// elements. Copy it to compare two runs.
const std::vector<Call>& calls() { return g_calls; }

// The copies outlive reset(), bytes included, but their pointer still refers to the caller's
// memory and is fit for comparing, not for reading.
std::vector<Call> calls_named(const std::string& name) {
    std::vector<Call> out;
    for (const Call& c : g_calls)
        if (c.name == name) out.push_back(c);
    return out;
}

std::size_t count(const std::string& name) {
    std::size_t n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const Call& c : g_calls) n += c.name == name;
    return n;
}

std::vector<std::string> names() {
    std::vector<std::string> out;
    out.reserve(g_calls.size());
    for (const Call& c : g_calls) out.push_back(c.name);
    return out;
}

std::string to_string(const Call& call) {
    std::ostringstream s;
    // Seventeen digits tell any two different doubles apart, so a failure message never shows
    // unequal values as equal: 0.1f prints as 0.10000000149011612, while 1 still prints as 1.
    s.precision(17);
    s << call.name << '(';
    for (std::size_t i = 0; i < call.args.size(); ++i) s << (i ? ", " : "") << call.args[i];
    s << ')';
    if (call.pointer) s << " ptr=" << call.pointer;
    if (!call.bytes.empty()) s << " bytes=" << call.bytes.size();
    return s.str();
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Call.
void PrintTo(const Call& call, std::ostream* os) { *os << to_string(call); }

}  // namespace fake_gl

using fake_gl::record;
using fake_gl::recording;

extern "C" {

// Any non-null handle means "a context is current"; nothing reads through it.
GLXContext glXGetCurrentContext(void) {
    static int context;
    return fake_gl::context_current ? reinterpret_cast<GLXContext>(&context) : nullptr;
}

// ---- Buffers, view and matrices --------------------------------------------

void GLAPIENTRY glClear(GLbitfield mask) {
    // Integer arguments need the explicit double(), because a braced list rejects narrowing from
    // an integer variable; floats widen without it.
    if (recording) record("glClear", {double(mask)});
}
void GLAPIENTRY glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
    // Values are logged as passed, without the clamping to 0..1 that OpenGL applies.
    if (recording) record("glClearColor", {red, green, blue, alpha});
}
void GLAPIENTRY glClearDepth(GLclampd depth) {
    if (recording) record("glClearDepth", {depth});
}
void GLAPIENTRY glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    if (recording) record("glViewport", {double(x), double(y), double(width), double(height)});
}
void GLAPIENTRY glMatrixMode(GLenum mode) {
    if (recording) record("glMatrixMode", {double(mode)});
}
void GLAPIENTRY glLoadIdentity(void) {
    if (recording) record("glLoadIdentity", {});
}
void GLAPIENTRY glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top,
                        GLdouble near_val, GLdouble far_val) {
    if (recording) record("glOrtho", {left, right, bottom, top, near_val, far_val});
}
void GLAPIENTRY gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
    if (recording) record("gluPerspective", {fovy, aspect, zNear, zFar});
}
void GLAPIENTRY glPushMatrix(void) {
    // No matrix stack is kept, so an unmatched push or pop raises no error and shows only in the
    // order of the log.
    if (recording) record("glPushMatrix", {});
}
void GLAPIENTRY glPopMatrix(void) {
    if (recording) record("glPopMatrix", {});
}
void GLAPIENTRY glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    if (recording) record("glTranslatef", {x, y, z});
}
void GLAPIENTRY glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    if (recording) record("glRotatef", {angle, x, y, z});
}

// ---- Render state ----------------------------------------------------------

void GLAPIENTRY glEnable(GLenum cap) {
    if (recording) record("glEnable", {double(cap)});
}
void GLAPIENTRY glDepthFunc(GLenum func) {
    if (recording) record("glDepthFunc", {double(func)});
}
void GLAPIENTRY glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    if (recording) record("glColor4f", {red, green, blue, alpha});
}
void GLAPIENTRY glBlendFunc(GLenum sfactor, GLenum dfactor) {
    if (recording) record("glBlendFunc", {double(sfactor), double(dfactor)});
}
void GLAPIENTRY glLightModeli(GLenum pname, GLint param) {
    if (recording) record("glLightModeli", {double(pname), double(param)});
}
void GLAPIENTRY glHint(GLenum target, GLenum mode) {
    if (recording) record("glHint", {double(target), double(mode)});
}
void GLAPIENTRY glCullFace(GLenum mode) {
    if (recording) record("glCullFace", {double(mode)});
}
void GLAPIENTRY glFrontFace(GLenum mode) {
    if (recording) record("glFrontFace", {double(mode)});
}
void GLAPIENTRY glLightfv(GLenum light, GLenum pname, const GLfloat* params) {
    if (!recording) return;
    // Reads four floats whatever pname is, so params must point to at least four.
    record("glLightfv", {double(light), double(pname), params[0], params[1], params[2], params[3]});
    fake_gl::g_calls.back().pointer = params;
}
void GLAPIENTRY glPointSize(GLfloat size) {
    if (recording) record("glPointSize", {size});
}

// ---- Immediate mode --------------------------------------------------------

void GLAPIENTRY glBegin(GLenum mode) {
    // Pairing with glEnd is not enforced; a test has to check it from the recorded order.
    if (recording) record("glBegin", {double(mode)});
}
void GLAPIENTRY glEnd(void) {
    if (recording) record("glEnd", {});
}
void GLAPIENTRY glNormal3f(GLfloat nx, GLfloat ny, GLfloat nz) {
    if (recording) record("glNormal3f", {nx, ny, nz});
}
void GLAPIENTRY glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    if (recording) record("glVertex3f", {x, y, z});
}
void GLAPIENTRY glTexCoord2f(GLfloat s, GLfloat t) {
    if (recording) record("glTexCoord2f", {s, t});
}

// ---- Textures --------------------------------------------------------------

void GLAPIENTRY glGenTextures(GLsizei n, GLuint* textures) {
    // Runs before the recording test because callers need usable names even when nothing is
    // logged. After a reset, asking for 2 names yields 1 and 2, and the logged args are 2, 1, 2.
    for (GLsizei i = 0; i < n; ++i) textures[i] = fake_gl::g_next_texture++;
    if (!recording) return;
    record("glGenTextures", {double(n)});
    fake_gl::Call& call = fake_gl::g_calls.back();
    for (GLsizei i = 0; i < n; ++i) call.args.push_back(textures[i]);
    call.pointer = textures;
}
void GLAPIENTRY glBindTexture(GLenum target, GLuint texture) {
    if (recording) record("glBindTexture", {double(target), double(texture)});
}
void GLAPIENTRY glPixelStorei(GLenum pname, GLint param) {
    if (!recording) return;
    switch (pname) {
        case GL_UNPACK_ALIGNMENT:
            fake_gl::g_unpack.alignment = param;
            break;
        case GL_UNPACK_ROW_LENGTH:
            fake_gl::g_unpack.row_length = param;
            break;
        case GL_UNPACK_SKIP_ROWS:
            fake_gl::g_unpack.skip_rows = param;
            break;
        case GL_UNPACK_SKIP_PIXELS:
            fake_gl::g_unpack.skip_pixels = param;
            break;
        default:
            break;
    }
    // Settings the switch does not know are still logged, but have no effect on pixel_bytes().
    record("glPixelStorei", {double(pname), double(param)});
}
void GLAPIENTRY glTexParameteri(GLenum target, GLenum pname, GLint param) {
    if (recording) record("glTexParameteri", {double(target), double(pname), double(param)});
}
void GLAPIENTRY glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width,
                             GLsizei height, GLint border, GLenum format, GLenum type,
                             const GLvoid* pixels) {
    if (!recording) return;
    record("glTexImage2D", {double(target), double(level), double(internalFormat), double(width),
                            double(height), double(border), double(format), double(type)});
    fake_gl::Call& call = fake_gl::g_calls.back();
    call.pointer = pixels;
    call.bytes = fake_gl::pixel_bytes(width, height, format, type, pixels);
    // Raised after logging, so a refused upload still appears among the calls. An error already
    // pending hides this one.
    if (fake_gl::g_upload_error != GL_NO_ERROR) fake_gl::set_error(fake_gl::g_upload_error);
}
void GLAPIENTRY glDeleteTextures(GLsizei n, const GLuint* textures) {
    if (!recording) return;
    record("glDeleteTextures", {double(n)});
    for (GLsizei i = 0; i < n; ++i) fake_gl::g_calls.back().args.push_back(textures[i]);
}

// ---- Queries ---------------------------------------------------------------

void GLAPIENTRY glGetIntegerv(GLenum pname, GLint* params) {
    // Answered even with recording off, so a caller that checks the limit behaves the same. For
    // other queries *params keeps its old value.
    if (pname == GL_MAX_TEXTURE_SIZE) *params = fake_gl::g_max_texture_size;
    if (recording) record("glGetIntegerv", {double(pname)});
}
GLenum GLAPIENTRY glGetError(void) {
    const GLenum error = fake_gl::g_error;
    // Reading clears the flag, so a loop that drains errors ends at its second call at the latest.
    // This too works with recording off.
    fake_gl::g_error = GL_NO_ERROR;
    if (recording) record("glGetError", {});
    return error;
}

}  // extern "C"
