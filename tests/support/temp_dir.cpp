// Temporary folders and working-directory guards for tests.
#include "temp_dir.h"

#include <cstdio>
#include <random>
#include <system_error>

namespace zelvar::support {

TempDir::TempDir() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    // A name nobody else has: create_directory says whether it made the
    // folder or found one there, so a taken name is tried again.
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "zelvar-%012llx",
                      static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
        const std::filesystem::path candidate = base / name;
        if (std::filesystem::create_directory(candidate, error)) {
            path_ = candidate.string();
            return;
        }
        if (error) break;
    }
    std::fprintf(stderr, "cannot create a temporary directory in %s\n", base.string().c_str());
}

TempDir::~TempDir() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

WorkingDirectory::WorkingDirectory(const std::string& dir) {
    std::error_code error;
    saved_ = std::filesystem::current_path(error);
    if (error) return;
    std::filesystem::current_path(dir, error);
    ok_ = !error;
}

WorkingDirectory::~WorkingDirectory() {
    if (!ok_) return;
    std::error_code ignored;
    std::filesystem::current_path(saved_, ignored);
}

}  // namespace zelvar::support
