// The graphics library's shared state, zero at start. WIDTH and HEIGHT,
// which the window module writes, are defined at the host seam
// (host/window_size.cpp).
#include <zelvar/zelvar.h>

namespace zelvar {

const char* const ZVRVERSION = "1.0";

GLuint TEXTUREID2[TEXTURE_SLOTS] = {};
Vector3d FNORMAL = {0, 0, 0};

}  // namespace zelvar
