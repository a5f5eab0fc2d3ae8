// Checks an operation makes before its OpenGL calls, for input that would
// otherwise go wrong in silence; not installed, not exported.
#pragma once

#include <string>

namespace zelvar::internal {

// Whether an OpenGL context is current on this thread: the platform's own
// query, which sends nothing to OpenGL. One file per platform.
bool gl_context_current();

// Prints one line, "zelvar: OPERATION: REASON", on stderr.
void report(const char* operation, const std::string& reason);

// True when a context is current; otherwise reports it for OPERATION.
bool context_ready(const char* operation);

}  // namespace zelvar::internal
