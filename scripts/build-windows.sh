#!/usr/bin/env bash
# Cross-builds the Windows program with mingw-w64 into build-windows/ (or $ZP_WINDOWS_BUILD_DIR)
# and packs it: dist/ZinkyPlok-VERSION-win64.zip (the program, its pictures, tunes, help, a link to
# the home page and a README) and dist/ZinkyPlok-VERSION-win64-setup.exe (NSIS). The pictures,
# clips and tunes are drawn by the asset generator of a native build (build/, or $ZP_BUILD_DIR),
# which this builds first as far as needed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
host=${ZP_BUILD_DIR:-$root/build}
win=${ZP_WINDOWS_BUILD_DIR:-$root/build-windows}
version=$(sed -n 's/^project(ZinkyPlok VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

if [ ! -f "$host/build.ninja" ]; then
  cmake -S "$root" -B "$host" -G Ninja
fi
cmake --build "$host" --target zp_embedded zinkyplok-headless
if [ ! -f "$win/build.ninja" ]; then
  cmake -S "$root" -B "$win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DZP_HOST_BUILD="$host"
fi
cmake --build "$win"

dist=$win/dist
name=ZinkyPlok-$version
stage=$dist/$name
rm -rf "$stage"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/zinkyplok.exe" "$win/bin/zinkyplok.exe"
cp "$win"/bin/b[1-4].bmp "$win"/bin/*.mid "$stage/"
# The help is HTML: on Windows it carries the name the browser opens it by.
cp "$win/bin/ZNPL.HLP" "$stage/ZNPL.html"
cp "$root/packaging/windows/README.txt" "$root/packaging/windows/Zinky Games.url" "$stage/"

rm -f "$dist/$name-win64.zip"
(cd "$dist" && cmake -E tar cf "$name-win64.zip" --format=zip "$name")
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$dist/$name-win64-setup.exe" \
  -DICON="$host/share/windows/zinkyplok.ico" "$root/packaging/windows/installer.nsi"
ls -l "$dist/$name-win64.zip" "$dist/$name-win64-setup.exe"
