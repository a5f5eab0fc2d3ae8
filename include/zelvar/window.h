// The SDL 1.2 window and input module: one OpenGL window, the event pump and
// the key-state table (zelvar::SETKEY). Link zelvar::window (CMake) or use
// pkg-config zelvar.
//
// What the module does to the process:
// - Environment: window creation sets SDL12COMPAT_OPENGL_SCALING=0 (no extra
//   framebuffer copy per frame in sdl12-compat) and SDL_NO_SIGNAL_HANDLERS=1,
//   each only when the variable is not set already. When nothing could reach
//   a Wayland compositor and SDL_VIDEODRIVER is not set, it sets
//   SDL_VIDEODRIVER=x11 for the length of SDL_Init and removes it right after.
// - Signals: window creation installs handlers for SIGINT and SIGTERM, in
//   place of the caller's, that end the process as those signals do by
//   default (a shell shows status 130 and 143); a signal the caller set to be
//   ignored stays ignored.
// - Exit: SDLSETEVENTS calls SDL_Quit and exit(0) on Escape; window creation
//   calls exit(1), with one line on stderr, when no window can be made. Once
//   the window exists, losing the display ends the process with status 1 and
//   one line naming it (_exit: nothing more is said to the lost display):
//   an X server through Xlib's I/O-error handler, which window creation
//   installs in place of the caller's; a Wayland compositor seen by
//   SDLSETEVENTS on a second connection that window creation opens to it.
// - Threads: call everything from the main thread, the one that owns the
//   OpenGL context.
// - Nothing else: it never changes the locale, and the screen size comes from
//   SDL itself.
#pragma once

#include <zelvar/zelvar.h>

#include <cstdint>

namespace zelvar {

// ---- Shared state -----------------------------------------------------------
//
// ABI: exported data of libzelvar_window.so.1 (until 1.0 exported from
// libzelvar.so.1; a program built then finds them by name, as it links both
// libraries). Their types and sizes are part of the binary interface, as for
// the graphics library's globals.

ZELVAR_API extern int32_t BITS;          // bit count asked for the video mode and every buffer
ZELVAR_API extern const char* ICONFILE;  // icon title handed to SDL with the caption (not copied)
ZELVAR_API extern bool FULLSCREEN;       // whether the window takes the whole screen
ZELVAR_API extern int32_t SETKEY[256];   // -1 while the key with that SDL symbol is down, else 0

// ---- Window -----------------------------------------------------------------

constexpr int32_t SDL_SYSTEM_MEMORY = 0;  // window surface in system memory (SDL_SWSURFACE)
constexpr int32_t SDL_VIDEO_MEMORY = 1;   // window surface in video memory (SDL_HWSURFACE)

// Records the settings window creation uses: whether the cursor shows over
// the window, and the icon title (not copied; the caller keeps it alive).
ZELVAR_API void SDLWINDOWSETTING(bool VIEWCURSOR, const char* ICOFILE);

// Initialises SDL and opens the double-buffered OpenGL window, settling WIDTH,
// HEIGHT and BITS. It asks for APPWIDTH x APPHEIGHT, or for the primary
// screen's size as SDL reports it when APPFULLSCREEN (an ordinary window,
// never SDL_FULLSCREEN); WIDTH x HEIGHT is the size of the window SDL made,
// which for 0 x 0 (asked, or a screen SDL cannot size) is the screen's.
// When the platform refuses the requested pixel format, asks again for what
// it can grant. Ends the program with status 1 and a message when no window
// can be made.
ZELVAR_API bool SDLCREATEOGLWINDOW(const char* APPNAME, int32_t APPWIDTH, int32_t APPHEIGHT,
                                   int32_t APPBITS, int32_t MEMORYFLAG, bool APPFULLSCREEN);

// Handles every pending event: key-down/up update SETKEY; Escape quits SDL and
// ends the program with status 0. The window's close request is ignored.
ZELVAR_API void SDLSETEVENTS();

}  // namespace zelvar
