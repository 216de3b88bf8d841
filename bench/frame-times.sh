#!/usr/bin/env bash
# The Qt window's frame times while the par's worker searches, against the same with the worker
# idle. Each game is started under Xvfb on its largest board; every round deals a new board (its
# par keeps the worker busy for seconds) and watches the window for SECONDS at once, then waits
# until the worker has stopped and watches it as long again, so that busy and idle take turns
# under the same load from the machine's other work. bench/frame_times.py watches from outside
# (the X server's damage reports, stamped by the server's clock): KAVUL draws on every 50 ms tick
# and gets arrow keys now and then; DROM, QUARN and LOPRA get arrow keys and clicks on the board,
# each once the window has been still for 300 ms.
#
# Prints, per game and phase, the gaps between frames and the time from each press to its first
# frame (DROM's and LOPRA's gaps include an animation's planned pauses, 200 ms at most), the CPU
# the worker had while watched, and the load average.
#
# usage: bench/frame-times.sh [ROUNDS] [SECONDS]   (default 8 rounds of 2 s each way)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rounds=${1:-8}
seconds=${2:-2}
program=${ZP_BUILD_DIR:-$root/build}/bin/zinkyplok
[ -x "$program" ] || { echo "build the program first: scripts/build.sh" >&2; exit 2; }
. "$root/tests/e2e/xsession.sh"

work=$(mktemp -d)
cleanup_at_exit "$work"
fresh_user "$work"
start_x "$work" "$work/xvfb.log"

# The worker is the program's only thread at nice 19.
worker_ns() {
  local task s=0
  for task in /proc/"$app_pid"/task/*; do
    if [ "$(sed 's/.*) //' "$task/stat" 2>/dev/null | cut -d' ' -f17)" = 19 ]; then
      s=$((s + $(cut -d' ' -f1 "$task/schedstat")))
    fi
  done
  echo "$s"
}
worker_still() { # the worker had no CPU over the last half second
  local before
  before=$(worker_ns)
  sleep 0.5
  [ "$(worker_ns)" = "$before" ]
}
main_window() { xdotool search --onlyvisible --name '^Zinky Plok V1.1$' 2>/dev/null | head -n1; }
has_main_window() { [ -n "$(main_window)" ]; }
# A window of ours with a title other than the main window (the root answers to our pid as well).
dialog() { xdotool search --onlyvisible --pid "$app_pid" --name . 2>/dev/null | grep -vx "$window" | head -n1; }
has_dialog() { [ -n "$(dialog)" ]; }
no_dialog() { ! has_dialog; }

# Mix deals a new board of the largest size; a board in play asks first, and Enter says yes.
deal() {
  xdotool mousemove --window "$window" 16 16 click 1
  if wait_until_quiet 2 has_dialog; then
    xdotool windowfocus --sync "$(dialog)" key Return
    wait_until 10 "the question to close" no_dialog
  fi
  xdotool windowfocus --sync "$window"
}

# watch PHASE: one watch of SECONDS, its samples added to PHASE's file, its worker CPU and load
# average to PHASE's notes.
watch() {
  local c0 c1 t0 t1
  c0=$(worker_ns) t0=$EPOCHREALTIME
  python3 "$root/bench/frame_times.py" watch "$window" "$kind" "$seconds" >>"$work/$name-$1"
  c1=$(worker_ns) t1=$EPOCHREALTIME
  echo "$((c1 - c0)) $t0 $t1 $(cut -d' ' -f1 /proc/loadavg)" >>"$work/$name-$1.notes"
}

names=(KAVUL DROM QUARN LOPRA)
for mode in 0 1 2 3; do
  name=${names[$mode]}
  kind=presses
  [ "$mode" = 0 ] && kind=ticks
  mkdir -p "$XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok"
  printf '[common]\ntongue=0\nmode=%s\nmusic=0\nsound=0\ntmode=3\ngmode=4\ngcmode=5\nimode=7\nsmode=8\n' "$mode" \
    >"$XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok/V1.ini"
  "$program" >"$work/program.log" 2>&1 &
  app_pid=$!
  wait_for_program 30 "the main window" has_main_window
  window=$(main_window)
  sleep 2 # the splash goes by itself
  xdotool windowfocus --sync "$window" # real key presses (XTEST) go to the focused window
  for _ in $(seq "$rounds"); do
    deal
    watch busy
    wait_until 120 "the par to be final" worker_still
    watch idle
  done
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  for phase in busy idle; do
    printf '%-5s worker %-4s ' "$name" "$phase"
    awk '{cpu += $1; t += $3 - $2; if (!lo || $4 < lo) lo = $4; if ($4 > hi) hi = $4}
         END {printf "(its CPU %3.0f %% of a core, load %.1f-%.1f) ", cpu / t / 1e7, lo, hi}' "$work/$name-$phase.notes"
    python3 "$root/bench/frame_times.py" summary "$work/$name-$phase" | sed 's/^[^:]*: //'
  done
done
