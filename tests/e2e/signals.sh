#!/usr/bin/env bash
# Ctrl+C (SIGINT) and SIGTERM end the demo at once with the conventional
# status, 128 + the signal's number, though the close button stays ignored.
# Usage: signals.sh DEMO_BINARY ASSETS_DIR
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"
demo=$1 assets=$2

for signal in INT TERM; do
  demo_open "$demo" "$assets" no no
  sleep 0.5
  kill -s "$signal" "$DEMO_PID"
  wait_exit 2
  expected=$((128 + $(kill -l "$signal")))
  [ "$DEMO_STATUS" = "$expected" ] || fail "SIG$signal: expected status $expected, got $DEMO_STATUS"
  echo "ok: SIG$signal ends the demo with status $DEMO_STATUS"
done
