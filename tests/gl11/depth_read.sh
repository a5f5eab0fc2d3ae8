#!/usr/bin/env bash
# The cost of reading a 250 x 250 rectangle of depth values and of stencil
# indices, by Mesa's OpenGL and by the subset over Mesa's OpenGL ES 2 (which
# carries each read by draws, one per bit), one after the other, and the ratios.
# Usage: tests/gl11/depth_read.sh BUILD_DIR [SECONDS]   (default 2)
set -euo pipefail
build=${1:?usage: depth_read.sh BUILD_DIR [SECONDS]}
seconds=${2:-2}
cmake --build "$build" -j2 --target zelvar_gl11_depth_read_gl zelvar_gl11_depth_read_es >/dev/null
gl=$("$build/tests/gl11/zelvar_gl11_depth_read_gl" "$seconds")
es=$("$build/tests/gl11/zelvar_gl11_depth_read_es" "$seconds")
value() { sed -n "s/^$1=//p" <<<"$2"; }
for what in depth stencil; do
    g=$(value "${what}_ms" "$gl")
    e=$(value "${what}_ms" "$es")
    echo "$what, 250 x 250: Mesa OpenGL $g ms, subset over ES 2 $e ms;" \
         "subset / Mesa OpenGL: $(python3 -c "print(f'{$e / $g:.0f}')")"
done
