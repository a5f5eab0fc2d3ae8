#!/usr/bin/env bash
# Without the floor's image the demo says so in one line and draws the rest.
# Usage: missing_texture.sh DEMO_BINARY ASSETS_DIR
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"
demo=$1 assets=$2
work=$(mktemp -d)
cp "$assets/gray11.bmp" "$assets/Hred24.bmp" "$work/"

demo_open "$demo" "$work" no no
win=$DEMO_WINDOW
wait_drawn "$win" "$work/shot.png"
sleep 0.5
screenshot "$win" "$work/shot.png"
expected='zelvar: cannot load texture "Floor04.bmp": file not found'
[ "$(cat "$DEMO_ERR")" = "$expected" ] || fail "stderr was: $(cat "$DEMO_ERR")"
read -r r g b <<<"$(region_mean "$work/shot.png" 40x20+380+335)"
[ "$r" -gt 90 ] && [ "$r" -gt $((g * 2)) ] || fail "the sphere is not drawn: $r $g $b"
press_escape "$win"
wait_exit 2
[ "$DEMO_STATUS" = 0 ] || fail "Escape did not end the demo with status 0"
echo "ok: one line on stderr, sphere still drawn"
