#!/usr/bin/env bash
# The Windows program from its zip, played under Wine as a player would: first start with the
# splash and the language question, KAVUL by the arrow keys, a DROM board played to its end with a
# name entered in the high-score table, board codes copied and played through the strip under the
# board, a move in QUARN and LOPRA, the end-game question. Then the
# registry must hold what the headless driver stores for the same game: the settings value for
# value, and the high-score rows byte for byte (the driver reads the table Windows wrote and writes
# it again). The help (F1) and the home-page button hand their pages to the browser. Fresh Wine
# prefix, private X server; waits for conditions, never for fixed times.
#
# usage: wine_program.sh ZIP HEADLESS_DRIVER OUTPUT_DIR
set -euo pipefail

zip=$(realpath "$1")
headless=$(realpath "$2")
out=$3
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
. "$(dirname "$0")/xsession.sh"
. "$(dirname "$0")/wine.sh"
. "$(dirname "$0")/playing.sh"
cleanup_at_exit "$work"
trap 'cleanup_wine; cleanup_session' EXIT

step=0
shot() {
  step=$((step + 1))
  import -window root "$out/$(printf '%02d' $step)-$1.png" 2>/dev/null || true
}

start_x "$work" "$out/xvfb.log"
fresh_wine "$work"
(cd "$work" && cmake -E tar xf "$zip")
program=$(echo "$work"/ZinkyPlok-*/zinkyplok.exe)
program_dir=$(dirname "$program")
for f in b1.bmp b2.bmp b3.bmp b4.bmp ZNPL.html homepage.html README.txt; do
  [ -f "$program_dir/$f" ] || fail "the zip has no $f"
done

# The browser for .html pages is a command that writes down what it was handed.
opened=$WINEPREFIX/drive_c/opened.txt
wine reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null 2>&1
wine reg add 'HKCR\htmlfile\shell\open\command' /ve /d 'C:\windows\system32\cmd.exe /c echo %1>>C:\opened.txt' /f \
  >/dev/null 2>&1

(cd "$program_dir" && exec wine zinkyplok.exe) >"$out/program.log" 2>&1 &
app_pid=$!

wait_for_program 120 "the main window" has_window 500x390
main=$(windows_of_size 500x390 | head -n1)
[ "$(xdotool getwindowname "$main")" = "Zinky Plok V1.1" ] || fail "caption is '$(xdotool getwindowname "$main")'"
wait_for_program 30 "the splash" has_window 200x150
shot first-start
# A machine without a MIDI device is told so once, in a notice that lets the game go on.
if has_window 300x110; then
  click_in 300x110 150 87 # OK
  wait_until 30 "the notice to close" no_window 300x110
fi
click_in 200x150 100 75
wait_until 30 "the splash to close" no_window 200x150
wait_until 30 "the language question" has_window 320x91
shot language-question
click_in 320x91 190 29 # "I speak english."
wait_until 30 "the language question to close" no_window 320x91

# Wine's shell takes no anchor in a file's address: the help opens at its top instead.
xdotool windowfocus --sync "$main" key F1
wait_until 30 "the help to reach the browser" test -s "$opened"
click 480 16
wait_until 30 "the home page to reach the browser" eval '[ "$(wc -l <"$opened")" -ge 2 ]'
[ "$(tr -d '\r' <"$opened")" = "$(printf '%s\n' "$program_dir/ZNPL.html" "$program_dir/homepage.html" |
  sed 's|^|Z:|; s|/|\\|g')" ] || fail "the browser was handed: $(cat "$opened")"
# The pages' program took the foreground: a click on the tool bar's free end brings the game back.
click 498 30

play_kavul
shot kavul

# DROM with two colours (a right press on the colour zone), played until the board is over.
changes_after play_area drom click 212 16
click 471 65 3
shot drom
finished=
for pass in 1 2 3 4 5; do
  for point in $(cells 90 23 32 8 9); do
    has_window 250x125 && { finished=1; break 2; }
    click "${point%,*}" "${point#*,}"
    sleep 0.15
  done
done
[ -n "$finished" ] || wait_until 10 "the end of the DROM board" has_window 250x125
shot drom-over
click_in 250x125 203 101 # OK
wait_until 30 "the high-score table with a new row" has_window 320x200
xdotool windowfocus --sync "$(windows_of_size 320x200 | head -n1)" key ctrl+a
xdotool type --delay 30 "Wine Tester"
shot highscore-name
click_in 320x200 279 177 # OK
wait_until 30 "the high-score table to close" no_window 320x200
use_board_strip

play_quarn_and_lopra

# The exit button asks first: Escape is No and the game goes on; Enter is Yes, where the focus
# starts, and the program ends.
end_question() {
  click 160 16
  wait_until 30 "the end-game question" has_window 250x125
  shot "end-question-$1"
  xdotool windowfocus --sync "$(windows_of_size 250x125 | head -n1)" key "$1"
}
end_question Escape
wait_until 30 "the end-game question to close" no_window 250x125
app_alive || fail "Escape ended the program"
some_press_changes lopra-after-escape $(cells 105 81 35 5 5)
end_question Return
wait_until 60 "the program to end" eval '! app_alive'
app_pid=

# What the registry holds, as NAME=VALUE lines in the order reg lists them.
registry() {
  wine reg query "HKCU\\Software\\ZinkyGames\\ZinkyPlok\\V1\\$1" 2>/dev/null | tr -d '\r' |
    awk -F '    ' '$3 == "REG_SZ" {print $2 "=" $4}'
}
registry common >"$out/registry-common.txt"
registry highscore >"$out/registry-highscore.txt"

# The same game in the headless driver: its settings file must hold the same settings.
ini=$work/headless.ini
printf 'answer language english\nstart\ngame 1\ncolours right\nplay DROM-23-0938-NKRP\ngame 2\ngame 3\nclose\n' |
  "$headless" --dir "$program_dir" --settings "$ini" >/dev/null
grep -v '^\[' "$ini" | grep -v '^MainForm=' | sort >"$out/headless-common.txt"
# Not the window's position (the driver has no window), nor what depends on the music device
# (music, and musictold once a failing device was told).
grep -v '^MainForm=' "$out/registry-common.txt" | grep -v '^music' | sort >"$work/windows-common.txt"
grep -v '^music' "$out/headless-common.txt" >"$work/headless-common.txt"
diff -u "$work/headless-common.txt" "$work/windows-common.txt" >&2 ||
  fail "the registry's settings differ from the headless driver's"
grep -q '^MainForm=200,[0-9-]*,1,[0-9-]*,[0-9-]*,[0-9-]*,[0-9-]*$' "$out/registry-common.txt" ||
  fail "no window position: $(cat "$out/registry-common.txt")"
grep -qx 'player=Wine Tester' "$out/registry-highscore.txt" || fail "no player: $(cat "$out/registry-highscore.txt")"

# The table Windows wrote, read and written again by the headless driver: byte for byte the same,
# with the name that was typed in the first row.
rows=$work/rows.ini
{ echo '[highscore]'; grep '^g10[0-4]=' "$out/registry-highscore.txt"; } >"$rows"
[ "$(grep -c '^g10' "$rows")" = 5 ] || fail "the table g10 does not have five rows: $(cat "$rows")"
cp "$rows" "$work/rows-before.ini"
printf 'answer highscore ok\nstart\ngame 1\ncolours right\nhighscores\ndump\n' |
  "$headless" --dir "$program_dir" --settings "$rows" >"$out/headless-dump.json"
grep '^g10' "$rows" | diff -u <(grep '^g10' "$work/rows-before.ini") - >&2 ||
  fail "the headless driver stores the table differently"
grep -q '"rows":\[\["Wine Tester",[1-9]' "$out/headless-dump.json" ||
  fail "the first row is not Wine Tester's: $(cat "$out/headless-dump.json")"
echo "Wine end-to-end run passed; screenshots in $out"
