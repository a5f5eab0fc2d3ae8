/* Preloaded into the demo by the end-to-end tests: logs every
 * SDL_SetVideoMode request ("WIDTH HEIGHT BPP FLAGS") to the file named by
 * VIDEO_MODE_LOG, then passes it on to SDL. */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE  /* RTLD_NEXT */
#endif
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

SDL_Surface* SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags) {
    typedef SDL_Surface* (*SetVideoMode)(int, int, int, Uint32);
    SetVideoMode real = (SetVideoMode)dlsym(RTLD_NEXT, "SDL_SetVideoMode");
    const char* path = getenv("VIDEO_MODE_LOG");
    FILE* log = path ? fopen(path, "a") : NULL;
    if (log) {
        fprintf(log, "%d %d %d 0x%08x\n", width, height, bpp, (unsigned)flags);
        fclose(log);
    }
    return real(width, height, bpp, flags);
}
