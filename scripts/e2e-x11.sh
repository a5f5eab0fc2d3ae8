# shellcheck shell=bash
# The X11 host's part of the end-to-end helpers (sourced by e2e-lib.sh): a
# window is an X window id. Needs DISPLAY, xdotool, xwininfo, xdpyinfo,
# import, and CLOSE_REQUEST_TOOL (tests/e2e/send_close_request) for
# request_close.

# The demo sees the X server only, whatever else the session offers; apitrace
# records it through GLX.
# shellcheck disable=SC2034  # read by e2e-lib.sh and the tests
DEMO_ENV=(env -u WAYLAND_DISPLAY) TRACE_API=gl

# wait_dialog CAPTION: prints the id of the dialog window with that title.
wait_dialog() {
  local id
  for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no \"$1\" dialog appeared ($(demo_state))"
}

# demo_window: prints the id of the demo's window once it is mapped. (GTK
# stores the title as UTF-8, which xdotool's name search may miss.)
demo_window() {
  local id
  for _ in $(seq 600); do
    id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$DEMO_TITLE\"" | awk '{print $1}' | head -n1 || true)
    if [ -n "$id" ] && window_shown "$id"; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  fail "the demo window did not appear"
}

# window_shown ID: whether the window is on screen.
window_shown() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# send_key ID KEY: focuses the window and presses KEY (Return, alt+n, Escape).
send_key() { xdotool windowfocus --sync "$1" key --clearmodifiers "$2" 2>/dev/null || true; }

# window_size ID: prints WIDTHxHEIGHT.
window_size() {
  xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# window_place ID: prints the window's place on the screen, "X,Y WxH".
window_place() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x "," y " " w "x" h}'
}

# screen_size: prints the screen's WIDTHxHEIGHT.
screen_size() { xdpyinfo | awk '/dimensions:/ {print $2}'; }

# screenshot ID FILE: the window's picture. Without a window manager SDL
# centres the window, so take the window itself rather than crop the root.
screenshot() { import -window "$1" "$2"; }

# request_close ID: asks the window to close, as a close button does.
request_close() { "$CLOSE_REQUEST_TOOL" "$1"; }

# private_xvfb: starts an X server of our own (one a test may stop), sets
# XVFB_PID and points DISPLAY at it. -noreset: see scripts/with-display.
private_xvfb() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$number_file" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    sleep 0.1
  done
  [ -s "$number_file" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$number_file")"
}
