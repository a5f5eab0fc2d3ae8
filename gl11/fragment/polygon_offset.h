// Polygon offset of polygons drawn as points or outlines
// (GL_POLYGON_OFFSET_POINT, GL_POLYGON_OFFSET_LINE). ES offsets filled
// triangles only; for the others the offset is worked out per polygon on
// the CPU and added to each vertex's depth in the vertex shader.
#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <vector>

namespace zelvar::gl11 {

// Whether polygons drawn in MODE (GL_POINT, GL_LINE, GL_FILL) get the
// offset from the CPU.
bool outline_offset_enabled(GLenum mode);

// The offset in window depth of the polygon whose CORNERS index
// gl.vertices: factor * its largest depth slope + units * the depth
// buffer's resolution.
float outline_depth_offset(const std::vector<std::size_t>& corners);

}  // namespace zelvar::gl11
