// Display lists' glBegin/glEnd blocks drawn from vertices made once. A run of
// vertex commands (glBegin, glEnd, glVertex, glColor, glNormal, glTexCoord,
// glEdgeFlag and nothing else) draws the same primitives at every call but
// for the colour, normal and texture coordinate current when it starts and
// for the shade model. At its first call it runs once with its draws kept
// and what it inherits marked; later calls send those draws straight to the
// fragment stage, the inherited values filled in, whenever the state lets
// them come out as running the commands would.
#pragma once

#include <memory>
#include <vector>

#include "context/context.h"

namespace zelvar::gl11 {

// The vertex runs among COMMANDS, a list's calls; null when there are none.
std::shared_ptr<ListVertexRuns> find_vertex_runs(const std::vector<ListCommand>& commands);

// Runs LIST's calls, its vertex runs from their kept draws where they can.
void run_display_list(const DisplayList& list);

// Gives back the ES buffers LIST's kept draws hold, before it goes.
void release_vertex_runs(const DisplayList& list);

}  // namespace zelvar::gl11
