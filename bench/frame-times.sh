#!/usr/bin/env bash
# The window's frame times while the par's worker searches, against the same with the worker
# idle: the Qt window, or with --wine the Windows program under Wine. Each game is started under
# Xvfb on its largest board; every round deals a new board (its par keeps the worker busy for
# seconds) and watches the window from then until the par is final, then as long again with the
# worker idle, so that busy and idle take turns under the same load from the machine's other
# work. bench/frame_times.py watches from outside (the X server's damage reports,
# stamped by the server's clock): KAVUL draws on every 50 ms tick and gets arrow keys now and
# then; DROM, QUARN and LOPRA get arrow keys and clicks on the board, each once the board has been
# still for 300 ms.
#
# Prints, per game and phase, the gaps between frames and the time from each press to its first
# frame (DROM's and LOPRA's gaps include an animation's planned pauses, 200 ms at most), the CPU
# the worker had while watched, how long the window's thread waited for a core each time it was
# ready to run (from /proc/PID/task/TID/schedstat: a busy machine shows there, a lock would not),
# and the load average.
#
# usage: bench/frame-times.sh [--wine] [ROUNDS] [SECONDS]   (default 8 rounds; a busy watch lasts
#        SECONDS at least, default 2; --wine after scripts/build-windows.sh)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
wine=false
[ "${1:-}" = --wine ] && { wine=true; shift; }
rounds=${1:-8}
seconds=${2:-2}
if $wine; then
  program=${ZP_WINDOWS_BUILD_DIR:-$root/build-windows}/bin/zinkyplok.exe
  [ -f "$program" ] || { echo "build the program first: scripts/build-windows.sh" >&2; exit 2; }
else
  program=${ZP_BUILD_DIR:-$root/build}/bin/zinkyplok
  [ -x "$program" ] || { echo "build the program first: scripts/build.sh" >&2; exit 2; }
fi
. "$root/tests/e2e/xsession.sh"
. "$root/tests/e2e/wine.sh"

work=$(mktemp -d)
cleanup_at_exit "$work"
fresh_user "$work"
start_x "$work" "$work/xvfb.log"
if $wine; then
  trap 'cleanup_wine; cleanup_session' EXIT
  fresh_wine "$work"
fi

# The worker is the thread, the window's own aside, that has had the most CPU: it has worked out
# a par on the largest board before anything is watched. (The Qt window lowers it to nice 19;
# Wine leaves it at the program's priority.)
worker_ns() {
  local task ns most=0
  for task in /proc/"$app_pid"/task/*; do
    [ "${task##*/}" = "$app_pid" ] && continue
    ns=$(cut -d' ' -f1 "$task/schedstat" 2>/dev/null) || continue
    [ "$ns" -gt "$most" ] && most=$ns
  done
  echo "$most"
}
worker_still() { # the worker had no CPU over the last half second
  local before
  before=$(worker_ns)
  sleep 0.5
  [ "$(worker_ns)" = "$before" ]
}
# A window of ours with a title other than the main window (the root answers to our pid as well).
dialog() { xdotool search --onlyvisible --pid "$app_pid" --name . 2>/dev/null | grep -vx "$window" | head -n1; }
has_dialog() { [ -n "$(dialog)" ]; }
no_dialog() { ! has_dialog; }

# answer_dialog SECONDS: Enter for the question that comes within SECONDS, if one does.
answer_dialog() {
  if wait_until_quiet "$1" has_dialog; then
    xdotool windowfocus --sync "$(dialog)" key Return
    wait_until 10 "the dialog to close" no_dialog
  fi
  xdotool windowfocus --sync "$window" # real key presses (XTEST) go to the focused window
}

# Mix deals a new board of the largest size; a board in play asks first.
deal() {
  # The pointer leaves the button at once: its tooltip would be taken for the question.
  xdotool mousemove --window "$window" 16 16 click 1 mousemove --window "$window" 100 380
  answer_dialog 2
}

# The window's thread: its time on a core, its time waiting for one, and how many times it ran.
window_thread() { cat /proc/"$app_pid"/task/"$app_pid"/schedstat; }

# watch busy|idle: one watch, its samples added to the phase's file; to the phase's notes the CPU
# the worker had, the time the window's thread waited for a core and how often it was put on
# one, the seconds watched and the load average. A busy watch lasts from the deal to the par's
# end (SECONDS at least), so that the search's start and end are both watched; an idle one as
# long as the busy one before it.
watch() {
  local c0 c1 t0 t1 w0 w1 watcher
  c0=$(worker_ns) t0=$EPOCHREALTIME w0=($(window_thread))
  if [ "$1" = busy ]; then
    python3 "$root/bench/frame_times.py" watch "$window" "$kind" 600 >>"$work/$name-$1" &
    watcher=$!
    sleep "$seconds"
    until worker_still; do :; done
    kill -USR1 "$watcher"
    wait "$watcher"
    busy_seconds=$(awk -v t0="$t0" -v t1="$EPOCHREALTIME" 'BEGIN {print t1 - t0}')
  else
    python3 "$root/bench/frame_times.py" watch "$window" "$kind" "$busy_seconds" >>"$work/$name-$1"
  fi
  c1=$(worker_ns) t1=$EPOCHREALTIME w1=($(window_thread))
  echo "$((c1 - c0)) $((w1[1] - w0[1])) $((w1[2] - w0[2])) $t0 $t1 $(cut -d' ' -f1 /proc/loadavg)" \
    >>"$work/$name-$1.notes"
}

# start_game MODE: the program on the largest board of game MODE, its window up (window) and the
# splash gone.
start_game() {
  local settings=(tongue=0 "mode=$1" music=0 sound=0 tmode=3 gmode=4 gcmode=5 imode=7 smode=8)
  if $wine; then
    start_program_with "$program" "$work/program.log" "${settings[@]}"
    window=$main
    # Wine has no MIDI device, and the program says so once.
    if wait_until_quiet 10 has_window 300x110; then
      xdotool mousemove --window "$(windows_of_size 300x110 | head -n1)" 150 87 click 1
      wait_until 30 "the notice to close" no_window 300x110
    fi
  else
    mkdir -p "$XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok"
    printf '[common]\n' >"$XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok/V1.ini"
    printf '%s\n' "${settings[@]}" >>"$XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok/V1.ini"
    "$program" >"$work/program.log" 2>&1 &
    app_pid=$!
    wait_for_program 30 "the main window" has_window 500x390
    window=$(windows_of_size 500x390 | head -n1)
  fi
  sleep 2 # the splash goes by itself
  xdotool windowfocus --sync "$window" # real key presses (XTEST) go to the focused window
}

names=(KAVUL DROM QUARN LOPRA)
for mode in 0 1 2 3; do
  name=${names[$mode]}
  kind=presses
  [ "$mode" = 0 ] && kind=ticks
  start_game "$mode"
  for _ in $(seq "$rounds"); do
    deal
    watch busy
    watch idle
  done
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  if $wine; then wineserver --wait; fi
  for phase in busy idle; do
    printf '%-5s worker %-4s ' "$name" "$phase"
    awk '{cpu += $1; wait += $2; runs += $3; t += $5 - $4; if (!lo || $6 < lo) lo = $6; if ($6 > hi) hi = $6}
         END {printf "(its CPU %3.0f %% of a core; the window thread waited %.2f ms for a core a run; load %.1f-%.1f) ",
              cpu / t / 1e7, wait / runs / 1e6, lo, hi}' "$work/$name-$phase.notes"
    python3 "$root/bench/frame_times.py" summary "$work/$name-$phase" | sed 's/^[^:]*: //'
  done
done
