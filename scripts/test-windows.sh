#!/usr/bin/env bash
# The Windows part of the test command: cross-builds and packs the program, runs the test programs
# under Wine, plays the program from its zip under Wine (by mouse, and by keyboard with the zoom),
# sends a daily result to a world board server on loopback, and installs and uninstalls it
# silently. Each Wine run has a fresh prefix in a temporary folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZP_BUILD_DIR:-$root/build}
win=${ZP_WINDOWS_BUILD_DIR:-$root/build-windows}
version=$(sed -n 's/^project(ZinkyPlok VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

"$root/scripts/build-windows.sh"
# The headless driver of this machine's build: the Wine run's registry must hold what it stores;
# and the world board's server, which the program sends a daily result to.
if [ ! -f "$build/build.ninja" ]; then
  "$root/scripts/build.sh"
fi
cmake --build "$build" --target zinkyplok-headless zinkyplok-server

# One program with no DLL of the compiler's beside it: only the system's own.
exe=$win/dist/ZinkyPlok-$version/zinkyplok.exe
if x86_64-w64-mingw32-objdump -p "$exe" | grep -i 'DLL Name: *lib'; then
  echo "FAIL: $exe needs a runtime DLL beside it" >&2
  exit 1
fi

# The window tests need a display, with room for the window at twice its size.
. "$root/tests/e2e/xsession.sh"
prefix=$(mktemp -d)
xvfb_pid=
trap 'WINEPREFIX=$prefix/wine wineserver --kill 2>/dev/null || true; [ -n "$xvfb_pid" ] && kill "$xvfb_pid"; rm -rf "$prefix"' EXIT
start_x "$prefix" "$prefix/xvfb.log" 1280x1024
(
  export WINEPREFIX=$prefix/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  wineboot --init >/dev/null 2>&1
  cd "$win" && ctest --output-on-failure -j2
)
kill "$xvfb_pid"
xvfb_pid=
unset DISPLAY
"$root/tests/e2e/wine_program.sh" "$win/dist/ZinkyPlok-$version-win64.zip" "$build/bin/zinkyplok-headless" \
  "$win/e2e-output"
"$root/tests/e2e/wine_keyboard.sh" "$win/dist/ZinkyPlok-$version-win64.zip" "$win/e2e-keyboard"
"$root/tests/e2e/wine_world_board.sh" "$win/dist/ZinkyPlok-$version-win64.zip" "$build/bin/zinkyplok-headless" \
  "$build/bin/zinkyplok-server" "$win/e2e-world-board"
"$root/tests/e2e/wine_installer.sh" "$win/dist/ZinkyPlok-$version-win64-setup.exe"
