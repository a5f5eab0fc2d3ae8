#!/usr/bin/env bash
# The Windows demo under Wine with its floor image missing, broken or hostile:
# each case gets its one line on stderr, naming the file and the reason, while
# the scene turns (the floor untextured, grey), and Escape still gives 0. A
# palette image (converted on loading) is shown in its own colours, with no
# line. "Turns" is timed against the shipped images in the same run: Wine
# starting its OpenGL and the screenshots themselves take seconds on a busy
# machine, so each case may take at most 3 s longer than the good start.
# Usage: bad_images.sh FOLDER MAKE_BMP_CORPUS (the unzipped demo folder, the
# native corpus writer); needs WINEPREFIX and a display.
set -euo pipefail
E2E_HOST=wine
source "$(dirname "$0")/../../scripts/e2e-lib.sh"
folder=$1 make_corpus=$2
samples=$(mktemp -d)
"$make_corpus" "$samples" --size 64x64 --solid 28a0dc >/dev/null
# A header alone, for a picture one pixel wider than Mesa's llvmpipe takes
# (GL_MAX_TEXTURE_SIZE 16384 through Wine's OpenGL too): refused from the
# header, before any pixel is looked for.
python3 -c 'import struct, sys
sys.stdout.buffer.write(struct.pack("<2sIHHIIiiHHIIiiII", b"BM", 54, 0, 0, 54,
                                    40, 16385, 1, 1, 24, 0, 0, 2835, 2835, 0, 0))' \
  >"$samples/wide.bmp"

# floor (a corpus file, or how Floor04.bmp is put in place) | expected reason
# ("" when the file is accepted)
cases="shipped|
missing|file not found
truncated.bmp|truncated
not_bmp.bmp|not a BMP file
directory|not a regular file (a directory)
sparse 2 GiB|file too large
wide.bmp|picture too large (16385 x 1; OpenGL here takes at most 16384 a side)
pal8.bmp|"

while IFS='|' read -r floor reason; do
  work=$(mktemp -d)
  cp "$folder"/*.exe "$folder"/*.dll "$folder/gray11.bmp" "$folder/Hred24.bmp" "$work/"
  case $floor in
    shipped) cp "$folder/Floor04.bmp" "$work/" ;;
    missing) ;;
    directory) mkdir "$work/Floor04.bmp" ;;
    "sparse 2 GiB") truncate -s 2G "$work/Floor04.bmp" ;;
    *) cp "$samples/$floor" "$work/Floor04.bmp" ;;
  esac
  demo_open "$work/zelvar-demo.exe" "$work" no no
  start=$(date +%s%N)
  wait_turning "$DEMO_WINDOW" "${limit:-30}" "$work/shot.png"
  took=$((($(date +%s%N) - start) / 1000000))
  # The shipped images set the pace: whole seconds, rounded up, plus 3.
  [ "$floor" = shipped ] && limit=$(((took + 999) / 1000 + 3))
  read -r r g b <<<"$(region_mean "$work/shot.png" 100x30+100+545)"
  if [ "$floor" = shipped ]; then
    [ ! -s "$DEMO_ERR" ] || fail "shipped images: unexpected stderr '$(cat "$DEMO_ERR")'"
  elif [ -n "$reason" ]; then
    expected="zelvar: cannot load texture \"Floor04.bmp\": $reason"
    [ "$(tr -d '\r' <"$DEMO_ERR")" = "$expected" ] || fail "$floor: stderr was '$(cat "$DEMO_ERR")'"
    [ $((r - b)) -lt 20 ] && [ $((b - r)) -lt 20 ] && [ "$r" -gt 40 ] ||
      fail "$floor: expected a plain grey floor, got $r $g $b"
  else
    [ ! -s "$DEMO_ERR" ] || fail "$floor: unexpected stderr '$(cat "$DEMO_ERR")'"
    [ "$b" -gt $((r * 2)) ] && [ "$g" -gt "$r" ] || fail "$floor: expected a sky-blue floor, got $r $g $b"
  fi
  press_escape "$DEMO_WINDOW"
  wait_exit 10
  [ "$DEMO_STATUS" = 0 ] || fail "$floor: Escape gave status $DEMO_STATUS ($(demo_state))"
  echo "ok: $floor, turning after $took ms (floor $r $g $b${reason:+, \"$reason\"})"
  rm -rf "$work"
done <<<"$cases"
