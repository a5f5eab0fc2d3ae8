// The pictures drawn through both OpenGL implementations: the demo's first
// three frames and each library operation on its own.
#pragma once

#include <functional>
#include <string>

namespace zelvar::gl11test {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Saves the picture drawn so far under NAME.
using Capture = std::function<void(const std::string& name)>;

struct RenderCase {
    const char* name;
    // Draws on a fresh context, from the demo's assets directory, and
    // captures one or more pictures.
    void (*draw)(const Capture& capture);
};

// The library's operations and the demo (render_cases.cpp).
extern const RenderCase kRenderCases[];
extern const int kRenderCaseCount;
// OpenGL 1.1 features a program calls itself (render_features.cpp).
extern const RenderCase kFeatureCases[];
extern const int kFeatureCaseCount;
// Primitives split by a change between them (render_merging.cpp).
void merged_draws(const Capture& capture);

}  // namespace zelvar::gl11test
