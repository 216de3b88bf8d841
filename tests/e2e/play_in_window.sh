#!/usr/bin/env bash
# Plays the real program in a real X window as a player would: starts it under Xvfb with a fresh
# config directory, answers the first-start windows, checks the window, switches through the four
# games and plays a few moves of each, copies and plays board codes through the strip under the
# board, opens the high-score table, ends the program through the
# end-game question and checks that the settings were written. Waits for conditions, never for
# fixed times. Screenshots of a failed run stay in the output directory.
#
# usage: play_in_window.sh PROGRAM OUTPUT_DIR
set -euo pipefail

program=$1
. "$(dirname "$0")/xsession.sh"
new_session "$2"
. "$(dirname "$0")/playing.sh"

step=0
shot() { # name: a screenshot of the whole screen, kept for the record
  step=$((step + 1))
  import -window root "$out/$(printf '%02d' $step)-$1.png" 2>/dev/null || true
}

start_x "$work" "$out/xvfb.log"

"$program" >"$out/program.log" 2>&1 &
app_pid=$!

wait_for_program 60 "the main window" has_window 500x390
main=$(windows_of_size 500x390 | head -n1)
[ "$(xdotool getwindowname "$main")" = "Zinky Plok V1.1" ] || fail "caption is '$(xdotool getwindowname "$main")'"
shot first-start

# The splash goes away at a click; then the first start asks for the language.
if has_window 200x150; then
  splash=$(windows_of_size 200x150 | head -n1)
  xdotool mousemove --window "$splash" 100 75 click 1
  wait_until 30 "the splash to close" no_window 200x150
fi
wait_until 30 "the language question" has_window 320x91
tongue=$(windows_of_size 320x91 | head -n1)
shot language-question
xdotool mousemove --window "$tongue" 190 29 click 1 # "I speak english."
wait_until 30 "the language question to close" no_window 320x91

# KAVUL is the first game.
play_kavul
shot kavul

# Each game button shows its game; a press on its board changes the play area.
changes_after play_area drom click 212 16
shot drom
some_press_changes drom-move $(cells 90 23 32 8 9)
use_board_strip
play_quarn_and_lopra

# The high-score table opens over the window and closes again.
click 136 16
wait_until 30 "the high-score table" has_window 320x200
shot highscores
hs=$(windows_of_size 320x200 | head -n1)
xdotool mousemove --window "$hs" 279 177 click 1 # OK
wait_until 30 "the high-score table to close" no_window 320x200

# The exit button asks first; Yes ends the program, which writes its settings.
click 160 16
wait_until 30 "the end-game question" has_window 250x125
shot end-question
question=$(windows_of_size 250x125 | head -n1)
xdotool mousemove --window "$question" 127 101 click 1 # Yes
wait_until 30 "the program to end" eval '! app_alive'
app_pid=
ini=$XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok/V1.ini
[ -f "$ini" ] || fail "no settings file at $ini"
grep -q '^mode=3$' "$ini" || fail "the settings do not remember LOPRA: $(cat "$ini")"
grep -q '^tongue=0$' "$ini" || fail "the settings do not remember English: $(cat "$ini")"
