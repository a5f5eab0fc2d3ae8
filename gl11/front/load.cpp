// Binding the subset to ES contexts (zelvar_gl11_bind, zelvar_gl11_load),
// one object per context, and glGetError.
#include <cstdio>
#include <map>
#include <memory>

#include "context/context.h"
#include "context/es2.h"
#include "context/no_context.h"
#include "es/batch.h"
#include "es/draw.h"
#include "es/state_cache.h"
#include "gl11.h"

namespace zelvar::gl11 {
namespace {

// The objects of the contexts bound and not current, by the embedder's
// names; `current` holds the current one's, named current_name (null when
// none is bound).
std::map<const void*, Context> parked;
const void* current_name = nullptr;
// The name zelvar_gl11_load binds under.
const char unnamed = 0;

bool load_entry_points(zelvar_gl11_proc_lookup lookup) {
#define ZELVAR_ES2_LOAD(ret, name, params)                                                    \
    es_direct.name = reinterpret_cast<decltype(es_direct.name)>(lookup("gl" #name));          \
    if (!es_direct.name) {                                                                    \
        std::fprintf(stderr, "zelvar: cannot use OpenGL ES 2: no entry point gl%s\n", #name); \
        return false;                                                                         \
    }
    ZELVAR_ES2_FUNCTIONS(ZELVAR_ES2_LOAD)
#undef ZELVAR_ES2_LOAD
    return true;
}

// The objects the context NAME shares, or null when no bound context has it.
std::shared_ptr<SharedObjects> shared_objects_of(const void* name) {
    if (name == current_name) return gl.shared;
    auto it = parked.find(name);
    return it == parked.end() ? nullptr : it->second.gl.shared;
}

// Leaves no context current; the one that was waits under its name.
void park_current() {
    if (current_name) parked[current_name] = std::move(current);
    current = Context{};
    current_name = nullptr;
}

// Readies a new object, now current, for the ES context current on this
// thread.
bool start_context(zelvar_gl11_proc_lookup lookup) {
    if (!lookup || !load_entry_points(lookup)) return false;
    wrap_entry_points();
    cache_es_state();
    // Uploads are repacked tightly on the CPU side.
    es.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Like OpenGL's, ES's viewport and scissor box start as the first
    // surface's size.
    es.GetIntegerv(GL_VIEWPORT, gl.viewport);
    es.GetIntegerv(GL_SCISSOR_BOX, gl.scissor);
    gl.surface_size[0] = gl.viewport[2];
    gl.surface_size[1] = gl.viewport[3];
    return set_up_drawing();
}

}  // namespace
}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

int zelvar_gl11_bind(zelvar_gl11_proc_lookup lookup, const void* context, const void* share_with) {
    if (!context) {
        std::fprintf(stderr, "zelvar: cannot bind an OpenGL ES context named by a null handle\n");
        return 0;
    }
    if (context == current_name) return 1;
    std::shared_ptr<SharedObjects> shared;
    if (share_with && !parked.count(context) && !(shared = shared_objects_of(share_with))) {
        std::fprintf(stderr,
                     "zelvar: cannot share objects with an OpenGL ES context the subset was "
                     "never bound to\n");
        return 0;
    }
    park_current();
    // What the cache holds was the other ES context's.
    forget_es_state();
    auto it = parked.find(context);
    if (it != parked.end()) {
        current = std::move(it->second);
        parked.erase(it);
        current_name = context;
        return 1;
    }
    if (shared) gl.shared = shared;
    if (!start_context(lookup)) {
        current = Context{};
        return 0;
    }
    current_name = context;
    return 1;
}

void zelvar_gl11_release(const void* context) {
    if (context && context == current_name) {
        current = Context{};
        current_name = nullptr;
    }
    parked.erase(context);
}

int zelvar_gl11_load(zelvar_gl11_proc_lookup lookup) {
    zelvar_gl11_release(&unnamed);
    return zelvar_gl11_bind(lookup, &unnamed, nullptr);
}

GLenum GLAPIENTRY glGetError(void) {
    // Without a context there is no error to report, whatever the calls
    // before it recorded on their way to nowhere.
    if (ignored_without_context()) return GL_NO_ERROR;
    if (gl.inside_begin_end) {
        record_error(GL_INVALID_OPERATION);
        return 0;
    }
    GLenum error = gl.error;
    gl.error = GL_NO_ERROR;
    // Errors of our own come first; then whatever the ES context raised.
    if (error == GL_NO_ERROR && es.GetError) error = es.GetError();
    return error;
}

}  // extern "C"
