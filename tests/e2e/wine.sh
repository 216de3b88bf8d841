# A fresh Wine prefix for a test, the program started in it, and its end. Sourced, not run.

# Where the program keeps its common settings.
common_settings='HKCU\Software\ZinkyGames\ZinkyPlok\V1\common'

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

# start_program_with EXE LOG NAME=VALUE...: the program's common settings in the registry, then the
# program started from its folder (app_pid), its main window (main) up and the splash gone by itself.
start_program_with() {
  local program=$1 log=$2 setting
  shift 2
  for setting in "$@"; do
    wine reg add "$common_settings" /v "${setting%=*}" /d "${setting#*=}" /f >/dev/null 2>&1 ||
      fail "cannot set $setting"
  done
  (cd "$(dirname "$program")" && exec wine zinkyplok.exe) >"$log" 2>&1 &
  app_pid=$!
  wait_for_program 120 "the main window" has_window 500x390
  main=$(windows_of_size 500x390 | head -n1)
  wait_until 30 "the splash to close by itself" no_window 200x150
}
