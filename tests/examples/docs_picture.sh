#!/usr/bin/env bash
# The docs' picture of an example against what the example draws now (its
# frame N), with the same limits as the browser comparison: docs/examples.md
# and the gallery never show an old picture. With ZELVAR_TAKE_PICTURES=1 it
# writes the picture instead. Run inside a display (scripts/with-display).
# Usage: docs_picture.sh PROGRAM N DOCS.png
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1 frames=$2 picture=$3
now=$(mktemp --suffix=.png)
trap 'rm -f "$now"' EXIT
"$here/native_frame.sh" "$program" "$frames" "$now"
if [ "${ZELVAR_TAKE_PICTURES:-0}" = 1 ]; then
  install -m 644 "$now" "$picture"
  echo "took $picture"
  exit 0
fi
[ -f "$picture" ] || { echo "FAIL: $picture is missing: take it with ZELVAR_TAKE_PICTURES=1" >&2; exit 1; }
echo "$(basename "$program"): $picture against frame $frames drawn now"
python3 "$here/../web/compare_pictures.py" "$picture" "$now" ||
  { echo "FAIL: $picture is out of date: take it again with ZELVAR_TAKE_PICTURES=1" >&2; exit 1; }
