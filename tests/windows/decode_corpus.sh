#!/usr/bin/env bash
# The BMP corpus the build generates, read through the image service by the
# same program built for Linux and for Windows (under Wine): every file's
# size and pixel hash, or its refusal line, must be the same on both.
# Usage: decode_corpus.sh NATIVE_DECODE_CORPUS WINDOWS_DECODE_CORPUS_EXE
#        CORPUS_DIR FOLDER (the unzipped demo folder, for SDL.dll); needs
#        WINEPREFIX.
set -euo pipefail
native=$1 windows=$2 corpus=$3 folder=$4
out=$(mktemp -d)
cp "$windows" "$folder/SDL.dll" "$out/"
(cd "$corpus" && "$native") >"$out/linux.txt" 2>&1
(cd "$corpus" && WINEDEBUG=-all timeout 120 wine "$out/$(basename "$windows")") 2>&1 |
  tr -d '\r' >"$out/windows.txt"
if ! diff -u "$out/linux.txt" "$out/windows.txt"; then
  echo "FAIL: the corpus reads differently on Windows (- Linux, + Windows)"
  exit 1
fi
echo "ok: $(tail -n 1 "$out/linux.txt"), read alike: $(grep -c ' x ' "$out/linux.txt") decoded" \
  "with equal pixels, $(grep -c '^zelvar:' "$out/linux.txt") refused with the same line"
