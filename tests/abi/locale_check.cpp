// A program that uses the library, run under de_DE.UTF-8 (a decimal comma):
// opening a screen-sized window must leave its locale alone, so a number it
// prints reads the same before and after.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include <zelvar/window.h>
#include <zelvar/zelvar.h>

namespace {

std::string three_and_a_quarter() {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", 3.25);
    return text;
}

}  // namespace

int main() {
    // Without the locale on this machine the check would prove nothing.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        std::fprintf(stderr, "FAIL: the de_DE.UTF-8 locale is not available (scripts/setup makes it)\n");
        return 1;
    }
    std::setlocale(LC_ALL, "C");  // a program starts in "C" until it asks otherwise

    const std::string before = three_and_a_quarter();
    zelvar::SDLCREATEOGLWINDOW("locale check", 320, 240, 32, zelvar::SDL_SYSTEM_MEMORY, true);
    const std::string after = three_and_a_quarter();
    const char* locale = std::setlocale(LC_ALL, nullptr);

    std::printf("before: %s  after: %s  locale: %s  window: %d x %d\n", before.c_str(), after.c_str(),
                locale, zelvar::WIDTH, zelvar::HEIGHT);
    if (before != "3.25" || after != before || std::strcmp(locale, "C") != 0) {
        std::fprintf(stderr, "FAIL: opening the window changed the program's locale\n");
        return 1;
    }
    return 0;
}
