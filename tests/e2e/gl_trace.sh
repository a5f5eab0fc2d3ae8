#!/usr/bin/env bash
# Records what the real demo sends to OpenGL with apitrace and checks it.
# Usage: gl_trace.sh DEMO_BINARY ASSETS_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/e2e-lib.sh"
demo=$1 assets=$2
out=$(mktemp -d)

DEMO_ERR=$out/stderr
(cd "$assets" && exec apitrace trace -o "$out/demo.trace" "$demo") >/dev/null 2>"$DEMO_ERR" &
DEMO_PID=$!
trap demo_kill EXIT
answer "Video!" no
answer "Memoria!" no
win=$(demo_window)
wait_drawn "$win" "$out/shot.png"
sleep 1
press_escape "$win"
wait_exit 5
[ "$DEMO_STATUS" = 0 ] || fail "Escape gave status $DEMO_STATUS"
apitrace dump --color=never "$out/demo.trace" >"$out/dump.txt"
python3 "$here/check_trace.py" "$out/dump.txt"
