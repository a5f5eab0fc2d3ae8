#!/usr/bin/env bash
# The floor's image replaced by broken and by unusual files: the demo keeps
# running and draws the rest; a broken file gets its one line on stderr and
# leaves the floor untextured; an unusual but valid one is shown in its own
# colours.
# The files come from the BMP corpus generator, 64 x 64 and painted sky blue
# (R 40, G 160, B 220) so a wrong byte order shows; rgb24_w63.bmp is 63 wide.
# Usage: bad_floor_files.sh DEMO_BINARY ASSETS_DIR MAKE_BMP_CORPUS
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/e2e-lib.sh"
demo=$1 assets=$2 make_corpus=$3
samples=$(mktemp -d)
"$make_corpus" "$samples" --size 64x64 --solid 28a0dc

# file | expected stderr reason ("" when the file is accepted)
cases="empty.bmp|empty file
truncated.bmp|truncated
not_bmp.bmp|not a BMP file
pal8.bmp|
rgb32.bmp|
rgb24topdown.bmp|
rgb24_w63.bmp|"

while IFS='|' read -r file reason; do
  work=$(mktemp -d)
  cp "$assets/gray11.bmp" "$assets/Hred24.bmp" "$work/"
  cp "$samples/$file" "$work/Floor04.bmp"
  demo_open "$demo" "$work" no no
  win=$DEMO_WINDOW
  wait_drawn "$win" "$work/shot.png"
  sleep 0.5
  screenshot "$win" "$work/shot.png"
  wait_exit 0
  [ "$DEMO_STATUS" = running ] || fail "$file: the demo stopped"

  read -r r g b <<<"$(region_mean "$work/shot.png" 40x20+380+335)"
  [ "$r" -gt 90 ] && [ "$r" -gt $((g * 2)) ] || fail "$file: the sphere is not drawn ($r $g $b)"
  read -r r g b <<<"$(region_mean "$work/shot.png" 100x30+100+545)"
  if [ -n "$reason" ]; then
    expected="zelvar: cannot load texture \"Floor04.bmp\": $reason"
    [ "$(cat "$DEMO_ERR")" = "$expected" ] || fail "$file: stderr was '$(cat "$DEMO_ERR")'"
    # Untextured and lit: a grey floor.
    [ $((r - b)) -lt 20 ] && [ $((b - r)) -lt 20 ] && [ "$r" -gt 40 ] ||
      fail "$file: expected a plain grey floor, got $r $g $b"
  else
    [ ! -s "$DEMO_ERR" ] || fail "$file: unexpected stderr '$(cat "$DEMO_ERR")'"
    [ "$b" -gt $((r * 2)) ] && [ "$g" -gt "$r" ] || fail "$file: expected a sky-blue floor, got $r $g $b"
  fi
  press_escape "$win"
  wait_exit 2
  [ "$DEMO_STATUS" = 0 ] || fail "$file: Escape gave status $DEMO_STATUS"
  echo "ok: $file (floor $r $g $b${reason:+, \"$reason\"})"
done <<<"$cases"
