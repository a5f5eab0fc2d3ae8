// The window module on Windows: the desktop is always there, SDL 1.2 draws
// through GDI and WGL, and the console's own ways of ending a program stay
// the Windows ones.
#include <SDL.h>
#include <windows.h>

#include <csignal>

#include "platform.h"

namespace zelvar::window_platform {
namespace {

// Ctrl+C ends a console program as Windows' own console handler would
// (status 0xC000013A). SDL would otherwise turn it into a quit event, which
// the window module ignores. C linkage for the signal API.
extern "C" {
static void end_on_console_interrupt(int) { ExitProcess(STATUS_CONTROL_C_EXIT); }
}

}  // namespace

// No display to look for and no environment for SDL to read. Closing the
// console (CTRL_CLOSE_EVENT) is left to Windows, which ends the program.
void start_sdl() {
    // Installed before SDL starts, so SDL leaves SIGINT alone.
    std::signal(SIGINT, end_on_console_interrupt);
    SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO);
}

// The primary screen's size from Windows itself. SDL's Windows driver sizes a
// window's inside in the same desktop pixels (scaled alike for a program that
// does not declare itself DPI-aware), so this is the size to ask for.
void settle_size(int32_t* width, int32_t* height, bool full_screen) {
    if (!full_screen) return;
    *width = GetSystemMetrics(SM_CXSCREEN);
    *height = GetSystemMetrics(SM_CYSCREEN);
}

void prepare_context() {}

// A Windows desktop does not go away under a running program.
void check_display() {}

}  // namespace zelvar::window_platform
