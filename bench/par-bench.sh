#!/usr/bin/env bash
# The solvers on 200 seeded boards of every game and difficulty: par against the greedy player and
# the best of 100 random playouts, the time a par takes (median and worst; the solving thread's own
# processor time, which a shared machine does not inflate, and the wall time) and the process's
# peak memory, and for DROM with two colours below the widest field the true optimum by exhaustive
# search. Prints a Markdown table; runs one difficulty at a time (about half an hour in all, most
# of it those three exhaustive searches).
#
#   bench/par-bench.sh [BOARDS [BUDGET]]     BUDGET: expansions for every game instead of its own
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZP_BUILD_DIR:-$root/build}
boards=${1:-200}
budget=${2:-}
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
echo "| game | level | par median | greedy median | random-100 median | par / greedy | boards below greedy | CPU ms median | CPU ms max | wall ms median | wall ms max | peak RSS MiB | optimum median (par = optimum) |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|"
for run in "${runs[@]}"; do
  read -r game level <<<"$run"
  line=$("$bench" "$game" "$level" "$boards" $budget)
  python3 - "$line" <<'PY'
import json, sys
r = json.loads(sys.argv[1])
o = r['optimum']
optimum = f"{o['median']:.0f} ({o['parIsOptimum']} of {r['boards']})" if o else "–"
print(f"| {r['game'].upper()} | {r['level']} | {r['parMedian']:.0f} | {r['greedyMedian']:.0f} | {r['randomMedian']:.0f} | "
      f"{r['parOverGreedy']:.2f} | {r['belowGreedy']} | {r['cpuMsMedian']:.0f} | {r['cpuMsMax']:.0f} | "
      f"{r['msMedian']:.0f} | {r['msMax']:.0f} | {r['maxRssKiB'] / 1024:.1f} | {optimum} |")
PY
done
echo
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
