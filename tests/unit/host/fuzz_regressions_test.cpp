// Every input the fuzzer kept (crashes, leaks, timeouts it once found) must
// now load or be refused cleanly; the sanitizer build turns any memory error
// back into a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host.h"

namespace fs = std::filesystem;

TEST(FuzzRegressions, EveryKeptInputLoadsOrIsRefusedCleanly) {
    const fs::path folder = ZELVAR_FUZZ_REGRESSIONS_DIR;
    if (!fs::is_directory(folder)) GTEST_SKIP() << "no " << folder;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') continue;
        SCOPED_TRACE(entry.path().string());
        std::string why;
        std::optional<zelvar::host::Bitmap> bitmap =
            zelvar::host::load_bmp(entry.path().c_str(), 0, &why);
        if (bitmap) {
            EXPECT_EQ(bitmap->pixels.size(),
                      bitmap->row_stride() * static_cast<std::size_t>(bitmap->height));
        } else {
            EXPECT_FALSE(why.empty());
            EXPECT_EQ(why.find('\n'), std::string::npos) << why;
        }
    }
}
