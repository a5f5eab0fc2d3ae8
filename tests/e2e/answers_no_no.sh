#!/usr/bin/env bash
# No to both questions: an 800 x 600 window with the demo's title showing the
# turning scene; a close request changes nothing; Escape ends it with status 0.
# Usage: answers_no_no.sh DEMO_BINARY ASSETS_DIR CLOSE_REQUEST_TOOL
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"
demo=$1 assets=$2 close_request=$3
out=$(mktemp -d)

demo_open "$demo" "$assets" no no
win=$DEMO_WINDOW
[ "$(window_size "$win")" = 800x600 ] || fail "window is $(window_size "$win"), expected 800x600"

wait_drawn "$win" "$out/first.png"
sleep 0.5
screenshot "$win" "$out/first.png"
assert_scene "$out/first.png"
"$close_request" "$win"
sleep 1
wait_exit 0
[ "$DEMO_STATUS" = running ] || fail "the demo ended on a close request"
screenshot "$win" "$out/second.png"
assert_scene "$out/second.png"
changed=$(differing_pixels "$out/first.png" "$out/second.png")
[ "$changed" -gt 1000 ] || fail "the scene did not turn: only $changed pixels changed"
[ "$(window_size "$win")" = 800x600 ] || fail "window size changed to $(window_size "$win")"

press_escape "$win"
wait_exit 2
[ "$DEMO_STATUS" = 0 ] || fail "Escape: expected exit status 0 within 2 s, got $DEMO_STATUS"
[ ! -s "$DEMO_ERR" ] || fail "unexpected stderr: $(cat "$DEMO_ERR")"
echo "ok: 800x600, scene drawn and turning ($changed pixels changed), close ignored, Escape -> 0"
