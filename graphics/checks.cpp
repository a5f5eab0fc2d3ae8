// The one line an operation prints when it refuses its input.
#include "checks.h"

#include <cstdio>

namespace zelvar::internal {

void report(const char* operation, const std::string& reason) {
    std::fprintf(stderr, "zelvar: %s: %s\n", operation, reason.c_str());
}

bool context_ready(const char* operation) {
    if (gl_context_current()) return true;
    report(operation, "no current OpenGL context (open the window first); nothing done");
    return false;
}

}  // namespace zelvar::internal
