#!/usr/bin/env bash
# Saves frame N of an example as a PNG: the program draws N frames and ends by
# itself under apitrace, whose replay turns the recording into pictures.
# Run inside a display (scripts/with-display).
# Usage: native_frame.sh PROGRAM N OUT.png
set -euo pipefail
program=$1 frames=$2 out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
env -u WAYLAND_DISPLAY apitrace trace -a gl -o "$work/example.trace" "$program" "$frames" \
  >/dev/null 2>"$work/record.log" || { cat "$work/record.log" >&2; exit 1; }
apitrace dump-images --calls='*/frame' --call-nos=no -o "$work/frame-" "$work/example.trace" \
  >/dev/null 2>"$work/replay.log" || { cat "$work/replay.log" >&2; exit 1; }
frame=$( (ls "$work"/frame-*.png 2>/dev/null || true) | sort | sed -n "${frames}p")
[ -n "$frame" ] || { echo "FAIL: $(basename "$program"): the recording holds fewer than $frames frames" >&2; exit 1; }
cp "$frame" "$out"
