// Natively: the tests' off-screen EGL context, OpenGL ES 2 for the layers
// over ES (the subset, gl4es) and a desktop context for Mesa's own OpenGL.
// PEERS_LAYER_SUBSET, PEERS_LAYER_GL4ES or neither (Mesa) picks the layer.
#include <GL/gl.h>

#include <memory>

#include "context.h"
#include "offscreen_context.h"
#include "workloads.h"
#ifdef PEERS_LAYER_SUBSET
#include "gl11.h"
#endif

namespace zelvar::gl11test {

#if defined(PEERS_LAYER_SUBSET)
Api api_under_test() { return Api::Es2; }
bool bind_api_to_current_context() { return zelvar_gl11_load(&OffscreenContext::proc) == 1; }
#elif defined(PEERS_LAYER_GL4ES)
// gl4es finds ES 2 by itself when first called (LIBGL_ES=2).
Api api_under_test() { return Api::Es2; }
bool bind_api_to_current_context() { return true; }
#else
Api api_under_test() { return Api::DesktopGl; }
bool bind_api_to_current_context() { return true; }
#endif

}  // namespace zelvar::gl11test

namespace peers {
namespace {
std::unique_ptr<zelvar::gl11test::OffscreenContext> context;
}

void open_context() { context = zelvar::gl11test::open_context_or_die(kWidth, kHeight); }

std::string context_description() {
#if defined(PEERS_LAYER_SUBSET)
    const char* layer = "subset over ES 2";
#elif defined(PEERS_LAYER_GL4ES)
    const char* layer = "gl4es over ES 2";
#else
    const char* layer = "Mesa OpenGL";
#endif
    return std::string(layer) + " (" + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) +
           ", " + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ")";
}

void finish_frame() { glFinish(); }

std::vector<unsigned char> read_rgb() { return context->read_rgb(); }

}  // namespace peers
