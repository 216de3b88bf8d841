#!/usr/bin/env bash
# The Windows program under Wine: exec to window mapped for zinkyplok.exe and for a bare Win32
# window (zp_win32_floor) in the same run, interleaved; the CPU the program and the Wine server
# take while DROM sits idle; the size of the zip. One fresh Wine prefix and Xvfb for the run.
#
# usage: bench/wine-window-bench.sh [RUNS]     (after scripts/build-windows.sh)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-7}
win=${ZP_WINDOWS_BUILD_DIR:-$root/build-windows}
version=$(sed -n 's/^project(ZinkyPlok VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
zip=$win/dist/ZinkyPlok-$version-win64.zip
floor=$win/bin/zp_win32_floor.exe
[ -f "$zip" ] && [ -f "$floor" ] || { echo "build first: scripts/build-windows.sh" >&2; exit 2; }

work=$(mktemp -d)
. "$root/tests/e2e/xsession.sh"
. "$root/tests/e2e/wine.sh"
cleanup_at_exit "$work"
trap 'cleanup_wine; cleanup_session' EXIT
start_x "$work" "$work/xvfb.log"
fresh_wine "$work"
(cd "$work" && cmake -E tar xf "$zip")
program=$(echo "$work"/ZinkyPlok-*/zinkyplok.exe)
cp "$floor" "$work/"
# Language chosen, DROM shown, music off: the idle figure measures the game.
settings='HKCU\Software\ZinkyGames\ZinkyPlok\V1\common'
for v in tongue=0 mode=1 music=0; do
  wine reg add "$settings" /v "${v%=*}" /d "${v#*=}" /f >/dev/null 2>&1
done
wineserver --wait

mapped() { # pid: a visible 500 x 366 window of the process
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" "" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q '^  Width: 500$' && return 0
  done
  return 1
}
# start_ms EXE: milliseconds from exec to the mapped window; the process is left running as app_pid.
start_ms() {
  local t0 t1
  t0=$(date +%s%N)
  (cd "$(dirname "$1")" && exec wine "$(basename "$1")") >/dev/null 2>&1 &
  app_pid=$!
  until mapped "$app_pid"; do sleep 0.01; done
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000000))
}
stop() { kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; app_pid=; wineserver --wait; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

: >"$work/program.ms"
: >"$work/floor.ms"
for ((i = 0; i < runs; i++)); do
  start_ms "$work/zp_win32_floor.exe" >>"$work/floor.ms"
  stop
  start_ms "$program" >>"$work/program.ms"
  stop
done

# Idle DROM: after the splash has gone (3 s), ten seconds of nothing.
start_ms "$program" >/dev/null
sleep 4
server=$(pgrep -n -x wineserver || pgrep -n wineserver)
p0=$(cpu_ticks "$app_pid") s0=$(cpu_ticks "$server")
sleep 10
p1=$(cpu_ticks "$app_pid") s1=$(cpu_ticks "$server")
stop
hz=$(getconf CLK_TCK)

echo "runs: $runs (medians)"
echo "exec to mapped, zinkyplok.exe:   $(median <"$work/program.ms") ms"
echo "exec to mapped, zp_win32_floor:  $(median <"$work/floor.ms") ms"
echo "idle DROM, 10 s: program $(((p1 - p0) * 1000 / hz)) ms CPU, wineserver $(((s1 - s0) * 1000 / hz)) ms CPU"
echo "zip: $(stat -c %s "$zip") bytes"
