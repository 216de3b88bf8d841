#!/usr/bin/env bash
# The browser test: builds the site if needed, installs the pinned driver library and plays the
# site in headless chromium. Screenshots go to OUTPUT_DIR (default build-web/test-output).
#
# usage: tests/web/run.sh [OUTPUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=${1:-$root/build-web/test-output}
native=${ZP_BUILD_DIR:-$root/build}
"$root/scripts/build-web.sh"
cmake --build "$native" --target zinkyplok-headless
cd "$root/tests/web"
if [ ! -d node_modules/puppeteer-core ]; then
  npm ci --no-audit --no-fund --ignore-scripts
fi
node browser_test.mjs "${ZP_WEB_BUILD_DIR:-$root/build-web}/site" "$native/bin/zinkyplok-headless" "$out"
