// What a piglit test gets when it asks for an OpenGL function by name: the
// subset's own function when the subset defines it, otherwise a stand-in
// that ends the test as skipped, naming the function, the first time it is
// called. Mesa's libGL is never reached: an entry point the subset lacks must
// not draw through Mesa's desktop OpenGL behind its back.
//
// With ZELVAR_PIGLIT_SURVEY set, a stand-in names its function once and
// returns 0 instead, so one run lists every missing function a test calls
// (its result then means nothing).
#include "entry_points.h"

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

void end_test(const char* what, const char* result) {
    std::fprintf(stderr, "zelvar: %s: not in the OpenGL 1.1 subset\n", what);
    // A test that reports subtests gets the worst of them as its result, so
    // the ending is one of them too.
    std::printf("PIGLIT: {\"subtest\": {\"%s\" : \"%s\"}}\n", what, result);
    std::printf("PIGLIT: {\"result\": \"%s\" }\n", result);
    std::fflush(stdout);
    std::exit(0);
}

namespace {

// One stand-in per name handed out, so each knows what it stands for.
constexpr std::size_t stand_in_count = 512;
std::array<std::string, stand_in_count> stand_in_names;
std::array<bool, stand_in_count> stand_in_called{};
std::size_t stand_ins_used = 0;

// 0 in the return register serves every OpenGL 1.1 function's result type
// (none returns a floating-point value).
using StandIn = long (*)();

template <std::size_t I>
long stand_in() {
    static const bool survey = std::getenv("ZELVAR_PIGLIT_SURVEY") != nullptr;
    if (!survey) end_test(stand_in_names[I].c_str(), "skip");
    if (!stand_in_called[I])
        std::fprintf(stderr, "zelvar: %s: not in the OpenGL 1.1 subset\n",
                     stand_in_names[I].c_str());
    stand_in_called[I] = true;
    return 0;
}

template <std::size_t... I>
constexpr std::array<StandIn, sizeof...(I)> make_stand_ins(std::index_sequence<I...>) {
    return {&stand_in<I>...};
}
constexpr auto stand_ins = make_stand_ins(std::make_index_sequence<stand_in_count>{});

// Only more names than stand-ins end up here.
long unnamed_stand_in() { end_test("an entry point (too many missing ones to name)", "skip"); }

void* missing_entry_point(const char* name) {
    for (std::size_t i = 0; i < stand_ins_used; ++i)
        if (stand_in_names[i] == name) return reinterpret_cast<void*>(stand_ins[i]);
    if (stand_ins_used == stand_in_count) return reinterpret_cast<void*>(&unnamed_stand_in);
    stand_in_names[stand_ins_used] = name;
    return reinterpret_cast<void*>(stand_ins[stand_ins_used++]);
}

// This library as loaded (its handle and load address), to look names up in
// it first and to tell its own definitions from those of the libraries after
// it.
struct ThisLibrary {
    void* handle = nullptr;
    const void* base = nullptr;
};

const ThisLibrary& this_library() {
    static const ThisLibrary library = [] {
        ThisLibrary found;
        Dl_info info{};
        if (dladdr(reinterpret_cast<void*>(&missing_entry_point), &info)) {
            found.handle = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
            found.base = info.dli_fbase;
        }
        return found;
    }();
    return library;
}

}  // namespace

void* subset_entry_point(const char* name) {
    if (!name || std::strncmp(name, "gl", 2) != 0 || std::strncmp(name, "glX", 3) == 0)
        return nullptr;
    const ThisLibrary& library = this_library();
    void* found = library.handle ? dlsym(library.handle, name) : nullptr;
    Dl_info info{};
    if (!found || !dladdr(found, &info) || info.dli_fbase != library.base)
        return missing_entry_point(name);
    void* guarded = guarded_entry_point(name);
    return guarded ? guarded : found;
}
