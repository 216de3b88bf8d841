#!/usr/bin/env bash
# Cross-builds the Windows program with mingw-w64 into build-windows/ (or $ZP_WINDOWS_BUILD_DIR)
# and packs it: dist/ZinkyPlok-VERSION-win64.zip (the program, its pictures, tunes, help, home
# page and a README) and dist/ZinkyPlok-VERSION-win64-setup.exe (NSIS). The asset
# generator runs at build time, so it is built for this machine (in host/ inside that directory);
# GoogleTest is built for Windows from Debian's sources.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
win=${ZP_WINDOWS_BUILD_DIR:-$root/build-windows}
version=$(sed -n 's/^project(ZinkyPlok VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
toolchain=$root/cmake/mingw-w64-x86_64.cmake

host=$win/host
if [ ! -f "$host/build.ninja" ]; then
  cmake -S "$root" -B "$host" -G Ninja -DZP_BUILD_WINDOW=OFF -DZP_BUILD_TESTS=OFF -DZP_BUILD_BENCH=OFF
fi
cmake --build "$host" --target zp_assetgen

gtest=$win/googletest
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$win/googletest-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest" -DCMAKE_INSTALL_LIBDIR=lib
  cmake --build "$win/googletest-build"
  cmake --install "$win/googletest-build"
fi

if [ ! -f "$win/build.ninja" ]; then
  cmake -S "$root" -B "$win" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DZP_HOST_ASSETGEN="$host/tools/zp_assetgen" -DGTest_DIR="$gtest/lib/cmake/GTest"
fi
cmake --build "$win"

dist=$win/dist
name=ZinkyPlok-$version
stage=$dist/$name
rm -rf "$stage"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/zinkyplok.exe" "$win/bin/zinkyplok.exe"
cp "$win"/bin/b[1-4].bmp "$win"/bin/*.mid "$win/bin/homepage.html" "$stage/"
# The help is HTML: on Windows it carries the name the browser opens it by.
cp "$win/bin/ZNPL.HLP" "$stage/ZNPL.html"
cp "$root/packaging/windows/README.txt" "$stage/"

rm -f "$dist/$name-win64.zip"
(cd "$dist" && cmake -E tar cf "$name-win64.zip" --format=zip "$name")
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$dist/$name-win64-setup.exe" \
  -DICON="$win/share/windows/zinkyplok.ico" "$root/packaging/windows/installer.nsi"
ls -l "$dist/$name-win64.zip" "$dist/$name-win64-setup.exe"
