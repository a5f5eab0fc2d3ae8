// Display lists: glNewList and glEndList collect the commands OpenGL compiles,
// as calls with their arguments copied; glCallList replays them, their
// glBegin/glEnd blocks from vertices made once (front/list_primitives.cpp).
#include <cstring>
#include <iterator>
#include <vector>

#include "context/context.h"
#include "context/recording.h"
#include "front/list_primitives.h"

namespace zelvar::gl11 {
namespace {

void call_list(GLuint name) {
    ZELVAR_COMPILED([=] { call_list(name); });
    // Deeper calls than the nesting limit are ignored, as OpenGL ignores them.
    if (gl.list_depth >= kMaxListNesting) return;
    auto it = gl.shared->lists.find(name);
    if (it == gl.shared->lists.end()) return;
    const std::shared_ptr<const DisplayList> list = it->second;  // safe from glDeleteLists
    ++gl.list_depth;
    run_display_list(*list);
    --gl.list_depth;
}

void call_lists(const std::vector<GLuint>& offsets) {
    ZELVAR_COMPILED([=] { call_lists(offsets); });
    // A list called may change the base (glListBase, a pop of GL_LIST_BIT):
    // the later names keep the one the call began with, as Mesa does.
    const GLuint base = gl.list_base;
    for (GLuint offset : offsets) call_list(base + offset);
}

void list_base(GLuint base) {
    ZELVAR_COMPILED([=] { list_base(base); });
    if (refused_inside_begin_end()) return;
    gl.list_base = base;
}

// How glCallLists reads the K-th name of its array for TYPE; null for a type
// OpenGL does not know, refused whatever the count (none read for 0 names).
using NameReader = GLuint (*)(const unsigned char* bytes, std::size_t k);

NameReader name_reader(GLenum type) {
    switch (type) {
        case GL_BYTE:
            // Signed offsets wrap as OpenGL adds them to the list base.
            return [](const unsigned char* bytes, std::size_t k) {
                return static_cast<GLuint>(static_cast<GLint>(
                    static_cast<GLbyte>(bytes[k])));  // NOLINT(bugprone-signed-char-misuse)
            };
        case GL_UNSIGNED_BYTE:
            return [](const unsigned char* bytes, std::size_t k) { return GLuint{bytes[k]}; };
        case GL_SHORT:
            return [](const unsigned char* bytes, std::size_t k) {
                GLshort v;
                std::memcpy(&v, bytes + 2 * k, 2);
                return static_cast<GLuint>(v);
            };
        case GL_UNSIGNED_SHORT:
            return [](const unsigned char* bytes, std::size_t k) {
                GLushort v;
                std::memcpy(&v, bytes + 2 * k, 2);
                return GLuint{v};
            };
        case GL_INT:
        case GL_UNSIGNED_INT:
            return [](const unsigned char* bytes, std::size_t k) {
                GLuint name;
                std::memcpy(&name, bytes + 4 * k, 4);
                return name;
            };
        case GL_FLOAT:
            return [](const unsigned char* bytes, std::size_t k) {
                GLfloat v;
                std::memcpy(&v, bytes + 4 * k, 4);
                return static_cast<GLuint>(static_cast<GLint>(v));
            };
        case GL_2_BYTES:
            return [](const unsigned char* bytes, std::size_t k) {
                return bytes[2 * k] * 256u + bytes[2 * k + 1];
            };
        case GL_3_BYTES:
            return [](const unsigned char* bytes, std::size_t k) {
                return (bytes[3 * k] * 256u + bytes[3 * k + 1]) * 256u + bytes[3 * k + 2];
            };
        case GL_4_BYTES:
            return [](const unsigned char* bytes, std::size_t k) {
                return ((bytes[4 * k] * 256u + bytes[4 * k + 1]) * 256u + bytes[4 * k + 2]) * 256u +
                       bytes[4 * k + 3];
            };
        default:
            return nullptr;
    }
}

}  // namespace
}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glNewList(GLuint list, GLenum mode) {
    if (refused_inside_begin_end()) return;
    if (list == 0) return record_error(GL_INVALID_VALUE);
    if (mode != GL_COMPILE && mode != GL_COMPILE_AND_EXECUTE) return record_error(GL_INVALID_ENUM);
    if (gl.list_index != 0) return record_error(GL_INVALID_OPERATION);
    gl.list_index = list;
    gl.list_mode = mode;
    gl.list_commands.clear();
}

void GLAPIENTRY glEndList(void) {
    if (refused_inside_begin_end()) return;
    if (gl.list_index == 0) return record_error(GL_INVALID_OPERATION);
    auto list = std::make_shared<DisplayList>();
    list->commands = std::move(gl.list_commands);
    list->vertex_runs = find_vertex_runs(list->commands);
    auto& named = gl.shared->lists[gl.list_index];
    if (named) release_vertex_runs(*named);
    named = std::move(list);
    gl.list_commands = State::List{};
    gl.list_index = 0;
    gl.list_mode = 0;
}

void GLAPIENTRY glCallList(GLuint list) { call_list(list); }

void GLAPIENTRY glCallLists(GLsizei n, GLenum type, const GLvoid* lists) {
    if (n < 0) return record_error(GL_INVALID_VALUE);
    const NameReader read_name = name_reader(type);
    if (!read_name) return record_error(GL_INVALID_ENUM);
    const auto* bytes = static_cast<const unsigned char*>(lists);
    std::vector<GLuint> offsets(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < offsets.size(); ++i) offsets[i] = read_name(bytes, i);
    call_lists(offsets);
}

void GLAPIENTRY glListBase(GLuint base) { list_base(base); }

GLuint GLAPIENTRY glGenLists(GLsizei range) {
    if (refused_inside_begin_end()) return 0;
    if (range < 0) {
        record_error(GL_INVALID_VALUE);
        return 0;
    }
    if (range == 0) return 0;
    // Each list costs memory from the start; past this OpenGL's own
    // answer to an impossible request applies.
    if (range > (1 << 24)) {
        record_error(GL_OUT_OF_MEMORY);
        return 0;
    }
    // The first run of RANGE unused names; each becomes an empty list.
    const auto count = static_cast<GLuint>(range);
    GLuint first = 1;
    for (GLuint name = first; name - first < count; ++name) {
        if (name == 0) return 0;  // wrapped around: no run that long
        if (gl.shared->lists.count(name) || name == gl.list_index) first = name + 1;
    }
    for (GLuint name = first; name - first < count; ++name)
        gl.shared->lists[name] = std::make_shared<const DisplayList>();
    return first;
}

void GLAPIENTRY glDeleteLists(GLuint list, GLsizei range) {
    if (refused_inside_begin_end()) return;
    if (range < 0) return record_error(GL_INVALID_VALUE);
    const auto count = static_cast<GLuint>(range);
    for (auto it = gl.shared->lists.begin(); it != gl.shared->lists.end();) {
        if (it->first - list >= count) {
            ++it;
            continue;
        }
        release_vertex_runs(*it->second);
        it = gl.shared->lists.erase(it);
    }
}

GLboolean GLAPIENTRY glIsList(GLuint list) {
    if (refused_inside_begin_end()) return GL_FALSE;
    return gl.shared->lists.count(list) ? GL_TRUE : GL_FALSE;
}

}  // extern "C"
