#!/usr/bin/env bash
# The browser tests: builds the site if needed, installs the pinned driver library and plays the
# site in headless chromium, by mouse and touch, then by keys, then on a phone's screen; then a
# new release arrives; last a daily board goes to a world board on loopback. Screenshots go to
# OUTPUT_DIR (default build-web/test-output) and its folders keyboard/, touch/, update/ and
# worldboard/.
#
# usage: tests/web/run.sh [OUTPUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=${1:-$root/build-web/test-output}
native=${ZP_BUILD_DIR:-$root/build}
"$root/scripts/build-web.sh"
cmake --build "$native" --target zinkyplok-headless zinkyplok-server
cd "$root/tests/web"
if [ ! -d node_modules/puppeteer-core ]; then
  npm ci --no-audit --no-fund --ignore-scripts
fi
web=${ZP_WEB_BUILD_DIR:-$root/build-web}
status=0
node browser_test.mjs "$web/site" "$native/bin/zinkyplok-headless" "$out" "$web/assets/program" || status=1
# Played by keys, zoomed and read out; QUARN's moves are found from its picture.
node keyboard_test.mjs "$web/site" "$web/assets/program/b3.bmp" "$out/keyboard" || status=1
# On a phone's screen, upright and on its side: laid out for touch and played by touch.
node touch_test.mjs "$web/site" "$out/touch" || status=1
# A new release served at the same address reaches a returning player.
node update_test.mjs "$web/site" "$out/update" || status=1
# The world board: its address given, a daily board sent, the place shown.
node worldboard_test.mjs "$web/site" "$native/bin/zinkyplok-headless" "$native/bin/zinkyplok-server" "$out/worldboard" || status=1
exit $status
