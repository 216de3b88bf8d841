# The end-to-end tests' common ground: waiting for conditions, a private X server, failing with
# a message. Sourced, not run.

fail() {
  echo "FAIL: $*" >&2
  local log
  # What the program and the X server said is often the whole story of a failure on another machine.
  for log in {"${out:-}","${session_work:-}"}/{program,xvfb}.log; do
    [ -s "$log" ] && { echo "--- last lines of $log:" >&2; tail -n 40 "$log" >&2; }
  done
  [ -n "${out:-}" ] && import -window root "$out/failure.png" 2>/dev/null && echo "screenshots kept in $out" >&2
  exit 1
}

# wait_until SECONDS DESCRIPTION COMMAND...: polls the command until it succeeds.
wait_until() {
  local limit=$1 what=$2
  shift 2
  local deadline=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for $what"
    sleep 0.1
  done
}

wait_until_quiet() { # seconds command...: true once the command succeeds, false when time runs out
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# app_alive: the program started as app_pid is still running.
app_alive() { kill -0 "$app_pid" 2>/dev/null; }

# wait_for_program SECONDS DESCRIPTION COMMAND...: like wait_until, but fails at once when the
# program ends first, instead of waiting out the limit.
wait_for_program() {
  local limit=$1 what=$2
  shift 2
  awaited=("$@")
  wait_until "$limit" "$what" awaited_or_program_ended
  app_alive || fail "the program ended while waiting for $what"
}
awaited_or_program_ended() { "${awaited[@]}" || ! app_alive; }

# Visible top-level windows of the program (app_pid) with the given client size (WxH).
windows_of_size() {
  local size=$1 id
  for id in $(xdotool search --onlyvisible --pid "$app_pid" "" 2>/dev/null); do
    if xwininfo -id "$id" 2>/dev/null | awk -v s="$size" '
        /^  Width:/ {w=$2} /^  Height:/ {h=$2} END {exit !(w "x" h == s)}'; then
      echo "$id"
    fi
  done
}
has_window() { [ -n "$(windows_of_size "$1")" ]; }
no_window() { [ -z "$(windows_of_size "$1")" ]; }

# start_x WORKDIR LOG [WIDTHxHEIGHT]: a private X server on a free display (1024x768 unless
# given); sets DISPLAY and xvfb_pid.
# -noreset: by default the server resets whenever its last client leaves, and a client that
# connects during the reset is turned away. The polling xdotool calls come and go before the
# program has connected, which made the program fail to start now and then.
start_x() {
  exec 3>"$1/display"
  Xvfb -displayfd 3 -screen 0 "${3:-1024x768}x24" -nolisten tcp -noreset >"$2" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  wait_until 30 "the X server" test -s "$1/display"
  export DISPLAY=":$(head -n1 "$1/display")"
}

# fresh_user WORKDIR: an empty home and config directory, as on a first start.
fresh_user() {
  export HOME=$1/home XDG_CONFIG_HOME=$1/config XDG_RUNTIME_DIR=$1/runtime
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
}

# new_session OUTPUT_DIR: an empty output directory (out), a work directory (work) that goes with
# the program and the X server when the script ends, and a fresh user in it.
new_session() {
  out=$1
  rm -rf "$out"
  mkdir -p "$out"
  work=$(mktemp -d)
  cleanup_at_exit "$work"
  fresh_user "$work"
}

# cleanup_at_exit WORKDIR: when the script ends, however it ends, the program (app_pid) and the
# X server (xvfb_pid) are stopped and the work directory goes.
cleanup_at_exit() {
  session_work=$1
  xvfb_pid= app_pid=
  trap cleanup_session EXIT
}
cleanup_session() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$session_work"
}
