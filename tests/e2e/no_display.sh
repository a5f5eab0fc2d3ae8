#!/usr/bin/env bash
# With no display the questions cannot be shown (both count as Yes) and no
# window can open: the demo says so in one line and exits with status 1,
# rather than drawing on unseen in SDL's off-screen fallback.
# Usage: no_display.sh DEMO_BINARY ASSETS_DIR
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"
demo=$1 assets=$2
unset DISPLAY WAYLAND_DISPLAY

demo_start "$demo" "$assets"
wait_exit 20
[ "$DEMO_STATUS" = 1 ] || fail "expected exit status 1, got $DEMO_STATUS"
grep -qx 'zelvar: cannot open the OpenGL window: no display (DISPLAY and WAYLAND_DISPLAY are not usable)' \
  "$DEMO_ERR" || fail "stderr was: $(cat "$DEMO_ERR")"
echo "ok: no display -> one line, status 1"
