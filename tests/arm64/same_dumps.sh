#!/usr/bin/env bash
# usage: same_dumps.sh X86_BUILD ARM64_BUILD SCRIPTS EVENTS
# The headless drivers of both builds play the soak's scripts for seeds 1 to SCRIPTS (EVENTS lines
# each, made by the x86 build's soak with every invariant checked), with a dump after every line
# from the start on, each on a settings file of its own. Their output and their settings files
# (the scrambled high-score rows among them) must be the same byte for byte, but for the statistics'
# boards at or above par: a script ends its boards far faster than a player, and whether the par of
# each had come before the script's end depends on how fast the solving thread is (waiting for them
# all would cost a whole par for every board the script ends). First the par of a board of every
# game at its largest level, worked out to the end of its whole budget by both.
set -euo pipefail
x86=$1
arm64=$2
scripts=$3
events=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

largest='start 7
size
code
par
game 1
size
size
colours
colours
code
par
game 2
size
code
par
game 3
size
size
size
code
par'
"$x86/bin/zinkyplok-headless" <<<"$largest" >"$work/x86.pars"
qemu-aarch64 -L /usr/aarch64-linux-gnu "$arm64/bin/zinkyplok-headless" <<<"$largest" >"$work/arm64.pars"
if ! cmp -s "$work/x86.pars" "$work/arm64.pars"; then
  echo "the pars of the largest boards differ:"
  diff "$work/x86.pars" "$work/arm64.pars"
  exit 1
fi
echo "the pars of the largest boards: the same"

play() {
  local seed=$1 dir=$work/$1
  mkdir "$dir"
  if ! "$x86/bin/zinkyplok-soak" --script "$events" "$seed" >"$dir/lines"; then
    echo "seed $seed: the soak failed"
    return
  fi
  awk 'started { print; print "dump"; next } { print } /^start/ { started = 1; print "dump" }' \
    "$dir/lines" >"$dir/script"
  # Quick pars: a script ends dozens of boards, and the full pars are compared above.
  "$x86/bin/zinkyplok-headless" --quick-pars --settings "$dir/x86.ini" <"$dir/script" >"$dir/x86.out"
  qemu-aarch64 -L /usr/aarch64-linux-gnu "$arm64/bin/zinkyplok-headless" --quick-pars --settings "$dir/arm64.ini" \
    <"$dir/script" >"$dir/arm64.out"
  local build
  for build in x86 arm64; do
    if [ -e "$dir/$build.ini" ]; then
      grep -v '\.atpar=' "$dir/$build.ini" >"$dir/$build.rows" || true
    fi
  done
  local failed=0
  for kind in out rows; do
    if [ -e "$dir/x86.$kind" ] || [ -e "$dir/arm64.$kind" ] && ! cmp -s "$dir/x86.$kind" "$dir/arm64.$kind"; then
      echo "seed $seed: the $kind files differ; first difference:"
      diff "$dir/x86.$kind" "$dir/arm64.$kind" | head -4 | cut -c1-400
      failed=1
    fi
  done
  if [ "$failed" -eq 0 ]; then
    rm -rf "$dir"
    echo pass
  fi
}
export -f play
export work x86 arm64 events

seq 1 "$scripts" | xargs -P 2 -I{} bash -c 'play {}' >"$work/results" || true
passed=$(grep -c '^pass$' "$work/results" || true)
grep -v '^pass$' "$work/results" || true
failed=$((scripts - passed))
echo "x86 and arm64 dumps and stored rows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
