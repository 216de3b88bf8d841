#!/usr/bin/env bash
# The browser version's budgets (size, first frame, longest task), on a freshly built site.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build-web.sh" >/dev/null
(cd "$root/tests/web" && { [ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --ignore-scripts; })
node "$root/bench/web_budgets.mjs" "${ZP_WEB_BUILD_DIR:-$root/build-web}/site"
