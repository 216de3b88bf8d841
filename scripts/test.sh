#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build first, then the programs
# without a window built for 64-bit ARM under qemu, then the Windows build under Wine, then every
# test program without a window again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZP_BUILD_DIR:-$root/build}
sanitize_build=${ZP_SANITIZE_BUILD_DIR:-$build-sanitize}
"$root/scripts/setup.sh"

"$root/scripts/build.sh"
(cd "$build" && ctest --output-on-failure -j2)

# The same programs built for 64-bit ARM and run under qemu: their tests, and the same dumps and
# stored rows as this build's for a few hundred seeded scripts. (On arm64 itself the build above
# is that build.)
if [ "$(dpkg --print-architecture)" != arm64 ]; then
  "$root/scripts/test-arm64.sh"
fi

# The same program for Windows, cross-built and tested under Wine (which runs it on x86-64 only).
if [ "$(dpkg --print-architecture)" = amd64 ]; then
  ZP_BUILD_DIR=$build "$root/scripts/test-windows.sh"
fi

# The browser version in headless chromium (builds build-web/site first).
ZP_BUILD_DIR=$build "$root/tests/web/run.sh"

# Any sanitizer finding fails the run: halt_on_error stops the test that hit it.
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
ZP_BUILD_DIR=$sanitize_build "$root/scripts/build.sh" -DZP_SANITIZE=ON -DZP_BUILD_WINDOW=OFF
(cd "$sanitize_build" && ctest --output-on-failure -j2)

# Each fuzz target for a short while (ZP_FUZZ_SECONDS, default 30) from its seed corpus; a longer
# run is scripts/fuzz.sh SECONDS.
"$root/scripts/fuzz.sh" "${ZP_FUZZ_SECONDS:-30}"
