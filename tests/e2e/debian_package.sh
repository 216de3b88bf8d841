#!/usr/bin/env bash
# Builds the Debian package from the build and has Debian's lintian check it: no error and no
# warning may remain (its informational notes may).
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
status=0
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || status=$?
# Root is how CI runs; lintian only remarks on it.
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian found errors or warnings"
