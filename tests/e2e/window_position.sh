#!/usr/bin/env bash
# The window's position under a window manager (openbox, which frames windows as any desktop
# does): ten restarts bring the outer frame back exactly where it was, also after a close while
# minimised; a stored position past the screen's edges comes back inside them with the title bar
# in reach, and one partly left of the screen keeps its place. Screenshots of a failed run stay
# in the output directory.
#
# usage: window_position.sh PROGRAM OUTPUT_DIR
set -euo pipefail

program=$1
. "$(dirname "$0")/xsession.sh"
new_session "$2"
start_x "$work" "$out/xvfb.log"

openbox >"$out/openbox.log" 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null || true; cleanup_session' EXIT
wm_running() { [ -n "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n '/window id/p')" ]; }
wait_until 30 "the window manager" wm_running

ini=$XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok/V1.ini
mkdir -p "$(dirname "$ini")"
store_position() { printf '[common]\ntongue=0\nmusic=0\nMainForm=%s\n' "$1" >"$ini"; }
stored_corner() { sed -n 's/^MainForm=200,[^,]*,[^,]*,\([^,]*\),\([^,]*\),.*/\1,\2/p' "$ini"; }

main=
# The main window itself, among the windows of its size (the window manager's own have no name).
main_window() {
  local id
  for id in $(windows_of_size 500x390); do
    xprop -id "$id" WM_NAME 2>/dev/null | grep -c '"Zinky Plok V1.1"' >/dev/null && echo "$id"
  done
  return 0
}
has_main_window() { [ -n "$(main_window)" ]; }
# The outer frame's corner on screen: the client's corner less the frame's left and top extents.
frame_corner() {
  local x y extents
  eval "$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print "x=" $4} /Absolute upper-left Y/ {print "y=" $4}')"
  extents=$(xprop -id "$main" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')
  [ -n "$extents" ] || return 1
  IFS=', ' read -r left _ top _ <<<"$extents"
  echo "$((x - left)),$((y - top))"
}
framed() { frame_corner >/dev/null; }

start_program() {
  "$program" >>"$out/program.log" 2>&1 &
  app_pid=$!
  wait_for_program 60 "the main window" has_main_window
  main=$(main_window | sed -n 1p)
  wait_for_program 30 "the window manager's frame" framed
  # The splash goes at a click, or by itself after three seconds: it may be gone before the click.
  local splash
  splash=$(windows_of_size 200x150 | sed -n 1p)
  [ -z "$splash" ] || xdotool mousemove --window "$splash" 100 75 click 1 2>/dev/null || true
  wait_until 30 "the splash to close" no_window 200x150
}
# close_program [minimised]: the exit button, or the window manager's close while minimised; Yes.
close_program() {
  if [ "${1:-}" = minimised ]; then
    xdotool windowminimize --sync "$main"
    wmctrl -i -c "$main"
  else
    xdotool mousemove --window "$main" 160 16 click 1
  fi
  wait_for_program 30 "the end-game question" has_window 250x125
  xdotool mousemove --window "$(windows_of_size 250x125 | sed -n 1p)" 127 101 click 1
  wait_until 30 "the program to end" eval '! app_alive'
  app_pid=
}

store_position "200,0,1,100,150,606,545"
for run in $(seq 10); do
  start_program
  corner=$(frame_corner)
  [ "$corner" = "100,150" ] || { import -window root "$out/drift-$run.png"; fail "restart $run: frame at $corner"; }
  if [ "$run" -eq 10 ]; then close_program minimised; else close_program; fi
  [ "$(stored_corner)" = "100,150" ] || fail "restart $run stored $(stored_corner)"
done

# Past the right and bottom edges: pulled back so that the whole frame is on the 1024 x 768 screen.
store_position "200,0,1,2000,2000,0,0"
start_program
eval "$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print "x=" $4} /Absolute upper-left Y/ {print "y=" $4}')"
IFS=, read -r fx fy <<<"$(frame_corner)"
[ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((x + 500)) -le 1024 ] && [ $((y + 390)) -le 768 ] ||
  fail "pulled back to frame $fx,$fy, client $x,$y"
close_program
# Above the screen: the title bar comes back into reach. Partly left of it: it stays.
for case in "-30,-40:0,0" "-30,5:-30,5"; do
  store_position "200,0,1,${case%%:*},0,0"
  start_program
  [ "$(frame_corner)" = "${case#*:}" ] || fail "stored ${case%%:*}: frame at $(frame_corner)"
  close_program
done
