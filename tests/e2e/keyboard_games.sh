# The program played without a mouse, and its zoom checked against its 1x picture: the steps that
# the Linux and the Windows program share. Sourced after xsession.sh, not run; needs app_pid, main
# (the main window, found at 1x), work (a scratch folder) and out (the output folder).

. "$(dirname "${BASH_SOURCE[0]}")/playing.sh"

keys() { xdotool windowfocus --sync "$main" key --delay 15 "$@"; }
same() { # a b: not one pixel differs
  local n
  n=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
  [ "${n%% *}" = "0" ]
}
# steady_grab name x y w h: as grab, once two grabs a moment apart agree. A window just back at
# 1x keeps the corner of its 2x picture until it has painted itself again.
steady_grab() {
  local name=$1 i
  shift
  grab "$name" "$@"
  for i in $(seq 1 20); do
    sleep 0.2
    grab "$name-again" "$@"
    same "$name" "$name-again" && return 0
    mv "$work/$name-again.png" "$work/$name.png"
  done
}

# zoom_doubles: Ctrl+Plus doubles everything; the pictures are the 1x ones with each pixel
# doubled. Back to 1x afterwards.
zoom_doubles() {
  grab board1 0 33 500 333
  grab digits1 315 7 77 20
  local glyphs=(4 28 124 148 418 442) x n part
  for x in "${glyphs[@]}"; do grab "glyph$x" $((x + 3)) 7 18 18; done
  import -window root "$out/zoom-1x.png"
  keys ctrl+plus
  wait_for_program 30 "the window at 2x" has_window 1000x780
  sleep 0.5
  import -window root "$out/zoom-2x.png"
  grab board2 0 66 1000 666
  grab digits2 630 14 154 40
  for part in board digits; do
    convert "$work/${part}1.png" -scale 200% "$work/${part}1x2.png"
    same "${part}1x2" "${part}2" || fail "the $part at 2x is not the 1x $part with its pixels doubled"
  done
  # Each glyph too, wherever the style centres it in its button.
  for x in "${glyphs[@]}"; do
    convert "$work/glyph$x.png" -scale 200% "$work/glyph1x2.png"
    grab button2 $((2 * x)) 8 50 50
    n=$(compare -metric AE -subimage-search "$work/button2.png" "$work/glyph1x2.png" null: 2>&1 || true)
    [ "${n%% *}" = "0" ] || fail "the glyph at x $x is not its 1x picture doubled ($n)"
  done
  keys ctrl+minus
  wait_for_program 30 "the window back at 1x" has_window 500x390
}

# settled: true when a board is over. The program handles its keys in order, a move's animation
# included, and Ctrl+Plus grows the window only once every key before it is done; an end message
# that came up in between takes that key itself, and the window stays as it is.
settled() {
  keys ctrl+plus
  wait_for_program 30 "the keys to be handled" eval 'has_window 1000x780 || over'
  over && return 0
  keys ctrl+minus
  wait_for_program 30 "the window back at 1x" has_window 500x390
  return 1
}
# press: Enter on the cell under the cursor; true when that ended the board.
press() {
  keys Return
  settled
}
# to_corner N: the cursor to the top-left cell of a board N cells wide and high.
to_corner() { local i; for ((i = 0; i < $1; i++)); do keys Up Left; done; }
# switch_to INDEX: Shift+Tab back through the board strip (its Boards and Copy buttons and its
# line) into the tool bar (Tab is QUARN's own), which lands on its last button (the 15th), Left
# back to the INDEX-th button, Space, back to the board.
switch_to() {
  local i
  keys shift+Tab shift+Tab shift+Tab shift+Tab
  for ((i = 14; i > $1; i--)); do keys Left; done
  import -window root "$out/switch-$1.png"
  keys space Escape
}

# hint_flashes: H flashes a hint on the fresh board (once the solver has it, if it is that quick).
hint_flashes() {
  local hinted= _
  grab unhinted 0 33 500 333
  keys h
  for _ in $(seq 1 30); do
    grab hinted 0 33 500 333
    same unhinted hinted || { hinted=1; break; }
    sleep 0.1
  done
  [ -n "$hinted" ] || fail "H showed no hint"
}

# play_drom_by_keys: DROM, 6 x 9, two colours, the current game: Enter on every cell, row by row,
# until the board is over.
play_drom_by_keys() {
  local sweep r c
  keys Down # the first key shows the cursor
  import -window root "$out/drom-cursor.png"
  for sweep in $(seq 1 30); do
    to_corner 12
    for ((r = 0; r < 9; r++)); do
      for ((c = 0; c < 6; c++)); do
        press && { finish drom; return 0; }
        keys Right
      done
      keys Down Left Left Left Left Left Left
    done
  done
  fail "DROM did not end by keys"
}

# play_quarn_by_keys PICTURE: QUARN, 4 x 4, solved by keys as a player who thinks would: the board
# is read off the screen, quarn_solver.py finds moves that empty it and gives the keys of the
# first (Tab to the palette, arrows, Enter, Tab back, arrows, Enter); after each move the board is
# read again. PICTURE is the game's b3.bmp.
play_quarn_by_keys() {
  local move plan
  switch_to 9
  keys Down # shows the cursor
  import -window root "$out/quarn-cursor.png"
  for move in $(seq 1 80); do
    steady_grab quarn 0 33 500 333
    convert "$work/quarn.png" -depth 8 "$work/quarn.ppm"
    plan=$(python3 "$(dirname "${BASH_SOURCE[0]}")/quarn_solver.py" "$1" 4 <"$work/quarn.ppm") ||
      fail "no way found to solve the QUARN board on the screen"
    [ -n "$plan" ] || fail "the QUARN board is empty but no message came"
    keys Up Up Up Up Left Left Left Left ${plan#* }
    settled && { finish quarn; return 0; }
  done
  fail "QUARN did not end by keys"
}

# play_lopra_by_keys: LOPRA, 4 x 4: Enter takes a plate, an arrow pushes it; every plate every way
# until it is over.
play_lopra_by_keys() {
  local round r c dir i
  switch_to 10
  keys Down Return # shows the cursor, then takes the plate under it up
  import -window root "$out/lopra-cursor.png"
  keys Escape
  for round in $(seq 1 20); do
    for ((r = 0; r < 4; r++)); do
      for ((c = 0; c < 4; c++)); do
        for dir in Right Down Left Up; do
          to_corner 4
          for ((i = 0; i < r; i++)); do keys Down; done
          for ((i = 0; i < c; i++)); do keys Right; done
          keys Return "$dir"
          settled && { finish lopra; return 0; }
        done
      done
    done
  done
  fail "LOPRA did not end by keys"
}

# play_all_by_keys PICTURE: the zoom checked, the three games played to their end by keys (PICTURE
# is QUARN's b3.bmp), then the window left at 2x for the caller to find the zoom stored.
play_all_by_keys() {
  zoom_doubles
  hint_flashes
  play_drom_by_keys
  play_quarn_by_keys "$1"
  play_lopra_by_keys
  keys ctrl+plus
  wait_for_program 30 "the window at 2x" has_window 1000x780
  import -window root "$out/lopra-2x.png"
}
