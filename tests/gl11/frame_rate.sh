#!/usr/bin/env bash
# Frames/s of the demo's scene drawn off-screen by Mesa's OpenGL and by the
# subset over Mesa's OpenGL ES 2, one after the other, and their ratio.
# Usage: tests/gl11/frame_rate.sh BUILD_DIR [SECONDS]   (default 3)
set -euo pipefail
build=${1:?usage: frame_rate.sh BUILD_DIR [SECONDS]}
seconds=${2:-3}
assets=$(cd "$(dirname "$0")/../../demo/assets" && pwd)
cmake --build "$build" -j2 --target zelvar_gl11_frame_rate_gl zelvar_gl11_frame_rate_es >/dev/null
gl=$("$build/tests/gl11/zelvar_gl11_frame_rate_gl" "$assets" "$seconds" | cut -d= -f2)
es=$("$build/tests/gl11/zelvar_gl11_frame_rate_es" "$assets" "$seconds" | cut -d= -f2)
echo "Mesa OpenGL: $gl frames/s; subset over ES 2: $es frames/s"
python3 -c "print(f'subset / Mesa OpenGL: {$es / $gl:.2f}')"
