// Display lists' vertex runs: found when the list is closed, made on first
// call by running them once with the draws diverted, then drawn from what
// was kept.
#include "front/list_primitives.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "assembly/selection.h"
#include "es/batch.h"
#include "fragment/draw.h"

namespace zelvar::gl11 {

namespace {

// The functions of front/immediate.cpp that keep the vertex commands, by
// the names their ZELVAR_COMPILED gives.
enum class Kind { other, begin, end, attribute };

Kind kind_of(const ListCommand& command) {
    if (!command.name) return Kind::other;
    const std::string_view name = command.name;
    if (name == "begin") return Kind::begin;
    if (name == "end") return Kind::end;
    const auto attributes = {"add_vertex", "set_color", "set_normal", "set_texcoord",
                             "set_edge_flag"};
    const bool attribute =
        std::any_of(attributes.begin(), attributes.end(), [&](const char* a) { return name == a; });
    return attribute ? Kind::attribute : Kind::other;
}

// What a run inherits is marked while it is made: colours, normals and
// texture coordinates with this value (a quiet NaN no command gives), and
// the edge flag with a value neither true nor false.
constexpr std::uint32_t kInheritedBits = 0x7FE1157Au;
constexpr GLboolean kInheritedEdgeFlag = 2;

float inherited_value() {
    float f;
    std::memcpy(&f, &kInheritedBits, sizeof f);
    return f;
}

bool inherited(const float* v, int n) {
    for (int i = 0; i < n; ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, v + i, sizeof bits);
        if (bits != kInheritedBits) return false;
    }
    return true;
}

// One draw a run makes, joined with the draws of the same ES mode after it.
struct KeptDraw : Batch {
    // The vertices whose colour, normal or texture coordinate is inherited.
    std::vector<std::uint32_t> inherits_color, inherits_normal, inherits_texcoord;
    KeptBuffers buffers;  // ES keeps the vertices between calls
};

// The values a run's vertices inherit, as filled in at the last call.
struct Inherited {
    float color[4], normal[3], texcoord[4];
};

// A run made for one shade model.
struct MadeRun {
    enum class Status { unmade, made, refused } status = Status::unmade;
    std::vector<KeptDraw> draws;
    // What the run leaves current, marked where it leaves what it found.
    float color[4] = {}, normal[3] = {}, texcoord[4] = {};
    GLboolean edge_flag = GL_TRUE;
    // Which values some vertex inherits, and those filled in, if any.
    bool inherits_color = false, inherits_normal = false, inherits_texcoord = false;
    bool filled = false;
    Inherited filled_in{};
};

// Vertices that 16-bit indices reach.
constexpr std::size_t kMaxJoinedVertices = 0x10000;
// Draws of this many vertices and more are kept in ES buffers of their own;
// smaller ones join the batch, as copying them costs less than a draw.
constexpr std::size_t kKeptInBuffersFrom = 256;

// Keeps the draws made while a run is made. Joining consecutive draws of one
// ES mode changes nothing drawn: the state is the same for all (see
// drawn_alike) and the batch joins them anyway.
class KeptDraws final : public DrawSink {
  public:
    explicit KeptDraws(std::vector<KeptDraw>& draws) : draws_(draws) {}

    void take(GLenum es_mode, const std::vector<Vertex>& vertices,
              const std::vector<GLushort>* indices) override {
        if (vertices.empty()) return;
        if (draws_.empty() || draws_.back().mode != es_mode ||
            draws_.back().vertices.size() + vertices.size() > kMaxJoinedVertices)
            draws_.emplace_back().mode = es_mode;
        join_draw(draws_.back(), vertices, indices);
    }

  private:
    std::vector<KeptDraw>& draws_;
};

}  // namespace

// The commands [first, end) of a list: vertex commands from the first glBegin
// to the last glEnd, with the attributes set before that glBegin.
struct VertexRun {
    std::size_t first, end;
    MadeRun made[2];  // smooth, flat
};

struct ListVertexRuns {
    std::vector<VertexRun> runs;  // in the list's order
};

namespace {

// Whether the kept draws come out as running the commands would: outside
// glBegin/glEnd, drawing, polygons filled on both faces (so ES decides their
// facing and the vertices do not depend on the matrices), no line stipple
// (measured along the window) and no logic operation (which reads the
// destination before each draw, so draws could not be joined).
bool drawn_alike() {
    return !gl.inside_begin_end && render_mode() == GL_RENDER && gl.polygon_mode[0] == GL_FILL &&
           gl.polygon_mode[1] == GL_FILL && !is_enabled(GL_LINE_STIPPLE) &&
           !is_enabled(GL_COLOR_LOGIC_OP);
}

// Lists each distinct vertex of D once, by index: flat-shaded pieces repeat
// their corners, and ES shades a listed vertex once however often it is
// listed. The pieces and their order stay as they were.
void share_vertices(KeptDraw& d) {
    if (d.vertices.size() > kMaxJoinedVertices) return;
    std::vector<GLushort> order = d.indices;
    if (!d.indexed)
        for (std::size_t i = 0; i < d.vertices.size(); ++i)
            order.push_back(static_cast<GLushort>(i));
    std::unordered_map<std::string, GLushort> seen;
    std::vector<Vertex> distinct;
    std::vector<GLushort> indices;
    for (GLushort i : order) {
        const auto* bytes = reinterpret_cast<const char*>(&d.vertices[i]);
        const auto found = seen.emplace(std::string(bytes, sizeof(Vertex)),
                                        static_cast<GLushort>(distinct.size()));
        if (found.second) distinct.push_back(d.vertices[i]);
        indices.push_back(found.first->second);
    }
    if (distinct.size() == d.vertices.size()) return;
    d.vertices = std::move(distinct);
    d.indices = std::move(indices);
    d.indexed = true;
}

void mark_inherited(KeptDraw& d) {
    for (std::size_t i = 0; i < d.vertices.size(); ++i) {
        const Vertex& v = d.vertices[i];
        const auto k = static_cast<std::uint32_t>(i);
        if (inherited(v.color, 4)) d.inherits_color.push_back(k);
        if (inherited(v.normal, 3)) d.inherits_normal.push_back(k);
        if (inherited(v.texcoord, 4)) d.inherits_texcoord.push_back(k);
    }
}

// Runs RUN's commands once with the inherited attributes marked and the
// draws kept, then puts back the state it found. A run that records an
// error is refused: it is run as it is at every call.
void make(MadeRun& made, const DisplayList& list, const VertexRun& run) {
    float color[4], normal[3], texcoord[4];
    std::copy(gl.color, gl.color + 4, color);
    std::copy(gl.normal, gl.normal + 3, normal);
    std::copy(gl.texcoord, gl.texcoord + 4, texcoord);
    const GLboolean edge_flag = gl.edge_flag;
    const Material materials[2] = {gl.materials[0], gl.materials[1]};
    const GLenum error = gl.error;

    std::fill(gl.color, gl.color + 4, inherited_value());
    std::fill(gl.normal, gl.normal + 3, inherited_value());
    std::fill(gl.texcoord, gl.texcoord + 4, inherited_value());
    gl.edge_flag = kInheritedEdgeFlag;
    gl.error = GL_NO_ERROR;
    made.draws.clear();
    KeptDraws kept(made.draws);
    divert_draws(&kept);
    for (std::size_t i = run.first; i < run.end; ++i) list.commands[i]();
    divert_draws(nullptr);
    const bool clean = gl.error == GL_NO_ERROR && !gl.inside_begin_end;

    std::copy(gl.color, gl.color + 4, made.color);
    std::copy(gl.normal, gl.normal + 3, made.normal);
    std::copy(gl.texcoord, gl.texcoord + 4, made.texcoord);
    made.edge_flag = gl.edge_flag;
    std::copy(color, color + 4, gl.color);
    std::copy(normal, normal + 3, gl.normal);
    std::copy(texcoord, texcoord + 4, gl.texcoord);
    gl.edge_flag = edge_flag;
    gl.materials[0] = materials[0];
    gl.materials[1] = materials[1];
    gl.error = error;
    gl.inside_begin_end = false;

    if (!clean) {
        made.draws.clear();
        made.status = MadeRun::Status::refused;
        return;
    }
    for (KeptDraw& d : made.draws) {
        share_vertices(d);
        mark_inherited(d);
        made.inherits_color = made.inherits_color || !d.inherits_color.empty();
        made.inherits_normal = made.inherits_normal || !d.inherits_normal.empty();
        made.inherits_texcoord = made.inherits_texcoord || !d.inherits_texcoord.empty();
    }
    made.status = MadeRun::Status::made;
}

// Whether the values MADE's vertices inherit differ from those filled in.
bool inherited_changed(const MadeRun& made) {
    const Inherited& f = made.filled_in;
    return !made.filled ||
           (made.inherits_color && !std::equal(f.color, f.color + 4, gl.color)) ||
           (made.inherits_normal && !std::equal(f.normal, f.normal + 3, gl.normal)) ||
           (made.inherits_texcoord && !std::equal(f.texcoord, f.texcoord + 4, gl.texcoord));
}

// Fills the current colour, normal and texture coordinate into the vertices
// of MADE that inherit them; ES gets them again at the next draw.
void fill_inherited(MadeRun& made) {
    for (KeptDraw& d : made.draws) {
        for (std::uint32_t i : d.inherits_color)
            std::copy(gl.color, gl.color + 4, d.vertices[i].color);
        for (std::uint32_t i : d.inherits_normal)
            std::copy(gl.normal, gl.normal + 3, d.vertices[i].normal);
        for (std::uint32_t i : d.inherits_texcoord)
            std::copy(gl.texcoord, gl.texcoord + 4, d.vertices[i].texcoord);
        d.buffers.filled = false;
    }
    Inherited& f = made.filled_in;
    std::copy(gl.color, gl.color + 4, f.color);
    std::copy(gl.normal, gl.normal + 3, f.normal);
    std::copy(gl.texcoord, gl.texcoord + 4, f.texcoord);
    made.filled = true;
}

// Draws RUN from its kept draws and leaves the attributes it sets current;
// false when it must be run command by command instead.
bool draw_run(VertexRun& run, const DisplayList& list) {
    if (!drawn_alike()) return false;
    MadeRun& made = run.made[gl.shade_model == GL_FLAT ? 1 : 0];
    if (made.status == MadeRun::Status::unmade) make(made, list, run);
    if (made.status == MadeRun::Status::refused) return false;
    if (inherited_changed(made)) fill_inherited(made);
    for (KeptDraw& d : made.draws)
        draw(d.mode, d.vertices, d.indexed ? &d.indices : nullptr,
             d.vertices.size() >= kKeptInBuffersFrom ? &d.buffers : nullptr);
    // Material colours that follow the current colour only reach the shader
    // as the vertices' colours, so they may follow it after the draws.
    if (!inherited(made.color, 4)) {
        std::copy(made.color, made.color + 4, gl.color);
        track_color_material();
    }
    if (!inherited(made.normal, 3)) std::copy(made.normal, made.normal + 3, gl.normal);
    if (!inherited(made.texcoord, 4)) std::copy(made.texcoord, made.texcoord + 4, gl.texcoord);
    if (made.edge_flag != kInheritedEdgeFlag) gl.edge_flag = made.edge_flag;
    return true;
}

}  // namespace

std::shared_ptr<ListVertexRuns> find_vertex_runs(const std::vector<ListCommand>& commands) {
    auto found = std::make_shared<ListVertexRuns>();
    const std::size_t n = commands.size();
    for (std::size_t i = 0; i < n;) {
        if (kind_of(commands[i]) == Kind::other) {
            ++i;
            continue;
        }
        // A stretch of vertex commands, cut after its last glEnd.
        const std::size_t first = i;
        std::size_t end = first;
        bool begun = false;
        for (; i < n && kind_of(commands[i]) != Kind::other; ++i) {
            const Kind kind = kind_of(commands[i]);
            begun = begun || kind == Kind::begin;
            if (kind == Kind::end && begun) end = i + 1;
        }
        if (end > first) found->runs.push_back({first, end, {}});
    }
    if (found->runs.empty()) return nullptr;
    return found;
}

void release_vertex_runs(const DisplayList& list) {
    if (!list.vertex_runs) return;
    for (VertexRun& run : list.vertex_runs->runs)
        for (MadeRun& made : run.made)
            for (KeptDraw& d : made.draws) delete_kept(d.buffers);
}

void run_display_list(const DisplayList& list) {
    std::vector<VertexRun>* runs = list.vertex_runs ? &list.vertex_runs->runs : nullptr;
    std::size_t next = 0;
    const std::size_t n = list.commands.size();
    for (std::size_t i = 0; i < n;) {
        if (runs && next < runs->size() && (*runs)[next].first == i) {
            VertexRun& run = (*runs)[next++];
            if (draw_run(run, list)) {
                i = run.end;
                continue;
            }
        }
        list.commands[i]();
        ++i;
    }
}

}  // namespace zelvar::gl11
