// A program with a C function of its own named end_on_signal, linked against
// the libraries (built once shared, once static): it must link, and SIGINT
// after window creation must end it through the library's own handler
// (killed by SIGINT), never through this function.
#include <csignal>
#include <cstdio>

#include <zelvar/window.h>

extern "C" void end_on_signal(int) { std::puts("FAIL: the library called the program's end_on_signal"); }

int main() {
    zelvar::SDLCREATEOGLWINDOW("own end_on_signal", 64, 64, 32, zelvar::SDL_SYSTEM_MEMORY, false);
    std::raise(SIGINT);
    std::puts("FAIL: SIGINT did not end the program");
    return 1;
}
