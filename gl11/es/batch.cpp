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
#include "context/es_objects.h"
#include "es/shaders.h"
#include "es/state_cache.h"

namespace zelvar::gl11 {
namespace {

// Vertices that 16-bit indices reach.
constexpr std::size_t kMaxBatchVertices = 0x10000;

// The current context's.
Batch& batch = current.batch;
EsObjects& objects = current.es_objects;

// Binds ARRAY_BUFFER and ELEMENTS, the attributes pointing into the first.
void bind_vertex_buffers(GLuint array_buffer, GLuint elements) {
    bind_buffer_while_sending(GL_ARRAY_BUFFER, array_buffer);
    bind_buffer_while_sending(GL_ELEMENT_ARRAY_BUFFER, elements);
    if (objects.attributes_buffer == array_buffer) return;
    point_attributes();
    objects.attributes_buffer = array_buffer;
}

void use_stream_buffers() { bind_vertex_buffers(objects.vertex_buffer, objects.index_buffer); }

// Fills the bound GL_ARRAY_BUFFER with VERTICES.
void fill_vertex_buffer(const std::vector<Vertex>& vertices, GLenum usage) {
    es_direct.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                         vertices.data(), usage);
}

// Fills the bound buffers and draws from them.
void fill_and_draw(GLenum mode, const std::vector<Vertex>& vertices,
                   const std::vector<GLushort>* indices, GLenum usage, bool fill) {
    if (fill) fill_vertex_buffer(vertices, usage);
    if (!indices) return es_direct.DrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    if (fill)
        es_direct.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                             static_cast<GLsizeiptr>(indices->size() * sizeof(GLushort)),
                             indices->data(), usage);
    es_direct.DrawElements(mode, static_cast<GLsizei>(indices->size()), GL_UNSIGNED_SHORT, nullptr);
}

void send(GLenum mode, const std::vector<Vertex>& vertices, const std::vector<GLushort>* indices) {
    use_stream_buffers();
    fill_and_draw(mode, vertices, indices, GL_STREAM_DRAW, true);
}

}  // namespace

void point_attributes() {
    struct Layout {
        Attribute index;
        GLint size;
        std::size_t offset;
    };
    static constexpr Layout kLayout[] = {
        {kPosition, 4, offsetof(Vertex, position)},
        {kNormal, 3, offsetof(Vertex, normal)},
        {kColor, 4, offsetof(Vertex, color)},
        {kTexcoord, 4, offsetof(Vertex, texcoord)},
        {kLightingPosition, 4, offsetof(Vertex, lighting_position)},
        {kStipple, 1, offsetof(Vertex, stipple)},
        {kDepthOffset, 1, offsetof(Vertex, depth_offset)},
    };
    for (const Layout& l : kLayout) {
        es_direct.EnableVertexAttribArray(l.index);
        // An offset into the bound buffer, passed as a pointer as ES wants it.
        const void* offset =
            reinterpret_cast<const void*>(l.offset);  // NOLINT(performance-no-int-to-ptr)
        es_direct.VertexAttribPointer(l.index, l.size, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset);
    }
}

void draw_kept(GLenum es_mode, const std::vector<Vertex>& vertices,
               const std::vector<GLushort>* indices, KeptBuffers& kept) {
    flush_draws();
    if (!kept.vertices) {
        es_direct.GenBuffers(1, &kept.vertices);
        es_direct.GenBuffers(1, &kept.indices);
    }
    bind_vertex_buffers(kept.vertices, kept.indices);
    fill_and_draw(es_mode, vertices, indices, GL_STATIC_DRAW, !kept.filled);
    kept.filled = true;
}

void delete_kept(KeptBuffers& kept) {
    if (!kept.vertices) return;
    flush_draws();
    use_stream_buffers();
    const GLuint buffers[2] = {kept.vertices, kept.indices};
    es_direct.DeleteBuffers(2, buffers);
    kept = KeptBuffers{};
}

void fill_stream_buffer(const std::vector<Vertex>& vertices) {
    flush_draws();
    use_stream_buffers();
    fill_vertex_buffer(vertices, GL_STREAM_DRAW);
}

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
