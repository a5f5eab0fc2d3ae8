#!/usr/bin/env bash
# Frame 3 in the browser against frame 3 of the native demo (recorded with
# apitrace under Xvfb and replayed into pictures), both 800 x 600: prints the
# mean difference per channel and the share of pixels far off, and fails
# past 2/255 or 1%. Twice: with the packaged images, and with a floor image
# that takes the decoders' other paths (8 bits with a palette, rows padded).
# Run inside a display (scripts/with-display).
# Usage: same_picture.sh NATIVE_DEMO ASSETS_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/e2e-lib.sh"
demo=$1 assets=$2
out=$(mktemp -d)

# compare NAME ASSETS [FLOOR]: the native demo run on ASSETS, the page with
# FLOOR packaged as its floor image.
compare() {
  local dir=$out/$1 native
  mkdir -p "$dir"
  demo_record "$dir/demo.trace" "$demo" "$2"
  apitrace dump-images --calls='*/frame' --call-nos=no -o "$dir/native-" "$dir/demo.trace" \
    >/dev/null 2>"$dir/replay.log"
  native=$( (ls "$dir"/native-*.png 2>/dev/null || true) | sort | sed -n 3p)
  [ -n "$native" ] || fail "$1: the trace holds fewer than 3 frames"
  node "$here/capture_frame.js" 3 "$dir/browser.png" ${3:+"$3"}
  echo "$1: native $native, browser $dir/browser.png"
  python3 "$here/compare_pictures.py" "$native" "$dir/browser.png"
}

compare packaged "$assets"

odd=$out/odd-floor
mkdir -p "$odd"
cp "$assets"/*.bmp "$odd"/
# A blue block in one corner: a picture turned or mirrored by a decoder shows.
convert "$assets/Floor04.bmp" -resize '254x250!' -fill blue -draw 'rectangle 0,0 100,40' \
  -colors 256 -type Palette -compress None "BMP3:$odd/Floor04.bmp"
compare "8-bit floor, 254 x 250" "$odd" "$odd/Floor04.bmp"
