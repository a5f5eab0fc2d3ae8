# Helpers for driving the real demo under X, sourced by the end-to-end tests
# and by the headless demo run. Needs DISPLAY, xdotool, xwininfo, import.

DEMO_TITLE="Zelvar SDL - Esempio di gestione OpenGL con SDL"

fail() { echo "FAIL: $*" >&2; exit 1; }

# demo_start BINARY WORKDIR: starts the demo in WORKDIR (preloading
# DEMO_PRELOAD into it, if set); sets DEMO_PID and DEMO_ERR (its stderr
# file). The demo is killed when the script exits. It runs in the C.UTF-8
# locale with no LANGUAGE, so the dialogs' buttons read Yes and No whatever
# the caller's language, and Alt+N means No. With DEMO_CLOSED_STREAMS=1 it
# starts with stdin, stdout and stderr closed, as from some launchers.
demo_start() {
  DEMO_ERR=$(mktemp)
  local run=(env LC_ALL=C.UTF-8 LANGUAGE= LD_PRELOAD="${DEMO_PRELOAD:-${LD_PRELOAD:-}}" "$1")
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
    xdotool windowfocus --sync "$id" key --clearmodifiers "$key" 2>/dev/null || true
    for _ in $(seq 30); do
      xwininfo -id "$id" 2>/dev/null | grep -q IsViewable || return 0
      sleep 0.1
    done
  done
  fail "the \"$1\" dialog did not take the answer"
}

# demo_window: prints the id of the demo's window once it is mapped.
demo_window() {
  local id
  for _ in $(seq 600); do
    id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$DEMO_TITLE\"" | awk '{print $1}' | head -n1 || true)
    if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  fail "the demo window did not appear"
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
# picture in FILE.
wait_turning() {
  local deadline=$(( $(date +%s%N) + $2 * 1000000000 )) first="$3.first.png"
  until screenshot "$1" "$first" && [ "$(region_mean "$first" 800x300+0+300)" != "0 0 0" ]; do
    [ "$(date +%s%N)" -lt "$deadline" ] || fail "nothing drawn within $2 s of the window"
  done
  until screenshot "$1" "$3" && [ "$(differing_pixels "$first" "$3")" -gt 1000 ]; do
    [ "$(date +%s%N)" -lt "$deadline" ] || fail "drawn, but not turning within $2 s of the window"
  done
}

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

# window_size ID: prints WIDTHxHEIGHT.
window_size() {
  xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# screenshot ID FILE
screenshot() { import -window "$1" "$2"; }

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
press_escape() { xdotool windowfocus --sync "$1" key --clearmodifiers Escape; }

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
  read -r r g b <<<"$(region_mean "$1" 40x20+380+335)"
  [ "$r" -gt 90 ] && [ "$r" -gt $((g * 2)) ] && [ "$r" -gt $((b * 2)) ] ||
    fail "$1: expected the red sphere near the middle, got $r $g $b"
  read -r r g b <<<"$(region_mean "$1" 100x30+100+545)"
  [ $((r + g + b)) -gt 120 ] && [ "$r" -gt "$b" ] || fail "$1: expected the lit floor in front, got $r $g $b"
}
