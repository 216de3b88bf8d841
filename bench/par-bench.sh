#!/usr/bin/env bash
# The par on seeded boards of every game and difficulty against the greedy player, against the
# same search given ten times the budget and, where the score is additive (DROM, LOPRA), against the
# exhaustive optimum where that is found within OPTIMUM expansions: par / the best of those per
# board (median and worst), the processor time a par takes (median and worst; the solving thread's
# own time, which a shared machine does not inflate) and the process's peak memory while only the
# pars ran. Prints a Markdown table, one difficulty at a time.
#
#   bench/par-bench.sh [BOARDS [OPTIMUM [GAME...]]]
#
# BOARDS per game and difficulty (200 by default: with the tenfold searches that takes many hours
# on this machine; 20 on the largest boards takes about ten minutes a difficulty); OPTIMUM the
# exhaustive search's budget in expanded positions (20 million by default, 0 leaves it out);
# GAME limits the run to the games named (kavul drom quarn lopra).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZP_BUILD_DIR:-$root/build}
boards=${1:-200}
optimum=${2:-20000000}
shift $(( $# < 2 ? $# : 2 ))
games=("$@")
cmake --build "$build" --target zp_par_bench >/dev/null
bench="$build/bin/zp_par_bench"

# Each game's difficulties; DROM is width level x 10 + colours.
runs=(
  "kavul 1" "kavul 2" "kavul 3"
  "drom 12" "drom 13" "drom 14" "drom 15"
  "drom 22" "drom 23" "drom 24" "drom 25"
  "drom 32" "drom 33" "drom 34" "drom 35"
  "drom 42" "drom 43" "drom 44" "drom 45"
  "quarn 4" "quarn 5" "quarn 6" "quarn 7"
  "lopra 4" "lopra 5" "lopra 6" "lopra 7" "lopra 8"
)
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| game | level | boards | par median | greedy median | 10x median | 10x better on | optimum found on (par = optimum) | proven by the par | par / best: median | worst | CPU s median | CPU s max | peak RSS MiB |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
for run in "${runs[@]}"; do
  read -r game level <<<"$run"
  if [ ${#games[@]} -gt 0 ] && [[ ! " ${games[*]} " == *" $game "* ]]; then
    continue
  fi
  line=$("$bench" "$game" "$level" "$boards" 0 1 "$optimum")
  python3 - "$line" <<'PY'
import json, sys
r = json.loads(sys.argv[1])
optimum = f"{r['optima']} ({r['parIsOptimum']})" if r['optima'] else "–"
print(f"| {r['game'].upper()} | {r['level']} | {r['boards']} | {r['parMedian']:.0f} | {r['greedyMedian']:.0f} | "
      f"{r['tenfoldMedian']:.0f} | {r['tenfoldAbove']} | {optimum} | {r['optimalClaimed']} | "
      f"{r['ratioMedian']:.4f} | {r['ratioWorst']:.4f} | {r['cpuMsMedian'] / 1000:.2f} | {r['cpuMsMax'] / 1000:.2f} | "
      f"{r['parRssKiB'] / 1024:.1f} |")
PY
done
echo
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
