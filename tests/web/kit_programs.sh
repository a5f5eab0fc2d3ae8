#!/usr/bin/env bash
# Users' programs built from the web kit alone: the kit unzipped into a
# temporary folder outside the tree, a GLUT program and a program built on
# Zelvar copied beside it, built with emcmake cmake and find_package(zelvar)
# into pages, and the GLUT program once more with the kit's plain emcc line.
# Beside them a program we did not write: freeglut's own 3dview demo, from
# Debian's freeglut source, built unchanged (its <GL/freeglut.h> is the one
# shim: the kit's <GL/glut.h>, since it calls nothing beyond GLUT's shapes
# and fonts). Each page's frame in headless Chromium against the same
# program built natively on Mesa's OpenGL (its window under Xvfb): fails
# past a mean difference of 2/255 or 1% of pixels more than 32 apart.
# Run inside a display (scripts/with-display).
# Usage: kit_programs.sh KIT.zip NATIVE_GLUT_PROGRAM NATIVE_ZELVAR_PROGRAM ASSETS_DIR FREEGLUT_SOURCE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/e2e-lib.sh"
kit_zip=$(realpath "$1") native_glut=$(realpath "$2") native_zelvar=$(realpath "$3") assets=$(realpath "$4")
view3d=$(realpath "$5")/progs/demos/3dview/3dview.c
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$kit_zip" -d "$work"
kit=$(ls -d "$work"/zelvar-*-web)

# The user's project: their sources and a CMakeLists.txt as the kit's README shows.
project=$work/project
mkdir -p "$project"
cp "$here/kit/glut_scene.c" "$here/kit/zelvar_scene.cpp" "$assets/Floor04.bmp" "$view3d" "$project/"
mkdir -p "$project/shim/GL"
echo '#include <GL/glut.h>' >"$project/shim/GL/freeglut.h"
cat >"$project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(kit_user LANGUAGES C CXX)
find_package(zelvar 1.0 REQUIRED)
add_executable(glut_scene glut_scene.c)
target_link_libraries(glut_scene PRIVATE zelvar::glut)
zelvar_web_page(glut_scene)
add_executable(zelvar_scene zelvar_scene.cpp)
target_link_libraries(zelvar_scene PRIVATE zelvar::window zelvar::zelvar)
zelvar_web_page(zelvar_scene ASSETS Floor04.bmp)
add_executable(freeglut_3dview 3dview.c)
target_include_directories(freeglut_3dview PRIVATE shim)
target_link_libraries(freeglut_3dview PRIVATE zelvar::glut)
zelvar_web_page(freeglut_3dview)
CMAKE
emcmake cmake -S "$project" -B "$project/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$kit" \
  -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=BOTH \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; fail "the user's project does not configure"; }
cmake --build "$project/build" -j2 >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; fail "the user's project does not build"; }

# The plain emcc line, word for word from the kit's README (KIT is the kit).
plain=$work/plain
mkdir -p "$plain"
line=$(grep -m1 '^  emcc ' "$kit/README.txt" | sed "s|KIT|$kit|g; s|game\\.c|$project/glut_scene.c|; s|-o game\\.js|-o $plain/glut_scene.js|")
(cd "$plain" && eval "$line") >"$work/emcc.log" 2>&1 || { cat "$work/emcc.log" >&2; fail "the kit's emcc line fails"; }
cp "$kit/share/zelvar/page.html" "$plain/glut_scene.html"

# native_frame PROGRAM TITLE OUT: the program's window under Xvfb, drawn.
native_frame() {
  local pid window=""
  (cd "$project" && exec "$1") >"$work/native.log" 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    window=$(xwininfo -root -tree | grep -F "\"$2\"" | awk '{print $1}' | head -n 1 || true)
    [ -n "$window" ] && xwininfo -id "$window" | grep -q IsViewable && break
    window=""
    sleep 0.1
  done
  [ -n "$window" ] || { cat "$work/native.log" >&2; fail "$2: no window"; }
  # Whole on the screen (freeglut opens it at -1, -1), then a few frames drawn.
  xdotool windowmove "$window" 0 0
  sleep 2
  import -window "$window" "$3"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

status=0
check() {  # check NAME NATIVE_PICTURE DIR PAGE FRAME
  node "$here/kit_capture.js" "$3" "$4" "$5" "$work/$1.png" || { status=1; return; }
  echo "$1: frame $5 in the browser against the native program on Mesa"
  python3 "$here/compare_pictures.py" "$2" "$work/$1.png" || status=1
}
native_frame "$native_glut" "GLUT teapot" "$work/native_glut.png"
native_frame "$native_zelvar" "Zelvar kit scene" "$work/native_zelvar.png"
cc -O2 -o "$work/native_3dview" "$view3d" -lglut -lGL -lm
native_frame "$work/native_3dview" "freeglut 3D view demo" "$work/native_3dview.png"
check "GLUT program, CMake" "$work/native_glut.png" "$project/build" glut_scene.html 3
check "GLUT program, emcc line" "$work/native_glut.png" "$plain" glut_scene.html 3
check "Zelvar program, CMake" "$work/native_zelvar.png" "$project/build" zelvar_scene.html 3
# It draws only when its view changes: frame 1 is its picture.
check "freeglut's 3dview, CMake" "$work/native_3dview.png" "$project/build" freeglut_3dview.html 1
if [ -n "${ZELVAR_KIT_PICTURES:-}" ]; then cp "$work"/*.png "$ZELVAR_KIT_PICTURES/"; fi
exit $status
