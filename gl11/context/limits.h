// The subset's limits, each defined once: glGet answers them and the
// commands they bound check against them.
#pragma once

#include <cstddef>

namespace zelvar::gl11 {

constexpr int kMaxLights = 8;
constexpr int kMaxClipPlanes = 6;
constexpr std::size_t kMaxModelviewStackDepth = 32;
constexpr std::size_t kMaxProjectionStackDepth = 32;
constexpr std::size_t kMaxTextureStackDepth = 10;
constexpr std::size_t kMaxAttribStackDepth = 16;
// The client attribute stack has no commands of its own here; its depth is
// answered as OpenGL's smallest.
constexpr std::size_t kMaxClientAttribStackDepth = 16;
constexpr std::size_t kMaxNameStackDepth = 64;
constexpr int kMaxListNesting = 64;  // display lists executing one inside another
constexpr int kMaxEvalOrder = 8;
constexpr int kMaxPixelMapTable = 256;
constexpr int kMaxTextureLevels = 16;  // the size itself is ES's own

}  // namespace zelvar::gl11
