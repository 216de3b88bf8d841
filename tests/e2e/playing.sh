# What a player does with the program's windows: find them by size, click, compare regions of the
# main window before and after. Sourced after xsession.sh (windows_of_size and the waits), not run;
# needs app_pid (the program), main (its main window, once found), work (a scratch folder) and,
# for finish, out (the output folder).

# click_in SIZE X Y [BUTTON]: a click into the program's window of that size.
click_in() { xdotool mousemove --window "$(windows_of_size "$1" | head -n1)" "$2" "$3" click "${4:-1}"; }

# Pixel regions of the main window, as PNG files for comparison.
grab() { # name x y w h
  import -window "$main" -crop "${4}x${5}+${2}+${3}" +repage "$work/$1.png" 2>/dev/null
}
play_area() { grab "$1" 0 33 500 333; }
score_digits() { grab "$1" 315 7 77 20; }
differs() { # a b: the two pictures differ in at least one pixel
  local n
  n=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
  [ "${n%% *}" != "0" ]
}
# changes_after GRABBER NAME ACTION...: runs the action, then waits until the region differs.
changes_after() {
  local grabber=$1 name=$2
  shift 2
  "$grabber" "$name-before"
  "$@"
  wait_until 30 "$name to change" eval "$grabber $name-after && differs $name-before $name-after"
}
click() { xdotool mousemove --window "$main" "$1" "$2" click "${3:-1}"; }
# some_press_changes NAME X,Y...: presses the points in turn until one changes the play area (a
# move may be refused on a random board), allowing each a few seconds for its animation.
some_press_changes() {
  local name=$1 point
  shift
  for point in "$@"; do
    play_area "$name-before"
    click "${point%,*}" "${point#*,}"
    local deadline=$((SECONDS + 3))
    while [ $SECONDS -lt $deadline ]; do
      play_area "$name-after"
      differs "$name-before" "$name-after" && return 0
      sleep 0.2
    done
  done
  fail "no press changed the play area for $name"
}
# The middles of the cells of a board: left top pitch columns rows.
cells() {
  local c r
  for ((r = $5 - 1; r >= 0; r--)); do
    for ((c = 0; c < $4; c++)); do
      echo "$(($1 + $3 * c + $3 / 2)),$((33 + $2 + $3 * r + $3 / 2))"
    done
  done
}

# A board is over when the solved or stuck message comes.
over() { has_window 250x125; }
# finish NAME: answers the end message and the high-score dialog with Enter, as a keyboard
# player does.
finish() {
  import -window root "$out/$1-end.png"
  local end
  end=$(windows_of_size 250x125 | head -n1)
  xdotool windowfocus --sync "$end" key Return
  wait_for_program 30 "the end message to close" no_window 250x125
  if wait_until_quiet 5 has_window 320x200; then
    local table
    table=$(windows_of_size 320x200 | head -n1)
    import -window root "$out/$1-highscores.png"
    xdotool windowfocus --sync "$table" key Return
    wait_for_program 30 "the high-score table to close" no_window 320x200
  fi
}

# KAVUL's walk by the arrow keys: real key presses into the main window, which takes the focus.
kavul_moves() {
  local k
  for k in Right Down Left Up Right Down; do
    xdotool windowfocus --sync "$main" key "$k"
    sleep 0.5
  done
}
# play_kavul: a walk in which a move that eats a pill raises the score. A random board can leave
# KAVUL stuck within it; its end message is then answered as a player would.
play_kavul() {
  changes_after score_digits kavul-score kavul_moves
  if wait_until_quiet 3 over; then
    finish kavul
  fi
}

# QUARN and LOPRA: each game button shows its game, and a press on its board changes the play area
# (QUARN's palette first). Needs shot NAME from the script.
play_quarn_and_lopra() {
  changes_after play_area quarn click 236 16
  shot quarn
  some_press_changes quarn-palette "$((361 + 24)),$((33 + 20 + 24))" "$((411 + 24)),$((33 + 20 + 24))"
  some_press_changes quarn-move $(cells 46 41 42 6 6)
  changes_after play_area lopra click 260 16
  shot lopra
  some_press_changes lopra-move $(cells 105 81 35 5 5)
}

# The board strip under the play area. The clipboard as X hands it out.
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
program_windows() { xdotool search --onlyvisible --pid "$app_pid" "" 2>/dev/null | sort; }
# A window of the program that is not one of those listed in the file given.
new_window() { program_windows | comm -13 "$1" - | head -n1; }
strip_key() { xdotool windowfocus --sync "$1" key --delay 30 "${@:2}"; }
# play_code_by_menu TEXT: F3 opens the Boards menu, Down twice and Enter choose "Play a code" (under
# today's daily board), the text is typed into the code dialog and Enter sends it.
play_code_by_menu() {
  strip_key "$main" F3
  sleep 0.5
  strip_key "$main" Down Down Return
  wait_for_program 30 "the code dialog" has_window 300x96
  local dialog
  dialog=$(windows_of_size 300x96 | head -n1)
  xdotool windowfocus --sync "$dialog" type --delay 20 "$1"
  shot code-dialog
  strip_key "$dialog" Return
  wait_for_program 30 "the code dialog to close" no_window 300x96
}
# use_board_strip: Copy puts the board's code on the clipboard; a code with a typo is refused with
# a message and the board stays; a good code, typed in lower case, deals its board (a board in
# play given up first), whose code
# Ctrl+C then copies. Needs shot NAME from the script.
use_board_strip() {
  local code typo refusal
  click 385 378 # Copy
  wait_until 30 "the code on the clipboard" eval 'clipboard | grep -qE "^[A-Z]+-[0-9]+-[0-9A-Z]{4}-[0-9A-Z]{4}$"'
  code=$(clipboard)
  typo=${code%?}$([ "${code: -1}" = A ] && echo B || echo A)
  play_area strip-before
  program_windows >"$work/windows"
  play_code_by_menu "$typo"
  wait_for_program 30 "the refusal" eval '[ -n "$(new_window "$work/windows")" ]'
  shot code-refused
  refusal=$(new_window "$work/windows")
  strip_key "$refusal" Return
  wait_for_program 30 "the refusal to close" eval '! program_windows | grep -qx "$refusal"'
  play_area strip-after
  differs strip-before strip-after && fail "a refused code changed the board"
  play_code_by_menu "drom-23-0938-nkrp"
  # A board in play is given up only when the player says so.
  if wait_until_quiet 5 has_window 250x125; then
    strip_key "$(windows_of_size 250x125 | head -n1)" Return
  fi
  wait_until 30 "the code's board" eval 'play_area strip-after && differs strip-before strip-after'
  shot code-played
  echo -n > "$work/empty" && xclip -selection clipboard "$work/empty"
  strip_key "$main" ctrl+c
  wait_until 30 "Ctrl+C to copy the code" eval '[ "$(clipboard)" = DROM-23-0938-NKRP ]'
}
