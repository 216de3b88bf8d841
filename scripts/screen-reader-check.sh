#!/usr/bin/env bash
# A real screen reader against the real window: Orca, on a private X server (with openbox) and a
# private D-Bus session bus that brings up the accessibility bus, in English and then in German
# (the language is the stored setting `tongue`). The focus starts on the board, Tab takes it into
# the tool bar, Right walks every button once round to the first again, Escape brings it back to
# the board, Shift+Tab walks back through the board strip's buttons and line and the tool bar's
# last buttons to the score; Orca must speak every tool button's plain name, the score
# ("Score: 0"), the strip's controls and the board by its name, in the window's language, each as
# the focus reaches it. Last, the Boards menu opens the world board's address dialog, whose field
# Orca must name by its prompt, and Escape closes it.
#
# Orca runs without a speech synthesiser: what it would say is read from its debug log (the
# "SPEECH OUTPUT" lines), kept as OUTPUT_DIR/english/orca.log and german/orca.log. The expected
# names are those of texts/AccessibleTexts.cpp, the score's label of texts/MainTexts.cpp and the
# address prompt's first line of texts/WorldBoardTexts.cpp.
#
# usage: scripts/screen-reader-check.sh [PROGRAM [OUTPUT_DIR]]
# Part of the test command (CTest's e2e.OrcaSpeaksTheToolBarScoreAndBoard; scripts/setup.sh
# installs Orca); run alone, it installs Debian's orca, at-spi2-core and dbus-daemon when they are
# missing. Orca runs once for each user: with another one running, the check is skipped (77).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# One run of the window and Orca, inside the private session bus (the script calls itself there).
if [ "${ZP_SCREEN_READER_RUN:-}" = inside ]; then
  . "$root/tests/e2e/xsession.sh"
  program=$1 language=$2 out=$3 work=$4
  shift 4
  board=$1 score=${17}
  shift
  buttons=("${@:1:15}") # from left to right
  strip=("${@:17:3}") # the Copy and Boards buttons, the board's line
  address=${20} # the world board's address field
  log=$out/orca.log
  pids=()
  # Orca runs once per user: the next language's waits until this one has gone.
  trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait' EXIT

  openbox >"$out/openbox.log" 2>&1 &
  pids+=($!)
  wm_running() { [ -n "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n '/window id/p')" ]; }
  wait_until 30 "the window manager" wm_running

  # Orca writes its log in blocks; line by line, what it says can be read as it says it.
  mkdir -p "$work/orca"
  printf 'from orca import debug\ndebug.debugFile.reconfigure(line_buffering=True)\n' >"$work/orca/orca-customizations.py"
  # Orca speaks in its own words (roles, "checked") in English whatever the window's language.
  LANG=C.UTF-8 orca --disable=speech --debug-file="$log" --user-prefs="$work/orca" >"$out/orca.out" 2>&1 &
  pids+=($!)
  orca_ready() { grep -aq "ORCA: Starting registry" "$log" 2>/dev/null; }
  wait_until 60 "Orca" orca_ready

  ini=$XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok/V1.ini
  mkdir -p "$(dirname "$ini")"
  printf '[common]\ntongue=%s\nmode=1\nsound=0\nmusic=0\n' "$language" >"$ini"
  "$program" >"$out/program.log" 2>&1 &
  app_pid=$!
  pids+=($app_pid)

  # spoken NAME FROM: Orca has said something that begins with NAME (then its role, the end of
  # the phrase or a colon and what it names, or the end of a line of what it says) since line FROM
  # of its log.
  spoken() {
    tail -n "+$2" "$log" | grep -a "SPEECH OUTPUT: '" | sed "s/^.*SPEECH OUTPUT: '//" |
      awk -v name="$1" 'index($0, name " ") == 1 || index($0, name ".") == 1 || index($0, name ":") == 1 || $0 == name {found = 1} END {exit !found}'
  }
  # press KEY NAME: the key goes to the window, and Orca says NAME for where the focus went.
  press() {
    local from
    from=$(($(wc -l <"$log") + 1))
    xdotool key "$1"
    wait_for_program 20 "Orca to say \"$2\" after $1" spoken "$2" "$from"
  }

  # The splash goes by itself; then the board has the focus.
  wait_for_program 60 "Orca to say \"$board\" at the start" spoken "$board" 1
  press Tab "${buttons[0]}"
  for name in "${buttons[@]:1}" "${buttons[0]}"; do
    press Right "$name"
  done
  press Escape "$board"
  for name in "${strip[1]}" "${strip[0]}" "${strip[2]}" "${buttons[14]}" "${buttons[13]}" "${buttons[12]}" \
    "${buttons[11]}" "$score"; do
    press shift+Tab "$name"
  done
  press Escape "$board"
  # The Boards menu's last entry that can be chosen opens the world board's address dialog; its
  # field is named by the prompt's first line, and Escape closes it again.
  shown() { xdotool search --onlyvisible --pid "$app_pid" "" 2>/dev/null | wc -l; }
  before=$(shown)
  xdotool key F3
  wait_for_program 20 "the Boards menu" eval '[ "$(shown)" -gt "$before" ]'
  xdotool key Up
  press Return "$address"
  press Escape "$board"
  exit 0
fi

program=${1:-${ZP_BUILD_DIR:-$root/build}/bin/zinkyplok}
output=${2:-/tmp/zinkyplok-screen-reader}

for command in orca dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$command" >/dev/null; then
    echo "screen-reader-check: installing orca, at-spi2-core and dbus-daemon"
    sudo=$([ "$(id -u)" -ne 0 ] && echo sudo || true)
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends orca at-spi2-core dbus-daemon
    break
  fi
done
[ -x "$program" ] || { echo "build the program first: scripts/build.sh" >&2; exit 2; }
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "screen-reader-check: skipped, Orca is running already and it runs only once for each user" >&2
  exit 77
fi

# The names as the program's texts give them, in one language (the texts' kEnglish or kGerman):
# the board, the tool buttons from left to right, the score, the strip's two buttons and its line,
# the world board's address field.
names() {
  sed -n "/^const AccessibleTexts $1{/,/^};/p" "$root/texts/AccessibleTexts.cpp" >"$work/texts"
  sed -n 's/^ *\.playArea = "\(.*\)",$/\1/p' "$work/texts"
  grep -v stripButtons "$work/texts" | grep -o '{"[A-Za-z]*", "[^"]*"' | cut -d'"' -f4
  sed -n "/^const Column $1{/,/^};/p" "$root/texts/MainTexts.cpp" | sed -n 's/^ *\.TimeLabel = "\(.*\)",$/\1 0/p'
  grep stripButtons "$work/texts" | grep -o '{"[A-Za-z]*", "[^"]*"' | cut -d'"' -f4
  sed -n 's/^ *\.boardLine = "\(.*\)",$/\1/p' "$work/texts"
  sed -n "/^const WorldBoardDialogTexts $1{/,/^};/p" "$root/texts/WorldBoardTexts.cpp" |
    sed -n 's/^ *\.addressPrompt = "\(.*\)\\n"$/\1/p'
}

rm -rf "$output"
mkdir -p "$output"
status=0
for run in "0 english kEnglish" "1 german kGerman"; do
  read -r language name block <<<"$run"
  work=$(mktemp -d)
  mapfile -t expected < <(names "$block")
  [ ${#expected[@]} -eq 21 ] || { echo "FAIL: $name: the names could not be read from texts/" >&2; exit 1; }
  (
    . "$root/tests/e2e/xsession.sh"
    cleanup_at_exit "$work"
    fresh_user "$work"
    mkdir -p "$output/$name"
    start_x "$work" "$output/$name/xvfb.log"
    ZP_SCREEN_READER_RUN=inside dbus-run-session -- "$0" "$program" "$language" "$output/$name" "$work" \
      "${expected[@]}" 2>"$output/$name/session.log"
  ) && echo "ok: Orca speaks the board, the tool bar, the score, the strip and the world board's field in $name" ||
    { echo "FAIL: $name (Orca's log and the program's in $output/$name)" >&2; status=1; }
done
exit $status
