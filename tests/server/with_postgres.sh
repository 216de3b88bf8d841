#!/usr/bin/env bash
# Runs the world board's PostgreSQL tests against a PostgreSQL of their own: a fresh cluster in a
# temporary folder, listening only on a socket in that folder, run by an unprivileged user (root may
# not run it), stopped and removed at the end. Skips (77) where postgresql-15 is not installed.
set -euo pipefail
test_server=$1
bin=/usr/lib/postgresql/15/bin
if [ ! -x "$bin/initdb" ]; then
  echo "SKIP: postgresql-15 is not installed (scripts/setup.sh installs it)"
  exit 77
fi

work=$(mktemp -d /tmp/zp-postgres.XXXXXX)
chmod 755 "$work"
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  as_owner=(runuser -u nobody --)
  chown nobody "$work"
fi
stop() {
  "${as_owner[@]}" "$bin/pg_ctl" -D "$work/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap stop EXIT

"${as_owner[@]}" "$bin/initdb" -D "$work/data" -U zp -A trust --no-sync -E UTF8 >"$work/initdb.log" 2>&1 ||
  { cat "$work/initdb.log"; exit 1; }
"${as_owner[@]}" "$bin/pg_ctl" -D "$work/data" -l "$work/server.log" -w -t 30 \
  -o "-k $work -c listen_addresses= -c fsync=off" start >/dev/null ||
  { cat "$work/server.log"; exit 1; }

ZP_TEST_POSTGRES="postgresql:///postgres?host=$work&user=zp" "$test_server" --gtest_filter='*PostgreSQL*'
