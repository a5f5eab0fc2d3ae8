// Reads every .bmp file of the working directory through the image service,
// in name order, and prints each one's size and a hash of its pixels, or the
// service's own line on why it was refused. Built for Linux and for Windows:
// the two listings of one corpus must be the same, byte for byte.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host.h"

#ifdef _WIN32
#include <SDL_main.h>  // SDL renames main on Windows; this gives it C linkage
#endif

namespace {

// FNV-1a over the decoded rows, padding included (it is part of the layout).
uint64_t pixel_hash(const std::vector<unsigned char>& pixels) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char byte : pixels) {
        hash ^= byte;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace

int main(int, char**) {
    // Unbuffered, so the service's lines on stderr land between ours when
    // both go to one file.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
        if (entry.path().extension() == ".bmp") names.push_back(entry.path().filename().string());
    }
    if (error) {
        std::fprintf(stderr, "decode_corpus: cannot list the working directory\n");
        return 1;
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const auto bitmap = zelvar::host::load_bmp(name.c_str(), 0);
        if (!bitmap) continue;  // the service printed why
        std::printf("%s: %d x %d, pixels %016llx\n", name.c_str(), bitmap->width, bitmap->height,
                    static_cast<unsigned long long>(pixel_hash(bitmap->pixels)));
    }
    std::printf("%zu files\n", names.size());
    return 0;
}
