#!/usr/bin/env bash
# CPU the real program uses while its animations run: each game is started under Xvfb and played
# by xdotool for SECONDS with a press every 250 ms (random points of the board; arrow keys in
# KAVUL), so that flashes, falls, slides and bumps follow each other. Prints the share of a core
# the program used over that time, and its wake-ups per second. Animations sleep in Delay, so
# this stays far below a busy core.
#
# usage: bench/animation-cpu.sh [SECONDS]   (default 15)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-15}
program=${ZP_BUILD_DIR:-$root/build}/bin/zinkyplok
[ -x "$program" ] || { echo "build the program first: scripts/build.sh" >&2; exit 2; }
. "$root/tests/e2e/xsession.sh"

work=$(mktemp -d)
cleanup_at_exit "$work"
fresh_user "$work"
start_x "$work" "$work/xvfb.log"

cpu_ns() { cat /proc/"$app_pid"/task/*/schedstat | awk '{s += $1} END {print s}'; }
switches() { cat /proc/"$app_pid"/task/*/status | awk '/ctxt_switches/ {s += $2} END {print s}'; }
main_window() { xdotool search --onlyvisible --name '^Zinky Plok V1.1$' 2>/dev/null | head -n1; }
has_main_window() { [ -n "$(main_window)" ]; }

names=(KAVUL DROM QUARN LOPRA)
for mode in 0 1 2 3; do
  mkdir -p "$XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok"
  printf '[common]\ntongue=0\nmode=%s\nmusic=0\n' "$mode" >"$XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok/V1.ini"
  "$program" >"$work/program.log" 2>&1 &
  app_pid=$!
  wait_for_program 30 "the main window" has_main_window
  window=$(main_window)
  sleep 2 # the splash goes by itself
  xdotool windowfocus --sync "$window" # real key presses (XTEST) go to the focused window
  c0=$(cpu_ns) w0=$(switches) t0=$EPOCHREALTIME
  end=$((SECONDS + seconds))
  while [ $SECONDS -lt $end ]; do
    if [ "$mode" = 0 ]; then
      xdotool key "$(shuf -n1 -e Left Right Up Down)"
    else
      xdotool mousemove --window "$window" $((RANDOM % 400)) $((33 + RANDOM % 333)) click 1
    fi
    sleep 0.25
  done
  c1=$(cpu_ns) w1=$(switches) t1=$EPOCHREALTIME
  awk -v name="${names[$mode]}" -v c="$((c1 - c0))" -v w="$((w1 - w0))" -v t0="$t0" -v t1="$t1" \
    'BEGIN {t = t1 - t0; printf "%-6s %5.2f %% of a core, %4.0f wake-ups/s over %.1f s of play\n", name, c / t / 1e7, w / t, t}'
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
done
