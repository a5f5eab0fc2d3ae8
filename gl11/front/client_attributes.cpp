// glPushClientAttrib and glPopClientAttrib: the pixel store (pack and
// unpack) and the client vertex arrays, kept on a stack of their own. They
// act at once, never compiled into a display list, as client state.
#include "front/client_attributes.h"

#include <cstddef>

#include "context/context.h"

namespace zelvar::gl11 {
namespace {

std::vector<PushedClientAttributes>& stack() { return current.client_attrib_stack; }

}  // namespace

bool query_client_attrib_state(GLenum pname, std::vector<double>* values) {
    switch (pname) {
        case GL_CLIENT_ATTRIB_STACK_DEPTH:
            *values = {double(stack().size())};
            return true;
        default:
            return false;
    }
}

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glPushClientAttrib(GLbitfield mask) {
    if (refused_inside_begin_end()) return;
    if (stack().size() >= kMaxClientAttribStackDepth) return record_error(GL_STACK_OVERFLOW);
    stack().push_back({mask, gl.pack, gl.unpack, gl.vertex_array, gl.normal_array, gl.color_array,
                       gl.texcoord_array, gl.edge_flag_array, gl.index_array});
}

void GLAPIENTRY glPopClientAttrib(void) {
    if (refused_inside_begin_end()) return;
    if (stack().empty()) return record_error(GL_STACK_UNDERFLOW);
    const PushedClientAttributes top = stack().back();
    stack().pop_back();
    if (top.mask & GL_CLIENT_PIXEL_STORE_BIT) {
        gl.pack = top.pack;
        gl.unpack = top.unpack;
    }
    if (top.mask & GL_CLIENT_VERTEX_ARRAY_BIT) {
        gl.vertex_array = top.vertex;
        gl.normal_array = top.normal;
        gl.color_array = top.color;
        gl.texcoord_array = top.texcoord;
        gl.edge_flag_array = top.edge_flag;
        gl.index_array = top.index;
    }
}

}  // extern "C"
