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
//   calls exit(1), with one line on stderr, when no window can be made. Once
//   the window exists, losing the display ends the process with status 1 and
//   one line naming it (_exit: nothing more is said to the lost display):
//   an X server through Xlib's I/O-error handler, which window creation
//   installs in place of the caller's; a Wayland compositor seen by
//   SDLSETEVENTS on a second connection that window creation opens to it.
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

// ---- Shared state -----------------------------------------------------------
//
// ABI: exported data of libzelvar_window.so.1 (until 1.0 exported from
// libzelvar.so.1; a program built then finds them by name, as it links both
// libraries). Their types and sizes are part of the binary interface, as for
// the graphics library's globals.

ZELVAR_API extern int32_t BITS;          // bit count asked for the video mode and every buffer
ZELVAR_API extern const char* ICONFILE;  // icon title handed to SDL with the caption (not copied)
ZELVAR_API extern bool FULLSCREEN;       // whether the window takes the whole screen

// SETKEY[k] is -1 from the key-down of SDL key symbol k until its key-up, else
// 0, as SDLSETEVENTS sees the events. Only symbols 0..255 have an entry: the
// letters, digits, Escape, Space, Return and the other ASCII keys. Arrows
// (SDLK_UP is 273), the keypad, function keys and modifiers are not recorded,
// and SETKEY[SDLK_UP] reads past the table. For those, read SDL's own table,
// which SDLSETEVENTS keeps current while it pumps the events:
// SDL_GetKeyState(nullptr)[SDLK_UP] (any SDLKey below SDLK_LAST).
ZELVAR_API extern int32_t SETKEY[256];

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
// which for 0 x 0 (asked, or a screen SDL cannot size) is the screen's. Its
// context is current from then on, for the graphics library. APPBITS is
// asked for each colour channel, the depth and the stencil buffer alike;
// when the platform refuses that, it asks again for 8 bits per channel, 24
// depth and 8 stencil, then less. APPBITS 0 can be granted as it stands: a
// window with no depth buffer, where the depth test does nothing. Call it
// once. Returns true; when no window can be made it does not return but
// ends the program with status 1 and a message, so the result needs no test.
ZELVAR_API bool SDLCREATEOGLWINDOW(const char* APPNAME, int32_t APPWIDTH, int32_t APPHEIGHT,
                                   int32_t APPBITS, int32_t MEMORYFLAG, bool APPFULLSCREEN);

// Handles every pending event: key-down/up update SETKEY; Escape quits SDL and
// ends the program with status 0 (events queued behind it are not looked
// at); the desktop resizing the window updates WIDTH and HEIGHT, which the
// next view set-up reads (unless SDL12COMPAT_OPENGL_SCALING was set to
// scale, which keeps the size asked for). The window's close request, mouse
// and focus events are dropped. Call it once a frame.
ZELVAR_API void SDLSETEVENTS();

}  // namespace zelvar
