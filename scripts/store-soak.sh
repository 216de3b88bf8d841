#!/usr/bin/env bash
# The high-score table under fire, with the real headless driver:
#   kills: a DROM result entering a full table, the program killed (SIGKILL, by strace's fault
#          injection) at every call of every file operation of its run in turn, and each such
#          call failing with a full disk in turn; afterwards the table is the whole old one or the
#          whole new one, and at most one new file is left. Each round goes through every point
#          once more.
#   pairs: two copies finishing their games and storing their results at the same moment;
#          afterwards both results are in the table.
# Usage: store-soak.sh [KILL_ROUNDS] [PAIRS] [BUILD_DIR]    (default 1 round, 20 pairs)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rounds=${1:-1}
pairs=${2:-20}
build=${3:-${ZP_BUILD_DIR:-$root/build}}
driver=$build/bin/zinkyplok-headless
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "store-soak: $*" >&2; exit 1; }

# A DROM game played to its end by pressing every cell from the bottom up, over and over; NAME
# answers the high-score dialog.
game() { # SEED NAME
  echo "answer language english"
  echo "answer highscore ok $2"
  echo "start $1"
  echo "game 1"
  local sweep r c
  for sweep in 1 2 3 4 5 6 7 8 9 10 11 12; do
    for r in 8 7 6 5 4 3 2 1 0; do
      for c in 0 1 2 3 4 5 6 7; do
        echo "press $((106 + 32 * c)) $((39 + 32 * r))"
      done
    done
  done
  echo close
}

# The stored table of the game: the player and the five rows, one a line.
table() { # FILE
  sed -n '/^\[highscore\]/,/^\[/p' "$1" | grep -E '^(player|g11[0-4])=' | sort || true
}

# Plays SEED as NAME on FILE; true when the result entered the table.
entered() { # SEED NAME FILE
  game "$1" "$2" | "$driver" --settings "$3" >/dev/null
  table "$3" | grep -q "^player=$2\$"
}

# A full table: five results.
full=$work/full.ini
seed=100
for name in P0 P1 P2 P3 P4; do
  until entered $seed "$name" "$full"; do seed=$((seed + 1)); done
  seed=$((seed + 1))
done
# A result that still enters it.
new=$work/new.ini
until cp "$full" "$new" && entered $seed NEW "$new"; do seed=$((seed + 1)); done
old_table=$(table "$full")
new_table=$(table "$new")
[ "$old_table" != "$new_table" ] || fail "the new result changed nothing"
game $seed NEW >"$work/script"

# Every call of every file operation of the run, counted once.
calls=rename,fsync,write,openat,close,unlink,fchmod,flock,read
strace -f -c -o "$work/counts" -e trace=$calls "$driver" --settings "$work/count.ini" <"$work/script" >/dev/null
kills=0
faults=0
for ((round = 1; round <= rounds; round++)); do
  for call in ${calls//,/ }; do
    count=$(awk -v c="$call" '$NF == c { print $4 }' "$work/counts")
    for ((n = 1; n <= ${count:-0}; n++)); do
      for fault in signal=SIGKILL error=ENOSPC; do
        # A failed close has closed all the same on Linux; a skipped one is no fault it can meet.
        if [ $call = close ] && [ $fault = error=ENOSPC ]; then continue; fi
        dir=$work/kill
        rm -rf "$dir" && mkdir "$dir" && cp "$full" "$dir/V1.ini"
        strace -f -o /dev/null -e trace=$call -e inject=$call:$fault:when=$n \
          "$driver" --settings "$dir/V1.ini" <"$work/script" >/dev/null 2>&1 &
        { wait $! || true; } 2>/dev/null
        now=$(table "$dir/V1.ini")
        if [ "$now" != "$old_table" ] && [ "$now" != "$new_table" ]; then
          fail "$fault at $call #$n: the table is neither the old nor the new one:
$now"
        fi
        leftovers=$(find "$dir" -name '.V1.ini.*' | wc -l)
        [ "$leftovers" -le 1 ] || fail "$fault at $call #$n: $leftovers new files left behind"
        if [ $fault = signal=SIGKILL ]; then kills=$((kills + 1)); else faults=$((faults + 1)); fi
      done
    done
  done
done

# Two copies at once, on a table with room for both.
for ((pair = 1; pair <= pairs; pair++)); do
  file=$work/pair.ini
  rm -f "$file"*
  game $((seed + 2 * pair)) FIRST >"$work/first"
  game $((seed + 2 * pair + 1)) SECOND >"$work/second"
  "$driver" --settings "$file" <"$work/first" >/dev/null &
  "$driver" --settings "$file" <"$work/second" >/dev/null &
  wait
  rows=$(table "$file")
  for name in FIRST SECOND; do
    # The rows are scrambled: read them back through the driver's own table.
    printf 'answer language english\nstart 1\ngame 1\nhighscores\ndump\n' |
      "$driver" --settings "$file" | grep -q "\"$name\"" || fail "pair $pair lost $name's result:
$rows"
  done
done

echo "store-soak: $kills kills and $faults full disks at every file operation, $pairs pairs at once, 0 rows lost"
