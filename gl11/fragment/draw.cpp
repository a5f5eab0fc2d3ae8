// The fragment features around each draw: the texture bound and described,
// the destination copied for a logic operation, the stipple pattern bound.
#include "fragment/draw.h"

#include "context/es2.h"
#include "context/no_context.h"
#include "es/draw.h"
#include "fragment/logic_op.h"
#include "fragment/polygon_stipple.h"
#include "fragment/textures.h"

namespace zelvar::gl11 {
namespace {

DrawSink* diverted_to = nullptr;

}  // namespace

void divert_draws(DrawSink* sink) { diverted_to = sink; }

void draw(GLenum es_mode, const std::vector<Vertex>& vertices,
          const std::vector<GLushort>* indices, KeptBuffers* kept) {
    if (diverted_to) return diverted_to->take(es_mode, vertices, indices);
    // Without a context there is nothing to draw on, nor a program to build.
    if (ignored_without_context()) return;
    FragmentDraw fragment;
    fragment.texture = prepare_texture();
    const LogicOpUse logic = prepare_logic_op(vertices);
    fragment.logic_op = logic.draw;
    if (es_mode == GL_TRIANGLES && is_enabled(GL_POLYGON_STIPPLE)) prepare_polygon_stipple();
    // A draw with a logic operation reads the destination copied just
    // before it, so the next one copies again (which sends this one first).
    draw_primitive(es_mode, vertices, indices, fragment, kept);
    finish_logic_op(logic);
    // Between draws ES holds the GL_TEXTURE_2D texture.
    if (fragment.texture.one_dimensional) es.BindTexture(GL_TEXTURE_2D, bound_texture().es_name);
}

}  // namespace zelvar::gl11
