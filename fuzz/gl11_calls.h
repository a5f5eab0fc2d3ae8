// Turns the fuzzer's bytes into a sequence of OpenGL 1.1 calls and records
// what the implementation answers: the error after each call, returned
// values, what it wrote into the harness's buffers (pixels, selection and
// feedback records, queries). The decoding depends on the bytes alone, never
// on an answer, so the same bytes make the same calls on every
// implementation.
//
// Layout of the bytes: one byte picks an operation (its number modulo the
// table's length), the bytes after it are its arguments, each taken as the
// operation reads it (u8 for a choice from a table of valid and invalid
// values, f for a float); running out of bytes reads zeros and ends the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gl11_api.h"

namespace zelvar::fuzz {

// One answer: the call that gave it, what it is, its values and how far two
// implementations may differ on each.
struct Answer {
    std::size_t call = 0;
    std::string what;
    std::vector<double> values;
    double tolerance = 0;  // absolute, per value
};

// Things a sequence did that make some comparisons meaningless (documented
// departures of the subset, undefined results); the harness masks a class
// only when the expectations file lists it.
struct Departures {
    bool logic_op = false;            // glEnable(GL_COLOR_LOGIC_OP)
    bool lighting = false;            // glEnable(GL_LIGHTING)
    bool texture_generation = false;  // glEnable(GL_TEXTURE_GEN_*)
    bool two_sided = false;           // GL_LIGHT_MODEL_TWO_SIDE set
    bool polygon_not_filled = false;  // glPolygonMode other than GL_FILL
    bool texture_matrix = false;      // glMatrixMode(GL_TEXTURE)
    bool pixel_rectangle = false;     // glDrawPixels, glBitmap, glCopyPixels
    bool mipmap_filter = false;       // a mipmap minifying filter
    bool npot_or_clamp = false;       // a size not a power of two, or GL_CLAMP
    bool non_finite = false;          // NaN or an infinity passed anywhere
    bool huge_value = false;          // a float of 1e30 or more passed anywhere
    bool call_list_zero = false;      // glCallList(0)
    bool color_mask_popped = false;   // colour buffer state set and glPopAttrib called
    bool current_pushed_twice = false;  // glPushAttrib(GL_CURRENT_BIT) nested, as far as known
    // A current value set after a glBegin in a list compiled and executed.
    bool current_set_in_listed_primitive = false;
    // The first call (counted from 1) that may pop a push nested in another
    // with a narrower mask, or 0.
    std::size_t narrower_push_popped = 0;
    // A glTexCoord of fewer components after one of more.
    bool texture_coordinates_narrowed = false;
    // A glColor of three components after one of four, a second time.
    bool color_narrowed_again = false;
    // A glDrawPixels or glCopyPixels after a glRasterPos and a current value.
    bool pixels_after_raster_position = false;
    bool fractional_zoom = false;     // glPixelZoom with a factor not a whole number
    bool not_convex =
        false;  // a polygon or quadrilateral not convex and planar, or not known to be
};

struct Trace {
    std::vector<Answer> answers;
    std::vector<const char*> calls;  // the name of each call made, in order
    std::vector<std::vector<uint8_t>> arguments;  // the bytes each call read
    Departures departures;
};

// Runs the calls the bytes encode through GL (whose context is current),
// appending to *TRACE; leaves no list open and no glBegin unmatched.
void run_calls(const uint8_t* data, std::size_t size, const GlApi& gl, Trace* trace);

// The side of the harness's square surface, in pixels.
constexpr int kSurfaceSide = 64;

// The number of operations and the one named NAME, for writing seeds.
std::size_t operation_count();
int operation_number(const char* name);

// The special float codes: a float argument byte at or above this picks
// from a table of special values (NaN, infinities, huge, tiny).
constexpr uint8_t kFirstSpecialFloat = 0xF0;
// A float byte below it stands for (byte - 128) / 32.
inline uint8_t float_byte(double value) { return static_cast<uint8_t>(value * 32 + 128); }

}  // namespace zelvar::fuzz
