// The fragment stage's step of every draw: the fragment features prepare
// themselves, then the ES back end draws.
#pragma once

#include <GL/gl.h>

#include <vector>

#include "context/context.h"

namespace zelvar::gl11 {

// Draws one primitive with the current state: its vertices in ES order, or
// its distinct vertices and the INDICES that list them in ES order.
// KEPT: the ES buffers of a display list's draw (es/batch.h), which draws
// with no logic operation.
void draw(GLenum es_mode, const std::vector<Vertex>& vertices,
          const std::vector<GLushort>* indices = nullptr, KeptBuffers* kept = nullptr);

// What takes the draws instead of ES while they are diverted.
class DrawSink {
  public:
    virtual ~DrawSink() = default;
    virtual void take(GLenum es_mode, const std::vector<Vertex>& vertices,
                      const std::vector<GLushort>* indices) = 0;
};

// Sends every draw to SINK instead of ES until called again with null:
// display lists make their primitives' vertices once this way.
void divert_draws(DrawSink* sink);

}  // namespace zelvar::gl11
