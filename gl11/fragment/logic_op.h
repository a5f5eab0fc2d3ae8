// Logic operations (GL_COLOR_LOGIC_OP) for the draw path.
#pragma once

#include <vector>

#include "context/context.h"

namespace zelvar::gl11 {

// What a draw needs for the logic operation in force.
struct LogicOpUse {
    unsigned op = 0;  // 0: none (off, or GL_COPY); else the operation - GL_CLEAR + 1
    // The window rectangle copied into the destination texture: x, y of its
    // corner, 1 / width, 1 / height.
    float rect[4] = {0, 0, 1, 1};
    bool blend_was_on = false;
};

// Before a draw of VERTICES: copies the pixels it may touch into the
// destination texture (texture unit 1) and turns blending off, which the
// logic operation replaces.
LogicOpUse prepare_logic_op(const std::vector<Vertex>& vertices);
// After the draw: turns blending back on where it was.
void finish_logic_op(const LogicOpUse& use);

}  // namespace zelvar::gl11
