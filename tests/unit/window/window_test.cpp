// The window module against the recording SDL fake: the exact SDL call
// sequence of window creation, the pixel-format fallback, and the event pump.
#include <gtest/gtest.h>
#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "environment.h"
#include "fake_sdl.h"

namespace {

using zelvar::BITS;
using zelvar::HEIGHT;
using zelvar::SETKEY;
using zelvar::WIDTH;
using zelvar::support::EnvironmentGuard;
using zelvar::support::set_env;

const char* const kTitle = "Zelvar SDL - Esempio di gestione OpenGL con SDL";
const std::string kCaption =
    "SDL_WM_SetCaption(\"Zelvar SDL - Esempio di gestione OpenGL con SDL\", \"\")";
const char* const kGlxError = "Couldn't find matching GLX visual";

// Bits asked per colour channel, for alpha, depth, stencil and each
// accumulation channel.
struct PixelRequest {
    int colour, alpha, depth, stencil, accum;
};

// What is asked first, then what GLX can grant, best first. The steps down
// ask for no alpha channel, so no compositor shows the desktop through the
// window.
const PixelRequest kRequests[] = {
    {32, 32, 32, 32, 1},
    {8, 0, 24, 8, 1},
    {8, 0, 24, 8, 0},
    {1, 0, 1, 0, 0},
};

void append_attributes(std::vector<std::string>& calls, const PixelRequest& r) {
    auto set = [&](const char* name, int value) {
        calls.push_back(std::string("SDL_GL_SetAttribute(") + name + ", " + std::to_string(value) +
                        ")");
    };
    set("SDL_GL_DOUBLEBUFFER", 1);
    set("SDL_GL_DEPTH_SIZE", r.depth);
    set("SDL_GL_STENCIL_SIZE", r.stencil);
    set("SDL_GL_ACCUM_RED_SIZE", r.accum);
    set("SDL_GL_ACCUM_GREEN_SIZE", r.accum);
    set("SDL_GL_ACCUM_BLUE_SIZE", r.accum);
    set("SDL_GL_ACCUM_ALPHA_SIZE", r.accum);
    set("SDL_GL_RED_SIZE", r.colour);
    set("SDL_GL_GREEN_SIZE", r.colour);
    set("SDL_GL_BLUE_SIZE", r.colour);
    set("SDL_GL_ALPHA_SIZE", r.alpha);
}

// The calls of ATTEMPTS tries at the window: each one's attributes and
// SDL_SetVideoMode, with the caption set once, between the first try's
// attributes and its SDL_SetVideoMode (SDL keeps it for whichever try makes
// the window).
void append_attempts(std::vector<std::string>& calls, int attempts, const std::string& video_mode) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        append_attributes(calls, kRequests[attempt]);
        if (attempt == 0) calls.push_back(kCaption);
        calls.push_back(video_mode);
    }
}

std::vector<int32_t> key_table() { return std::vector<int32_t>(SETKEY, SETKEY + 256); }

class Window : public ::testing::Test {
  protected:
    void SetUp() override {
        fake_sdl::reset();
        fake_sdl::set_screen_size(1280, 1024);
        setenv("DISPLAY", ":0", 1);  // a display is named; the fake needs no server
        WIDTH = HEIGHT = BITS = 0;
        zelvar::ICONFILE = nullptr;
        std::fill(SETKEY, SETKEY + 256, 0);
    }
};

// The paths that end the process run in a child; gtest runs these first.
using WindowDeathTest = Window;

TEST_F(Window, CreationMakesTheseSdlCallsInThisOrder) {
    struct Case {
        const char* name;
        bool fullscreen;
        int32_t memory;
        bool cursor;
        int32_t width, height;
        const char* flags;
    };
    const Case cases[] = {
        {"window, system memory", false, zelvar::SDL_SYSTEM_MEMORY, true, 800, 600, "0x10000106"},
        {"window, video memory", false, zelvar::SDL_VIDEO_MEMORY, false, 800, 600, "0x10000107"},
        {"screen, system memory", true, zelvar::SDL_SYSTEM_MEMORY, false, 1280, 1024, "0x10000106"},
        {"screen, video memory", true, zelvar::SDL_VIDEO_MEMORY, true, 1280, 1024, "0x10000107"},
        // Bit 31 is SDL_FULLSCREEN: dropped. Lower bits pass unchanged.
        {"bit 31 set", false, static_cast<int32_t>(0x80000001u), true, 800, 600, "0x10000107"},
        {"SDL_HWPALETTE", false, 0x20000000, true, 800, 600, "0x30000106"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        zelvar::SDLWINDOWSETTING(c.cursor, "");

        EXPECT_TRUE(zelvar::SDLCREATEOGLWINDOW(kTitle, 800, 600, 32, c.memory, c.fullscreen));

        std::vector<std::string> expected;
        expected.push_back("SDL_Init(0x21)");
        if (c.fullscreen) expected.push_back("SDL_GetVideoInfo()");
        append_attempts(expected, 1,
                        "SDL_SetVideoMode(" + std::to_string(c.width) + ", " +
                            std::to_string(c.height) + ", 32, " + c.flags + ")");
        expected.push_back(c.cursor ? "SDL_ShowCursor(1)" : "SDL_ShowCursor(0)");
        EXPECT_EQ(fake_sdl::calls(), expected);
        EXPECT_EQ(WIDTH, c.width);
        EXPECT_EQ(HEIGHT, c.height);
        EXPECT_EQ(BITS, 32);
    }
}

// WIDTH and HEIGHT are the size of the window SDL made. Asked for 0 x 0 (by
// the program, or for the screen when SDL cannot tell its size), SDL makes
// one of the screen's size: a view of 0 x 0 would draw nothing.
TEST_F(Window, TheSizeIsTheWindowSdlMade) {
    struct Case {
        const char* name;
        bool screen_size_known;
        bool fullscreen;
        int32_t width, height;              // asked for
        int32_t video_width, video_height;  // handed to SDL_SetVideoMode
    };
    const Case cases[] = {
        {"window", true, false, 800, 600, 800, 600},
        {"screen", true, true, 800, 600, 1280, 1024},
        {"screen whose size SDL cannot tell", false, true, 800, 600, 0, 0},
        {"0 x 0 asked for", true, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fake_sdl::set_screen_size_known(c.screen_size_known);

        zelvar::SDLCREATEOGLWINDOW(kTitle, c.width, c.height, 32, zelvar::SDL_SYSTEM_MEMORY,
                                   c.fullscreen);

        const std::vector<std::string>& calls = fake_sdl::calls();
        const std::string asked = "SDL_SetVideoMode(" + std::to_string(c.video_width) + ", " +
                                  std::to_string(c.video_height) + ", 32, 0x10000106)";
        EXPECT_NE(std::find(calls.begin(), calls.end(), asked), calls.end());
        const bool screen = c.fullscreen || c.width == 0;
        EXPECT_EQ(WIDTH, screen ? 1280 : c.width);
        EXPECT_EQ(HEIGHT, screen ? 1024 : c.height);
    }
}

TEST_F(WindowDeathTest, WithoutSettingsTheCursorIsHiddenAndTheIconTitleNull) {
    // A fresh process, so no earlier test has recorded settings.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            fake_sdl::set_echo(true);
            zelvar::SDLCREATEOGLWINDOW(kTitle, 800, 600, 32, zelvar::SDL_SYSTEM_MEMORY, false);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0),
        "(SDL_GL_SetAttribute\\([A-Z_]+, [0-9]+\\)\n)+"
        "SDL_WM_SetCaption\\(\"Zelvar SDL - Esempio di gestione OpenGL con SDL\", null\\)\n"
        "SDL_SetVideoMode\\(800, 600, 32, 0x10000106\\)\nSDL_ShowCursor\\(0\\)\n$");
}

TEST_F(Window, RefusedPixelFormatsAreAskedAgainWithWhatGlxGrants) {
    for (int refusals = 1; refusals <= 3; ++refusals) {
        SCOPED_TRACE("refusals: " + std::to_string(refusals));
        SetUp();
        zelvar::SDLWINDOWSETTING(true, "");
        fake_sdl::fail_video_modes(refusals, kGlxError);

        EXPECT_TRUE(
            zelvar::SDLCREATEOGLWINDOW(kTitle, 800, 600, 32, zelvar::SDL_VIDEO_MEMORY, false));

        std::vector<std::string> expected = {"SDL_Init(0x21)"};
        append_attempts(expected, refusals + 1, "SDL_SetVideoMode(800, 600, 32, 0x10000107)");
        expected.push_back("SDL_ShowCursor(1)");
        EXPECT_EQ(fake_sdl::calls(), expected);
        EXPECT_EQ(BITS, 32);
    }
}

TEST_F(WindowDeathTest, NoWindowAtAllEndsTheProgramWithOneLineSayingWhy) {
    zelvar::SDLWINDOWSETTING(true, "");
    fake_sdl::fail_video_modes(4, kGlxError);
    EXPECT_EXIT(zelvar::SDLCREATEOGLWINDOW(kTitle, 800, 600, 32, zelvar::SDL_SYSTEM_MEMORY, false),
                ::testing::ExitedWithCode(1),
                "^zelvar: cannot open the OpenGL window: Couldn't find matching GLX visual\n$");
}

// With no display SDL picks a driver that draws nowhere; unless it was asked
// for by name, that is no window either, and nothing more is tried.
TEST_F(WindowDeathTest, OnlyAnInvisibleVideoDriverCountsAsNoWindow) {
    for (const char* driver : {"offscreen", "dummy"}) {
        SCOPED_TRACE(driver);
        fake_sdl::set_video_driver(driver);
        fake_sdl::set_echo(true);
        EXPECT_EXIT(
            zelvar::SDLCREATEOGLWINDOW(kTitle, 800, 600, 32, zelvar::SDL_SYSTEM_MEMORY, false),
            ::testing::ExitedWithCode(1),
            "^SDL_Init\\(0x21\\)\nzelvar: cannot open the OpenGL window: no display "
            "\\(DISPLAY and WAYLAND_DISPLAY are not usable\\)\n$");
    }
}

// Nothing names a display: one line before SDL even starts (SDL would probe
// Wayland, and libwayland print a warning of its own first). Whatever names
// one, or a driver asked for by name, is left to SDL.
TEST_F(WindowDeathTest, NoDisplayNamedAnywhereEndsTheProgramBeforeSdlStarts) {
    const char* const names[] = {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR",
                                 "SDL_VIDEODRIVER"};
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> env;
        bool reaches_sdl;
    };
    const Case cases[] = {
        {"nothing", {}, false},
        {"empty DISPLAY, relative runtime folder",
         {{"DISPLAY", ""}, {"XDG_RUNTIME_DIR", "run"}},
         false},
        {"Wayland name but no runtime folder", {{"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {"DISPLAY", {{"DISPLAY", ":9"}}, true},
        {"runtime folder", {{"XDG_RUNTIME_DIR", "/run/user/1000"}}, true},
        {"absolute Wayland socket path", {{"WAYLAND_DISPLAY", "/tmp/wayland-9"}}, true},
        {"Wayland socket handed over", {{"WAYLAND_SOCKET", "5"}}, true},
        {"driver asked for by name", {{"SDL_VIDEODRIVER", "kmsdrm"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(
            {
                for (const char* name : names) unsetenv(name);
                for (const auto& [name, value] : c.env) setenv(name, value, 1);
                fake_sdl::set_echo(true);
                zelvar::SDLCREATEOGLWINDOW(kTitle, 800, 600, 32, zelvar::SDL_SYSTEM_MEMORY, false);
                std::exit(7);
            },
            ::testing::ExitedWithCode(c.reaches_sdl ? 7 : 1),
            c.reaches_sdl ? "^SDL_Init\\(0x21\\)\n"
                          : "^zelvar: cannot open the OpenGL window: no display \\(DISPLAY and "
                            "WAYLAND_DISPLAY are not usable\\)\n$");
    }
}

// With no way to Wayland, SDL is told to use X11 for its start-up only (so
// libwayland never prints a warning of its own); the caller's environment is
// as it was afterwards. Anything that could reach Wayland, or a driver asked
// for by name, leaves SDL its own choice.
TEST_F(Window, OnlyX11ReachableKeepsSdlOffWaylandForItsStartOnly) {
    const EnvironmentGuard guard{"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR",
                                 "SDL_VIDEODRIVER"};
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> env;
        const char* driver_at_init;
    };
    const Case cases[] = {
        {"DISPLAY alone", {}, "x11"},
        {"relative Wayland name, no runtime folder", {{"WAYLAND_DISPLAY", "wayland-0"}}, "x11"},
        {"runtime folder", {{"XDG_RUNTIME_DIR", "/run/user/1000"}}, "(unset)"},
        {"Wayland socket handed over", {{"WAYLAND_SOCKET", "5"}}, "(unset)"},
        {"driver asked for by name", {{"SDL_VIDEODRIVER", "wayland"}}, "wayland"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name :
             {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
            unsetenv(name);
        }
        for (const auto& [name, value] : c.env) setenv(name, value, 1);
        fake_sdl::reset();
        zelvar::SDLCREATEOGLWINDOW(kTitle, 800, 600, 32, zelvar::SDL_SYSTEM_MEMORY, false);
        EXPECT_EQ(fake_sdl::env_at_init("SDL_VIDEODRIVER"), c.driver_at_init);
        // Afterwards only the caller's own setting is left.
        const char* after = std::getenv("SDL_VIDEODRIVER");
        const std::string asked =
            std::string(c.driver_at_init) == "wayland" ? "wayland" : "(unset)";
        EXPECT_EQ(after == nullptr ? "(unset)" : after, asked);
        unsetenv("SDL_VIDEODRIVER");
    }
}

// X11 alone was reachable and did not start: the same one line as no display.
TEST_F(WindowDeathTest, NoX11ServerAndNoWaylandIsNoDisplay) {
    for (const char* name :
         {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
        unsetenv(name);
    }
    fake_sdl::set_video_driver("");
    fake_sdl::set_echo(true);
    EXPECT_EXIT(zelvar::SDLCREATEOGLWINDOW(kTitle, 800, 600, 32, zelvar::SDL_SYSTEM_MEMORY, false),
                ::testing::ExitedWithCode(1),
                "^SDL_Init\\(0x21\\)\nzelvar: cannot open the OpenGL window: no display "
                "\\(DISPLAY and WAYLAND_DISPLAY are not usable\\)\n$");
}

TEST_F(Window, AnInvisibleVideoDriverAskedForByNameIsKept) {
    const EnvironmentGuard guard{"SDL_VIDEODRIVER"};
    fake_sdl::set_video_driver("offscreen");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_TRUE(zelvar::SDLCREATEOGLWINDOW(kTitle, 800, 600, 32, zelvar::SDL_SYSTEM_MEMORY, false));
}

TEST_F(Window, SdlEnvironmentIsOnlyFilledInWhereUnset) {
    const EnvironmentGuard guard{"SDL12COMPAT_OPENGL_SCALING", "SDL_NO_SIGNAL_HANDLERS"};
    unsetenv("SDL12COMPAT_OPENGL_SCALING");
    unsetenv("SDL_NO_SIGNAL_HANDLERS");
    zelvar::SDLCREATEOGLWINDOW(kTitle, 800, 600, 32, zelvar::SDL_SYSTEM_MEMORY, false);
    EXPECT_EQ(fake_sdl::env_at_init("SDL12COMPAT_OPENGL_SCALING"), "0");
    EXPECT_EQ(fake_sdl::env_at_init("SDL_NO_SIGNAL_HANDLERS"), "1");

    setenv("SDL12COMPAT_OPENGL_SCALING", "1", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "0", 1);
    zelvar::SDLCREATEOGLWINDOW(kTitle, 800, 600, 32, zelvar::SDL_SYSTEM_MEMORY, false);
    EXPECT_EQ(fake_sdl::env_at_init("SDL12COMPAT_OPENGL_SCALING"), "1");
    EXPECT_EQ(fake_sdl::env_at_init("SDL_NO_SIGNAL_HANDLERS"), "0");
}

SDL_Event down(int symbol) { return fake_sdl::key_event(SDL_KEYDOWN, symbol); }
SDL_Event up(int symbol) { return fake_sdl::key_event(SDL_KEYUP, symbol); }
SDL_Event other(Uint8 type) { return fake_sdl::plain_event(type); }

TEST_F(Window, EventPumpKeepsTheKeyTable) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int32_t>> before;
        std::vector<SDL_Event> events;
        std::vector<std::pair<int, int32_t>> after;  // entries that differ from 0
    };
    const Case cases[] = {
        {"key held down", {}, {down('a')}, {{'a', -1}}},
        {"handled in queue order", {}, {down('a'), up('a'), up('b'), down('b')}, {{'b', -1}}},
        {"key-up without key-down", {{'w', -1}}, {up('q')}, {{'w', -1}}},
        {"close request, mouse and window events ignored",
         {{'a', -1}},
         {other(SDL_QUIT), other(SDL_MOUSEMOTION), other(SDL_MOUSEBUTTONDOWN),
          other(SDL_ACTIVEEVENT), other(SDL_VIDEOEXPOSE)},
         {{'a', -1}}},
        // Arrows, function keys and modifiers have no entry; the keys after
        // them are still handled.
        {"symbols 256 and above",
         {{'a', -1}},
         {down(256), up(SDLK_UP), down(SDLK_LAST - 1), down(511), up(300), down('c')},
         {{'a', -1}, {'c', -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (const auto& [key, value] : c.before) SETKEY[key] = value;
        for (const SDL_Event& event : c.events) fake_sdl::queue_event(event);

        zelvar::SDLSETEVENTS();

        std::vector<int32_t> expected(256, 0);
        for (const auto& [key, value] : c.after) expected[key] = value;
        EXPECT_EQ(key_table(), expected);
        // Drained the queue, one poll per event and one finding it empty.
        EXPECT_EQ(fake_sdl::calls(),
                  std::vector<std::string>(c.events.size() + 1, "SDL_PollEvent()"));
    }
}

// A tiling desktop gives the window its own size: the next frame's view
// set-up must cover all of it, so WIDTH and HEIGHT follow.
TEST_F(Window, ASizeTheDesktopImposesBecomesTheWindowSize) {
    struct Case {
        const char* name;
        const char* opengl_scaling;  // SDL12COMPAT_OPENGL_SCALING, null: unset
        std::vector<SDL_Event> events;
        int32_t width, height;
    };
    const Case cases[] = {
        {"tiled", nullptr, {fake_sdl::resize_event(1020, 741)}, 1020, 741},
        {"taller than wide", "0", {fake_sdl::resize_event(480, 720)}, 480, 720},
        {"the last one counts",
         nullptr,
         {fake_sdl::resize_event(1024, 768), down('a'), fake_sdl::resize_event(640, 400)},
         640,
         400},
        // A minimised window may report nothing; the view needs a real size.
        {"empty sizes ignored",
         nullptr,
         {fake_sdl::resize_event(0, 768), fake_sdl::resize_event(1024, 0),
          fake_sdl::resize_event(-1, -1)},
         800,
         600},
        // sdl12-compat's own scaling keeps the picture at the asked size and
        // fits it to the window.
        {"through sdl12-compat's scaling", "1", {fake_sdl::resize_event(1020, 741)}, 800, 600},
    };
    const EnvironmentGuard guard{"SDL12COMPAT_OPENGL_SCALING"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        set_env("SDL12COMPAT_OPENGL_SCALING", c.opengl_scaling);
        zelvar::SDLCREATEOGLWINDOW(kTitle, 800, 600, 32, zelvar::SDL_SYSTEM_MEMORY, false);
        for (const SDL_Event& event : c.events) fake_sdl::queue_event(event);

        zelvar::SDLSETEVENTS();

        EXPECT_EQ(WIDTH, c.width);
        EXPECT_EQ(HEIGHT, c.height);
        EXPECT_EQ(fake_sdl::pending_events(), 0u);
    }
}

TEST_F(WindowDeathTest, CloseRequestLeavesTheProgramRunning) {
    fake_sdl::queue_event(other(SDL_QUIT));
    EXPECT_EXIT(
        {
            zelvar::SDLSETEVENTS();
            std::exit(42);  // reached only if the pump returned
        },
        ::testing::ExitedWithCode(42), "");
}

TEST_F(WindowDeathTest, EscapeQuitsSdlAndEndsTheProgramAtOnce) {
    for (const SDL_Event& event : {down('x'), other(SDL_QUIT), down(SDLK_ESCAPE), down('y')}) {
        fake_sdl::queue_event(event);
    }
    fake_sdl::set_echo(true);
    fake_sdl::set_quit_hook([] {
        std::fprintf(stderr, "SETKEY 27=%d 120=%d 121=%d\n", static_cast<int>(SETKEY[27]),
                     static_cast<int>(SETKEY['x']), static_cast<int>(SETKEY['y']));
    });
    // Three polls, then SDL_Quit with Escape already down; 'y' is never read.
    EXPECT_EXIT(zelvar::SDLSETEVENTS(), ::testing::ExitedWithCode(0),
                "^SDL_PollEvent\\(\\)\nSDL_PollEvent\\(\\)\nSDL_PollEvent\\(\\)\nSDL_Quit\\(\\)\n"
                "SETKEY 27=-1 120=-1 121=0\n$");
}

}  // namespace
