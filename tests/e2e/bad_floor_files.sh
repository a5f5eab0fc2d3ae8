#!/usr/bin/env bash
# The floor's image replaced by broken, unusual and hostile files, and the
# demo started in hostile ways: it never hangs and never reads without bound.
# Every case has the scene turning within 3 s of the window, one line on
# stderr when the floor is refused (the floor is then drawn untextured),
# none when it is accepted (then shown in its own colours), and Escape ends
# it with status 0; the X server killed while drawing ends it with one line
# and status 1.
# The corpus files are 64 x 64 and painted sky blue (R 40, G 160, B 220) so a
# wrong byte order shows; rgb24_w63.bmp is 63 wide.
# Usage: bad_floor_files.sh DEMO_BINARY ASSETS_DIR MAKE_BMP_CORPUS
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/e2e-lib.sh"
demo=$1 assets=$2 make_corpus=$3
samples=$(mktemp -d)
"$make_corpus" "$samples" --size 64x64 --solid 28a0dc
# One pixel wider than Mesa's llvmpipe takes (GL_MAX_TEXTURE_SIZE 16384).
python3 - "$samples/wide.bmp" <<'PY'
import struct, sys
width, row = 16385, (16385 * 3 + 3) // 4 * 4
header = struct.pack("<2sIHHI", b"BM", 54 + row, 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, width, 1, 1, 24, 0, row, 2835, 2835, 0, 0)
open(sys.argv[1], "wb").write(header + info + bytes([220, 160, 40]) * width + bytes(row - 3 * width))
PY

# floor: a corpus file, or how Floor04.bmp is put in place
# start: normal, closed (stdin, stdout and stderr closed), xkill (the X
#        server is killed once the scene turns)
# reason: the expected stderr reason; "" when the file is accepted, "-" when
#         there is no stderr to look at
cases="empty.bmp|normal|empty file
truncated.bmp|normal|truncated
not_bmp.bmp|normal|not a BMP file
pal8.bmp|normal|
rgb32.bmp|normal|
rgb24topdown.bmp|normal|
rgb24_w63.bmp|normal|
fifo|normal|not a regular file (a FIFO)
/dev/zero|normal|not a regular file (a character device)
sparse 2 GiB|normal|file too large
wide.bmp|normal|picture too large (16385 x 1; OpenGL here takes at most 16384 a side)
missing|closed|-
good|xkill|"

# place FLOOR DIR: puts the floor's image for the case into DIR.
place() {
  case $1 in
    fifo) mkfifo "$2/Floor04.bmp" ;;
    /dev/zero) ln -s /dev/zero "$2/Floor04.bmp" ;;
    "sparse 2 GiB") truncate -s 2G "$2/Floor04.bmp" ;;
    missing) ;;
    good) cp "$assets/Floor04.bmp" "$2/" ;;
    *) cp "$samples/$1" "$2/Floor04.bmp" ;;
  esac
}

while IFS='|' read -r floor start reason; do
  work=$(mktemp -d)
  cp "$assets/gray11.bmp" "$assets/Hred24.bmp" "$work/"
  place "$floor" "$work"
  shared_display=$DISPLAY
  [ "$start" = xkill ] && private_xvfb
  DEMO_CLOSED_STREAMS=$([ "$start" = closed ] && echo 1 || echo 0) demo_open "$demo" "$work" no no
  win=$DEMO_WINDOW
  wait_turning "$win" 3 "$work/shot.png"
  wait_exit 0
  [ "$DEMO_STATUS" = running ] || fail "$floor: the demo stopped"

  if [ "$start" = xkill ]; then
    kill -9 "$XVFB_PID"
    wait_exit 3
    expected="zelvar: lost the connection to the X display \"$DISPLAY\""
    export DISPLAY=$shared_display
    [ "$DEMO_STATUS" = 1 ] || fail "X server killed: status was $DEMO_STATUS"
    [ "$(cat "$DEMO_ERR")" = "$expected" ] || fail "X server killed: stderr was '$(cat "$DEMO_ERR")'"
    echo "ok: X server killed while drawing (\"$expected\", status 1)"
    continue
  fi

  read -r r g b <<<"$(region_mean "$work/shot.png" 40x20+380+335)"
  [ "$r" -gt 90 ] && [ "$r" -gt $((g * 2)) ] || fail "$floor: the sphere is not drawn ($r $g $b)"
  read -r r g b <<<"$(region_mean "$work/shot.png" 100x30+100+545)"
  if [ "$reason" = - ]; then
    :
  elif [ -n "$reason" ]; then
    expected="zelvar: cannot load texture \"Floor04.bmp\": $reason"
    [ "$(cat "$DEMO_ERR")" = "$expected" ] || fail "$floor: stderr was '$(cat "$DEMO_ERR")'"
  else
    [ ! -s "$DEMO_ERR" ] || fail "$floor: unexpected stderr '$(cat "$DEMO_ERR")'"
  fi
  if [ -n "$reason" ]; then
    # Untextured and lit: a grey floor.
    [ $((r - b)) -lt 20 ] && [ $((b - r)) -lt 20 ] && [ "$r" -gt 40 ] ||
      fail "$floor: expected a plain grey floor, got $r $g $b"
  else
    [ "$b" -gt $((r * 2)) ] && [ "$g" -gt "$r" ] || fail "$floor: expected a sky-blue floor, got $r $g $b"
  fi
  press_escape "$win"
  wait_exit 2
  [ "$DEMO_STATUS" = 0 ] || fail "$floor: Escape gave status $DEMO_STATUS; stderr: $(head -c 3000 "$DEMO_ERR")"
  echo "ok: $floor${start/normal/} (floor $r $g $b${reason:+, \"$reason\"})"
done <<<"$cases"
