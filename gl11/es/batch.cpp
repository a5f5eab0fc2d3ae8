// Draw merging. ES state changes only through ES calls and uniforms, and
// every ES call of the subset flushes the held-back draws first: a draw is
// held back while nothing changes, and the next one whose program, uniforms,
// textures or ES state differ sends it on the way in. Only draws of the
// same ES mode join; points, lines and triangles are lists of separate
// primitives, so joining them keeps each one and their order.
#include "es/batch.h"

#include <cstddef>
#include <vector>

#include "context/es2.h"

namespace zelvar::gl11 {
namespace {

// Vertices that 16-bit indices reach.
constexpr std::size_t kMaxBatchVertices = 0x10000;

// The current context's.
Batch& batch = current.batch;

void send(GLenum mode, const std::vector<Vertex>& vertices, const std::vector<GLushort>* indices) {
    es_direct.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                         vertices.data(), GL_STREAM_DRAW);
    if (!indices) return es_direct.DrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    es_direct.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(indices->size() * sizeof(GLushort)),
                         indices->data(), GL_STREAM_DRAW);
    es_direct.DrawElements(mode, static_cast<GLsizei>(indices->size()), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace

void flush_draws() {
    if (batch.vertices.empty()) return;
    send(batch.mode, batch.vertices, batch.indexed ? &batch.indices : nullptr);
    discard_draws();
}

void discard_draws() {
    batch.vertices.clear();
    batch.indices.clear();
    batch.indexed = false;
}

void queue_draw(GLenum es_mode, const std::vector<Vertex>& vertices,
                const std::vector<GLushort>* indices) {
    if (vertices.empty()) return;
    if (es_mode != batch.mode || batch.vertices.size() + vertices.size() > kMaxBatchVertices)
        flush_draws();
    // Too many vertices for any batch: drawn at once, on their own.
    if (vertices.size() > kMaxBatchVertices) return send(es_mode, vertices, indices);
    batch.mode = es_mode;
    join_draw(batch, vertices, indices);
}

namespace {

template <auto member, typename R, typename... Args>
R GLAPIENTRY flushing_call(Args... args) {
    flush_draws();
    return (es_direct.*member)(args...);
}

// The wrapper of MEMBER, typed like it (GLAPIENTRY, the calling convention,
// is empty wherever the subset builds).
template <auto member, typename R, typename... Args>
constexpr auto flushing(R (*Es2::*)(Args...)) {
    return &flushing_call<member, R, Args...>;
}

}  // namespace

void wrap_entry_points() {
#define ZELVAR_ES2_WRAP(ret, name, params) es.name = flushing<&Es2::name>(&Es2::name);
    ZELVAR_ES2_FUNCTIONS(ZELVAR_ES2_WRAP)
#undef ZELVAR_ES2_WRAP
}

}  // namespace zelvar::gl11
