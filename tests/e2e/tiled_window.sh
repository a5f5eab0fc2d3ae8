#!/usr/bin/env bash
# A tiling desktop gives the window its own size: the picture fills whatever
# size the window gets, with the right proportions: tiled over the whole
# output (1024 x 768 instead of 800 x 600), then narrowed by wide gaps to
# taller than wide (480 x 768) while it runs. Escape still ends it with
# status 0.
# Usage: tiled_window.sh DEMO_BINARY ASSETS_DIR   (in scripts/with-sway)
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"
demo=$1 assets=$2
out=$(mktemp -d)
[ "$E2E_HOST" = wayland ] || fail "needs a sway session (scripts/with-sway)"

# wait_size ID WxH
wait_size() {
  for _ in $(seq 50); do
    [ "$(window_size "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  fail "the window is $(window_size "$1"), expected $2"
}

swaymsg 'for_window [title="^Zelvar SDL"] floating disable' >/dev/null
demo_open "$demo" "$assets" no no
win=$DEMO_WINDOW
wait_size "$win" "$(screen_size)"
wait_drawn "$win" "$out/tiled.png"
assert_fills "$win" "$out/tiled.png"

swaymsg 'gaps horizontal current set 272' >/dev/null
wait_size "$win" 480x768
sleep 0.5
assert_fills "$win" "$out/tall.png"

press_escape "$win"
wait_exit 2
[ "$DEMO_STATUS" = 0 ] || fail "Escape: expected exit status 0, got $DEMO_STATUS"
[ ! -s "$DEMO_ERR" ] || fail "unexpected stderr: $(cat "$DEMO_ERR")"
echo "ok: the picture fills a tiled window and a tall one; Escape -> 0"
