#!/usr/bin/env bash
# The Windows installer under Wine: a silent install puts the program, its files, a Start-menu
# entry and an entry in the installed programs in place; a silent uninstall takes them away again
# but keeps the player's settings and high scores, unless /PURGE asks for them to go too.
#
# usage: wine_installer.sh SETUP_EXE
set -euo pipefail

setup=$(realpath "$1")
work=$(mktemp -d)
. "$(dirname "$0")/xsession.sh"
. "$(dirname "$0")/wine.sh"
cleanup_at_exit "$work"
trap 'cleanup_wine; cleanup_session' EXIT

fresh_wine "$work"
dir="$WINEPREFIX/drive_c/Program Files/Zinky Games/Zinky Plok"
link="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zinky Plok/Zinky Plok.lnk"
settings='HKCU\Software\ZinkyGames\ZinkyPlok\V1\common'
arp='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZinkyPlok'

install() {
  wine "$setup" /S
  wineserver --wait
  for f in zinkyplok.exe b1.bmp b2.bmp b3.bmp b4.bmp ZNPL.html homepage.html README.txt uninstall.exe; do
    [ -f "$dir/$f" ] || fail "the installer did not install $f"
  done
  [ -f "$link" ] || fail "no Start-menu entry"
  wine reg query "$arp" /v DisplayVersion >/dev/null 2>&1 || fail "no entry in the installed programs"
  # The size the installed programs list shows, in KB: what the folder holds, within a block per file.
  local size
  size=$(wine reg query "$arp" /v EstimatedSize 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_DWORD *0x\([0-9a-fA-F]*\)$/\1/p')
  [ -n "$size" ] || fail "the entry in the installed programs has no EstimatedSize"
  local kb=$(($(du -sb "$dir" | cut -f1) / 1024))
  [ $((16#$size)) -ge $((kb - 16)) ] && [ $((16#$size)) -le $((kb + 64)) ] ||
    fail "EstimatedSize is $((16#$size)) KB for a folder of $kb KB"
}
# The uninstaller runs from a copy of itself and returns at once: wait for its work to be done.
uninstall() {
  wine "$dir/uninstall.exe" /S "$@"
  wineserver --wait
  wait_until 60 "the uninstaller to remove the program" test ! -e "$dir/zinkyplok.exe"
  wait_until 30 "the uninstaller to remove the Start-menu entry" test ! -e "$link"
  wait_until 30 "the uninstaller to finish" test ! -e "$dir"
  ! wine reg query "$arp" >/dev/null 2>&1 || fail "the entry in the installed programs stayed"
}
stored() { wine reg query "$settings" /v tongue 2>/dev/null | tr -d '\r' | grep -q 'REG_SZ    1$'; }

install
# The program's version information carries the installer's copyright line.
copyright() { strings -el "$1" | sed -n '/^LegalCopyright$/{n;p;q}'; }
[ -n "$(copyright "$setup")" ] || fail "the installer has no copyright line"
[ "$(copyright "$setup")" = "$(copyright "$dir/zinkyplok.exe")" ] ||
  fail "the program's copyright line '$(copyright "$dir/zinkyplok.exe")' is not the installer's '$(copyright "$setup")'"

wine reg add "$settings" /v tongue /d 1 /f >/dev/null 2>&1
uninstall
stored || fail "the uninstaller removed the player's settings without being asked"

install
uninstall /PURGE
! stored || fail "/PURGE kept the player's settings"
echo "Installer passed"
