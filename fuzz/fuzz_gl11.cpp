// Differential fuzzer of the OpenGL 1.1 subset: each input is a sequence of
// OpenGL 1.1 calls (gl11_calls.cpp) run once through the subset over Mesa's
// OpenGL ES 2 and once through Mesa's own OpenGL, both off-screen on a
// 64 x 64 surface. The errors after each call, the answers of queries and
// read-backs, and the final picture must agree (pictures with the picture
// tests' tolerance: 8 levels per channel on at most 0.1% of the pixels).
// A difference aborts with a report, which libFuzzer keeps as a finding;
// classes of known difference are masked only when gl11_expectations.txt
// lists them.
//
// One process holds both: the subset is linked in and defines the gl* names,
// and the fuzzer links libEGL but not libGL, so Mesa's desktop functions are
// reached only through eglGetProcAddress. Those are libglvnd's dispatch
// stubs, which call whichever context is current, so the subset's run (its
// ES calls go through the same stubs) and Mesa's run each have their own
// context made current in turn.
//
// Both contexts serve input after input: gl11_reset.cpp puts them back to
// OpenGL's initial state between inputs, which costs far less than opening
// them and compiling their shaders again. A difference is confirmed in new
// contexts before it is reported, and one that only a reused context shows
// is reported as the reset's own fault; ZELVAR_GL11_FUZZ_CHECK_RESET=1
// compares every reused run with a run in new contexts.
#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gl11.h"
#include "gl11_api.h"
#include "gl11_calls.h"
#include "gl11_contexts.h"
#include "gl11_reset.h"

namespace zelvar::fuzz {
namespace {

constexpr int kSize = kSurfaceSide;
constexpr int kTolerance = 8;      // levels per channel, as the picture tests
constexpr int kMaxPixelsOver = 4;  // 0.1% of 64 x 64

// The classes of known difference, each masking one comparison when the
// departures of a sequence make it meaningless.
struct MaskClass {
    const char* name;
    bool (*applies)(const Departures&);
};
const MaskClass kMaskClasses[] = {
    {"picture: logic operation", [](const Departures& d) { return d.logic_op; }},
    {"picture: two-sided lighting of outlines and points",
     [](const Departures& d) { return d.two_sided && d.polygon_not_filled; }},
    {"picture: lit raster colour",
     [](const Departures& d) { return d.lighting && d.pixel_rectangle; }},
    {"picture: raster texture coordinates and the texture matrix",
     [](const Departures& d) { return d.texture_matrix && d.pixel_rectangle; }},
    {"picture: mipmaps of textures the shader samples",
     [](const Departures& d) { return d.mipmap_filter && d.npot_or_clamp; }},
    {"picture: polygons not convex, not planar or with values varying inside",
     [](const Departures& d) { return d.not_convex; }},
    {"picture: pixel rectangles zoomed by fractions",
     [](const Departures& d) { return d.fractional_zoom && d.pixel_rectangle; }},
    {"picture: the colour buffer state glPopAttrib puts back",
     [](const Departures& d) { return d.color_mask_popped; }},
    {"picture: the current values glPopAttrib puts back",
     [](const Departures& d) { return d.current_pushed_twice; }},
    {"picture: current values set in a primitive a list compiles and executes",
     [](const Departures& d) { return d.current_set_in_listed_primitive; }},
    {"picture: the state glPopAttrib puts back under a narrower push",
     [](const Departures& d) { return d.narrower_push_popped != 0; }},
    {"picture: non-finite values", [](const Departures& d) { return d.non_finite; }},
    {"query: non-finite values", [](const Departures& d) { return d.non_finite; }},
    {"query: values of 1e30 and more", [](const Departures& d) { return d.huge_value; }},
    {"selection: a window depth of 1", [](const Departures&) { return true; }},
    {"selection: a window depth of 0 after clipping", [](const Departures&) { return true; }},
    {"selection: polygons not convex or not planar",
     [](const Departures& d) { return d.not_convex; }},
    {"picture: values of 1e30 and more", [](const Departures& d) { return d.huge_value; }},
    {"feedback: where Mesa departs from OpenGL 1.1", [](const Departures&) { return true; }},
    {"query: stencil masks beyond the stencil's bits", [](const Departures&) { return true; }},
    {"query: raster distance", [](const Departures&) { return true; }},
    {"query: the internal format of a level without an image",
     [](const Departures&) { return true; }},
    {"error: glCallList of list 0", [](const Departures& d) { return d.call_list_zero; }},
    {"query: texture coordinates of fewer components",
     [](const Departures& d) { return d.texture_coordinates_narrowed; }},
    {"picture: the alpha of a colour of three components",
     [](const Departures& d) { return d.color_narrowed_again; }},
    {"picture: colours set before pixels at an invalid raster position",
     [](const Departures& d) { return d.pixels_after_raster_position; }},
};

std::set<std::string>& expected() {
    static std::set<std::string> classes;
    return classes;
}

// Reads "class | reason" lines; a class the harness does not know is an
// error, so the file cannot keep stale lines.
void load_expectations(const char* path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "fuzz_gl11: cannot read the expectations file %s\n", path);
        std::exit(1);
    }
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t bar = line.find(" | ");
        const std::string name = line.substr(0, bar);
        bool known = false;
        for (const MaskClass& m : kMaskClasses) known = known || name == m.name;
        if (!known || bar == std::string::npos) {
            std::fprintf(stderr, "fuzz_gl11: %s: not a known class with a reason: %s\n", path,
                         line.c_str());
            std::exit(1);
        }
        expected().insert(name);
    }
}

bool masked(const Departures& departures, const char* prefix) {
    for (const MaskClass& m : kMaskClasses)
        if (std::string(m.name).rfind(prefix, 0) == 0 && m.applies(departures) &&
            expected().count(m.name))
            return true;
    return false;
}

GlApi subset_api() {
    GlApi api;
#define ZELVAR_FUZZ_SUBSET(name) api.name = &::name;
    ZELVAR_FUZZ_GL11_ENTRY_POINTS(ZELVAR_FUZZ_SUBSET)
#undef ZELVAR_FUZZ_SUBSET
    return api;
}

GlApi mesa_api() {
    GlApi api;
#define ZELVAR_FUZZ_MESA(name) \
    api.name = reinterpret_cast<decltype(api.name)>(FuzzContext::proc(#name));
    ZELVAR_FUZZ_GL11_ENTRY_POINTS(ZELVAR_FUZZ_MESA)
#undef ZELVAR_FUZZ_MESA
    return api;
}

std::unique_ptr<FuzzContext> open_or_die(FuzzContext::Api api) {
    auto context = std::make_unique<FuzzContext>();
    std::string error;
    if (!context->open(api, kSize, &error)) {
        std::fprintf(stderr, "fuzz_gl11: cannot open an %s context: %s\n",
                     api == FuzzContext::Api::Es2 ? "OpenGL ES 2" : "OpenGL", error.c_str());
        std::exit(1);
    }
    return context;
}

using Picture = std::vector<unsigned char>;

// The colour buffer as RGBA bytes: straight from ES for the subset (after it
// sends what it holds back), through Mesa's glReadPixels with the pack and
// transfer state the sequence may have changed put back.
Picture read_picture(const GlApi& gl, bool subset) {
    Picture rgba(static_cast<std::size_t>(kSize) * kSize * 4);
    using ReadPixels = void (*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
    using PixelStorei = void (*)(GLenum, GLint);
    if (subset) {
        glFlush();
        // The subset keeps ES's pack alignment in a cache of its own: it is
        // put back as found, or the context's next input would read with
        // another than the subset believes.
        using GetIntegerv = void (*)(GLenum, GLint*);
        const auto es_pixel_store =
            reinterpret_cast<PixelStorei>(FuzzContext::proc("glPixelStorei"));
        GLint alignment = 4;
        reinterpret_cast<GetIntegerv>(FuzzContext::proc("glGetIntegerv"))(GL_PACK_ALIGNMENT,
                                                                          &alignment);
        es_pixel_store(GL_PACK_ALIGNMENT, 4);
        reinterpret_cast<ReadPixels>(FuzzContext::proc("glReadPixels"))(
            0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        es_pixel_store(GL_PACK_ALIGNMENT, alignment);
        return rgba;
    }
    gl.glRenderMode(GL_RENDER);
    const GLenum zero[] = {GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS, GL_PACK_SKIP_PIXELS,
                           GL_PACK_SWAP_BYTES, GL_PACK_LSB_FIRST};
    for (GLenum pname : zero) gl.glPixelStorei(pname, 0);
    gl.glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl.glPixelTransferf(GL_MAP_COLOR, 0);
    for (GLenum scale : {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE})
        gl.glPixelTransferf(scale, 1);
    for (GLenum bias : {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS, GL_ALPHA_BIAS})
        gl.glPixelTransferf(bias, 0);
    gl.glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

struct Run {
    Trace trace;
    Picture picture;
};

// The two contexts, kept from one input to the next and reset between them.
struct Contexts {
    std::unique_ptr<FuzzContext> subset, mesa;
};
Contexts& contexts() {
    static Contexts both;
    return both;
}

Run run_through(FuzzContext::Api api, const uint8_t* data, std::size_t size) {
    static const GlApi subset = subset_api();
    static const GlApi mesa = mesa_api();
    const bool through_subset = api == FuzzContext::Api::Es2;
    const GlApi& gl = through_subset ? subset : mesa;
    auto& context = through_subset ? contexts().subset : contexts().mesa;
    if (context) {
        context->make_current();
        if (!reset_state(gl, kSize)) context.reset();
    }
    if (!context) {
        context = open_or_die(api);
        if (through_subset && zelvar_gl11_load(&FuzzContext::proc) != 1) {
            std::fprintf(stderr, "fuzz_gl11: cannot bind the subset to OpenGL ES 2\n");
            std::exit(1);
        }
    }
    Run run;
    run_calls(data, size, gl, &run.trace);
    run.picture = read_picture(gl, through_subset);
    return run;
}

// Where two runs part: the call (an index into the trace's calls) and what.
struct Difference {
    std::size_t call = 0;
    std::string what;
};
using Outcome = std::optional<Difference>;

[[noreturn]] void report(const Trace& trace, const Difference& d, const char* who) {
    std::fprintf(stderr, "fuzz_gl11: %s differ: %s\n", who, d.what.c_str());
    const std::size_t first = d.call > 24 ? d.call - 24 : 0;
    std::fprintf(stderr, "fuzz_gl11: calls %zu to %zu:", first + 1, d.call + 1);
    for (std::size_t i = first; i <= d.call && i < trace.calls.size(); ++i)
        std::fprintf(stderr, " %s", trace.calls[i]);
    std::fprintf(stderr, "\n");
    std::abort();
}

bool close_enough(double a, double b, double tolerance) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b || std::fabs(a - b) <= tolerance;
}

// With ZELVAR_GL11_FUZZ_DUMP set, every answer of both, for reading a finding.
// The calls of a run with the bytes each read, written before Mesa's run so
// that a crash inside Mesa still shows them.
void dump_calls(const Trace& trace) {
    for (std::size_t i = 0; i < trace.calls.size(); ++i) {
        std::fprintf(stderr, "call %zu %s", i + 1, trace.calls[i]);
        if (i < trace.arguments.size())
            for (uint8_t byte : trace.arguments[i]) std::fprintf(stderr, " %02x", byte);
        std::fprintf(stderr, "\n");
    }
}

void dump(const Trace& subset, const Trace& mesa) {
    for (std::size_t i = 0; i < subset.answers.size() && i < mesa.answers.size(); ++i) {
        const Answer& a = subset.answers[i];
        const Answer& b = mesa.answers[i];
        std::fprintf(stderr, "%zu %s %s:", a.call, a.call ? subset.calls[a.call - 1] : "",
                     a.what.c_str());
        for (std::size_t v = 0; v < a.values.size() && v < b.values.size() && v < 16; ++v)
            std::fprintf(stderr, " %g/%g", a.values[v], b.values[v]);
        if (a.values.size() != b.values.size())
            std::fprintf(stderr, " (%zu values against %zu)", a.values.size(), b.values.size());
        std::fprintf(stderr, "\n");
    }
}

// Whether the query WHAT asks for one of PNAMES ("(0x0C23)", ...).
bool asks_for(const std::string& what, std::initializer_list<const char*> pnames) {
    for (const char* pname : pnames)
        if (what.find(pname) != std::string::npos) return true;
    return false;
}

// The colour buffer group's queries: mask, logic operation, blending,
// alpha test, clear colour.
bool color_buffer_query(const std::string& what) {
    return asks_for(what, {"(0x0C23)", "(0x0BF0)", "(0x0BE0)", "(0x0BE1)", "(0x0BC1)",
                           "(0x0BC2)", "(0x0C22)", "(0x0BE2)", "(0x0BC0)"});
}

// The current group's queries: colour, index, normal, texture coordinates,
// the raster position's values, the edge flag.
bool current_query(const std::string& what) {
    return asks_for(what, {"(0x0B00)", "(0x0B01)", "(0x0B02)", "(0x0B03)", "(0x0B04)", "(0x0B05)",
                           "(0x0B06)", "(0x0B07)", "(0x0B08)", "(0x0B09)", "(0x0B43)"});
}

// STRICT compares two runs of one implementation: every value exactly.
Outcome compare_answers(const Trace& subset, const Trace& mesa, bool strict = false) {
    const auto& a = subset.answers;
    const auto& b = mesa.answers;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (!strict && (a[i].what.rfind("feedback buffer", 0) == 0 ||
                        a[i].what == "glRenderMode (from feedback)"))
            if (masked(mesa.departures, "feedback:")) continue;
        if (!strict && a[i].what != "glGetError" &&
            (masked(mesa.departures, "query: non-finite") ||
             masked(mesa.departures, "query: values of 1e30")))
            continue;
        // Which pieces a polygon not convex or not planar is drawn as decides
        // whether it is a hit and its depths.
        if (!strict && (a[i].what == "glRenderMode" || a[i].what == "selection buffer") &&
            masked(mesa.departures, "selection: polygons not convex"))
            continue;
        // A glReadPixels is a picture taken before the end: what masks the
        // final picture masks it too.
        if (!strict && a[i].what == "glReadPixels" && masked(mesa.departures, "picture:")) continue;
        // Mesa's error comes first, in place of the subset's (or of none).
        if (!strict && a[i].what == "glGetError" &&
            b[i].values == std::vector<double>{GL_INVALID_VALUE} &&
            masked(mesa.departures, "error: glCallList"))
            continue;
        if (a[i].values.size() != b[i].values.size())
            return Difference{b[i].call, a[i].what + ": sizes"};
        const bool stencil_mask = a[i].what.find("(0x0B93)") != std::string::npos ||
                                  a[i].what.find("(0x0B98)") != std::string::npos;
        // Also for one implementation: Mesa cuts the masks when they start,
        // not when they are set.
        const bool stencil_bits_only = stencil_mask && masked(mesa.departures, "query: stencil");
        if (a[i].what == "glGetTexLevelParameteriv" && a[i].values == std::vector<double>{1} &&
            b[i].values == std::vector<double>{GL_RGBA} &&
            masked(mesa.departures, "query: the internal"))
            continue;
        if (!strict && color_buffer_query(a[i].what) &&
            masked(mesa.departures, "picture: the colour buffer state"))
            continue;
        if (!strict && current_query(a[i].what) &&
            (masked(mesa.departures, "picture: the current values") ||
             masked(mesa.departures, "picture: current values set")))
            continue;
        if (!strict && a[i].what != "glGetError" && mesa.departures.narrower_push_popped &&
            a[i].call >= mesa.departures.narrower_push_popped &&
            masked(mesa.departures, "picture: the state glPopAttrib puts back"))
            continue;
        if (!strict && a[i].what.find("(0x0B03)") != std::string::npos &&
            masked(mesa.departures, "query: texture coordinates"))
            continue;
        // The current and raster colours.
        if (!strict && asks_for(a[i].what, {"(0x0B00)", "(0x0B04)"}) &&
            masked(mesa.departures, "picture: the alpha of a colour"))
            continue;
        if (!strict && a[i].what.find("(0x0B09)") != std::string::npos &&
            masked(mesa.departures, "query: raster distance"))
            continue;
        const bool far_depth_wraps = !strict && a[i].what == "selection buffer" &&
                                     masked(mesa.departures, "selection: a window depth of 1");
        const bool near_depth_wraps = !strict && a[i].what == "selection buffer" &&
                                      masked(mesa.departures, "selection: a window depth of 0");
        // All ones beyond the 8 stencil bits reads as 255.
        auto in_stencil_bits = [](double v) { return v < 0 || v > 255 ? 255 : v; };
        for (std::size_t v = 0; v < a[i].values.size(); ++v) {
            if (close_enough(a[i].values[v], b[i].values[v], strict ? 0 : a[i].tolerance)) continue;
            if (far_depth_wraps && a[i].values[v] == 4294967295.0 && b[i].values[v] == 0) continue;
            if (near_depth_wraps && a[i].values[v] == 0 &&
                b[i].values[v] >= 4294967295.0 - a[i].tolerance)
                continue;
            if (stencil_bits_only &&
                in_stencil_bits(a[i].values[v]) == in_stencil_bits(b[i].values[v]))
                continue;
            std::ostringstream text;
            text << "call " << b[i].call << ": " << a[i].what << " [" << v
                 << "]: " << a[i].values[v] << " against " << b[i].values[v];
            return Difference{b[i].call > 0 ? b[i].call - 1 : 0, text.str()};
        }
    }
    if (a.size() != b.size())
        return Difference{mesa.calls.size() - 1, "different numbers of answers"};
    return std::nullopt;
}

Outcome compare_pictures(const Run& subset, const Run& mesa, bool strict = false) {
    if (!strict && masked(mesa.trace.departures, "picture:")) return std::nullopt;
    int over = 0, worst = 0;
    for (std::size_t p = 0; p < subset.picture.size(); p += 4) {
        int d = 0;
        for (int c = 0; c < 3; ++c)
            d = std::max(d, std::abs(subset.picture[p + c] - mesa.picture[p + c]));
        over += d > (strict ? 0 : kTolerance);
        worst = std::max(worst, d);
    }
    if (over > (strict ? 0 : kMaxPixelsOver))
        return Difference{mesa.trace.calls.size() - 1,
                          "the pictures: " + std::to_string(over) + " pixels differ by more than " +
                              std::to_string(strict ? 0 : kTolerance) + " (at most " +
                              std::to_string(worst) + ")"};
    return std::nullopt;
}

Outcome compare(const Run& a, const Run& b, bool strict = false) {
    if (Outcome d = compare_answers(a.trace, b.trace, strict)) return d;
    return compare_pictures(a, b, strict);
}

// With ZELVAR_GL11_FUZZ_DUMP set, the two final pictures as subset.ppm and
// mesa.ppm in the working directory, top row first.
void dump_picture(const Picture& rgba, const char* path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << kSize << " " << kSize << "\n255\n";
    for (int y = kSize - 1; y >= 0; --y)
        for (int x = 0; x < kSize; ++x)
            out.write(reinterpret_cast<const char*>(&rgba[(y * kSize + x) * 4]), 3);
}

struct Pair {
    Run subset, mesa;
};

Pair run_both(const uint8_t* data, std::size_t size) {
    const bool dumping = std::getenv("ZELVAR_GL11_FUZZ_DUMP") != nullptr;
    Pair pair;
    pair.subset = run_through(FuzzContext::Api::Es2, data, size);
    if (dumping) dump_calls(pair.subset.trace);
    pair.mesa = run_through(FuzzContext::Api::DesktopGl, data, size);
    if (dumping) {
        dump(pair.subset.trace, pair.mesa.trace);
        dump_picture(pair.subset.picture, "subset.ppm");
        dump_picture(pair.mesa.picture, "mesa.ppm");
    }
    return pair;
}

// The same input again in new contexts: what a difference found after a
// reset must also show from OpenGL's own initial state. The new contexts
// serve the following inputs.
Pair run_both_fresh(const uint8_t* data, std::size_t size) {
    contexts().subset.reset();
    contexts().mesa.reset();
    return run_both(data, size);
}

void test_one_input(const uint8_t* data, std::size_t size) {
    const bool reused = contexts().subset && contexts().mesa;
    const Pair pair = run_both(data, size);
    Outcome difference = compare(pair.subset, pair.mesa);
    if (reused && (difference || std::getenv("ZELVAR_GL11_FUZZ_CHECK_RESET"))) {
        const Pair fresh = run_both_fresh(data, size);
        if (Outcome d = compare(pair.subset, fresh.subset, true))
            report(pair.subset.trace, *d, "the subset after a reset and in a new context");
        if (Outcome d = compare(pair.mesa, fresh.mesa, true))
            report(pair.mesa.trace, *d, "Mesa after a reset and in a new context");
        difference = compare(fresh.subset, fresh.mesa);
    }
    if (difference) report(pair.mesa.trace, *difference, "the subset and Mesa");
}

}  // namespace
}  // namespace zelvar::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // llvmpipe without its worker threads: one core per fuzzer, and the same
    // order of work every run.
    setenv("LP_NUM_THREADS", "0", 0);
    const char* path = std::getenv("ZELVAR_GL11_EXPECTATIONS");
    zelvar::fuzz::load_expectations(path ? path : ZELVAR_GL11_EXPECTATIONS);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    zelvar::fuzz::test_one_input(data, size);
    return 0;
}
