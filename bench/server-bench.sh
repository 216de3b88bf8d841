#!/usr/bin/env bash
# The world board under load, on loopback: CLIENTS clients at once send RESULTS genuine results of
# one daily board (each replayed by the server) and then read its leaderboard READS times; first
# against one server on SQLite, then against two server processes sharing one PostgreSQL (a
# cluster of the script's own). Prints results and reads per second (and per core) with their
# median and p99 latencies, and checks that the board holds every accepted result exactly once.
#
# usage: server-bench.sh [BUILD_DIR] [CLIENTS] [RESULTS] [READS]     (build, 200, 4000, 40000)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
clients=${2:-200}
results=${3:-4000}
reads=${4:-40000}
here=$(cd "$(dirname "$0")" && pwd)
day=$(date -u +%F)
cmake --build "$build" --target zinkyplok-server zp_server_load >/dev/null

work=$(mktemp -d)
servers=()
finish() {
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
  [ -z "${pg_work:-}" ] || stop_postgres
}
trap finish EXIT

free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

# Starts a server on a free port with DB; its port goes to the array `ports`.
serve() {
  local port
  port=$(free_port)
  "$build/bin/zinkyplok-server" --listen "127.0.0.1:$port" --db "$1" --today "$day" \
    --address-rate 1000000 --key-rate 1000 2>"$work/server-$port.log" >/dev/null &
  servers+=($!)
  for _ in $(seq 100); do
    if curl -sf "http://127.0.0.1:$port/v1/health" >/dev/null 2>&1; then
      ports+=("$port")
      return
    fi
    sleep 0.1
  done
  echo "the server did not start: $(cat "$work/server-$port.log")" >&2
  return 1
}

stop_servers() {
  for pid in "${servers[@]}"; do kill "$pid"; wait "$pid" || true; done
  servers=()
}

echo "== SQLite, one server process"
ports=()
serve "sqlite:$work/world.db"
"$build/bin/zp_server_load" "$day" "$clients" "$results" "$reads" "${ports[@]}"
stop_servers

echo "== PostgreSQL, two server processes sharing it"
. "$here/../tests/server/postgres_cluster.sh"
status=0
start_postgres || status=$?
if [ "$status" -eq 77 ]; then exit 0; fi
[ "$status" -eq 0 ] || exit "$status"
trap finish EXIT
ports=()
serve "$pg_uri"
serve "$pg_uri"
"$build/bin/zp_server_load" "$day" "$clients" "$results" "$reads" "${ports[@]}"
