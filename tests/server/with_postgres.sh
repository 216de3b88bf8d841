#!/usr/bin/env bash
# Runs the world board's PostgreSQL tests against a PostgreSQL cluster of their own
# (postgres_cluster.sh). Skips (77) where postgresql-15 is not installed.
set -euo pipefail
test_server=$1
. "$(dirname "$0")/postgres_cluster.sh"
status=0
start_postgres || status=$?
[ "$status" -eq 0 ] || exit "$status"
ZP_TEST_POSTGRES="$pg_uri" "$test_server" --gtest_filter='*PostgreSQL*'
