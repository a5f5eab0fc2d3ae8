#!/usr/bin/env bash
# Frame 3 in the browser against frame 3 of the native demo (recorded with
# apitrace under Xvfb and replayed into pictures), both 800 x 600: prints the
# mean difference per channel and the share of pixels far off, and fails
# past 2/255 or 1%. Run inside a display (scripts/with-display).
# Usage: same_picture.sh NATIVE_DEMO ASSETS_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/e2e-lib.sh"
demo=$1 assets=$2
out=$(mktemp -d)

# Native: the first frames as the demo drew them, replayed by apitrace.
demo_record "$out/demo.trace" "$demo" "$assets"
apitrace dump-images --calls='*/frame' --call-nos=no -o "$out/native-" "$out/demo.trace" >/dev/null 2>"$out/replay.log"
native=$( (ls "$out"/native-*.png 2>/dev/null || true) | sort | sed -n 3p)
[ -n "$native" ] || fail "the trace holds fewer than 3 frames"

# Browser: the page stopped after its third frame.
node "$here/capture_frame.js" 3 "$out/browser.png"

echo "native: $native"
echo "browser: $out/browser.png"
python3 "$here/compare_pictures.py" "$native" "$out/browser.png"
