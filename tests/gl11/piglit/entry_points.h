// The OpenGL functions a piglit test may call through the subset.
#pragma once

// The subset's own function NAME ("glBegin") (or its guard, below), or a stand-in that ends the
// test as skipped when called; null for a name that is not an OpenGL
// function.
void* subset_entry_point(const char* name);

// Ends the test with piglit's RESULT ("skip"): WHAT (a function, or a
// function with what it was asked about) is not in the subset.
[[noreturn]] void end_test(const char* what, const char* result);

// The guard in place of the subset's function NAME where a test's own use of
// it cannot go on through the subset (texture_targets.cpp); null elsewhere.
void* guarded_entry_point(const char* name);
