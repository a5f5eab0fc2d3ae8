// Reads every .bmp file of the working directory through the image service,
// in name order, and prints each one's size and its decoded bytes in hex (the
// corpus pictures are small), or the service's reason for refusing it. Built for Linux and for
// Windows, to compare the two listings.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host.h"

int main(int, char**) {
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
        std::string why;
        const auto bitmap = zelvar::host::load_bmp(name.c_str(), 0, &why);
        if (!bitmap) {
            std::printf("%s: refused: %s\n", name.c_str(), why.c_str());
            continue;
        }
        std::printf("%s: %d x %d, pixels", name.c_str(), bitmap->width, bitmap->height);
        for (unsigned char byte : bitmap->pixels) std::printf(" %02x", byte);
        std::printf("\n");
    }
    std::printf("%zu files\n", names.size());
    return 0;
}
