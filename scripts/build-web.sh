#!/usr/bin/env bash
# Builds the web page into build-web/ (open build-web/index.html through a web server).
# scripts/build-web.sh [cmake options...]: the options go to the first configure of build-web/cmake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-web
# The emoji page and icons are drawn by the native art tool with the window's fonts.
ORCHARD_TARGETS=orchard-art "$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
mkdir -p "$out/fonts"
"$root/build/tools/orchard-art/orchard-art" "$out" --web-glyphs
# Emscripten's optimizer needs Debian's acorn.
export NODE_PATH=/usr/share/nodejs
if [ ! -f "$out/cmake/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  emcmake cmake -S "$root" -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@" >/dev/null
fi
ninja -C "$out/cmake" --quiet orchard-web
cp "$out/cmake/app/web/orchard.js" "$out/cmake/app/web/orchard.wasm" "$out/"
cp "$root"/platform/web/page/{index.html,orchard-page.js,manifest.webmanifest} "$out/"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$out/fonts/"
# The offline cache lists every file and changes its name with their contents.
cd "$out"
files=(index.html orchard-page.js orchard.js orchard.wasm manifest.webmanifest emoji.png emoji.txt
       icon-192.png icon-512.png fonts/DejaVuSans.ttf fonts/DejaVuSans-Bold.ttf)
version=$(cat "${files[@]}" | sha256sum | cut -c1-16)
list=$(printf '"./", '; printf '"%s", ' "${files[@]}" | sed 's/, $//')
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|$list|" "$root/platform/web/page/sw.js" > sw.js
echo "Web page built in $out (index.html)"
