# shellcheck shell=bash
# The Wayland host's part of the end-to-end helpers (sourced by e2e-lib.sh),
# for a sway session from scripts/with-sway: a window is a sway container id.
# Needs WAYLAND_DISPLAY, SWAYSOCK, ZELVAR_SWAY_DIR, swaymsg, jq, wtype, grim.

# The demo sees the Wayland compositor only: no X server is involved; apitrace
# records it through EGL.
# shellcheck disable=SC2034  # read by e2e-lib.sh and the tests
DEMO_ENV=(env -u DISPLAY) TRACE_API=egl

# sway_windows: one line per window: "ID NAME".
sway_windows() {
  swaymsg -t get_tree | jq -r '.. | objects | select(.type == "con" or .type == "floating_con")
    | select(.pid != null) | "\(.id) \(.name)"'
}

# wait_titled TITLE WHAT: prints the id of the window with that title.
wait_titled() {
  local id
  for _ in $(seq 600); do
    id=$(sway_windows | awk -v t="$1" '{n = $0; sub(/^[0-9]+ /, "", n)} n == t {print $1; exit}')
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "$2 did not appear ($(demo_state))"
}

# wait_dialog CAPTION: prints the id of the dialog window with that title.
wait_dialog() { wait_titled "$1" "the \"$1\" dialog"; }

# demo_window: prints the id of the demo's window once it is mapped.
demo_window() { wait_titled "$DEMO_TITLE" "the demo window"; }

# window_shown ID: whether the window is on screen.
window_shown() { sway_windows | grep -q "^$1 "; }

# window_json ID: sway's record of the window.
window_json() { swaymsg -t get_tree | jq -c --argjson id "$1" '.. | objects | select(.id? == $id)'; }

# window_place ID: prints where the window's content is in the desktop's
# (logical) coordinates, "X,Y WxH".
window_place() {
  window_json "$1" | jq -r '"\(.rect.x + .window_rect.x),\(.rect.y + .window_rect.y) \(.window_rect.width)x\(.window_rect.height)"'
}

# window_size ID: prints WIDTHxHEIGHT, in the desktop's logical units.
window_size() { window_place "$1" | cut -d' ' -f2; }

# screen_size: prints the first output's WIDTHxHEIGHT in logical units (its
# mode divided by its scale).
screen_size() { swaymsg -t get_outputs | jq -r '.[0].rect | "\(.width)x\(.height)"'; }

# set_output MODE SCALE: e.g. set_output 2048x1536 2.
set_output() {
  swaymsg output "$(swaymsg -t get_outputs | jq -r '.[0].name')" mode "$1" scale "$2" >/dev/null
}

# screenshot ID FILE: what the desktop shows where the window is, one pixel
# per logical unit: a window that lets the desktop through shows magenta.
screenshot() { grim -s 1 -g "$(window_place "$1")" "$2"; }

# wl_type WTYPE_ARGS...: types into the focused window. GTK takes a key only
# when another follows it (F24, which nothing uses). Each wtype then stays,
# holding its keyboard on the seat until scripts/with-sway ends: a seat left
# without one crashes the next SDL window to get the focus.
wl_type() {
  wtype "$@" -s 300 -k F24 -s 86400000 >/dev/null 2>&1 &
  echo $! >>"$ZELVAR_SWAY_DIR/keyboards"
  sleep 0.4
}

# send_key ID KEY: focuses the window and presses KEY (Return, alt+n, Escape).
send_key() {
  swaymsg "[con_id=$1] focus" >/dev/null 2>&1 || true
  case "$2" in
    alt+n) wl_type -M alt -k n -m alt ;;
    *) wl_type -k "$2" ;;
  esac
}

# request_close ID: asks the window to close, as a close button does.
request_close() { swaymsg "[con_id=$1] kill" >/dev/null; }
