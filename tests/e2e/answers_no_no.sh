#!/usr/bin/env bash
# No to both questions: an 800 x 600 window with the demo's title showing the
# turning scene, its sky black whatever the desktop behind it shows; a close
# request changes nothing; Escape ends it with status 0. The window surface
# is asked for in video memory (SDL_HWSURFACE).
# Usage: answers_no_no.sh DEMO_BINARY ASSETS_DIR CLOSE_REQUEST_TOOL VIDEO_MODE_SPY
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"
demo=$1 assets=$2
export CLOSE_REQUEST_TOOL=$3
out=$(mktemp -d)
export DEMO_PRELOAD=$4 VIDEO_MODE_LOG=$out/modes

demo_open "$demo" "$assets" no no
win=$DEMO_WINDOW
[ "$(window_size "$win")" = 800x600 ] || fail "window is $(window_size "$win"), expected 800x600"
# The literal 32-bit request may be refused and followed by others; all of
# them ask for the same size and flags: OpenGL, video memory, no full screen.
[ "$(sort -u "$out/modes" | cut -d' ' -f1,2,4)" = "800 600 0x10000107" ] ||
  fail "video mode requests: $(cat "$out/modes")"

wait_drawn "$win" "$out/first.png"
sleep 0.5
screenshot "$win" "$out/first.png"
assert_scene "$out/first.png"
request_close "$win"
sleep 1
wait_exit 0
[ "$DEMO_STATUS" = running ] || fail "the demo ended on a close request"
# The turn repeats every 144 frames: a second look may match the first by
# chance, so wait_change looks again.
changed=$(wait_change "$win" "$out/first.png" "$out/second.png")
[ "$changed" -gt 1000 ] || fail "the scene did not turn: only $changed pixels changed"
assert_scene "$out/second.png"
[ "$(window_size "$win")" = 800x600 ] || fail "window size changed to $(window_size "$win")"

press_escape "$win"
wait_exit 2
[ "$DEMO_STATUS" = 0 ] || fail "Escape: expected exit status 0 within 2 s, got $DEMO_STATUS"
[ ! -s "$DEMO_ERR" ] || fail "unexpected stderr: $(cat "$DEMO_ERR")"
echo "ok: 800x600, scene drawn and turning ($changed pixels changed), close ignored, Escape -> 0"
