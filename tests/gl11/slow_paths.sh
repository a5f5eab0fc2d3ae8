#!/usr/bin/env bash
# The cost of the paths where the subset once ran hundreds of times slower
# than Mesa (a 2048 x 2048 RGBA texture image, 250 x 250 reads of depth and
# stencil, a lit mesh from client vertex arrays), by Mesa's OpenGL and by
# the subset over Mesa's OpenGL ES 2 in alternating rounds, so both share
# whatever else the machine is doing; medians, and the ratios subset / Mesa.
# Usage: tests/gl11/slow_paths.sh BUILD_DIR [SECONDS] [ROUNDS]   (default 1, 3)
set -euo pipefail
build=${1:?usage: slow_paths.sh BUILD_DIR [SECONDS] [ROUNDS]}
seconds=${2:-1}
rounds=${3:-3}
cmake --build "$build" -j2 --target zelvar_gl11_slow_paths_gl zelvar_gl11_slow_paths_es >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for round in $(seq "$rounds"); do
    for side in gl es; do
        "$build/tests/gl11/zelvar_gl11_slow_paths_$side" "$seconds" >>"$out/$side"
    done
done
python3 - "$out/gl" "$out/es" <<'PY'
import statistics, sys
def medians(path):
    values = {}
    for line in open(path):
        name, value = line.strip().split("=")
        values.setdefault(name, []).append(float(value))
    return {name: statistics.median(v) for name, v in values.items()}
gl, es = medians(sys.argv[1]), medians(sys.argv[2])
for name in gl:
    what = name[:-len("_ms")].replace("_", " ")
    print(f"{what}: Mesa OpenGL {gl[name]:.2f} ms, subset over ES 2 {es[name]:.2f} ms; "
          f"subset / Mesa OpenGL: {es[name] / gl[name]:.2f}")
PY
