# Sourced: a PostgreSQL cluster of the caller's own in a temporary folder, listening only on a
# socket in that folder, run by an unprivileged user (root may not run it), stopped and removed
# when the caller exits. Sets pg_work and pg_uri; returns 77 where postgresql-15 is not installed.
pg_bin=/usr/lib/postgresql/15/bin

start_postgres() {
  if [ ! -x "$pg_bin/initdb" ]; then
    echo "SKIP: postgresql-15 is not installed (scripts/setup.sh installs it)"
    return 77
  fi
  pg_work=$(mktemp -d /tmp/zp-postgres.XXXXXX)
  chmod 755 "$pg_work"
  pg_as_owner=()
  if [ "$(id -u)" -eq 0 ]; then
    pg_as_owner=(runuser -u nobody --)
    chown nobody "$pg_work"
  fi
  trap stop_postgres EXIT
  "${pg_as_owner[@]}" "$pg_bin/initdb" -D "$pg_work/data" -U zp -A trust --no-sync -E UTF8 >"$pg_work/initdb.log" 2>&1 ||
    { cat "$pg_work/initdb.log"; return 1; }
  "${pg_as_owner[@]}" "$pg_bin/pg_ctl" -D "$pg_work/data" -l "$pg_work/server.log" -w -t 30 \
    -o "-k $pg_work -c listen_addresses= -c fsync=off" start >/dev/null ||
    { cat "$pg_work/server.log"; return 1; }
  pg_uri="postgresql:///postgres?host=$pg_work&user=zp"
}

stop_postgres() {
  "${pg_as_owner[@]}" "$pg_bin/pg_ctl" -D "$pg_work/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$pg_work"
}
