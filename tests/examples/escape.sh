#!/usr/bin/env bash
# An example draws with nothing to say on stderr (its images found), runs
# until Escape and then ends with status 0. Run inside a display
# (scripts/with-display); E2E_HOST=wine runs a .exe under Wine.
# Usage: escape.sh PROGRAM "WINDOW TITLE" [WORKDIR] (the folder it starts
# in; a new empty one unless given)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/e2e-lib.sh"
DEMO_TITLE=$2  # the window the helpers look for
demo_start "$1" "${3:-$(mktemp -d)}"
win=$(demo_window)
wait_drawn "$win" "$(mktemp --suffix=.png)"
kill -0 "$DEMO_PID" 2>/dev/null || fail "$(basename "$1") ended before Escape ($(demo_state))"
press_escape "$win"
wait_exit 10
[ "$DEMO_STATUS" = 0 ] || fail "$(basename "$1"): Escape gave status $DEMO_STATUS ($(demo_state))"
[ ! -s "$DEMO_ERR" ] || fail "$(basename "$1"): unexpected stderr: $(head -c 300 "$DEMO_ERR" | tr '\r\n' ' |')"
echo "$(basename "$1"): drawn, then Escape: status 0"
