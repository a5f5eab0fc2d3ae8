# shellcheck shell=bash
# Helpers for driving the real demo as a person would, sourced by the
# end-to-end tests and by the headless demo run. The host's own parts (finding
# windows, keys, sizes, screenshots) are in e2e-x11.sh (X11: xdotool,
# xwininfo, import), e2e-wayland.sh (sway: swaymsg, wtype, grim) and
# e2e-wine.sh (the Windows build under Wine on X11), picked by E2E_HOST (x11
# unless set; scripts/with-sway sets wayland). A window is
# named by an id only that host's helpers read.

DEMO_TITLE="Zelvar SDL - Esempio di gestione OpenGL con SDL"

fail() { echo "FAIL: $*" >&2; exit 1; }

E2E_HOST=${E2E_HOST:-x11}
DEMO_RUNNER=()  # what runs the demo's binary: nothing, or wine
case "$E2E_HOST" in
  x11 | wayland | wine) source "$(dirname "${BASH_SOURCE[0]}")/e2e-$E2E_HOST.sh" ;;
  *) fail "E2E_HOST is x11, wayland or wine, not \"$E2E_HOST\"" ;;
esac

# demo_start BINARY WORKDIR: starts the demo in WORKDIR (preloading
# DEMO_PRELOAD into it, if set); sets DEMO_PID and DEMO_ERR (its stderr
# file). The demo is killed when the script exits. It runs in the C.UTF-8
# locale with no LANGUAGE, so the dialogs' buttons read Yes and No whatever
# the caller's language, and Alt+N means No. With DEMO_CLOSED_STREAMS=1 it
# starts with stdin, stdout and stderr closed, as from some launchers.
demo_start() {
  DEMO_ERR=$(mktemp)
  local run=("${DEMO_ENV[@]}" LC_ALL=C.UTF-8 LANGUAGE= LD_PRELOAD="${DEMO_PRELOAD:-${LD_PRELOAD:-}}"
    "${DEMO_RUNNER[@]}" "$1")
  if [ "${DEMO_CLOSED_STREAMS:-0}" = 1 ]; then
    (cd "$2" && exec "${run[@]}" <&- >&- 2>&-) &
  else
    (cd "$2" && exec "${run[@]}") >/dev/null 2>"$DEMO_ERR" &
  fi
  DEMO_PID=$!
  trap demo_kill EXIT
}

# demo_open BINARY WORKDIR ANSWER1 ANSWER2: starts the demo, answers its two
# questions (yes|no) and sets DEMO_WINDOW to its window's id.
demo_open() {
  demo_start "$1" "$2"
  answer "Video!" "$3"
  answer "Memoria!" "$4"
  DEMO_WINDOW=$(demo_window)
}

# demo_record TRACE BINARY WORKDIR: runs the demo in WORKDIR under apitrace,
# recording into TRACE; answers No twice (800 x 600), lets it draw for a
# second after its first picture, presses Escape and fails unless it ends
# with status 0. Its stderr goes to TRACE.stderr.
demo_record() {
  DEMO_ERR=$1.stderr
  (cd "$3" && exec "${DEMO_ENV[@]}" LC_ALL=C.UTF-8 LANGUAGE= apitrace trace -a "$TRACE_API" -o "$1" "$2") >/dev/null 2>"$DEMO_ERR" &
  DEMO_PID=$!
  trap demo_kill EXIT
  answer "Video!" no
  answer "Memoria!" no
  local win
  win=$(demo_window)
  wait_drawn "$win" "$(mktemp --suffix=.png)"
  sleep 1
  press_escape "$win"
  wait_exit 5
  [ "$DEMO_STATUS" = 0 ] || fail "$E2E_HOST: Escape gave status $DEMO_STATUS"
}

# demo_state: "running" or how the demo ended, and what it said on stderr.
demo_state() {
  local state=running
  kill -0 "$DEMO_PID" 2>/dev/null || { wait "$DEMO_PID" 2>/dev/null; state="ended with status $?"; }
  echo "demo $state; stderr: $(head -c 300 "$DEMO_ERR" 2>/dev/null | tr '\n' '|')"
}

# answer CAPTION yes|no: answers a question dialog as a person would, with
# Enter (the default button, Yes) or Alt+N (No: the demo runs in English, see
# demo_start), and presses again if a busy machine let the key go by before
# the dialog was ready for it.
answer() {
  local id key=Return
  [ "$2" = no ] && key=alt+n
  id=$(wait_dialog "$1")
  for _ in 1 2 3 4 5; do
    send_key "$id" "$key"
    for _ in $(seq 30); do
      window_shown "$id" || return 0
      sleep 0.1
    done
  done
  fail "the \"$1\" dialog did not take the answer"
}

# wait_drawn ID FILE: waits until the window shows more than a black frame
# (a loaded machine may take a while for the first frames), leaving that
# picture in FILE.
wait_drawn() {
  for _ in $(seq 120); do
    screenshot "$1" "$2"
    [ "$(region_mean "$2" 800x300+0+300)" != "0 0 0" ] && return 0
    sleep 0.25
  done
  fail "the window stayed black"
}

# wait_turning ID SECONDS FILE: fails unless, within SECONDS of the call, the
# window shows more than a black frame and then a different picture (over
# 1000 pixels changed): the scene is drawn and turning. Leaves the last
# picture in FILE. E2E_SLOWDOWN (a whole factor, 1 by default) stretches the
# time for a demo built with the sanitizers, which run it several times
# slower: there the test is about memory, the plain run about the time.
wait_turning() {
  local seconds=$(( $2 * ${E2E_SLOWDOWN:-1} ))
  local deadline=$(( $(date +%s%N) + seconds * 1000000000 )) first="$3.first.png"
  until screenshot "$1" "$first" && [ "$(region_mean "$first" 800x300+0+300)" != "0 0 0" ]; do
    [ "$(date +%s%N)" -lt "$deadline" ] || fail "nothing drawn within $seconds s of the window"
  done
  until screenshot "$1" "$3" && [ "$(differing_pixels "$first" "$3")" -gt 1000 ]; do
    [ "$(date +%s%N)" -lt "$deadline" ] || fail "drawn, but not turning within $seconds s of the window"
  done
}

# region_mean FILE WxH+X+Y: prints the region's mean colour as "R G B" (0..255).
region_mean() {
  convert "$1" -crop "$2" +repage -format "%[fx:int(255*mean.r)] %[fx:int(255*mean.g)] %[fx:int(255*mean.b)]" info:
}

# differing_pixels A B: how many pixels differ between two screenshots.
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# wait_change ID BEFORE AFTER: takes screenshots into AFTER until one differs
# from BEFORE in over 1000 pixels (for up to 10 s; a loaded machine draws
# slowly) and prints how many pixels differ in the last one.
wait_change() {
  local changed=0
  for _ in $(seq 20); do
    screenshot "$1" "$3"
    changed=$(differing_pixels "$2" "$3")
    [ "$changed" -gt 1000 ] && break
    sleep 0.5
  done
  echo "$changed"
}

# press_escape ID
press_escape() { send_key "$1" Escape; }

# wait_exit SECONDS: waits for the demo to end and sets DEMO_STATUS to its
# exit status, or to "running" if it did not end in time. (Not to be called
# in $(...): a subshell cannot wait for the demo.)
wait_exit() {
  local ticks=$(( $1 * 10 + 1 ))
  DEMO_STATUS=running
  for _ in $(seq "$ticks"); do
    if ! kill -0 "$DEMO_PID" 2>/dev/null; then
      DEMO_STATUS=0
      wait "$DEMO_PID" || DEMO_STATUS=$?
      return 0
    fi
    sleep 0.1
  done
}

# demo_kill: stops a demo left running (SDL turns polite signals into quit
# events, which the demo ignores by design, so SIGKILL).
demo_kill() { kill -9 "$DEMO_PID" 2>/dev/null || true; wait "$DEMO_PID" 2>/dev/null || true; }

# assert_scene FILE: an 800 x 600 picture shows the scene: black above the
# horizon, the red sphere near the middle, the lit floor in front.
assert_scene() {
  local r g b
  read -r r g b <<<"$(region_mean "$1" 800x40+0+0)"
  [ "$r $g $b" = "0 0 0" ] || fail "$1: expected a black sky along the top, got $r $g $b"
  [ "$(desktop_pixels "$1")" = 0 ] || fail "$1: the desktop shows through the window"
  read -r r g b <<<"$(region_mean "$1" 40x20+380+335)"
  [ "$r" -gt 90 ] && [ "$r" -gt $((g * 2)) ] && [ "$r" -gt $((b * 2)) ] ||
    fail "$1: expected the red sphere near the middle, got $r $g $b"
  read -r r g b <<<"$(region_mean "$1" 100x30+100+545)"
  [ $((r + g + b)) -gt 120 ] && [ "$r" -gt "$b" ] || fail "$1: expected the lit floor in front, got $r $g $b"
}

# desktop_pixels FILE: how many pixels show the test desktop's magenta
# background (scripts/with-sway): where a window lets the desktop through.
# (A screenshot's own alpha means nothing: grim's scaling leaves some below 1.)
desktop_pixels() {
  convert "$1" -alpha off -fuzz 15% -transparent '#ff00ff' -alpha extract -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# sphere_box FILE: the red sphere's bounding box in the picture, "W H X Y",
# to within 2 pixels (looked for at half size, which is 4 times faster). Its
# shaded side is a dark red; the floor's browns are never 3 times as red as
# green.
sphere_box() {
  local w h x y
  read -r w h x y <<<"$(convert "$1" -alpha off -sample 50% -fx '(r > 0.08 && r > 3*g && r > 3*b) ? 1 : 0' \
    -format '%@' info: | tr 'x+' '  ')"
  echo "$((2 * w)) $((2 * h)) $((2 * x)) $((2 * y))"
}

# assert_fills ID FILE: the scene fills the window, whatever its size: no
# desktop showing anywhere, a black sky along the whole top, and the red
# sphere round and in the middle (a view set up for another size would
# squash or shift it). A pillar may hide part of the sphere, so this looks at
# up to five pictures (the last is left in FILE).
assert_fills() {
  local w h desktop sky bw bh bx
  read -r w h <<<"$(window_size "$1" | tr x ' ')"
  for _ in 1 2 3 4 5; do
    screenshot "$1" "$2"
    desktop=$(desktop_pixels "$2")
    [ "$desktop" = 0 ] || fail "${w}x$h: the desktop shows through $desktop pixels"
    sky=$(region_mean "$2" "${w}x$((h / 20))+0+0")
    [ "$sky" = "0 0 0" ] || fail "${w}x$h: expected a black sky along the top, got $sky"
    read -r bw bh bx _ <<<"$(sphere_box "$2")"
    # Round within 8%, its middle within 5% of the window's middle.
    if [ $((bw * 100)) -ge $((bh * 92)) ] && [ $((bw * 100)) -le $((bh * 108)) ] &&
      [ $(((2 * bx + bw - w) * 100)) -le $((w * 10)) ] && [ $(((w - 2 * bx - bw) * 100)) -le $((w * 10)) ]; then
      echo "${w}x$h: sphere ${bw}x$bh at x $bx"
      return 0
    fi
    sleep 0.3
  done
  fail "${w}x$h: the sphere is not round and in the middle: ${bw}x$bh at x $bx"
}
