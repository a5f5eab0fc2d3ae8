// The window's size in pixels: written by the window module when it opens
// and when the desktop resizes the window (or by a program that makes its
// own window), read by the graphics library's view set-up. It lives here, at
// the seam both modules stand on, so that neither reaches into the other's
// state; its objects go into libzelvar, which has always exported it.
#include <zelvar/zelvar.h>

namespace zelvar {

int32_t WIDTH = 0;
int32_t HEIGHT = 0;

}  // namespace zelvar
