#!/usr/bin/env bash
# Start time, memory and idle CPU of the real program beside its peers (Same Game, Klickety,
# Swell Foop and a bare Xlib window as the floor), each on a fresh Xvfb, interleaved.
#
# usage: bench/window-bench.sh [RUNS] [OUTPUT_DIR]
# Needs the peers from Debian (sgt-puzzles, klickety, swell-foop, dbus-x11) and the shared
# peerbench.sh (../shared/bench beside the repository, or $PEERBENCH).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-5}
out=${2:-/tmp/zinkyplok-bench-$(date +%Y%m%d-%H%M%S)}
peerbench=${PEERBENCH:-$root/../shared/bench/peerbench.sh}
program=${ZP_BUILD_DIR:-$root/build}/bin/zinkyplok
[ -x "$program" ] || { echo "build the program first: scripts/build.sh" >&2; exit 2; }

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
} >"$list"
exec bash "$peerbench" -b -n "$runs" -r sgt-samegame -o "$out" --peers -f "$list"
