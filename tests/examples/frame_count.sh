#!/usr/bin/env bash
# A frame count the examples cannot use ends the program before any window,
# with status 2 and one line naming the argument and the reason.
# Usage: frame_count.sh PROGRAM
set -euo pipefail
program=$1
failed=0
for count in abc 0 -3 12x "" 99999999999999999999; do
  status=0
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$count" 2>&1 >/dev/null) || status=$?
  expected="zelvar: frame count \"$count\": not a whole number from 1 up"
  if [ "$status" != 2 ] || [ "$said" != "$expected" ]; then
    echo "FAIL: frame count \"$count\": status $status, said: $said" >&2
    failed=1
  fi
done
[ $failed = 0 ] && echo "$(basename "$program"): every unusable frame count refused with one line"
exit $failed
