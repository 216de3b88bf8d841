#!/usr/bin/env bash
# Listens to the real program as a player would: runs it under Xvfb against a PulseAudio null
# sink, records the sink's monitor while it clicks the sound and music buttons, and prints the
# level of each phase (docs/SOUND.md). Usage: scripts/sound-check.sh [PROGRAM]
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BIN=${1:-$root/build/bin/zinkyplok}
OUT=${ZP_SOUND_OUT:-/tmp/zp-sound}; rm -rf "$OUT"; mkdir -p "$OUT"
export XDG_CONFIG_HOME=$OUT/cfg; mkdir -p $XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok
printf '[common]\ntongue=0\nsound=1\nmusic=1\nmode=0\n' > $XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok/V1.ini
# A sound server of our own with one output: a null sink whose monitor we record.
export PULSE_SERVER=unix:$OUT/pulse.sock
pulseaudio -n --daemonize=yes --exit-idle-time=-1 --use-pid-file=no \
  -L "module-native-protocol-unix socket=$OUT/pulse.sock auth-anonymous=1" \
  -L "module-null-sink sink_name=zpnull" >/dev/null 2>&1
sleep 1; PULSE=$(pgrep -n -f "socket=$OUT/pulse.sock"); pactl set-default-sink zpnull
Xvfb :77 -screen 0 1024x768x24 -noreset >/dev/null 2>&1 & XPID=$!
export DISPLAY=:77; sleep 1
parec -d zpnull.monitor --format=s16le --rate=44100 --channels=2 --raw --latency-msec=20 > $OUT/rec.raw & RPID=$!
$BIN > $OUT/prog.log 2>&1 & PROG=$!
# A mark is the time recorded so far, so that phases and recording line up.
mark() { echo "$1 $(echo "$(stat -c %s $OUT/rec.raw) / 176400" | bc -l)" >> $OUT/marks; }
sleep 6; WID=$(xdotool search --name "Zinky Plok V1.1" | head -1)
click() { xdotool mousemove --window $WID $1 $2 click 1; }
mark both-on; sleep 4
click 112 16; mark music-off; sleep 4      # MidiBtn up
click 88 16; mark all-off; sleep 4          # soundbtn up
click 88 16; mark sound-on; sleep 4         # soundbtn down again
click 112 16; mark music-on; sleep 4        # MidiBtn down: the next tune
mark end
import -window root $OUT/shot.png
kill $PROG $RPID $XPID 2>/dev/null; wait 2>/dev/null
kill "$PULSE" 2>/dev/null
while read -r name start; do
  read -r next nstart < <(grep -A1 "^$name " $OUT/marks | tail -1)
  [ "$name" = end ] && break
  len=$(echo "$nstart - $start - 2" | bc)
  s=$(echo "$start + 1" | bc)
  sox -t raw -r 44100 -e signed -b 16 -c 2 $OUT/rec.raw -n trim $s $len stat 2>&1 | awk -v n=$name '/RMS     amplitude|Maximum amplitude/{v[$1]=$NF} END{printf "%-10s max %s rms %s\n", n, v["Maximum"], v["RMS"]}'
done < $OUT/marks
