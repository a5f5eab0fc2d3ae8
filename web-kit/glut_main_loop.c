// GLUT's main loop in the browser keeps the program running until it calls
// exit(), as on the desktop. Emscripten's glutMainLoop returns to the
// browser, and a page built to report the exit status (EXIT_RUNTIME) would
// end the program after its first frame unless something holds it there: a
// program that draws only when its view changes (no idle function) is the
// usual one. The link wraps glutMainLoop and exit (-Wl,--wrap=...).
#include <stdbool.h>

// The linker names the wrapped and the real function __wrap_NAME and
// __real_NAME, names otherwise reserved.
// NOLINTBEGIN(bugprone-reserved-identifier)
void __real_glutMainLoop(void);
_Noreturn void __real_exit(int status);

// In glut_main_loop.js: hold and release the runtime.
void zelvar_glut_hold_runtime(void);
void zelvar_glut_release_runtime(void);

static bool held = false;

void __wrap_glutMainLoop(void) {
    if (!held) zelvar_glut_hold_runtime();
    held = true;
    __real_glutMainLoop();
}

// Let go first, so that the runtime ends and the page hears the status.
_Noreturn void __wrap_exit(int status) {
    if (held) zelvar_glut_release_runtime();
    held = false;
    __real_exit(status);
}
// NOLINTEND(bugprone-reserved-identifier)
