// The SDL 1.2 window and input module.
#include <SDL.h>
#include <strings.h>
#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "platform.h"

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

// The primary screen's size as SDL reports it before any window exists, in
// the units SDL sizes windows in. 0 x 0 when SDL cannot tell, which makes SDL
// pick the desktop's size itself.
void screen_size(int32_t* width, int32_t* height) {
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    *width = info != nullptr ? info->current_w : 0;
    *height = info != nullptr ? info->current_h : 0;
}

// A desktop may give the window another size than it asked for (a tiling
// compositor does). Following it keeps the picture filling the window: every
// frame's view set-up reads WIDTH and HEIGHT. Through sdl12-compat's scaling
// the picture keeps its size and sdl12-compat fits it to the window.
void follow_window_size(int width, int height) {
    if (!draws_into_window || width <= 0 || height <= 0) return;
    WIDTH = width;
    HEIGHT = height;
}

// Puts NAME_VALUE ("NAME=value") into the environment unless NAME is set
// already. putenv keeps the string itself, so callers pass static storage;
// unlike setenv it exists on Windows too.
void set_unless_set(const char* name, char* name_value) {
    if (std::getenv(name) == nullptr) putenv(name_value);
}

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

namespace window_platform {

void prepare_sdl_environment() {
    // sdl12-compat would otherwise draw into an off-screen framebuffer and
    // copy it to the window at every swap. Drawing straight into the window,
    // the module follows the window's size itself (follow_window_size).
    static char no_scaling[] = "SDL12COMPAT_OPENGL_SCALING=0";
    set_unless_set("SDL12COMPAT_OPENGL_SCALING", no_scaling);
    const char* scaling = std::getenv("SDL12COMPAT_OPENGL_SCALING");
    // Unset (only if putenv failed) means sdl12-compat's default: scaling on.
    draws_into_window =
        scaling != nullptr && (std::strcmp(scaling, "0") == 0 || strcasecmp(scaling, "false") == 0);
    static char no_signal_handlers[] = "SDL_NO_SIGNAL_HANDLERS=1";
    set_unless_set("SDL_NO_SIGNAL_HANDLERS", no_signal_handlers);
    for (int signal_number : {SIGINT, SIGTERM}) {
        if (std::signal(signal_number, end_on_signal) == SIG_IGN)
            std::signal(signal_number, SIG_IGN);
    }
}

[[noreturn]] void fail_window(const char* reason) {
    std::fprintf(stderr, "zelvar: cannot open the OpenGL window: %s\n", reason);
    std::exit(1);
}

}  // namespace window_platform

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

    window_platform::start_sdl();
    read_hold_frame();
    if (APPFULLSCREEN) screen_size(&WIDTH, &HEIGHT);
    window_platform::settle_size(&WIDTH, &HEIGHT, APPFULLSCREEN);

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
    for (const PixelRequest& request : requests) {
        set_gl_attributes(request);
        // Once, after the first request's attributes: SDL keeps the caption
        // for whichever attempt makes the window.
        if (&request == &requests[0]) SDL_WM_SetCaption(APPNAME, ICONFILE);
        // Asked for 0 x 0 (by the caller, or for a screen SDL cannot size),
        // SDL picks the size itself: the view must cover what it made.
        if (const SDL_Surface* window = SDL_SetVideoMode(WIDTH, HEIGHT, BITS, flags)) {
            if (window->w > 0 && window->h > 0) {
                WIDTH = window->w;
                HEIGHT = window->h;
            }
            window_platform::prepare_context();
            SDL_ShowCursor(CURSORVISIBLE ? SDL_ENABLE : SDL_DISABLE);
            return true;
        }
    }
    window_platform::fail_window(SDL_GetError());
}

void SDLSETEVENTS() {
    window_platform::check_display();
    handle_pending_events();
    // Frame N held on the screen: events (Escape too) are still handled, but
    // the frame loop never gets control back.
    if (hold_frame > 0 && ++frames_shown >= hold_frame) {
        while (true) {
            SDL_Delay(10);
            window_platform::check_display();
            handle_pending_events();
        }
    }
}

}  // namespace zelvar
