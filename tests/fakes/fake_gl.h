// A recording fake of the OpenGL 1.1 and GLU entry points the library and the
// demo scene call. Linked instead of libGL/libGLU, it keeps every call with its
// arguments so a test can check the sequence an operation issues.
//
// With `recording` off every entry point returns at once (glGenTextures still
// hands out names), so a benchmark can run the library against a null GL.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace fake_gl {

// One call: its entry point's name, its numeric arguments in prototype order
// (enumerants, integers and floats all widened exactly to double), and for the
// calls that take a pointer, that pointer and what it pointed to.
//   glLightfv:     args light, pname, then the 4 values read through params
//   glGenTextures: args n, then the names handed out; pointer = textures
//   glTexImage2D:  args target .. type; pointer = pixels; bytes = the pixel
//                  block as OpenGL reads it (GL_UNSIGNED_BYTE data only)
//   glDeleteTextures: args n, then the names
//   glGetIntegerv: args pname (what it writes is not recorded)
struct Call {
    std::string name;
    std::vector<double> args;
    std::vector<unsigned char> bytes;
    const void* pointer = nullptr;

    bool operator==(const Call& other) const {
        return name == other.name && args == other.args && bytes == other.bytes &&
               pointer == other.pointer;
    }
    bool operator!=(const Call& other) const { return !(*this == other); }
};

// Whether calls are recorded. Off: every call does nothing.
extern bool recording;

// Whether the platform reports a current context (glXGetCurrentContext is not
// null): on after reset(); off plays a program that has no window yet. The
// query itself is not recorded, as it sends nothing to OpenGL.
extern bool context_current;

// Forgets every call, makes the context current, hands out texture names from 1 again, restores the
// unpack state to OpenGL's initial values, the texture size limit to 16384,
// clears the error flag and the upload failure, and turns recording on.
void reset();

// What glGetIntegerv(GL_MAX_TEXTURE_SIZE) reports.
void set_max_texture_size(GLint size);
// Sets OpenGL's error flag (if clear), as a failed call would; glGetError
// returns it once.
void raise_error(GLenum error);
// Makes every glTexImage2D from now on raise ERROR (GL_NO_ERROR: none).
void fail_uploads(GLenum error);

// Every call recorded since the last reset, oldest first.
const std::vector<Call>& calls();
// The calls of one entry point, in order.
std::vector<Call> calls_named(const std::string& name);
// How many calls of one entry point were recorded.
std::size_t count(const std::string& name);
// The names of all recorded calls, in order.
std::vector<std::string> names();

// "glVertex3f(1, 2, 3)": for failure messages.
std::string to_string(const Call& call);
void PrintTo(const Call& call, std::ostream* os);

}  // namespace fake_gl
