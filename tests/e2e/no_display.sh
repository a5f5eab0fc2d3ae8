#!/usr/bin/env bash
# With no display the questions cannot be shown (both count as Yes) and no
# window can open: the demo says so in exactly one line and exits with
# status 1, rather than drawing on unseen in SDL's off-screen fallback. Also
# when DISPLAY names an X server that is not there; with and without a
# runtime folder (without one, libwayland would add a warning of its own if
# SDL were let to probe it).
# Usage: no_display.sh DEMO_BINARY ASSETS_DIR
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"
demo=$1 assets=$2
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET SDL_VIDEODRIVER
runtime=$(mktemp -d)
expected='zelvar: cannot open the OpenGL window: no display (DISPLAY and WAYLAND_DISPLAY are not usable)'

# Nothing named, or an X display named where no server listens; each with
# and without a runtime folder.
for display in "" ":4711"; do
  for runtime_dir in "$runtime" ""; do
    case_name="DISPLAY='$display' XDG_RUNTIME_DIR='$runtime_dir'"
    if [ -n "$display" ]; then export DISPLAY=$display; else unset DISPLAY; fi
    if [ -n "$runtime_dir" ]; then export XDG_RUNTIME_DIR=$runtime_dir; else unset XDG_RUNTIME_DIR; fi
    demo_start "$demo" "$assets"
    wait_exit 20
    [ "$DEMO_STATUS" = 1 ] || fail "$case_name: expected exit status 1, got $DEMO_STATUS"
    [ "$(cat "$DEMO_ERR")" = "$expected" ] || fail "$case_name: stderr was: $(cat "$DEMO_ERR")"
    echo "ok: $case_name -> one line, status 1"
  done
done
