#!/usr/bin/env bash
# The display goes away while the demo draws: the X server (a private Xvfb)
# or the Wayland compositor (sway) is killed once the scene turns. The demo
# ends at once with one line naming the display and status 1, whether its
# questions were shown in GTK dialogs (answered No, No) or GTK could not
# start (no dialogs, no GTK handler of any kind).
# Usage: display_lost.sh DEMO_BINARY ASSETS_DIR dialogs|no-dialogs
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/e2e-lib.sh"
demo=$1 assets=$2 questions=$3
work=$(mktemp -d)
cp "$assets/gray11.bmp" "$assets/Floor04.bmp" "$assets/Hred24.bmp" "$work/"

if [ "$E2E_HOST" = wayland ]; then
  kind=Wayland display=$WAYLAND_DISPLAY
  server=$(basename "$SWAYSOCK" .sock)  # sway-ipc.UID.PID
  server=${server##*.}
else
  private_xvfb
  kind=X display=$DISPLAY server=$XVFB_PID
fi

case $questions in
  dialogs) demo_open "$demo" "$work" no no ;;
  no-dialogs)
    DEMO_ENV+=(GDK_BACKEND=none)  # gtk_init_check fails: both count as Yes
    demo_start "$demo" "$work"
    DEMO_WINDOW=$(demo_window)
    ;;
  *) fail "dialogs or no-dialogs, not \"$questions\"" ;;
esac
wait_turning "$DEMO_WINDOW" 3 "$work/shot.png"

kill -9 "$server"
wait_exit 3
expected="zelvar: lost the connection to the $kind display \"$display\""
[ "$DEMO_STATUS" = 1 ] || fail "$kind display killed: status was $DEMO_STATUS"
[ "$(cat "$DEMO_ERR")" = "$expected" ] || fail "$kind display killed: stderr was '$(cat "$DEMO_ERR")'"
echo "ok: $kind display killed while drawing, $questions (\"$expected\", status 1)"
