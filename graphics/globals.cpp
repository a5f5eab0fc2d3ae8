// The library's shared state, zero at start.
#include <zelvar/zelvar.h>

namespace zelvar {

const char* const ZVRVERSION = "1.0";

int32_t WIDTH = 0;
int32_t HEIGHT = 0;
int32_t BITS = 0;
const char* ICONFILE = nullptr;
bool FULLSCREEN = false;
int32_t SETKEY[256] = {};

GLuint TEXTUREID2[TEXTURE_SLOTS] = {};
Vector3d FNORMAL = {0, 0, 0};

}  // namespace zelvar
