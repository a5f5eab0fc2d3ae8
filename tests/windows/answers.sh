#!/usr/bin/env bash
# The Windows demo under Wine, answered through Wine's real message boxes:
# each answer of each question once. No to "Video!" gives an 800 x 600
# window, Yes one of the screen's size; the scene is drawn and turning; Escape
# ends the demo with status 0 and nothing on stderr. Then Ctrl+C (SIGINT to
# Wine, which hands it to the program as the console's Ctrl+C) ends it the
# Windows way, with STATUS_CONTROL_C_EXIT (0xC000013A; a shell sees 0x3A).
# Usage: answers.sh FOLDER (the unzipped demo folder); needs WINEPREFIX and a
# display.
set -euo pipefail
E2E_HOST=wine
source "$(dirname "$0")/../../scripts/e2e-lib.sh"
folder=$1
shots=$(mktemp -d)

# video memory -> expected window size
cases="no yes 800x600
yes no screen"
while read -r video memory expected; do
  [ "$expected" = screen ] && expected=$(screen_size)
  demo_open "$folder/zelvar-demo.exe" "$folder" "$video" "$memory"
  size=$(window_size "$DEMO_WINDOW")
  [ "$size" = "$expected" ] || fail "$video/$memory: window $size, expected $expected"
  wait_turning "$DEMO_WINDOW" 10 "$shots/$video.png"
  [ "$size" = 800x600 ] && assert_scene "$shots/$video.png"
  press_escape "$DEMO_WINDOW"
  wait_exit 10
  [ "$DEMO_STATUS" = 0 ] || fail "$video/$memory: Escape gave status $DEMO_STATUS ($(demo_state))"
  [ ! -s "$DEMO_ERR" ] || fail "$video/$memory: stderr: $(head -c 300 "$DEMO_ERR")"
  echo "ok: Video! $video, Memoria! $memory: a $size window, drawn and turning; Escape gave 0"
done <<<"$cases"

demo_open "$folder/zelvar-demo.exe" "$folder" no no
wait_drawn "$DEMO_WINDOW" "$shots/interrupted.png"
kill -INT "$DEMO_PID"
wait_exit 10
[ "$DEMO_STATUS" = 58 ] || fail "Ctrl+C gave status $DEMO_STATUS, not 58 ($(demo_state))"
echo "ok: Ctrl+C ended the demo with STATUS_CONTROL_C_EXIT"
