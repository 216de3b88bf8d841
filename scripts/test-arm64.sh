#!/usr/bin/env bash
# The programs without a window on 64-bit ARM, under qemu: builds them (scripts/build-arm64.sh),
# runs every windowless test there, then plays SCRIPTS seeded soak scripts of EVENTS lines each
# (default 300 and 500) through the headless drivers of both builds, whose dumps and stored
# high-score rows must be the same byte for byte.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZP_BUILD_DIR:-$root/build}
arm64=${ZP_ARM64_BUILD_DIR:-$root/build-arm64}

"$root/scripts/build-arm64.sh"
# The soak's seeds run shorter under qemu; the x86 build plays them at full length.
(cd "$arm64" && ZP_SOAK_EVENTS=${ZP_SOAK_EVENTS:-10000} ctest --output-on-failure -j2)

if [ ! -f "$build/build.ninja" ]; then
  "$root/scripts/build.sh"
fi
cmake --build "$build" --target zinkyplok-headless zinkyplok-soak
"$root/tests/arm64/same_dumps.sh" "$build" "$arm64" "${1:-300}" "${2:-500}"
