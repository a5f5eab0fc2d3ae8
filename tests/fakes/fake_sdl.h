// Recording fake of the SDL 1.2 calls the window module makes. Test binaries
// link it instead of libSDL.
//
// Every call is recorded, in order, as one line of text with its arguments:
//   SDL_Init(0x21)
//   SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 32)
//   SDL_WM_SetCaption("title", "")        a null pointer shows as null
//   SDL_SetVideoMode(800, 600, 32, 0x10000106)
//   SDL_ShowCursor(1)
//   SDL_PollEvent()
//   SDL_Quit()
//   SDL_GetError()
//   SDL_GetVideoInfo()
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fake_sdl {

// Forgets the recorded calls and restores the defaults below.
void reset();

// The calls recorded since the last reset, oldest first.
const std::vector<std::string>& calls();

// Also writes each call to stderr as it is recorded, one per line; the only
// record that survives a process that exits inside the code under test.
void set_echo(bool on);

// Runs inside SDL_Quit, after it is recorded (default: nothing).
void set_quit_hook(std::function<void()> hook);

// SDL_SetVideoMode returns null for the first `count` calls (default 0),
// then a surface of the size asked (of the screen for 0 x 0). SDL_GetError
// returns `error` (default "").
void fail_video_modes(int count, const std::string& error);

// Events handed out by SDL_PollEvent in queue order; it returns 0 once the
// queue is empty.
void queue_event(const SDL_Event& event);
size_t pending_events();

// Event builders: a keyboard event of type SDL_KEYDOWN or SDL_KEYUP, an
// event carrying nothing but its type, and the desktop's new window size.
SDL_Event key_event(Uint8 type, int symbol);
SDL_Event plain_event(Uint8 type);
SDL_Event resize_event(int width, int height);

// The name SDL_VideoDriverName reports (default "x11"). Asking is not
// recorded: it changes nothing.
void set_video_driver(const std::string& name);

// The screen's size (default 1024 x 768): what SDL_GetVideoInfo reports as
// current_w x current_h, and the size of a window asked for as 0 x 0.
void set_screen_size(int32_t width, int32_t height);

// false: SDL_GetVideoInfo cannot tell the screen's size and reports 0 x 0,
// as on some drivers; a window asked for as 0 x 0 still gets the screen's
// size. Default true.
void set_screen_size_known(bool known);

// The value of an environment variable when SDL_Init was last called, or
// "(unset)".
std::string env_at_init(const std::string& name);

}  // namespace fake_sdl
