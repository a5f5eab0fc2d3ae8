#!/usr/bin/env bash
# What the shared libraries give a program that links them:
#  - the dynamic symbols they define, demangled, compared with the checked-in
#    list: any addition or removal fails, with the difference shown (an
#    intended addition updates the list; a removal or change needs a new
#    SONAME);
#  - no GTK (nor its stack) among the libraries they need.
# Usage: check_exports.sh EXPECTED_LIST LIBRARY...
set -euo pipefail
expected=$1
shift

actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
status=0
for lib in "$@"; do
  soname=$(readelf -d "$lib" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  # "address type name": functions are T, W or i; the rest is data.
  nm -D --defined-only -C "$lib" | awk -v lib="$soname" '{
      kind = ($2 ~ /^[TtWwi]$/) ? "function" : "data"
      $1 = ""; $2 = ""; sub(/^ +/, "")
      print lib "\t" kind "\t" $0
    }' >>"$actual"
  needed=$(readelf -d "$lib" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
  echo "$soname needs: $needed"
  if grep -Eiq 'gtk|gdk|glib|gobject|gio-|pango|cairo|atk|harfbuzz' <<<"$needed"; then
    echo "FAIL: $soname needs a library of the GTK stack"
    status=1
  fi
done

if ! diff -u <(grep -v '^#' "$expected") <(LC_ALL=C sort "$actual"); then
  echo "FAIL: the exported symbols differ from $expected (- listed, + built)"
  status=1
else
  echo "ok: $(wc -l <"$actual") exported symbols, as listed"
fi
exit $status
