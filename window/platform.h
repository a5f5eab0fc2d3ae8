// What the window module does differently on each platform, one file per
// platform (desktop_platform.cpp, web_platform.cpp ...) picked by
// window/CMakeLists.txt, and what window.cpp offers those files. Internal:
// nothing here is exported.
#pragma once

#include <cstdint>

namespace zelvar::window_platform {

// ---- Each platform's file provides ---------------------------------------

// Starts SDL's timer and video where a window can be seen, preparing the SDL
// environment first (prepare_sdl_environment), or ends the program through
// fail_window.
void start_sdl();

// Settles the size SDL is asked for, WIDTH x HEIGHT as the program asked
// (or the screen's size when FULL_SCREEN): unchanged where SDL sizes windows
// in the units programs ask in.
void settle_size(int32_t* width, int32_t* height, bool full_screen);

// Readies the OpenGL context SDL has just made for the graphics library, or
// ends the program through fail_window.
void prepare_context();

// Once per event pump, before the events: ends the program with one line
// when the display has gone away.
void check_display();

// ---- window.cpp provides ---------------------------------------------------

// Fills in SDL's environment where the caller left it unset and installs the
// signal handlers (see <zelvar/window.h>).
void prepare_sdl_environment();

// One line on stderr, "zelvar: cannot open the OpenGL window: REASON", and
// status 1.
[[noreturn]] void fail_window(const char* reason);

}  // namespace zelvar::window_platform
