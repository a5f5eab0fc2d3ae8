// The SDL 1.2 window and input module: one OpenGL window, the event pump and
// the key-state table (zelvar::SETKEY).
#pragma once

#include <cstdint>

namespace zelvar {

constexpr int32_t SDL_SYSTEM_MEMORY = 0;  // window surface in system memory (SDL_SWSURFACE)
constexpr int32_t SDL_VIDEO_MEMORY = 1;   // window surface in video memory (SDL_HWSURFACE)

// Records the settings window creation uses: whether the cursor shows over
// the window, and the icon title (not copied; the caller keeps it alive).
void SDLWINDOWSETTING(bool VIEWCURSOR, const char* ICOFILE);

// Initialises SDL and opens the double-buffered OpenGL window, settling WIDTH,
// HEIGHT and BITS: APPWIDTH x APPHEIGHT, or the primary screen's size when
// APPFULLSCREEN (an ordinary window, never SDL_FULLSCREEN). When the platform
// refuses the requested pixel format, asks again for what it can grant. Ends
// the program with status 1 and a message when no window can be made.
bool SDLCREATEOGLWINDOW(const char* APPNAME, int32_t APPWIDTH, int32_t APPHEIGHT, int32_t APPBITS,
                        int32_t MEMORYFLAG, bool APPFULLSCREEN);

// Handles every pending event: key-down/up update SETKEY; Escape quits SDL and
// ends the program with status 0. The window's close request is ignored.
void SDLSETEVENTS();

}  // namespace zelvar
