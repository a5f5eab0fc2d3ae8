// A program built against the 1.0 layout (tests/abi/layout_1_0.cpp), run
// against the real libraries: every global it shares with them must be the
// one the libraries write, wherever the libraries now define it.
#include <SDL.h>
#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#include <cstdio>

namespace {

int failures = 0;

void expect(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

}  // namespace

int main() {
    static const char icon[] = "icon title";
    zelvar::FULLSCREEN = true;  // the program's own answer, untouched by the window module
    zelvar::SDLWINDOWSETTING(true, icon);
    expect(zelvar::ICONFILE == icon, "ICONFILE is not what SDLWINDOWSETTING recorded");
    expect(zelvar::SDLCREATEOGLWINDOW("built for 1.0", 96, 64, 8, zelvar::SDL_SYSTEM_MEMORY, false),
           "window creation failed");
    expect(zelvar::WIDTH == 96 && zelvar::HEIGHT == 64, "WIDTH x HEIGHT is not the window's size");
    expect(zelvar::BITS == 8, "BITS is not the bit count asked for");
    expect(zelvar::FULLSCREEN, "FULLSCREEN lost the program's value");

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&key);
    zelvar::SDLSETEVENTS();
    expect(zelvar::SETKEY['a'] == -1, "SETKEY does not show the key pressed");

    if (failures == 0)
        std::puts("ok: the globals of a program built for 1.0 are the libraries' own");
    return failures == 0 ? 0 : 1;
}
