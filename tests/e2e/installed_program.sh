#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed program from an unrelated
# working directory under Xvfb: it must find every file it reads beside its real location and
# show its window.
#
# usage: installed_program.sh BUILD_DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
. "$(dirname "$0")/xsession.sh"
cleanup_at_exit "$work"

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || fail "install failed: $(cat "$work/install.log")"
prefix=$work/prefix
for f in bin/zinkyplok lib/zinkyplok/zinkyplok lib/zinkyplok/b1.bmp lib/zinkyplok/b2.bmp lib/zinkyplok/b3.bmp \
         lib/zinkyplok/b4.bmp lib/zinkyplok/ZNPL.HLP lib/zinkyplok/homepage.html share/applications/com.zinkygames.ZinkyPlok.desktop \
         share/metainfo/com.zinkygames.ZinkyPlok.metainfo.xml; do
  [ -e "$prefix/$f" ] || fail "the installation lacks $f"
done

fresh_user "$work"
mkdir -p "$work/elsewhere"
start_x "$work" "$work/xvfb.log"

cd "$work/elsewhere"
"$prefix/bin/zinkyplok" >"$work/program.log" 2>&1 &
app_pid=$!
main_window() { xdotool search --onlyvisible --pid "$app_pid" --name '^Zinky Plok V1\.1$' >/dev/null 2>&1; }
wait_for_program 60 "the installed program's window" main_window
