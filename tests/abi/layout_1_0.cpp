// Stand-ins for the two 1.0 libraries, where every shared global but the
// window module's constants lived in libzelvar.so.1. A program linked against
// these is a program built for 1.0; it is run against the real libraries.
// LIBRARY picks which of the two this file builds.
#include <zelvar/window.h>
#include <zelvar/zelvar.h>

namespace zelvar {

#if LIBRARY == 1  // libzelvar.so.1
int32_t WIDTH = 0;
int32_t HEIGHT = 0;
int32_t BITS = 0;
const char* ICONFILE = nullptr;
bool FULLSCREEN = false;
int32_t SETKEY[256] = {};
#else  // libzelvar_window.so.1
void SDLWINDOWSETTING(bool, const char*) {}
bool SDLCREATEOGLWINDOW(const char*, int32_t, int32_t, int32_t, int32_t, bool) { return false; }
void SDLSETEVENTS() {}
#endif

}  // namespace zelvar
