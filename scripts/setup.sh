#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the game and the tests need and is missing.
# Fast when everything is there already: it only asks dpkg.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  qt6-base-dev libqt6opengl6-dev libxcb1-dev
  libfluidsynth-dev timgm6mb-soundfont libpulse-dev
  pulseaudio pulseaudio-utils sox bc strace
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation
  xvfb xauth xdotool xclip imagemagick x11-utils openbox wmctrl python3 libxdamage1 libxtst6
  orca at-spi2-core dbus-daemon
  lintian googletest
  emscripten nodejs chromium fluidsynth lame
  libcpp-httplib-dev nlohmann-json3-dev libsqlite3-dev libpqxx-dev postgresql-15
)
# A Node.js from elsewhere brings its own npm, which Debian's npm package would clash with.
if ! command -v npm >/dev/null; then
  packages+=(npm)
fi
# The arm64 build from another processor: the cross compiler and the emulator that runs its tests.
if [ "$(dpkg --print-architecture)" != arm64 ]; then
  packages+=(g++-aarch64-linux-gnu qemu-user)
fi
# The Windows build: the cross compiler (posix threads), Wine to test it, NSIS for its installer.
if [ "$(dpkg --print-architecture)" = amd64 ]; then
  packages+=(g++-mingw-w64-x86-64-posix wine wine64 nsis)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    sudo=sudo
  else
    sudo=
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
