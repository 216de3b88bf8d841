#!/usr/bin/env bash
# The Windows program from its zip under Wine, played without a mouse as on Linux: the window at
# twice its size shows the very picture of 1x with every pixel doubled; H flashes a hint; a DROM,
# a QUARN and a LOPRA board are each played to their end with the keyboard alone (the game switched
# through the tool bar's focus, the end dialogs answered with Enter); the zoom is remembered in
# the registry.
# Fresh Wine prefix, private X server with room for the window at 2x.
#
# usage: wine_keyboard.sh ZIP OUTPUT_DIR
set -euo pipefail

zip=$(realpath "$1")
. "$(dirname "$0")/xsession.sh"
. "$(dirname "$0")/wine.sh"
out=$2
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
cleanup_at_exit "$work"
trap 'cleanup_wine; cleanup_session' EXIT

start_x "$work" "$out/xvfb.log" 1280x1024
fresh_wine "$work"
(cd "$work" && cmake -E tar xf "$zip")
program=$(echo "$work"/ZinkyPlok-*/zinkyplok.exe)

# The smallest boards, so that the sweeps end them quickly; English, no music.
start_program_with "$program" "$out/program.log" tongue=0 music=0 mode=1 gmode=1 gcmode=2 imode=4 smode=4

. "$(dirname "$0")/keyboard_games.sh"
# A machine without a MIDI device is told so once, after the splash, in a notice that lets the
# game go on; it would take the keys.
if wait_until_quiet 10 has_window 300x110; then
  xdotool mousemove --window "$(windows_of_size 300x110 | head -n1)" 150 87 click 1
  wait_until 30 "the notice to close" no_window 300x110
fi

play_all_by_keys "$(dirname "$program")/b3.bmp"
# The zoom is a setting of its own, in the registry at once.
wine reg query "$common_settings" /v zoom 2>/dev/null | tr -d '\r' | grep -q 'zoom *REG_SZ *2$' ||
  fail "the zoom is not stored: $(wine reg query "$common_settings" 2>&1)"
echo "Wine keyboard run passed; screenshots in $out"
