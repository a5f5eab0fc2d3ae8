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
// - On Windows instead: no environment is set; SIGINT (Ctrl+C in a console)
//   ends the process as the console's own handler does (status 0xC000013A);
//   the screen size comes from GetSystemMetrics.
// - Exit: SDLSETEVENTS calls SDL_Quit and exit(0) on Escape; window creation
//   calls exit(1), with one line on stderr, when no window can be made.
// - Reads ZELVAR_HOLD_FRAME=N at window creation, for tests and still
//   pictures: from the Nth call on, SDLSETEVENTS keeps handling events but no
//   longer returns, so frame N stays on the screen until Escape.
// - Threads: call everything from the main thread, the one that owns the
//   OpenGL context.
// - Nothing else: it never changes the locale, and the screen size comes from
//   SDL itself.
#pragma once

#include <zelvar/zelvar.h>

#include <cstdint>

#ifdef _WIN32
// SDL 1.2 starts a Windows program in SDLmain, which calls the program's main
// renamed to SDL_main; this declares it with the C linkage SDLmain expects,
// so main must be declared int main(int argc, char* argv[]).
#include <SDL_main.h>
#endif

namespace zelvar {

constexpr int32_t SDL_SYSTEM_MEMORY = 0;  // window surface in system memory (SDL_SWSURFACE)
constexpr int32_t SDL_VIDEO_MEMORY = 1;   // window surface in video memory (SDL_HWSURFACE)

// Records the settings window creation uses: whether the cursor shows over
// the window, and the icon title (not copied; the caller keeps it alive).
ZELVAR_API void SDLWINDOWSETTING(bool VIEWCURSOR, const char* ICOFILE);

// Initialises SDL and opens the double-buffered OpenGL window, settling WIDTH,
// HEIGHT and BITS: APPWIDTH x APPHEIGHT, or the primary screen's size as SDL
// reports it when APPFULLSCREEN (an ordinary window, never SDL_FULLSCREEN).
// When the platform refuses the requested pixel format, asks again for what
// it can grant. Ends the program with status 1 and a message when no window
// can be made.
ZELVAR_API bool SDLCREATEOGLWINDOW(const char* APPNAME, int32_t APPWIDTH, int32_t APPHEIGHT,
                                   int32_t APPBITS, int32_t MEMORYFLAG, bool APPFULLSCREEN);

// Handles every pending event: key-down/up update SETKEY; Escape quits SDL and
// ends the program with status 0. The window's close request is ignored.
ZELVAR_API void SDLSETEVENTS();

}  // namespace zelvar
