#!/usr/bin/env bash
# Start time, memory and idle CPU of the real program beside its peers (Same Game, Klickety,
# Swell Foop, a bare Xlib window as the floor, and a bare Qt window at the program's 50 ms
# cadence: idle, and repainting one cell per tick), each on a fresh Xvfb, interleaved.
#
# usage: bench/window-bench.sh [RUNS] [OUTPUT_DIR [PEERBENCH OPTIONS...]]
# The resident set is read, and the idle window starts, 4 s after the window maps: the splash
# closes itself 3 s after start, and its going is start-up, not idling.
# Needs the peers from Debian (sgt-puzzles, klickety, swell-foop, dbus-x11) and the shared
# peerbench.sh (../shared/bench beside the repository, or $PEERBENCH).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-5}
out=${2:-/tmp/zinkyplok-bench-$(date +%Y%m%d-%H%M%S)}
peerbench=${PEERBENCH:-$root/../shared/bench/peerbench.sh}
program=${ZP_BUILD_DIR:-$root/build}/bin/zinkyplok
floor=${ZP_BUILD_DIR:-$root/build}/bin/zp_qt_floor
[ -x "$program" ] && [ -x "$floor" ] || { echo "build the program first: scripts/build.sh" >&2; exit 2; }

# Each variant starts from stored settings: language chosen (no question), a given game, music
# off so that the idle figures measure the game and not the synthesiser.
mkdir -p "$out"
launcher=$out/zinkyplok-with-mode
cat >"$launcher" <<LAUNCHER
#!/bin/sh
mkdir -p "\$HOME/.config/ZinkyGames/ZinkyPlok"
printf '[common]\\ntongue=0\\nmode=%s\\nmusic=0\\n' "\$1" >"\$HOME/.config/ZinkyGames/ZinkyPlok/V1.ini"
exec "$program"
LAUNCHER
chmod +x "$launcher"
variant() { echo "$1=$launcher $2"; } # NAME MODE
list=$out/programs.txt
{
  variant zinkyplok-kavul 0
  variant zinkyplok-drom 1
  variant zinkyplok-quarn 2
  variant zinkyplok-lopra 3
  # Qt alone at the same cadence: a 50 ms timer that does nothing, and one that repaints a cell.
  echo "qt-timer=$floor"
  echo "qt-cell=$floor cell"
} >"$list"
exec bash "$peerbench" -b -n "$runs" -s 4 -r sgt-samegame -o "$out" "${@:3}" --peers -f "$list"
