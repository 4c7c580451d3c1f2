#!/usr/bin/env bash
# Installs the Debian packages needed to build, test, benchmark and package Quorvel (and, with
# the argument fuzz, to fuzz it).
# Does nothing, and prints nothing, when all of them are already installed.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools
  # Qt6Gui's CMake package looks for the OpenGL headers even for a Widgets-only program.
  libgl-dev
  libgtest-dev googletest libbenchmark-dev
  # Headless checks of the real window: a virtual X server, input and screenshots.
  xvfb xauth xdotool imagemagick fonts-dejavu-core
  # Free faces with the widths of the fonts the window is laid out for: Tahoma (loaded by the
  # program from fonts-wine's folder) and Courier New (Liberation Mono); the widget tests
  # check that no text is cut with them.
  fonts-wine fonts-liberation2
  # `make package`: dpkg-shlibdeps reads the program's library dependencies, with file.
  dpkg-dev file
  # `make bench` times the device reader beside xmllint --noout; the header test compiles C.
  libxml2-utils
  # The layer check of the includes and its test; the format check of the sources.
  python3 clang-format
  # The session-bus interface: a private bus per test run (dbus-run-session), dbus-send.
  dbus-daemon dbus-bin
  # The debuggers' extensions are tested in the real debuggers on a program built by gcc.
  gdb gcc lldb python3-lldb
  # `make bench`: instruction counts beside those of bc.
  valgrind bc
)
# `install-deps.sh fuzz` adds the compiler and sanitizer runtimes of the libFuzzer targets.
if [[ "${1:-}" == fuzz ]]; then
  packages+=(clang libclang-rt-dev)
fi

is_installed() {
  [[ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" == "install ok installed" ]]
}

missing=()
for package in "${packages[@]}"; do
  is_installed "$package" || missing+=("$package")
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: missing ${missing[*]}; run this script as root or install sudo" >&2
    exit 1
  fi
  as_root=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
# Wait for another apt or dpkg run (say, an unattended upgrade) instead of failing at once.
apt_options=(-q -o DPkg::Lock::Timeout=600)
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get "${apt_options[@]}" install -y --no-install-recommends "${missing[@]}"
