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
"$BIN" > "$OUT/prog.log" 2>&1 & PROG=$!; pids+=($PROG)
for _ in $(seq 100); do WID=$(xdotool search --name "Zinky Plok V1.1" 2>/dev/null | head -1); [ -n "$WID" ] && break; sleep 0.1; done
sleep 5 # the splash closes
click() { xdotool mousemove --window "$WID" "$1" "$2" click 1; }

music_from=$(seconds)
sleep 20
read -r prog_cpu _ prog_wake < <(measure $PROG 20)
read -r pulse_cpu _ pulse_wake < <(measure $PULSE 20)
music_to=$(seconds)

# DROM removals with the music on: a grid of presses over the board, 1.5 s apart.
clicks_from=$(seconds)
for xy in "60 100" "150 150" "250 200" "350 120" "100 250" "200 300" "300 260" "80 330" "180 80" "280 330" "40 200" "320 180"; do
  click $xy; sleep 1.5
done
clicks_to=$(seconds)

click 112 16 # MidiBtn up
sleep 2
read -r off_cpu _ off_wake < <(measure $PROG 5)
streams=$(pactl list short sink-inputs | wc -l)

kill $PROG; sleep 0.3

echo "music, $(printf %.0f "$(echo "$music_to - $music_from" | bc)") s:"; $ANALYSE "$OUT/rec.raw" "$music_from" "$music_to" | tail -4
uptime
echo "12 DROM presses with music:"; $ANALYSE "$OUT/rec.raw" "$clicks_from" "$clicks_to" | tail -4
echo "CPU with music: program $prog_cpu % ($prog_wake wake-ups/s), sound server $pulse_cpu % ($pulse_wake wake-ups/s)"
echo "2 s after music off: program $off_cpu % ($off_wake wake-ups/s), our streams open: $streams"
