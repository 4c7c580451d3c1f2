#!/usr/bin/env bash
# Unpacks the Debian package into a temporary root and checks that it holds exactly the
# expected files, depends on what the program loads at run time, that the program itself
# needs no Qt library (its window's module does), that the bus service starts the installed
# program, and that the unpacked program answers --version without a display. The desktop entry, the AppStream metadata and
# the package itself also go through their validators when those are installed.
# Usage: scripts/check-package.sh build/quorvel_<version>_<arch>.deb
set -euo pipefail

deb=${1:?usage: check-package.sh PACKAGE.deb}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() {
  echo "check-package: $*" >&2
  failures=$((failures + 1))
}

dpkg-deb -x "$deb" "$root"

app=io.github.quorvel.Quorvel
expected=(
  usr/bin/quorvel
  usr/lib/quorvel/quorvel-window.so
  usr/share/dbus-1/services/$app.service
  usr/share/applications/$app.desktop
  usr/share/metainfo/$app.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$app.svg
  usr/share/man/man1/quorvel.1.gz
  usr/share/doc/quorvel/copyright
  usr/share/doc/quorvel/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
  expected+=(usr/share/icons/hicolor/${size}x${size}/apps/$app.png)
done
# The help pages are whatever the source tree's help folder holds.
for page in "$(dirname "$0")"/../help/*; do
  expected+=(usr/share/quorvel/help/$(basename "$page"))
done

# The debuggers' extensions are whatever the source tree's debugger folder holds.
while IFS= read -r script; do
  expected+=(usr/share/quorvel/$script)
done < <(cd "$(dirname "$0")"/../debugger && find . -type f -printf '%P\n')

# Both ways: a missing file, and one that should not be there (a test program, a library).
unexpected=$(comm -13 <(printf '%s\n' "${expected[@]}" | sort) \
  <(cd "$root" && find . -type f -printf '%P\n' | sort))
missing=$(comm -23 <(printf '%s\n' "${expected[@]}" | sort) \
  <(cd "$root" && find . -type f -printf '%P\n' | sort))
[[ -z "$missing" ]] || fail "missing from the package:"$'\n'"$missing"
[[ -z "$unexpected" ]] || fail "not expected in the package:"$'\n'"$unexpected"

depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-wine fonts-liberation2 libqt6gui6 libqt6widgets6 libc6; do
  [[ ",$depends," == *[\ ,]"$package"[\ ,\(]* ]] || fail "Depends lacks $package: $depends"
done

# The terminal forms load no toolkit library: the program itself names none.
if readelf -d "$root/usr/bin/quorvel" | grep -q 'NEEDED.*libQt'; then
  fail "the program itself needs a Qt library; only its window's module should"
fi
# The bus starts the installed program.
service=$root/usr/share/dbus-1/services/$app.service
if [[ -f "$service" ]] && ! grep -qx "Exec=/usr/bin/quorvel" "$service"; then
  fail "the D-Bus service file does not start /usr/bin/quorvel: $(cat "$service")"
fi

version=$(dpkg-deb -f "$deb" Version)
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$root/usr/bin/quorvel" --version) ||
  fail "the unpacked program failed on --version"
[[ "$answer" == "quorvel $version" ]] || fail "--version says '$answer', the package is $version"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/$app.desktop" || fail "desktop entry"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" ||
    fail "AppStream metadata"
fi
if command -v lintian >/dev/null; then
  # Errors fail the check; warnings are shown.
  lintian --fail-on error "$deb" || fail "lintian reports errors"
fi

if ((failures > 0)); then
  exit 1
fi
echo "check-package: $deb holds the expected ${#expected[@]} files"
