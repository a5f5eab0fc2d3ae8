// Polygon stipple (GL_POLYGON_STIPPLE) for the draw path.
#pragma once

namespace zelvar::gl11 {

// Binds the 32 x 32 pattern as a texture on unit 2, uploading it first when
// it changed since the last draw.
void prepare_polygon_stipple();

}  // namespace zelvar::gl11
