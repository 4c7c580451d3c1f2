#!/bin/sh
# The part of check-accessibility.sh that runs inside its own session bus: the display, the
# AT-SPI bus and the program, then the reader; everything started here is stopped on exit.
set -eu

home=$(mktemp -d)
display=:$((90 + $$ % 100))
pids=
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$home"
}
trap cleanup EXIT INT TERM

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids="$! $pids"
"$QUORVEL_ATSPI_LAUNCHER" --launch-immediately >/dev/null 2>&1 &
pids="$! $pids"
sleep 2

DISPLAY=$display HOME=$home XDG_DATA_HOME=$home XDG_CONFIG_HOME=$home \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$QUORVEL_PROGRAM" >/dev/null 2>&1 &
pids="$! $pids"

DISPLAY=$display "$QUORVEL_PYTHON" "$(dirname "$0")/read-accessible-window.py"
