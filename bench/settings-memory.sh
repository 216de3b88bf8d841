#!/usr/bin/env bash
# Peak memory of the real headless driver on a settings file of SIZE MB, as docs/RELIABILITY.md
# reports it: the file's start, a look at a high-score table (which reads the file again) and the
# close (a transaction that reads it once more and rewrites it). Four kinds of large file: values
# (short rows under [highscore]), comments (lines that mean nothing), one value of the whole size
# that the program never asks for, and the same as the last player's name, which the high-score
# table proposes whole. Prints a Markdown table of peak RSS and its ratio to the file's size.
# Usage: bench/settings-memory.sh [SIZE_MB] [BUILD_DIR]    (default 50 MB)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
size_mb=${1:-50}
build=${2:-${ZP_BUILD_DIR:-$root/build}}
driver=$build/bin/zinkyplok-headless
[ -x "$driver" ] || { echo "build the driver first: cmake --build build --target zinkyplok-headless" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bytes=$((size_mb * 1024 * 1024))

{ printf '[common]\nmode=1\n\n[highscore]\nplayer=Ann\n'
  awk -v n=$((bytes / 30)) 'BEGIN { srand(1); for (i = 0; i < n; i++) printf "x%07d=Ann,%05d,2026-12-13\n", i, int(rand() * 99999) }'
} >"$work/values.ini"
{ printf '[common]\nmode=1\n'
  awk -v n=$((bytes / 76)) 'BEGIN { for (i = 0; i < n; i++) print "; a comment line that someone pasted into the settings file over and over" }'
} >"$work/comments.ini"
{ printf '[common]\nmode=1\n\n[highscore]\nnote='
  head -c "$bytes" /dev/zero | tr '\0' 'A'
  echo
} >"$work/one-value.ini"

sed 's/^note=/player=/' "$work/one-value.ini" >"$work/player-name.ini"

# The driver's own floor: the same run on a small file.
printf '[common]\nmode=1\n' >"$work/small.ini"

script='answer language english\nstart 1\nhighscores\nclose\n'
echo "| file | size (MB) | peak RSS (MB) | peak / size |"
echo "|---|---|---|---|"
for kind in small values comments one-value player-name; do
  cp "$work/$kind.ini" "$work/V1.ini"
  file_mb=$(awk -v b="$(stat -c %s "$work/V1.ini")" 'BEGIN { printf "%.1f", b / 1048576 }')
  printf "$script" | /usr/bin/time -f %M -o "$work/rss" "$driver" --settings "$work/V1.ini" >/dev/null
  rss_mb=$(awk -v k="$(cat "$work/rss")" 'BEGIN { printf "%.0f", k / 1024 }')
  ratio=$(awk -v r="$rss_mb" -v f="$file_mb" 'BEGIN { if (f < 1) print "-"; else printf "%.1fx", r / f }')
  echo "| $kind | $file_mb | $rss_mb | $ratio |"
done
