#!/usr/bin/env bash
# Records what the real demo sends to OpenGL with apitrace and checks it.
# With OTHER_HOST (x11 or wayland; both displays up), also records the demo
# there and checks that each frame sends exactly the same calls on both.
# Usage: gl_trace.sh DEMO_BINARY ASSETS_DIR [OTHER_HOST]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/e2e-lib.sh"
demo=$1 assets=$2 other=${3:-}
out=${TRACE_DIR:-$(mktemp -d)}

demo_record "$out/$E2E_HOST.trace" "$demo" "$assets"
apitrace dump --color=never "$out/$E2E_HOST.trace" >"$out/$E2E_HOST.txt"
if [ -z "$other" ]; then
  python3 "$here/check_trace.py" "$out/$E2E_HOST.txt"
else
  TRACE_DIR=$out E2E_HOST=$other "$0" "$demo" "$assets"
  python3 "$here/check_trace.py" "$out/$E2E_HOST.txt" --same-frames-as "$out/$other.txt"
fi
