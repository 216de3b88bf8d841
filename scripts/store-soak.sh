#!/usr/bin/env bash
# The high-score table and the statistics under fire, with the real headless driver:
#   kills: a DROM result entering a full table, the program killed (SIGKILL, by strace's fault
#          injection) at every call of every file operation of its run in turn, and each such
#          call failing with a full disk in turn; afterwards the table is the whole old one or the
#          whole new one, so are the game's statistics, and at most one new file is left. Each
#          round goes through every point once more.
#   quiet faults: a write that takes nothing and reports no error fails the store (the table
#          stays the old one) instead of spinning for ever; a folder that cannot be listed after
#          a store (the tidy-up of old leftovers) never ends the program.
#   pairs: two copies finishing their games and storing their results at the same moment, while
#          the lock file is deleted over and over; afterwards both results are in the table and
#          both boards in the statistics.
# Usage: store-soak.sh [KILL_ROUNDS] [PAIRS] [BUILD_DIR]    (default 1 round, 20 pairs)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rounds=${1:-1}
pairs=${2:-20}
build=${3:-${ZP_BUILD_DIR:-$root/build}}
driver=$build/bin/zinkyplok-headless
work=$(mktemp -d)
deleter=
trap '[ -z "$deleter" ] || kill $deleter 2>/dev/null; rm -rf "$work"' EXIT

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

# The statistics of the game's level, one value a line. Whether a board reached its par is left
# out: it is stored when the par is known, which may be in a transaction of its own.
statistics() { # FILE
  sed -n '/^\[statistics\]/,/^\[/p' "$1" | grep -E '^DROM-23\.' | grep -v '^DROM-23\.atpar=' | sort || true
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
old_statistics=$(statistics "$full")
new_statistics=$(statistics "$new")
[ "$old_statistics" != "$new_statistics" ] || fail "the new result changed no statistics"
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
        now=$(statistics "$dir/V1.ini")
        if [ "$now" != "$old_statistics" ] && [ "$now" != "$new_statistics" ]; then
          fail "$fault at $call #$n: the statistics are neither the old nor the new ones:
$now"
        fi
        leftovers=$(find "$dir" -name '.V1.ini.*' | wc -l)
        [ "$leftovers" -le 1 ] || fail "$fault at $call #$n: $leftovers new files left behind"
        if [ $fault = signal=SIGKILL ]; then kills=$((kills + 1)); else faults=$((faults + 1)); fi
      done
    done
  done
done

# Faults that return no error. A hang shows as the timeout's status.
dir=$work/quiet
rm -rf "$dir" && mkdir "$dir" && cp "$full" "$dir/V1.ini"
status=0
timeout 60 strace -f -o /dev/null -P "$dir/.V1.ini.new" -e trace=write -e inject=write:retval=0 \
  "$driver" --settings "$dir/V1.ini" <"$work/script" >/dev/null 2>&1 || status=$?
[ $status = 0 ] || fail "a write that takes nothing: the program ended with status $status"
[ "$(table "$dir/V1.ini")" = "$old_table" ] || fail "a write that takes nothing changed the table"
[ "$(statistics "$dir/V1.ini")" = "$old_statistics" ] || fail "a write that takes nothing changed the statistics"
rm -rf "$dir" && mkdir "$dir" && cp "$full" "$dir/V1.ini"
status=0
# The first listing of the folder reads its entries, the second fails.
timeout 60 strace -f -o /dev/null -P "$dir" -e trace=getdents64 -e inject=getdents64:error=EIO:when=2+ \
  "$driver" --settings "$dir/V1.ini" <"$work/script" >/dev/null 2>&1 || status=$?
[ $status = 0 ] || fail "a folder that cannot be listed: the program ended with status $status"
[ "$(table "$dir/V1.ini")" = "$new_table" ] || fail "a folder that cannot be listed lost the new result"
[ "$(statistics "$dir/V1.ini")" = "$new_statistics" ] || fail "a folder that cannot be listed lost the new statistics"

# Two copies at once, on a table with room for both, while something keeps deleting the lock file.
for ((pair = 1; pair <= pairs; pair++)); do
  file=$work/pair.ini
  rm -f "$file"*
  game $((seed + 2 * pair)) FIRST >"$work/first"
  game $((seed + 2 * pair + 1)) SECOND >"$work/second"
  (while :; do rm -f "$file.lock"; done) &
  deleter=$!
  "$driver" --settings "$file" <"$work/first" >/dev/null &
  first=$!
  "$driver" --settings "$file" <"$work/second" >/dev/null &
  second=$!
  wait $first $second || true
  kill $deleter && wait $deleter 2>/dev/null || true
  deleter=
  rows=$(table "$file")
  for value in played finished; do
    statistics "$file" | grep -qx "DROM-23.$value=2" || fail "pair $pair lost a board from the statistics:
$(statistics "$file")"
  done
  for name in FIRST SECOND; do
    # The rows are scrambled: read them back through the driver's own table.
    printf 'answer language english\nstart 1\ngame 1\nhighscores\ndump\n' |
      "$driver" --settings "$file" | grep -q "\"$name\"" || fail "pair $pair lost $name's result:
$rows"
  done
done

echo "store-soak: $kills kills and $faults full disks at every file operation, 2 quiet faults, $pairs pairs at once" \
  "with the lock file deleted throughout, 0 rows and 0 statistics lost"
