#!/bin/sh
# Runs a Windows test program under Wine, never in the default prefix of the home folder: in the
# prefix the caller chose (WINEPREFIX), else in a fresh one that goes with the run.
if [ -n "${WINEPREFIX:-}" ]; then
  exec wine "$@"
fi
WINEPREFIX=$(mktemp -d) || exit 1
export WINEPREFIX WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
wine "$@"
status=$?
wineserver --kill 2>/dev/null
rm -rf "$WINEPREFIX"
exit $status
