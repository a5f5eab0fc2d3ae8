// The window module's shared state, zero at start.
#include <zelvar/window.h>

namespace zelvar {

int32_t BITS = 0;
const char* ICONFILE = nullptr;
bool FULLSCREEN = false;
int32_t SETKEY[256] = {};

}  // namespace zelvar
