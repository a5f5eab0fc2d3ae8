#!/usr/bin/env bash
# Records what the real demo sends to OpenGL with apitrace and checks it.
# Usage: gl_trace.sh DEMO_BINARY ASSETS_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/e2e-lib.sh"
demo=$1 assets=$2
out=$(mktemp -d)

demo_record "$out/demo.trace" "$demo" "$assets"
apitrace dump --color=never "$out/demo.trace" >"$out/dump.txt"
python3 "$here/check_trace.py" "$out/dump.txt"
