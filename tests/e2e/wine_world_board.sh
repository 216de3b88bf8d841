#!/usr/bin/env bash
# The world board from the Windows program under Wine: a zinkyplok-server on loopback with its
# real clock; in the window the Boards menu's "World board…" takes the server's address, today's
# daily DROM board is played unhinted to its end by the presses the headless driver's hints found
# beforehand, the end message and the high-score table answered with a name; then the place window
# must show, and the server's leaderboard of the day must hold the row under that name.
# Fresh Wine prefix, private X server; waits for conditions, never for fixed times.
#
# usage: wine_world_board.sh ZIP HEADLESS_DRIVER SERVER OUTPUT_DIR
set -euo pipefail

zip=$(realpath "$1")
headless=$(realpath "$2")
server=$(realpath "$3")
out=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
. "$here/xsession.sh"
. "$here/wine.sh"
. "$here/playing.sh"
cleanup_at_exit "$work"
server_pid=
trap 'cleanup_wine; [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; cleanup_session' EXIT

shot() { import -window root "$out/$1.png" 2>/dev/null || true; }

# The server on a free loopback port, its pictures from beside it, its database in the work folder.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
address=http://127.0.0.1:$port
"$server" --listen "127.0.0.1:$port" --db "sqlite:$work/world.db" >"$out/server.log" 2>&1 &
server_pid=$!
wait_until 30 "the server" curl -sf "$address/v1/health" -o /dev/null

# The line that ends today's DROM board, and the board's code, named when the window's does not end.
read -r code presses < <("$here/daily_line.py" "$headless" "$(dirname "$server")" 1)
[ -n "$presses" ] || fail "no line of presses for today's DROM board"

start_x "$work" "$out/xvfb.log"
fresh_wine "$work"
(cd "$work" && cmake -E tar xf "$zip")
program=$(echo "$work"/ZinkyPlok-*/zinkyplok.exe)
# English, no music, DROM; every other setting as on a first start, as the driver has them.
start_program_with "$program" "$out/program.log" tongue=0 music=0 mode=1
# A machine without a MIDI device is told so once, in a notice that would take the keys.
if wait_until_quiet 5 has_window 300x110; then
  click_in 300x110 150 87
  wait_until 30 "the notice to close" no_window 300x110
fi

# boards_entry N: F3 opens the Boards menu, the Nth entry from the top is chosen by the keyboard.
boards_entry() {
  strip_key "$main" F3
  sleep 0.5
  local keys=() i
  for ((i = 0; i < $1; i++)); do keys+=(Down); done
  strip_key "$main" "${keys[@]}" Return
}
named_window() { xdotool search --all --onlyvisible --pid "$app_pid" --name "^$1\$" 2>/dev/null | head -n1; }

boards_entry 7 # "World board…", last before the greyed next daily board
wait_for_program 30 "the address dialog" eval '[ -n "$(named_window "World board")" ]'
dialog=$(named_window "World board")
xdotool windowfocus --sync "$dialog" type --delay 20 "$address"
shot 01-address-dialog
strip_key "$dialog" Return
wait_for_program 30 "the address dialog to close" eval '[ -z "$(named_window "World board")" ]'
wine reg query 'HKCU\Software\ZinkyGames\ZinkyPlok\V1\worldboard' 2>/dev/null | tr -d '\r' | grep -q "$address" ||
  fail "the address is not stored"

play_area daily-before
boards_entry 1 # "Today's daily board"
# A board in play is given up only when the player says so.
if wait_until_quiet 5 has_window 250x125; then
  strip_key "$(windows_of_size 250x125 | head -n1)" Return
fi
wait_until 30 "the daily board" eval 'play_area daily-after && differs daily-before daily-after'
shot 02-daily-board

# settled NAME: the play area has stopped changing (the press's animation is over).
settled() {
  play_area "$1-a"
  sleep 0.3
  play_area "$1-b"
  ! differs "$1-a" "$1-b"
}
n=0
for point in $presses; do
  n=$((n + 1))
  over && fail "the board ended before press $n"
  changes_after play_area "press-$n" click "${point%,*}" "$((${point#*,} + 33))"
  wait_until 30 "press $n to settle" eval "over || settled settle-$n"
done
wait_for_program 30 "the end of the daily board (the headless driver's was $code)" over
shot 03-daily-over
strip_key "$(windows_of_size 250x125 | head -n1)" Return
wait_for_program 30 "the high-score table with a new row" has_window 320x200
table=$(windows_of_size 320x200 | head -n1)
xdotool windowfocus --sync "$table" key ctrl+a
xdotool type --delay 30 "Wine World"
shot 04-highscore-name
strip_key "$table" Return
wait_for_program 30 "the high-score table to close" no_window 320x200

wait_for_program 60 "the place window" eval '[ -n "$(named_window "World board")" ]'
day=$(date -u +%F)
board=$(curl -sf "$address/v1/leaderboard/$day/DROM?top=10") || fail "the server gives no leaderboard"
echo "$board" >"$out/leaderboard.json"
echo "$board" | grep -q '"name":"Wine World"' || fail "the leaderboard has no row of Wine World: $board"
shot 05-place-window
strip_key "$(named_window "World board")" Return
wait_for_program 30 "the place window to close" eval '[ -z "$(named_window "World board")" ]'
echo "Wine world board run passed; screenshots in $out"
