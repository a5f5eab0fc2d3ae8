// Temporary folders and working-directory guards for tests.
#include "temp_dir.h"

#include <stdlib.h>

#include <cstdio>
#include <system_error>

namespace zelvar::support {

// Makes a uniquely named folder and deletes it recursively on destruction, and switches the
// working directory and later restores it. A destructor acts only if its constructor succeeded,
// which a non-empty path_ or a true ok_ records. The working directory belongs to the whole
// process, so nested guards must end in reverse order.
TempDir::TempDir() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    std::string pattern = ((error ? "/tmp" : base) / "zelvar-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds a real folder name only after success.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "cannot create a temporary directory from %s\n", pattern.c_str());
        return;
    }
    path_ = pattern;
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
