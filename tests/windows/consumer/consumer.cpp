// Calls the DLLs and reads the data they export, as a program built against
// the import libraries does: the values it reads must be the ones the DLL
// wrote. Prints one line per failed check; exits with their count.
#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#include <cstdio>
#include <cstring>

int main(int, char**) {
    using namespace zelvar;
    int failures = 0;
    auto check = [&failures](bool ok, const char* what) {
        if (ok) return;
        std::printf("FAIL: %s\n", what);
        ++failures;
    };

    check(std::strcmp(ZVRVERSION, "1.0") == 0, "ZVRVERSION reads \"1.0\"");
    // Written by the DLL, read here: counter-clockwise in the xy plane is +z.
    FINDNORMAL(0, 0, 0, 2, 0, 0, 0, 3, 0);
    check(FNORMAL.x == 0 && FNORMAL.y == 0 && FNORMAL.z == 1, "FNORMAL holds FINDNORMAL's +z");
    FINDNORMAL(0, 0, 0, 0, 0, 5, 4, 0, 0);
    check(FNORMAL.y == 1, "FNORMAL follows the next FINDNORMAL (+y)");
    check(AMBIENTLIGHT[0] == 0.5f && AMBIENTLIGHT[3] == 1 && DIFFUSELIGHT[1] == 1 &&
              SPECULARLIGHT[2] == 1,
          "the light colours");
    check(WIDTH == 0 && HEIGHT == 0 && SETKEY[255] == 0 && TEXTUREID2[TEXTURE_SLOTS - 1] == 0 &&
              ICONFILE == nullptr && !FULLSCREEN,
          "the state starts at zero");
    // Written by the window DLL, read here.
    SDLWINDOWSETTING(true, "icon");
    check(ICONFILE != nullptr && std::strcmp(ICONFILE, "icon") == 0, "ICONFILE as set");
    unsigned char pixels[6] = {1, 2, 3, 4, 5, 6};
    SWAPRGB(pixels, 2);
    check(pixels[0] == 3 && pixels[2] == 1 && pixels[3] == 6 && pixels[5] == 4, "SWAPRGB");

    std::printf("consumer: %d failed\n", failures);
    return failures;
}
