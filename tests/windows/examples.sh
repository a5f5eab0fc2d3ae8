#!/usr/bin/env bash
# Every example in examples/CMakeLists.txt is in the zip's examples/ folder
# and, started there under Wine as a double-click starts it, draws with its
# images found and ends with status 0 on Escape (tests/examples/escape.sh).
# Usage: examples.sh FOLDER (the unzipped demo folder); needs WINEPREFIX and
# a display.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
examples=$1/examples
names=$(sed -n 's/^zelvar_example(\([a-z0-9_]*\) .*/\1/p' "$root/examples/CMakeLists.txt")
[ -n "$names" ] || { echo "FAIL: no examples named in examples/CMakeLists.txt" >&2; exit 1; }
failed=0
for name in $names; do
  if [ ! -f "$examples/$name.exe" ]; then
    echo "FAIL: $name: not in the zip's examples/ folder" >&2
    failed=1
    continue
  fi
  title=$(sed -n 's/.*SDLCREATEOGLWINDOW("\([^"]*\)".*/\1/p' "$root/examples/$name.cpp")
  E2E_HOST=wine "$root/tests/examples/escape.sh" "$examples/$name.exe" "$title" "$examples" || failed=1
done
exit $failed
