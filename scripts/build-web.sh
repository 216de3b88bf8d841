#!/usr/bin/env bash
# Builds the browser version into build-web/site/: a static site (index.html at its root) that any
# static file server can host. The assets are made by the native zp_assetgen, the tunes rendered
# with FluidSynth and the same sound font the desktop program plays them with.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
native=${ZP_BUILD_DIR:-$root/build}
web=${ZP_WEB_BUILD_DIR:-$root/build-web}
site=$web/site
soundfont=${ZP_SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# 1. The generators run on this machine.
if [ ! -f "$native/build.ninja" ]; then
  cmake -S "$root" -B "$native" -G Ninja
fi
cmake --build "$native" --target zp_assetgen
mkdir -p "$web/assets"
QT_QPA_PLATFORM=offscreen "$native/tools/zp_assetgen" "$web/assets/program" "$web/assets/EmbeddedAssets.cpp" \
  "$web/assets/share" "$web/assets/embedded"
cp "$root"/assets/program/* "$web/assets/program/"
# The module packs only what it reads itself: the program files but the game pictures (the site
# brings those, see below), the digit strip and the clips.
rm -rf "$web/assets/module"
mkdir -p "$web/assets/module/program" "$web/assets/module/embedded"
cp "$web/assets/program"/* "$web/assets/module/program/"
rm "$web/assets/module/program"/b[1-4].bmp
cp "$web/assets/embedded"/{digits.bmp,clip*.wav} "$web/assets/module/embedded/"

# 2. The module.
if [ ! -f "$web/module/build.ninja" ]; then
  emcmake cmake -S "$root" -B "$web/module" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZP_WEB_ASSETS="$web/assets"
fi
cmake --build "$web/module" --target zinkyplok-web zinkyplok-solver

# 3. The site.
rm -rf "$site"
mkdir -p "$site/assets" "$site/icons" "$site/music"
cp "$root"/frontends/web/site/{index.html,style.css,app.js,solver.js,home.html,manifest.webmanifest} "$site/"
cp "$web/module/bin"/{zinkyplok,zinkysolver}.{js,wasm} "$site/"
cp "$web/assets/embedded"/*.png "$web/assets/embedded"/*.bmp "$site/assets/"
# The game pictures as lossless WebP, a third of their compressed size; the page puts them into the
# module's files as the BMP files they were, every pixel the same.
mkdir -p "$site/pictures"
for n in 1 2 3 4; do
  convert "$web/assets/program/b$n.bmp" -define webp:lossless=true -define webp:method=6 -quality 100 \
    "$site/pictures/b$n.webp"
done
for size in 32 64 192 512; do
  cp "$web/assets/share/icons/hicolor/${size}x${size}/apps/com.zinkygames.ZinkyPlok.png" "$site/icons/icon-$size.png"
done
# The help document's glyphs are the site's own pictures.
sed 's/src="glyph:/src="assets\//g' "$web/assets/program/ZNPL.HLP" > "$site/help.html"

# Each tune as MP3, which every current browser plays: rendered once, again only when it changes.
for midi in "$web/assets/program"/*.mid; do
  name=$(basename "$midi" .mid)
  out=$web/music/$name.mp3
  if [ ! -f "$out" ] || [ "$midi" -nt "$out" ]; then
    mkdir -p "$web/music"
    fluidsynth -n -i -q -F "$web/music/$name.wav" -r 44100 "$soundfont" "$midi" >/dev/null
    lame --quiet -V 6 "$web/music/$name.wav" "$out"
    rm -f "$web/music/$name.wav"
  fi
  cp "$out" "$site/music/"
done

# The service worker keeps every file; its version changes with any of them.
files=$(cd "$site" && find . -type f ! -name sw.js | sed 's|^\./||' | sort)
version=$(cd "$site" && cat $files | sha256sum | cut -c1-16)
list=$(printf '"./",'; for f in $files; do printf '"%s",' "$f"; done)
sed -e "s|@VERSION@|zinkyplok-$version|" -e "s|@FILES@|${list%,}|" "$root/frontends/web/site/sw.js" > "$site/sw.js"
echo "build-web: site in $site"
