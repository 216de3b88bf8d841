#!/usr/bin/env bash
# The real program played without a mouse: the window at twice its size shows the very picture of
# 1x with every pixel doubled; H flashes a hint; then a DROM, a QUARN and a LOPRA board are each
# played to their end with the keyboard alone (the game switched through the tool bar's focus, the
# end dialogs answered with Enter), and the zoom is remembered. Screenshots of a failed run stay
# in the output directory.
#
# usage: keyboard_and_zoom.sh PROGRAM OUTPUT_DIR
set -euo pipefail

program=$1
. "$(dirname "$0")/xsession.sh"
new_session "$2"

# The smallest boards, so that the sweeps below end them quickly; English, no music.
ini=$XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok/V1.ini
mkdir -p "$(dirname "$ini")"
printf '[common]\ntongue=0\nmusic=0\nmode=1\ngmode=1\ngcmode=2\nimode=4\nsmode=4\n' >"$ini"

start_x "$work" "$out/xvfb.log" 1280x1024 # room for the window at 2x
"$program" >"$out/program.log" 2>&1 &
app_pid=$!
wait_for_program 60 "the main window" has_window 500x390
main=$(windows_of_size 500x390 | head -n1)
wait_until 30 "the splash to close by itself" no_window 200x150

. "$(dirname "$0")/keyboard_games.sh"
play_all_by_keys "$(dirname "$program")/b3.bmp"
# The zoom is a setting of its own, kept when the program ends.
grep -q '^zoom=2$' "$ini" || fail "the zoom is not stored: $(cat "$ini")"
