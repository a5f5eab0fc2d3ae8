#!/usr/bin/env bash
# What the Windows build's binaries export and import, read from their PE
# headers with objdump:
#  - each DLL exports exactly what tests/abi/exported_symbols.txt lists for
#    its Linux counterpart (libzelvar.so.1 is libzelvar.dll), and nothing else;
#  - the DLLs and the demo import only Windows' own DLLs, SDL.dll and ours
#    (GCC's runtime is linked in; nothing else needs shipping);
#  - the demo is a console program (its one-line errors reach a console).
# Usage: exports.sh EXPORT_LIST FOLDER (the unzipped demo folder)
set -euo pipefail
list=$1 folder=$2
objdump=x86_64-w64-mingw32-objdump
cxxfilt=x86_64-w64-mingw32-c++filt
status=0

# exported_names DLL: its exported names, demangled, sorted.
exported_names() {
  "$objdump" -p "$1" |
    awk '/^\[Ordinal\/Name Pointer\] Table/ {on = 1; next} on && /^\t\[/ {print $NF; next} on {on = 0}' |
    "$cxxfilt" | LC_ALL=C sort
}

for dll in libzelvar libzelvar_window; do
  expected=$(awk -F'\t' -v lib="$dll.so.1" '!/^#/ && $1 == lib {print $3}' "$list" | LC_ALL=C sort)
  [ -n "$expected" ] || { echo "FAIL: nothing listed for $dll.so.1"; status=1; continue; }
  if ! diff -u <(echo "$expected") <(exported_names "$folder/$dll.dll"); then
    echo "FAIL: $dll.dll exports differ from the list (- listed, + built)"
    status=1
  else
    echo "ok: $dll.dll exports the $(wc -l <<<"$expected") listed symbols and nothing else"
  fi
done

# Windows' own DLLs, SDL and ours; names are case-insensitive on Windows.
allowed='^(kernel32|user32|gdi32|advapi32|msvcrt|opengl32|glu32|winmm|shell32|sdl|libzelvar|libzelvar_window)\.dll$'
for binary in libzelvar.dll libzelvar_window.dll SDL.dll zelvar-demo.exe; do
  imports=$("$objdump" -p "$folder/$binary" | awk '/DLL Name:/ {print $3}' | tr 'A-Z' 'a-z' | sort -u)
  others=$(grep -Ev "$allowed" <<<"$imports" || true)
  if [ -n "$others" ]; then
    echo "FAIL: $binary imports $(echo $others) besides Windows, SDL and Zelvar"
    status=1
  else
    echo "ok: $binary imports $(echo $imports)"
  fi
done

subsystem=$("$objdump" -p "$folder/zelvar-demo.exe" | awk '/^Subsystem/ {print $2}')
if [ "$subsystem" != 00000003 ]; then
  echo "FAIL: zelvar-demo.exe has subsystem $subsystem, not 3 (a console program)"
  status=1
else
  echo "ok: zelvar-demo.exe is a console program"
fi
exit $status
