// Runs piglit's OpenGL tests through the subset. Loaded with LD_PRELOAD into
// each test, it
// - turns the test's request for a desktop OpenGL context into one for an
//   OpenGL ES 2 context (waffle_config_choose),
// - binds the subset to each context the test makes current, under the
//   context's own name, sharing with the context it was made to share with
//   (waffle_context_create, waffle_make_current, waffle_context_destroy),
//   and has it send the draws it holds back before a swap or a switch
//   (waffle_window_swap_buffers),
// - answers every lookup of an OpenGL function with the subset's own
//   (glXGetProcAddress, glXGetProcAddressARB, and waffle's lookups).
// piglit looks its functions up through libGL's glXGetProcAddressARB even on
// surfaceless EGL, and waffle loads libEGL with dlopen, so these are the
// places to step in; EGL itself is left alone.
#include <GL/gl.h>
#include <dlfcn.h>
#include <waffle.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

#include "entry_points.h"
#include "gl11.h"

namespace {

// The real function NAME of the library after this one.
template <typename Function>
Function next_definition(const char* name) {
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) std::fprintf(stderr, "zelvar: piglit interposer: %s: not found\n", name);
    return reinterpret_cast<Function>(found);
}

// The ES 2 entry points the subset draws with, from the EGL that waffle has
// loaded.
void* es_entry_point(const char* name) {
    using GetProcAddress = void* (*)(const char*);
    static const GetProcAddress get_proc_address = [] {
        void* egl = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!egl) egl = dlopen("libEGL.so.1", RTLD_LAZY);
        return egl ? reinterpret_cast<GetProcAddress>(dlsym(egl, "eglGetProcAddress")) : nullptr;
    }();
    return get_proc_address ? get_proc_address(name) : nullptr;
}

// The context the subset is bound to now.
waffle_context* bound = nullptr;
// The context each context was made to share objects with.
std::map<waffle_context*, waffle_context*> share_of;

bool is_version_or_profile(int32_t key) {
    return key == WAFFLE_CONTEXT_MAJOR_VERSION || key == WAFFLE_CONTEXT_MINOR_VERSION ||
           key == WAFFLE_CONTEXT_PROFILE || key == WAFFLE_CONTEXT_FORWARD_COMPATIBLE;
}

}  // namespace

extern "C" {

// A desktop OpenGL request (any version, compatibility profile) becomes an
// ES 2 request; a core profile request is refused, since the subset is
// OpenGL 1.1 and a core context would be Mesa's own, so piglit goes on to ask
// for a compatibility context.
waffle_config* waffle_config_choose(waffle_display* display, const int32_t attrib_list[]) {
    using Choose = waffle_config* (*)(waffle_display*, const int32_t[]);
    static const Choose choose = next_definition<Choose>("waffle_config_choose");
    if (!choose) return nullptr;
    bool desktop = false;
    bool core = false;
    for (const int32_t* a = attrib_list; a && a[0] != WAFFLE_NONE; a += 2) {
        if (a[0] == WAFFLE_CONTEXT_API && a[1] == WAFFLE_CONTEXT_OPENGL) desktop = true;
        if (a[0] == WAFFLE_CONTEXT_PROFILE && a[1] == WAFFLE_CONTEXT_CORE_PROFILE) core = true;
    }
    if (!desktop) return choose(display, attrib_list);
    if (core) {
        std::fprintf(stderr, "zelvar: core profile context: the subset offers OpenGL 1.1 only\n");
        return nullptr;
    }
    // With -fbo, piglit draws natively into an RGBA framebuffer object
    // whatever visual the test asks for; the subset has no framebuffer
    // objects, so piglit draws into the window, which then needs alpha too.
    std::vector<int32_t> rewritten;
    bool alpha = false;
    for (const int32_t* a = attrib_list; a[0] != WAFFLE_NONE; a += 2) {
        if (is_version_or_profile(a[0])) continue;
        rewritten.push_back(a[0]);
        if (a[0] == WAFFLE_ALPHA_SIZE) {
            rewritten.push_back(a[1] > 8 ? a[1] : 8);
            alpha = true;
            continue;
        }
        rewritten.push_back(a[0] == WAFFLE_CONTEXT_API ? WAFFLE_CONTEXT_OPENGL_ES2 : a[1]);
    }
    if (!alpha) rewritten.insert(rewritten.end(), {WAFFLE_ALPHA_SIZE, 8});
    rewritten.push_back(WAFFLE_NONE);
    return choose(display, rewritten.data());
}

waffle_context* waffle_context_create(waffle_config* config, waffle_context* shared_ctx) {
    using Create = waffle_context* (*)(waffle_config*, waffle_context*);
    static const Create create = next_definition<Create>("waffle_context_create");
    waffle_context* context = create ? create(config, shared_ctx) : nullptr;
    if (context && shared_ctx) share_of[context] = shared_ctx;
    return context;
}

// The subset switches to each context that becomes current.
bool waffle_make_current(waffle_display* display, waffle_window* window, waffle_context* context) {
    using MakeCurrent = bool (*)(waffle_display*, waffle_window*, waffle_context*);
    static const MakeCurrent make_current = next_definition<MakeCurrent>("waffle_make_current");
    // The subset's held-back draws go to the context they were drawn on
    // before another one is bound. Releasing the context (piglit does so
    // in its exit handlers, where drawing is no longer safe) keeps them.
    if (bound && context && context != bound) glFlush();
    if (!make_current || !make_current(display, window, context)) return false;
    if (!context || context == bound) return true;
    auto share = share_of.find(context);
    if (zelvar_gl11_bind(&es_entry_point, context,
                         share == share_of.end() ? nullptr : share->second) != 1)
        return false;  // the subset said why
    bound = context;
    return true;
}

// A swap shows what was drawn: the subset sends what it holds back first.
bool waffle_window_swap_buffers(waffle_window* window) {
    using Swap = bool (*)(waffle_window*);
    static const Swap swap = next_definition<Swap>("waffle_window_swap_buffers");
    if (bound) glFlush();
    return swap && swap(window);
}

// A context made later at the same address is a new one: the subset
// forgets this one.
bool waffle_context_destroy(waffle_context* context) {
    using Destroy = bool (*)(waffle_context*);
    static const Destroy destroy = next_definition<Destroy>("waffle_context_destroy");
    if (context && context == bound) bound = nullptr;
    if (context) {
        zelvar_gl11_release(context);
        share_of.erase(context);
    }
    return destroy && destroy(context);
}

void* glXGetProcAddressARB(const unsigned char* name) {
    return subset_entry_point(reinterpret_cast<const char*>(name));
}

void* glXGetProcAddress(const unsigned char* name) {
    return subset_entry_point(reinterpret_cast<const char*>(name));
}

void* waffle_get_proc_address(const char* name) { return subset_entry_point(name); }

void* waffle_dl_sym(int32_t, const char* name) { return subset_entry_point(name); }

}  // extern "C"
