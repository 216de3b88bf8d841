#!/usr/bin/env bash
# Cross-compiles the programs without a window for 64-bit ARM into build-arm64/ (or
# $ZP_ARM64_BUILD_DIR): the headless driver bin/zinkyplok-headless, the soak and every test program
# without a window. The asset generator runs at build time, so it is built for this machine
# (in host/ inside that directory); GoogleTest is built for ARM from Debian's sources.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZP_ARM64_BUILD_DIR:-$root/build-arm64}
"$root/scripts/setup.sh"

host=$build/host
if [ ! -f "$host/build.ninja" ]; then
  cmake -S "$root" -B "$host" -G Ninja -DZP_BUILD_WINDOW=OFF -DZP_BUILD_TESTS=OFF -DZP_BUILD_BENCH=OFF
fi
cmake --build "$host" --target zp_assetgen

gtest=$build/googletest
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$build/googletest-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$gtest" -DCMAKE_INSTALL_LIBDIR=lib
  cmake --build "$build/googletest-build"
  cmake --install "$build/googletest-build"
fi

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
    -DZP_BUILD_WINDOW=OFF -DZP_BUILD_BENCH=OFF -DZP_HOST_ASSETGEN="$host/tools/zp_assetgen" \
    -DGTest_DIR="$gtest/lib/cmake/GTest" "$@"
fi
cmake --build "$build"
