#!/bin/sh
# Starts Quorvel under a virtual X display with its own session bus and AT-SPI bus, and reads
# the window as a screen reader does: the accessible name, role, value and state of every
# digit cell; then it flips bit 0 through the cell's accessible action and reads the decimal
# box back. Usage: scripts/check-accessibility.sh [path to the quorvel program]
# Needs, beside the program: Xvfb, dbus-run-session, at-spi2-core and python3-pyatspi
#   sudo apt-get install xvfb dbus-daemon at-spi2-core python3-pyatspi
set -eu

program=${1:-build/src/quorvel}
[ -x "$program" ] || program=$(command -v quorvel || true)
if [ -z "$program" ] || [ ! -x "$program" ]; then
  echo "No quorvel program: build it or pass its path." >&2
  exit 2
fi

launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
missing=
command -v Xvfb >/dev/null || missing="$missing xvfb"
command -v dbus-run-session >/dev/null || missing="$missing dbus-daemon"
[ -n "$launcher" ] || missing="$missing at-spi2-core"
# The Debian package goes into the system's Python, which a user-level python3 may hide.
python=
for candidate in /usr/bin/python3 python3; do
  "$candidate" -c "import pyatspi" 2>/dev/null && python=$candidate && break
done
[ -n "$python" ] || missing="$missing python3-pyatspi"
if [ -n "$missing" ]; then
  echo "Missing packages:$missing" >&2
  echo "Install them with: sudo apt-get install$missing" >&2
  exit 2
fi

here=$(cd "$(dirname "$0")" && pwd)
export QUORVEL_PROGRAM="$program" QUORVEL_ATSPI_LAUNCHER="$launcher" QUORVEL_PYTHON="$python"
exec dbus-run-session -- sh "$here/check-accessibility-session.sh"
