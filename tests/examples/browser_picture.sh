#!/usr/bin/env bash
# An example's frame N in the browser against its frame N on the desktop:
# prints the mean difference per channel and the share of pixels far off,
# and fails past 2/255 or 1%. Every example is in the browser build.
# Run inside a display (scripts/with-display).
# Usage: browser_picture.sh PROGRAM N
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1 frames=$2
name=$(basename "$program")
site=${ZELVAR_WEB_DIR:-$here/../../build-web}
if [ ! -f "$site/examples/$name/$name.js" ]; then
  echo "$name: not in the browser build: $site/examples/$name/$name.js is missing" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/native_frame.sh" "$program" "$frames" "$work/native.png"
node "$here/capture_frame.js" "$name" "$frames" "$work/browser.png"
echo "$name: frame $frames, desktop against browser"
python3 "$here/../web/compare_pictures.py" "$work/native.png" "$work/browser.png"
