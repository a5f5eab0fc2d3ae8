#!/usr/bin/env bash
# The BMP corpus the build generates, read through the image service by the
# same program built for Linux (SDL's decoder) and for Windows (GDI, under
# Wine): the same files refused with the same lines, the same sizes, and the
# same pixels. One difference is allowed and reported: a channel one level
# apart, which is how the two decoders' rounding differs when they widen 5- and
# 6-bit channels (16-bit pictures) to 8 bits.
# Usage: decode_corpus.sh NATIVE_DECODE_CORPUS WINDOWS_DECODE_CORPUS_EXE
#        CORPUS_DIR; needs WINEPREFIX.
set -euo pipefail
native=$1 windows=$2 corpus=$3
out=$(mktemp -d)
cp "$windows" "$out/"
(cd "$corpus" && "$native") >"$out/linux.txt" 2>&1
# Into a file, not a pipe: Wine's services may keep a pipe open.
(cd "$corpus" && WINEDEBUG=-all timeout 120 wine "$out/$(basename "$windows")") >"$out/windows.crlf" 2>&1
tr -d '\r' <"$out/windows.crlf" >"$out/windows.txt"
python3 - "$out/linux.txt" "$out/windows.txt" <<'PY'
import sys
linux, windows = (open(path).read().splitlines() for path in sys.argv[1:])
if len(linux) != len(windows):
    sys.exit(f"FAIL: {len(linux)} lines on Linux, {len(windows)} on Windows")
failed, exact, near, refused = False, 0, [], 0
for a, b in zip(linux, windows):
    if ", pixels" not in a or ", pixels" not in b:
        refused += ": refused: " in a
        if a != b:
            print(f"FAIL: Linux: {a}\n      Windows: {b}")
            failed = True
        continue
    (head_a, pixels_a), (head_b, pixels_b) = a.split(", pixels"), b.split(", pixels")
    bytes_a, bytes_b = pixels_a.split(), pixels_b.split()
    if head_a != head_b or len(bytes_a) != len(bytes_b):
        print(f"FAIL: Linux {head_a}, {len(bytes_a)} bytes; Windows {head_b}, {len(bytes_b)} bytes")
        failed = True
        continue
    worst = max(abs(int(x, 16) - int(y, 16)) for x, y in zip(bytes_a, bytes_b))
    if worst == 0:
        exact += 1
    elif worst == 1:
        near.append(head_a.split(":")[0])
    else:
        print(f"FAIL: {head_a}: a channel {worst} levels apart")
        failed = True
if failed:
    sys.exit(1)
print(f"ok: {linux[-1]}: {refused} refused with the same line, {exact} decoded to the same bytes, "
      f"{len(near)} within one level ({', '.join(near) or 'none'})")
PY
