// The one-line messages Zelvar prints on stderr, as the tests expect them,
// and a way to collect what a piece of code prints there. Needs GoogleTest.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace zelvar::support {

// "zelvar: WHAT: REASON" and its newline.
inline std::string zelvar_line(const std::string& what, const std::string& reason) {
    return "zelvar: " + what + ": " + reason + "\n";
}

// The line for a texture file that cannot be loaded.
inline std::string texture_refusal(const std::string& path, const std::string& reason) {
    return zelvar_line("cannot load texture \"" + path + "\"", reason);
}

// The line for a window that cannot be opened.
inline std::string window_refusal(const std::string& reason) {
    return zelvar_line("cannot open the OpenGL window", reason);
}

// Everything ACTION writes to stderr while it runs.
template <class Action>
std::string stderr_of(Action&& action) {
    testing::internal::CaptureStderr();
    std::forward<Action>(action)();
    return testing::internal::GetCapturedStderr();
}

}  // namespace zelvar::support
