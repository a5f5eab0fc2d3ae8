// The window module on the desktop (X11 and Wayland): SDL starts only where
// a display can be reached, the display's loss is watched from then on (the
// host's display-loss service), and an OpenGL context needs nothing more.
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "host.h"
#include "platform.h"

namespace zelvar::window_platform {
namespace {

constexpr const char* kNoDisplay = "no display (DISPLAY and WAYLAND_DISPLAY are not usable)";

bool env_set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

bool env_absolute(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/';
}

// Whether libwayland could look for a compositor at all: it needs
// WAYLAND_SOCKET, an absolute WAYLAND_DISPLAY or XDG_RUNTIME_DIR, and prints
// a warning of its own when SDL probes it without them.
bool wayland_reachable() {
    return env_set("WAYLAND_SOCKET") || env_absolute("WAYLAND_DISPLAY") ||
           env_absolute("XDG_RUNTIME_DIR");
}

// The name of the driver SDL's video started with; empty when it did not.
std::string video_driver() {
    char name[32] = {};
    return SDL_VideoDriverName(name, sizeof name) != nullptr ? name : "";
}

}  // namespace

// Starts SDL on a display someone can see, or ends the program with one line.
// A driver asked for by name is left to SDL.
void start_sdl() {
    const bool by_name = env_set("SDL_VIDEODRIVER");
    // Nothing names a display: say so before SDL probes anything.
    if (!by_name && !env_set("DISPLAY") && !wayland_reachable()) fail_window(kNoDisplay);
    prepare_sdl_environment();
    // Only X11 can be reached: SDL is kept off Wayland for its start-up (when
    // it reads the driver's name), so an X server that is not there gets our
    // line and not libwayland's warning too. The caller's environment is
    // given back right after.
    const bool only_x11 = !by_name && !wayland_reachable();
    if (only_x11) setenv("SDL_VIDEODRIVER", "x11", 1);
    SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO);
    if (only_x11) unsetenv("SDL_VIDEODRIVER");
    // With no display SDL falls back to a driver that draws into memory only:
    // a window nobody sees and Escape cannot reach. Unless that driver was
    // asked for by name, it counts as no window.
    const std::string driver = video_driver();
    const bool invisible = driver == "offscreen" || driver == "dummy";
    if ((only_x11 && driver.empty()) || (!by_name && invisible)) fail_window(kNoDisplay);
    host::watch_display_loss(driver);
}

void prepare_context() {}

// SDL sizes desktop windows in the desktop's own units (logical ones on a
// scaled Wayland output), the units programs ask in.
void settle_size(int32_t*, int32_t*, bool) {}

void check_display() { host::check_display_loss(); }

}  // namespace zelvar::window_platform
