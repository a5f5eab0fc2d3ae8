// The OpenGL functions a piglit test may call through the subset.
#pragma once

// The subset's own function NAME ("glBegin"), or a stand-in that ends the
// test as skipped when called; null for a name that is not an OpenGL
// function.
void* subset_entry_point(const char* name);
