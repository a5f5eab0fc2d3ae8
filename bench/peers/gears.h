// Three meshing gears, each compiled once into a display list of lit,
// flat-shaded quads and strips, and redrawn turning every frame.
#pragma once

namespace peers {

void gears_setup();
// Frame FRAME: the gears turned by one degree a frame.
void gears_frame(int frame);

}  // namespace peers
