// Recording fake of SDL 1.2 (C linkage, SDL's own prototypes).
#include "fake_sdl.h"

#include <unistd.h>

#include <cstdio>
#include <deque>
#include <map>
#include <utility>

namespace {

// Replaces SDL with one process-wide State: the fake_sdl functions set it up and inspect it, and
// the extern "C" functions answer from it. Nearly every SDL call first appends its text through
// record(), so even a call that then fails shows up in calls(). A test resets, queues events or
// failures, runs the code under test and compares the recorded lines. Access is not locked, so
// calls are expected from one thread at a time.
struct State {
    std::vector<std::string> calls;
    bool echo = false;
    std::function<void()> quit_hook;
    // Drops by one for each refused SDL_SetVideoMode; at zero the calls succeed again.
    int failing_video_modes = 0;
    std::string error;
    std::deque<SDL_Event> events;
    int screen_width = 1024, screen_height = 768;
    bool screen_size_known = true;
    // Shared by all successful SDL_SetVideoMode calls, so a later mode or a reset() changes what
    // an earlier pointer shows.
    SDL_Surface surface{};
    std::map<std::string, std::string> env_at_init;
    std::string video_driver = "x11";
};

// Built on first use, so it exists even for a caller running during static initialisation. The
// reference stays valid across reset(), which assigns into the same object.
State& state() {
    static State instance;
    return instance;
}

void record(std::string call) {
    // Echoing comes before the move, which leaves the string's contents unspecified.
    if (state().echo) std::fprintf(stderr, "%s\n", call.c_str());
    state().calls.push_back(std::move(call));
}

std::string hex(Uint32 value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(value));
    return text;
}

std::string quoted_or_null(const char* text) {
    // Null is tested first because std::string cannot be built from a null pointer. An empty text
    // gives "" in quotes, which stays distinct from null.
    return text == nullptr ? "null" : "\"" + std::string(text) + "\"";
}

std::string attribute_name(SDL_GLattr attribute) {
    switch (attribute) {
        case SDL_GL_RED_SIZE:
            return "SDL_GL_RED_SIZE";
        case SDL_GL_GREEN_SIZE:
            return "SDL_GL_GREEN_SIZE";
        case SDL_GL_BLUE_SIZE:
            return "SDL_GL_BLUE_SIZE";
        case SDL_GL_ALPHA_SIZE:
            return "SDL_GL_ALPHA_SIZE";
        case SDL_GL_DOUBLEBUFFER:
            return "SDL_GL_DOUBLEBUFFER";
        case SDL_GL_DEPTH_SIZE:
            return "SDL_GL_DEPTH_SIZE";
        case SDL_GL_STENCIL_SIZE:
            return "SDL_GL_STENCIL_SIZE";
        case SDL_GL_ACCUM_RED_SIZE:
            return "SDL_GL_ACCUM_RED_SIZE";
        case SDL_GL_ACCUM_GREEN_SIZE:
            return "SDL_GL_ACCUM_GREEN_SIZE";
        case SDL_GL_ACCUM_BLUE_SIZE:
            return "SDL_GL_ACCUM_BLUE_SIZE";
        case SDL_GL_ACCUM_ALPHA_SIZE:
            return "SDL_GL_ACCUM_ALPHA_SIZE";
        default:
            // An attribute not listed above is recorded by its decimal value.
            return std::to_string(static_cast<int>(attribute));
    }
}

}  // namespace

namespace fake_sdl {

// The defaults come from State's member initialisers, so a new field needs its default there and
// no change here.
void reset() { state() = State{}; }

// This is the live list: it grows with later calls and empties on reset(), so copy it to keep a
// snapshot.
const std::vector<std::string>& calls() { return state().calls; }

void set_echo(bool on) { state().echo = on; }

void set_quit_hook(std::function<void()> hook) { state().quit_hook = std::move(hook); }

void fail_video_modes(int count, const std::string& error) {
    state().failing_video_modes = count;
    state().error = error;
}

void queue_event(const SDL_Event& event) { state().events.push_back(event); }

size_t pending_events() { return state().events.size(); }

SDL_Event key_event(Uint8 type, int symbol) {
    SDL_Event event{};
    // SDL_Event is a union whose members all begin with the type byte, so setting key.type also
    // sets event.type.
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = static_cast<SDLKey>(symbol);
    return event;
}

SDL_Event plain_event(Uint8 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

SDL_Event resize_event(int width, int height) {
    SDL_Event event{};
    event.resize.type = SDL_VIDEORESIZE;
    event.resize.w = width;
    event.resize.h = height;
    return event;
}

void set_video_driver(const std::string& name) { state().video_driver = name; }

void set_screen_size(int32_t width, int32_t height) {
    state().screen_width = width;
    state().screen_height = height;
}

void set_screen_size_known(bool known) { state().screen_size_known = known; }

std::string env_at_init(const std::string& name) {
    const auto found = state().env_at_init.find(name);
    // A variable set to nothing gives an empty string, not "(unset)"; before the first SDL_Init
    // every name is unset.
    return found == state().env_at_init.end() ? "(unset)" : found->second;
}

}  // namespace fake_sdl

extern "C" {

int SDL_Init(Uint32 flags) {
    record("SDL_Init(" + hex(flags) + ")");
    // Whatever SDL would read from the environment at start-up.
    state().env_at_init.clear();
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const size_t equals = text.find('=');
        // Splits at the first '=', so "A=b=c" is stored as A with the value "b=c".
        if (equals != std::string::npos)
            state().env_at_init[text.substr(0, equals)] = text.substr(equals + 1);
    }
    return 0;
}

void SDL_Quit(void) {
    record("SDL_Quit()");
    // Runs after recording, so the hook already finds "SDL_Quit()" at the end of calls().
    if (state().quit_hook) state().quit_hook();
}

char* SDL_GetError(void) {
    record("SDL_GetError()");
    // Points into the State's own string, so the text changes with the next fail_video_modes() or
    // reset().
    return state().error.data();
}

int SDL_GL_SetAttribute(SDL_GLattr attr, int value) {
    record("SDL_GL_SetAttribute(" + attribute_name(attr) + ", " + std::to_string(value) + ")");
    return 0;
}

void SDL_WM_SetCaption(const char* title, const char* icon) {
    record("SDL_WM_SetCaption(" + quoted_or_null(title) + ", " + quoted_or_null(icon) + ")");
}

SDL_Surface* SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags) {
    record("SDL_SetVideoMode(" + std::to_string(width) + ", " + std::to_string(height) + ", " +
           std::to_string(bpp) + ", " + hex(flags) + ")");
    // With a count of 2, the first two calls return null and the third gets a surface.
    if (state().failing_video_modes > 0) {
        --state().failing_video_modes;
        return nullptr;
    }
    // SDL makes a window of the size asked; 0 x 0 asks for the screen's.
    SDL_Surface& surface = state().surface;
    surface = SDL_Surface{};
    // Only 0 x 0 means the screen: 0 x 600 gives a surface of width 0 and height 600.
    surface.w = width == 0 && height == 0 ? state().screen_width : width;
    surface.h = width == 0 && height == 0 ? state().screen_height : height;
    return &surface;
}

const SDL_VideoInfo* SDL_GetVideoInfo(void) {
    record("SDL_GetVideoInfo()");
    // Static because the caller receives a pointer to it; each call refills the same struct.
    static SDL_VideoInfo info;
    info = SDL_VideoInfo{};
    info.current_w = state().screen_size_known ? state().screen_width : 0;
    info.current_h = state().screen_size_known ? state().screen_height : 0;
    return &info;
}

char* SDL_VideoDriverName(char* name, int length) {
    // Checked before the cast, which would turn a negative length into a huge size. Longer names
    // are cut to fit: length 3 turns "x11" into "x1".
    if (length <= 0) return nullptr;
    std::snprintf(name, static_cast<size_t>(length), "%s", state().video_driver.c_str());
    return name;
}

int SDL_ShowCursor(int toggle) {
    record("SDL_ShowCursor(" + std::to_string(toggle) + ")");
    return toggle;
}

int SDL_PollEvent(SDL_Event* event) {
    record("SDL_PollEvent()");
    if (state().events.empty()) return 0;
    // A null event only asks whether one is pending.
    if (event != nullptr) {
        *event = state().events.front();
        state().events.pop_front();
    }
    return 1;
}

}  // extern "C"
