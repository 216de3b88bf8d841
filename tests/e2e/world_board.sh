#!/usr/bin/env bash
# The world board from the real window, against a real server on loopback: the address typed into
# the dialog from the Boards menu, today's DROM daily board played to its end by mouse without a
# hint, the end and high-score dialogs answered with a name, and then the place window shows the
# result ranked; the server's leaderboard for today holds the row under that name. Both clocks are
# the real one. Screenshots of the dialogs (and of a failed run) stay in the output directory.
#
# usage: world_board.sh PROGRAM SERVER HEADLESS OUTPUT_DIR
set -euo pipefail

program=$1 server=$2 headless=$3
. "$(dirname "$0")/xsession.sh"
new_session "$4"
. "$(dirname "$0")/playing.sh"

# first_window SIZE: the program's window of that size. Under openbox the frame's parts come up
# as well; only the program's own carry its class.
first_window() {
  local id
  for id in $(windows_of_size "$1"); do
    if xprop -id "$id" WM_CLASS 2>/dev/null | grep -q '"zinkyplok"'; then
      echo "$id"
      return 0
    fi
  done
}

shot() { import -window root "$out/$1.png" 2>/dev/null || true; }
server_pid= wm_pid=
trap 'kill "$server_pid" "$wm_pid" 2>/dev/null || true; cleanup_session' EXIT

# The server on a port that was free a moment ago; another taker in between fails the start, and
# the next port is tried.
server_up() { python3 -c 'import sys, urllib.request; urllib.request.urlopen(sys.argv[1] + "/v1/health", timeout=2)' "$address" 2>/dev/null; }
for attempt in 1 2 3; do
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  address=http://127.0.0.1:$port
  "$server" --listen "127.0.0.1:$port" --db "sqlite:$work/world.db" --data "$(dirname "$program")" \
    >"$out/server.log" 2>&1 &
  server_pid=$!
  if wait_until_quiet 30 eval 'server_up || ! kill -0 "$server_pid" 2>/dev/null' && server_up; then
    break
  fi
  kill "$server_pid" 2>/dev/null || true
  server_pid=
done
[ -n "$server_pid" ] || fail "the server did not start: $(cat "$out/server.log")"

# Today's DROM board played by the headless driver, asking for a hint before each press: the
# presses that end it, which the window replays. The driver's own store is a scratch file.
python3 - "$headless" "$work/headless.ini" >"$work/presses" <<'PY'
import json, subprocess, sys
driver = subprocess.Popen([sys.argv[1], "--settings", sys.argv[2]], stdin=subprocess.PIPE,
                          stdout=subprocess.PIPE, text=True)
def say(line):
    driver.stdin.write(line + "\n")
    driver.stdin.flush()
say("answer language english"); say("start"); say("game 1"); say("daily")
for _ in range(500):
    say("hint")
    hint = json.loads(driver.stdout.readline())["hint"]
    if hint is None or "press" not in hint:
        break
    print(*hint["press"])
    say("press %d %d" % tuple(hint["press"]))
driver.stdin.close()
driver.wait()
PY
[ -s "$work/presses" ] || fail "the driver found no press for today's DROM board"

# English, no music, DROM.
ini=$XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok/V1.ini
mkdir -p "$(dirname "$ini")"
printf '[common]\ntongue=0\nmusic=0\nmode=1\n' >"$ini"

start_x "$work" "$out/xvfb.log"
openbox >"$out/openbox.log" 2>&1 &
wm_pid=$!
wm_running() { [ -n "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n '/window id/p')" ]; }
wait_until 30 "the window manager" wm_running

"$program" >"$out/program.log" 2>&1 &
app_pid=$!
wait_for_program 60 "the main window" has_window 500x390
main=$(first_window 500x390)
wait_until 30 "the splash to close by itself" no_window 200x150

# boards_menu KEY...: F3 opens the Boards menu, and the keys choose in it once it is up. Up goes
# round to its last entry that can be chosen, the world board; Down to its first, today's board.
shown() { xdotool search --onlyvisible --pid "$app_pid" "" 2>/dev/null | wc -l; }
boards_menu() {
  local before
  before=$(shown)
  strip_key "$main" F3
  wait_for_program 30 "the Boards menu" eval '[ "$(shown)" -gt "$before" ]'
  xdotool key --delay 30 "$@"
}
boards_menu Up Return
wait_for_program 30 "the address dialog" has_window 400x132
dialog=$(first_window 400x132)
xdotool windowfocus --sync "$dialog" key ctrl+a type --delay 20 "$address"
shot address-dialog
strip_key "$dialog" Return
wait_for_program 30 "the address dialog to close" no_window 400x132
grep -qx "address=$address" "$ini" || fail "the address is not stored: $(cat "$ini")"

# Today's daily board: the first entry (a board in play is given up when the player says so).
# Each press is let finish its fall before the next.
play_area before-daily
boards_menu Down Return
wait_for_program 30 "the daily board" eval 'has_window 250x125 || { play_area daily && differs before-daily daily; }'
if has_window 250x125; then
  strip_key "$(first_window 250x125)" Return
fi
settled() { play_area settle-a; sleep 0.3; play_area settle-b; ! differs settle-a settle-b; }
wait_until 30 "the daily board to settle" eval 'play_area daily && differs before-daily daily && settled'
while read -r x y; do
  over && break
  play_area press-before
  click "$x" "$((33 + y))"
  wait_for_program 30 "the press at $x,$y to change the board" eval \
    'over || { play_area press-after && differs press-before press-after; }'
  wait_until 30 "the board to settle" eval 'over || settled'
done <"$work/presses"
wait_for_program 60 "the end of the daily board" over
shot daily-end
strip_key "$(first_window 250x125)" Return
wait_for_program 30 "the end message to close" no_window 250x125
wait_for_program 30 "the high-score table" has_window 320x200
table=$(first_window 320x200)
xdotool windowfocus --sync "$table" key ctrl+a type --delay 30 "Qt Tester"
shot highscores
strip_key "$table" Return
wait_for_program 30 "the high-score table to close" no_window 320x200

# The result goes to the server; its place comes back in a window of its own.
place_window() { xdotool search --all --onlyvisible --pid "$app_pid" --name '^World board$' 2>/dev/null | sed -n 1p; }
wait_for_program 60 "the place window" eval '[ -n "$(place_window)" ]'
sleep 0.5
shot place
place=$(place_window)
strip_key "$place" Return
wait_for_program 30 "the place window to close" eval '[ -z "$(place_window)" ]'

today=$(date -u +%F)
board=$(python3 -c 'import sys, urllib.request; print(urllib.request.urlopen(sys.argv[1], timeout=10).read().decode())' \
  "$address/v1/leaderboard/$today/DROM")
echo "$board" >"$out/leaderboard.json"
echo "$board" | grep -q '"name":"Qt Tester"' || fail "the server's board lacks the row: $board"
echo "World board end-to-end run passed; screenshots in $out"
