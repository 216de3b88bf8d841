#!/usr/bin/env bash
# The long check of the exact extended type against the x87: COUNT random inputs per operation
# (default ten million) from SEED (default 1), with the time each operation took. x86 only.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZP_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"

"$root/scripts/build.sh"
cmake --build "$build" --target zp_x87_check
"$build/bin/zp_x87_check" "${1:-10000000}" "${2:-1}"
