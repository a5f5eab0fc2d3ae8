# shellcheck shell=bash
# The Wine host's part of the end-to-end helpers (sourced by e2e-lib.sh): the
# Windows demo (a .exe) under Wine on an X display. Wine's windows are X
# windows, so everything but starting the program is the X11 host's.
# Needs WINEPREFIX (a prefix made by scripts/wine-prefix) and what
# e2e-x11.sh needs.
source "$(dirname "${BASH_SOURCE[0]}")/e2e-x11.sh"

[ -n "${WINEPREFIX:-}" ] || fail "WINEPREFIX is not set (scripts/wine-prefix makes one)"
# Wine's own diagnostics off, so the demo's stderr holds only its lines.
# shellcheck disable=SC2034  # read by e2e-lib.sh
DEMO_ENV=(env -u WAYLAND_DISPLAY WINEDEBUG=-all "WINEPREFIX=$WINEPREFIX") DEMO_RUNNER=(wine)
