#!/usr/bin/env bash
# Yes to both questions (Enter takes the default button): a window that
# covers the screen exactly, an ordinary window rather than a full-screen
# mode, the scene filling it. (On Wayland the screen's size is in logical
# units: at scale 2 the window covers the output, not four times it.)
# The window surface is asked for in system memory.
# Usage: answers_yes_yes.sh DEMO_BINARY ASSETS_DIR VIDEO_MODE_SPY
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"
demo=$1 assets=$2
out=$(mktemp -d)
export DEMO_PRELOAD=$3 VIDEO_MODE_LOG=$out/modes

demo_open "$demo" "$assets" yes yes
win=$DEMO_WINDOW
screen=$(screen_size)
[ "$(window_place "$win")" = "0,0 $screen" ] ||
  fail "window is at $(window_place "$win"), expected to cover the screen's $screen exactly"
[ "$(screen_size)" = "$screen" ] || fail "the screen mode changed"
[ "$(sort -u "$out/modes" | cut -d' ' -f1,2,4)" = "${screen/x/ } 0x10000106" ] ||
  fail "video mode requests: $(cat "$out/modes")"
wait_drawn "$win" "$out/shot.png"
assert_fills "$win" "$out/shot.png"

press_escape "$win"
wait_exit 2
[ "$DEMO_STATUS" = 0 ] || fail "Escape: expected exit status 0, got $DEMO_STATUS"
echo "ok: window of the screen's size $screen, Escape -> 0"
