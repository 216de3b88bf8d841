# A fresh Wine prefix for a test, and its end. Sourced, not run.

# fresh_wine WORKDIR: a new 64-bit prefix in WORKDIR, made ready before the program starts, so
# that the first start measures the program and not Wine's own setup. No Mono or Gecko: the
# program needs neither, and their installers would ask.
fresh_wine() {
  export WINEPREFIX=$1/wineprefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  wineboot --init >/dev/null 2>&1 || fail "wineboot could not make a prefix"
  wineserver --wait
}

# cleanup_wine: the prefix's server goes with the test.
cleanup_wine() {
  [ -n "${WINEPREFIX:-}" ] && wineserver --kill 2>/dev/null || true
}
