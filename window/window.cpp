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

}  // namespace

namespace window_platform {

void prepare_sdl_environment() {
    // sdl12-compat would otherwise draw into an off-screen framebuffer and
    // copy it to the window at every swap. Drawing straight into the window,
    // the module follows the window's size itself (follow_window_size).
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
    // The caption is kept by SDL for whichever attempt makes the window.
    SDL_WM_SetCaption(APPNAME, ICONFILE);
    for (const PixelRequest& request : requests) {
        set_gl_attributes(request);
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

}  // namespace zelvar
