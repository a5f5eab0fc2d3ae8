// The SDL 1.2 window and input module.
#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#ifdef __EMSCRIPTEN__
#include "gl11.h"
#endif

#include <SDL.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <strings.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

namespace zelvar {
namespace {

bool CURSORVISIBLE = false;

// Whether frames go straight into the window rather than through
// sdl12-compat's scaling framebuffer, which keeps the size asked for.
bool draws_into_window = true;

// The video flags every window gets: OpenGL, hardware acceleration, any pixel
// format, asynchronous blits. SDL_FULLSCREEN is never among them.
constexpr uint32_t kFixedVideoFlags = SDL_OPENGL | SDL_HWACCEL | SDL_ANYFORMAT | SDL_ASYNCBLIT;

// Sizes asked of the OpenGL layer, per colour channel and per buffer.
struct PixelRequest {
    int colour, alpha, depth, stencil, accum;
};

// Sends the eleven attributes, always in the same order.
void set_gl_attributes(const PixelRequest& request) {
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, request.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, request.stencil);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, request.accum);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_GREEN_SIZE, request.accum);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_BLUE_SIZE, request.accum);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_ALPHA_SIZE, request.accum);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, request.colour);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, request.colour);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, request.colour);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, request.alpha);
}

#ifndef _WIN32
// A signal ends the process the conventional way (status 128 + signal) even
// though SDL would otherwise turn it into a quit event, which this module
// ignores. Installed before SDL starts, so SDL leaves these signals alone.
// C linkage for the signal API, static so no program's own symbol of this
// name is ever confused with it.
extern "C" {
static void end_on_signal(int signal_number) {
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}
}

void prepare_sdl_environment() {
    // sdl12-compat would otherwise draw into an off-screen framebuffer and
    // copy it to the window at every swap; our window never changes size.
    setenv("SDL12COMPAT_OPENGL_SCALING", "0", 0);
    const char* scaling = std::getenv("SDL12COMPAT_OPENGL_SCALING");
    // Unset (only if setenv failed) means sdl12-compat's default: scaling on.
    draws_into_window =
        scaling != nullptr && (std::strcmp(scaling, "0") == 0 || strcasecmp(scaling, "false") == 0);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
    for (int signal_number : {SIGINT, SIGTERM}) {
        if (std::signal(signal_number, end_on_signal) == SIG_IGN)
            std::signal(signal_number, SIG_IGN);
    }
}
#endif

#ifdef _WIN32
// The primary screen's size in the pixels SDL's Windows driver sizes windows
// in: both come from the same desktop (scaled alike for a program that does
// not declare itself DPI-aware).
void screen_size(int32_t* width, int32_t* height) {
    *width = GetSystemMetrics(SM_CXSCREEN);
    *height = GetSystemMetrics(SM_CYSCREEN);
}
#else
// The primary screen's size as SDL reports it before any window exists, in
// the units SDL sizes windows in. 0 x 0 when SDL cannot tell, which makes SDL
// pick the desktop's size itself.
void screen_size(int32_t* width, int32_t* height) {
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    *width = info != nullptr ? info->current_w : 0;
    *height = info != nullptr ? info->current_h : 0;
}
#endif

// A desktop may give the window another size than it asked for (a tiling
// compositor does). Following it keeps the picture filling the window: every
// frame's view set-up reads WIDTH and HEIGHT. Through sdl12-compat's scaling
// the picture keeps its size and sdl12-compat fits it to the window.
void follow_window_size(int width, int height) {
    if (!draws_into_window || width <= 0 || height <= 0) return;
    WIDTH = width;
    HEIGHT = height;
}

[[noreturn]] void fail_window(const char* reason) {
    std::fprintf(stderr, "zelvar: cannot open the OpenGL window: %s\n", reason);
    std::exit(1);
}

#ifdef __EMSCRIPTEN__
// A page always has its canvas: there is no display to look for.
void start_sdl() {
    prepare_sdl_environment();
    SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO);
}
#elif defined(_WIN32)
// Ctrl+C ends a console program as Windows' own console handler would. SDL
// would otherwise turn it into a quit event, which this module ignores.
extern "C" {
static void end_on_console_interrupt(int) { ExitProcess(STATUS_CONTROL_C_EXIT); }
}

// Windows always has its desktop: there is no display to look for. Closing
// the console (CTRL_CLOSE_EVENT) is left to Windows, which ends the program.
void start_sdl() {
    // Installed before SDL starts, so SDL leaves SIGINT alone.
    std::signal(SIGINT, end_on_console_interrupt);
    SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO);
}
#else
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
}
#endif

// For tests and still pictures: ZELVAR_HOLD_FRAME=N (the first frame is 1)
// keeps frame N on the screen until Escape. Read when the window opens;
// anything but a positive number is reported and ignored.
int64_t hold_frame = 0;
int64_t frames_shown = 0;

void read_hold_frame() {
    const char* value = std::getenv("ZELVAR_HOLD_FRAME");
    if (value == nullptr || value[0] == '\0') return;
    char* end = nullptr;
    const long long frame = std::strtoll(value, &end, 10);
    if (*end != '\0' || frame <= 0) {
        std::fprintf(stderr, "zelvar: ZELVAR_HOLD_FRAME=\"%s\": not a frame number (1 or more)\n",
                     value);
        return;
    }
    hold_frame = frame;
}

// Key-down and key-up events update SETKEY; Escape ends the program; a
// resize is followed; everything else (the close request too) is dropped.
void handle_pending_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event) > 0) {
        if (event.type == SDL_VIDEORESIZE) {
            follow_window_size(event.resize.w, event.resize.h);
            continue;
        }
        if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) continue;  // close request too
        const auto symbol = static_cast<uint32_t>(event.key.keysym.sym);
        // Symbols of 256 and above (arrows, function keys, modifiers) have no entry.
        if (symbol >= 256) continue;
        if (event.type == SDL_KEYUP) {
            SETKEY[symbol] = 0;
            continue;
        }
        SETKEY[symbol] = -1;
        if (symbol == SDLK_ESCAPE) {
            SDL_Quit();
            std::exit(0);
        }
    }
}

}  // namespace

void SDLWINDOWSETTING(bool VIEWCURSOR, const char* ICOFILE) {
    ICONFILE = ICOFILE;
    CURSORVISIBLE = VIEWCURSOR;
}

bool SDLCREATEOGLWINDOW(const char* APPNAME, int32_t APPWIDTH, int32_t APPHEIGHT, int32_t APPBITS,
                        int32_t MEMORYFLAG, bool APPFULLSCREEN) {
    WIDTH = APPWIDTH;
    HEIGHT = APPHEIGHT;
    BITS = APPBITS;
    // Bit 31 would be SDL_FULLSCREEN, which this module never asks for.
    const uint32_t flags = (static_cast<uint32_t>(MEMORYFLAG) & 0x7FFFFFFFu) | kFixedVideoFlags;

    start_sdl();
    read_hold_frame();
    if (APPFULLSCREEN) screen_size(&WIDTH, &HEIGHT);

    // The literal request first. GLX takes the sizes as minimums and has no
    // format with 32 bits per channel, so step down to what it can grant.
    // The steps ask for no alpha channel: frames are cleared with alpha 0,
    // and a compositor shows the desktop through a surface that keeps it
    // (Mesa's software EGL on Wayland does, whatever SDL asks for).
    const PixelRequest requests[] = {
        {BITS, BITS, BITS, BITS, 1},  // as asked
        {8, 0, 24, 8, 1},             // the common true-colour format
        {8, 0, 24, 8, 0},             // the same without an accumulation buffer
        {1, 0, 1, 0, 0},              // any double-buffered RGB with depth
    };
    bool first = true;
    for (const PixelRequest& request : requests) {
        set_gl_attributes(request);
        if (first) SDL_WM_SetCaption(APPNAME, ICONFILE);
        first = false;
        if (SDL_SetVideoMode(WIDTH, HEIGHT, BITS, flags) != nullptr) {
#ifdef __EMSCRIPTEN__
            // WebGL has no OpenGL 1.1: our subset draws it on the new context.
            if (!zelvar_gl11_load(SDL_GL_GetProcAddress))
                fail_window("WebGL cannot carry OpenGL 1.1");
#endif
            SDL_ShowCursor(CURSORVISIBLE ? SDL_ENABLE : SDL_DISABLE);
            return true;
        }
    }
    fail_window(SDL_GetError());
}

void SDLSETEVENTS() {
    handle_pending_events();
    // Frame N held on the screen: events (Escape too) are still handled, but
    // the frame loop never gets control back.
    if (hold_frame > 0 && ++frames_shown >= hold_frame) {
        while (true) {
            SDL_Delay(10);
            handle_pending_events();
        }
    }
}

}  // namespace zelvar
