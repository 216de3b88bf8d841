#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed program from an unrelated
# working directory under Xvfb: it must find every file it reads beside its real location and
# show its window.
#
# usage: installed_program.sh BUILD_DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
xvfb_pid= app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
wait_until() {
  local limit=$1 what=$2
  shift 2
  local deadline=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for $what"
    sleep 0.1
  done
}

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || fail "install failed: $(cat "$work/install.log")"
prefix=$work/prefix
for f in bin/zinkyplok lib/zinkyplok/zinkyplok lib/zinkyplok/b1.bmp lib/zinkyplok/b2.bmp lib/zinkyplok/b3.bmp \
         lib/zinkyplok/b4.bmp share/applications/com.zinkygames.ZinkyPlok.desktop \
         share/metainfo/com.zinkygames.ZinkyPlok.metainfo.xml; do
  [ -e "$prefix/$f" ] || fail "the installation lacks $f"
done

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$work/elsewhere"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
wait_until 30 "the X server" test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"

cd "$work/elsewhere"
"$prefix/bin/zinkyplok" >"$work/program.log" 2>&1 &
app_pid=$!
main_window() { xdotool search --onlyvisible --pid "$app_pid" --name '^Zinky Plok V1\.1$' >/dev/null 2>&1; }
running() { kill -0 "$app_pid" 2>/dev/null; }
wait_until 60 "the installed program's window" eval 'main_window || ! running'
running || fail "the installed program ended: $(cat "$work/program.log")"
