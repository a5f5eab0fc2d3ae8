#!/usr/bin/env bash
# Frame N of the Windows demo under Wine (WGL to Mesa) against frame N of the
# Linux demo, both 800 x 600 and held on the screen with ZELVAR_HOLD_FRAME=N:
# prints the mean difference per channel and the share of pixels far off, and
# fails past 2/255 or 1% (tests/web/compare_pictures.py).
# Usage: same_picture.sh FOLDER NATIVE_DEMO ASSETS_DIR [N] (the unzipped demo
# folder; the Linux demo and its images); needs WINEPREFIX and a display.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
E2E_HOST=wine
source "$here/../../scripts/e2e-lib.sh"
folder=$1 native=$2 assets=$3 frame=${4:-20}
out=$(mktemp -d)
wine_env=("${DEMO_ENV[@]}") wine_runner=("${DEMO_RUNNER[@]}")

# held NAME BINARY DIR: runs the demo until it holds frame N and leaves the
# picture in $out/NAME.png.
held() {
  demo_open "$2" "$3" no no
  wait_drawn "$DEMO_WINDOW" "$out/$1.png"
  # Held: two pictures a moment apart are the same.
  for _ in $(seq 40); do
    sleep 0.25
    screenshot "$DEMO_WINDOW" "$out/$1.next.png"
    [ "$(differing_pixels "$out/$1.png" "$out/$1.next.png")" = 0 ] && break
    mv "$out/$1.next.png" "$out/$1.png"
  done
  [ -f "$out/$1.next.png" ] || fail "$1: the picture did not stop at frame $frame"
  press_escape "$DEMO_WINDOW"
  wait_exit 10
  [ "$DEMO_STATUS" = 0 ] || fail "$1: Escape gave status $DEMO_STATUS ($(demo_state))"
}

DEMO_ENV=(env -u WAYLAND_DISPLAY "ZELVAR_HOLD_FRAME=$frame") DEMO_RUNNER=()
held linux "$native" "$assets"
DEMO_ENV=("${wine_env[@]}" "ZELVAR_HOLD_FRAME=$frame") DEMO_RUNNER=("${wine_runner[@]}")
held windows "$folder/zelvar-demo.exe" "$folder"
echo "frame $frame: Linux $out/linux.png, Windows under Wine $out/windows.png"
python3 "$here/../web/compare_pictures.py" "$out/linux.png" "$out/windows.png"
