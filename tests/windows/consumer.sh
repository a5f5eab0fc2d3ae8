#!/usr/bin/env bash
# Programs of their own built from the zip's development files only (the
# unzipped dev/ folder, with the toolchain file) and run under Wine:
#  - tests/windows/consumer: calls the DLLs and reads their exported data;
#  - examples/: the spinning box, a window of its own, drawn until Escape.
# Usage: consumer.sh FOLDER (the unzipped demo folder); needs WINEPREFIX and a
# display.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../..
E2E_HOST=wine
source "$root/scripts/e2e-lib.sh"
folder=$1
out=$(mktemp -d)

# build NAME SOURCE: configures and builds SOURCE against the zip into $out/NAME.
build() {
  PKG_CONFIG_LIBDIR=$folder/dev/lib/pkgconfig \
    cmake -S "$2" -B "$out/$1" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$folder/dev" -DCMAKE_BUILD_TYPE=Release >"$out/$1.log" 2>&1 &&
    cmake --build "$out/$1" >>"$out/$1.log" 2>&1 || { cat "$out/$1.log"; fail "$1: did not build"; }
  cp "$folder"/*.dll "$out/$1/"
}

build consumer "$here/consumer"
# Into a file, not a pipe: Wine's services may keep a pipe open.
(cd "$out/consumer" && WINEDEBUG=-all timeout 60 wine consumer.exe) >"$out/consumer.txt" 2>&1 ||
  fail "consumer: $(tr -d '\r' <"$out/consumer.txt")"
echo "ok: a program built from the zip reads the DLLs' data: $(tr -d '\r' <"$out/consumer.txt")"

build example "$root/examples"
DEMO_TITLE="Zelvar spinning box"
demo_start "$out/example/spinning_box.exe" "$out/example"
window=$(demo_window)
wait_turning "$window" 10 "$out/example.png"
press_escape "$window"
wait_exit 10
[ "$DEMO_STATUS" = 0 ] || fail "example: Escape gave status $DEMO_STATUS ($(demo_state))"
echo "ok: examples/ built from the zip: its window drawn and turning, Escape gave 0"
