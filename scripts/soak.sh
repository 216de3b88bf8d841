#!/usr/bin/env bash
# The long soak: EVENTS (default 1000000) script lines for SEED (default 1), and RUNS seeds from
# there (default 1), under AddressSanitizer and UndefinedBehaviorSanitizer in the sanitizer build
# tree. A failure prints the seed and the shortest script found that shows it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZP_BUILD_DIR:-$root/build}
sanitize_build=${ZP_SANITIZE_BUILD_DIR:-$build-sanitize}
"$root/scripts/setup.sh"

ZP_BUILD_DIR=$sanitize_build "$root/scripts/build.sh" -DZP_SANITIZE=ON -DZP_BUILD_WINDOW=OFF
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
"$sanitize_build/bin/zinkyplok-soak" "${1:-1000000}" "${2:-1}" "${3:-1}"
