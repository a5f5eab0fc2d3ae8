// The current context's object, OpenGL's error flag, and joining draws.
#include "context/context.h"

#include <cstddef>
#include <cstdio>
#include <set>
#include <string>

#include "context/es2.h"

namespace zelvar::gl11 {

// Joins draws into one batch by renumbering their indices, and keeps the error flag through which
// commands report refusal. A batch stays unindexed until an indexed draw arrives; earlier vertices
// then get indices in order.
void join_draw(Batch& draws, const std::vector<Vertex>& vertices,
               const std::vector<GLushort>* indices) {
    // Taken before the vertices are appended, since it shifts the new indices: with 4 vertices
    // present, 0, 1, 2 become 4, 5, 6. Indices are 16 bits wide, so base + i must not exceed
    // 65535.
    const std::size_t base = draws.vertices.size();
    if (indices && !draws.indexed) {
        // The vertices joined so far, listed in order.
        draws.indices.clear();
        for (std::size_t i = 0; i < base; ++i) draws.indices.push_back(static_cast<GLushort>(i));
        draws.indexed = true;
    }
    if (indices) {
        for (GLushort i : *indices) draws.indices.push_back(static_cast<GLushort>(base + i));
    } else if (draws.indexed) {
        for (std::size_t i = 0; i < vertices.size(); ++i)
            draws.indices.push_back(static_cast<GLushort>(base + i));
    }
    draws.vertices.insert(draws.vertices.end(), vertices.begin(), vertices.end());
}

Context current;

void record_error(GLenum error) {
    if (gl.error == GL_NO_ERROR) gl.error = error;
}

void report_unsupported(const char* feature) {
    static std::set<std::string> reported;
    // The set compares text, not pointers, so equal names print once per process.
    if (reported.insert(feature).second)
        std::fprintf(stderr,
                     "zelvar: %s: not available in the OpenGL 1.1 subset over OpenGL ES 2\n",
                     feature);
}

bool refused_inside_begin_end() {
    if (!gl.inside_begin_end) return false;
    record_error(GL_INVALID_OPERATION);
    return true;
}

}  // namespace zelvar::gl11
