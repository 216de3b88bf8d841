#!/usr/bin/env bash
# Builds the Debian packages from the build, the game's and the world board server's, and has
# Debian's lintian check them: no error and no warning may remain (its informational notes may).
#
# usage: debian_package.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake") >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -n 20 "$work/cpack.log")"
deb=$(ls "$work"/zinkyplok_*_*.deb)
[ -f "$deb" ] || fail "no package was made"
dpkg-deb -c "$deb" >"$work/contents"
for f in usr/games/zinkyplok usr/share/doc/zinkyplok/copyright usr/share/doc/zinkyplok/changelog.gz \
         usr/share/man/man6/zinkyplok.6.gz usr/lib/zinkyplok/homepage.html; do
  grep -q " \./$f" "$work/contents" || fail "the package lacks /$f"
done
ls "$work"/zinkyplok-dbgsym_*.ddeb >/dev/null 2>&1 || fail "no package of debug symbols was made"
debs=("$deb")
if grep -q '^ZP_BUILD_SERVER:BOOL=ON' "$build/CMakeCache.txt"; then
  server=$(ls "$work"/zinkyplok-server_*_*.deb)
  dpkg-deb -c "$server" >"$work/server-contents"
  for f in usr/sbin/zinkyplok-server usr/lib/zinkyplok-server/zinkyplok-server usr/lib/zinkyplok-server/b2.bmp \
           usr/lib/systemd/system/zinkyplok-server.service usr/share/doc/zinkyplok-server/copyright \
           usr/share/man/man8/zinkyplok-server.8.gz; do
    grep -q " \./$f" "$work/server-contents" || fail "the server's package lacks /$f"
  done
  # Each package holds its own files only.
  grep -q "zinkyplok-server" "$work/contents" && fail "the game's package holds the server"
  debs+=("$server")
fi
status=0
lintian --fail-on error,warning --tag-display-limit 0 "${debs[@]}" >"$work/lintian.log" 2>&1 || status=$?
# Root is how CI runs; lintian only remarks on it.
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian found errors or warnings"
