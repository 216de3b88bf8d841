#!/usr/bin/env bash
# The sound under load, as docs/SOUND.md reports it: the real window plays DROM with music on
# against a private PulseAudio server with a null sink while two busy loops hold both cores.
# Records the sink's monitor and measures drop-outs, levels, CPU and wake-ups.
# Usage: bench/sound-bench.sh [BUILD_DIR]   (needs pulseaudio, pulseaudio-utils, Xvfb, xdotool)
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
BIN=$build/bin/zinkyplok
ANALYSE="$build/bin/zp_sound_bench analyse"
OUT=${ZP_SOUND_OUT:-/tmp/zp-sound-bench}; rm -rf "$OUT"; mkdir -p "$OUT"
export XDG_CONFIG_HOME=$OUT/cfg; mkdir -p "$XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok"
printf '[common]\ntongue=0\nsound=1\nmusic=1\nmode=1\n' > "$XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok/V1.ini"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT

export PULSE_SERVER=unix:$OUT/pulse.sock
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=no \
  -L "module-native-protocol-unix socket=$OUT/pulse.sock auth-anonymous=1" \
  -L "module-null-sink sink_name=zpnull" >"$OUT/pulse.log" 2>&1 & PULSE=$!; pids+=($PULSE)
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink zpnull
exec 3>"$OUT/display"; Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 & pids+=($!)
exec 3>&-; for _ in $(seq 50); do [ -s "$OUT/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$OUT/display")"

# CPU in hundredths of a second, and context switches of all threads (each one a wake-up).
cpu() { awk '{print $14 + $15}' /proc/$1/stat; }
wakeups() { cat /proc/$1/task/*/status 2>/dev/null | awk '/ctxt_switches/{s += $2} END{print s}'; }
measure() { # PID SECONDS -> "cpu% wakeups/s"
  local c0 w0 c1 w1; c0=$(cpu $1); w0=$(wakeups $1); sleep $2; c1=$(cpu $1); w1=$(wakeups $1)
  echo "$(( (c1 - c0) * 100 / ($2 * 100) )).$(( (c1 - c0) * 1000 / ($2 * 100) % 10 )) % $(( (w1 - w0) / $2 ))"
}
seconds() { echo "$(stat -c %s "$OUT/rec.raw") / 176400" | bc -l; }

for _ in $(seq ${ZP_LOAD:-2}); do ( while :; do :; done ) & pids+=($!); done
parec -d zpnull.monitor --format=s16le --rate=44100 --channels=2 --raw --latency-msec=20 > "$OUT/rec.raw" & pids+=($!)
# The server's own cost of the recording, before the program is there.
sleep 2
read -r pulse_idle_cpu _ pulse_idle_wake < <(measure $PULSE 10)
"$BIN" > "$OUT/prog.log" 2>&1 & PROG=$!; pids+=($PROG)
for _ in $(seq 100); do WID=$(xdotool search --name "Zinky Plok V1.1" 2>/dev/null | head -1); [ -n "$WID" ] && break; sleep 0.1; done
sleep 5 # the splash closes
click() { xdotool mousemove --window "$WID" "$1" "$2" click 1; }

# Where the wall clock stands in the recording. parec writes in bursts, so the reading that lags
# least of many tells it; the null sink renders one block (20 ms, parec's latency) before it
# counts it played, so that reading is one block ahead of what is heard. Good to about 10 ms.
rec_offset() {
  for _ in $(seq 100); do echo "$(stat -c %s "$OUT/rec.raw") $(date +%s.%N)"; sleep 0.01; done |
    awk '{o = $1 / 176400 - $2; if (NR == 1 || o > best) best = o} END {printf "%.4f\n", best - 0.020}'
}
# Presses one after the other, PAUSE seconds apart; prints the milliseconds from each click to
# the first sound after it ("none" when nothing sounded within 0.5 s: not every press plays an
# effect). The clicks' times in the recording are kept in $OUT/clicks. These clicks go through
# one clicker that stays running, which tells when it handed the press to the X server.
eval "$(xdotool getwindowgeometry --shell "$WID")" # X and Y: the window's place on the screen
coproc CLICKER { python3 "$root/bench/xclick.py"; }
pids+=("$CLICKER_PID")
onsets() { # PAUSE X Y [X Y ...]
  local pause=$1 offset at times=(); shift; offset=$(rec_offset)
  while [ $# -gt 0 ]; do
    echo "$((X + $1)) $((Y + $2))" >&"${CLICKER[1]}"; read -r at <&"${CLICKER[0]}"
    shift 2; times+=("$at"); sleep "$pause"
  done
  for at in "${times[@]}"; do
    at=$(echo "$at + $offset" | bc -l); echo "$at" >> "$OUT/clicks"
    $ANALYSE "$OUT/rec.raw" "$at" "$(echo "$at + 0.5" | bc -l)" onset || echo none
  done | tr '\n' ' '
}
presses() { # PAUSE X Y [X Y ...]
  local pause=$1; shift
  while [ $# -gt 0 ]; do click "$1" "$2"; shift 2; sleep "$pause"; done
}
phase() { # NAME FROM TO
  echo "$1:"; $ANALYSE "$OUT/rec.raw" "$2" "$3" | tail -4
}

# Music on a fresh DROM board, whose clock does not run until the first press.
music_from=$(seconds)
sleep 20
read -r prog_cpu _ prog_wake < <(measure $PROG 20)
read -r pulse_cpu _ pulse_wake < <(measure $PULSE 20)
music_to=$(seconds)

# Music off, still on the fresh board: nothing of ours should wake. (Once a game is under way its
# own 50 ms clock runs the time bar, as the rules have it, music or not.)
click 112 16 # MidiBtn up
sleep 2
read -r off_cpu _ off_wake < <(measure $PROG 5)
streams=$(pactl list short sink-inputs | wc -l)

# Effects without music: how long from the click to the first sound. DROM presses 2 s apart: the
# stream has closed again and opens for each effect. QUARN's palette 0.5 s apart (about 0.6 s
# with the clicking): the stream, open for 1 s after a sound, is still open and the effect is
# mixed into what is queued.
drom_grid=(107 264 139 296 171 328 203 264 235 296 267 328 299 264 331 296 139 232 203 200 267 232 331 200)
onset_closed=$(onsets 2 "${drom_grid[@]:0:12}")
click 236 16; sleep 1 # QuarnBtn
onset_open=$(onsets 0.5 383 75 433 75 383 130 433 130 383 185 433 185 383 75 433 75)
click 210 16; sleep 1 # DrommBtn

# DROM removals with the music on again (the next tune): a grid of presses, 1.5 s apart.
import -window root "$OUT/drom-before.png"
click 14 16; sleep 0.5 # MixBtn: a new board, after the question whether to give this one up
click 251 221; sleep 0.5 # Yes
click 112 16 # MidiBtn down
sleep 1
clicks_from=$(seconds)
presses 1.5 "${drom_grid[@]}"
clicks_to=$(seconds)
import -window root "$OUT/drom.png"

# QUARN: a palette item and a cell in turn; LOPRA: pushes on its plates. Music on.
click 236 16; sleep 1 # QuarnBtn
quarn_from=$(seconds)
presses 1.2 383 75 65 90 433 130 107 133 383 185 149 176 433 75 191 219 383 130 233 262 433 185 275 305
quarn_to=$(seconds)
import -window root "$OUT/quarn.png"
click 260 16; sleep 1 # LopraBtn
lopra_from=$(seconds)
presses 1.2 115 135 170 125 240 170 130 200 200 240 260 270 115 270 150 150 220 205 265 130
lopra_to=$(seconds)
import -window root "$OUT/lopra.png"
# KAVUL: a walk by the arrow keys, a step a second, over its tick. Music on.
click 188 16; sleep 1 # KavulBtn
kavul_from=$(seconds)
for key in Right Right Down Down Left Left Up Up Right Down Right Down; do
  xdotool windowfocus --sync "$WID" key "$key"; sleep 1
done
kavul_to=$(seconds)
import -window root "$OUT/kavul.png"

kill $PROG; sleep 0.3

phase "music, $(printf %.0f "$(echo "$music_to - $music_from" | bc)") s" "$music_from" "$music_to"
uptime
phase "12 DROM presses with music" "$clicks_from" "$clicks_to"
phase "12 QUARN presses with music" "$quarn_from" "$quarn_to"
phase "10 LOPRA pushes with music" "$lopra_from" "$lopra_to"
phase "12 KAVUL steps with music" "$kavul_from" "$kavul_to"
echo "CPU with music: program $prog_cpu % ($prog_wake wake-ups/s), sound server $pulse_cpu % ($pulse_wake wake-ups/s)"
echo "  the server recording only, before the program started: $pulse_idle_cpu % ($pulse_idle_wake wake-ups/s)"
echo "2 s after music off, fresh board: program $off_cpu % ($off_wake wake-ups/s), our streams open: $streams"
echo "effect start, ms from click to sound (music off): stream closed: $onset_closed"
echo "                                                  stream open:   $onset_open"
