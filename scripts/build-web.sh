#!/usr/bin/env bash
# Builds the program as WebAssembly (Debian's emscripten) and puts the web page, a folder
# of static files, into build-web/. The build-time tools and the manual come from a native
# build.
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emscripten finds acorn there when the node on PATH is not Debian's own.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target fontgen handbuch
emcmake cmake -S . -B build-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVISTRANO_FONTGEN="$PWD/build/tools/fontgen"
cmake --build build-wasm
rm -rf build-web
cmake --install build-wasm --prefix build-web

# Installed from the browser's menu: the manifest and its icons.
cp web/manifest.webmanifest build-web/
mkdir build-web/icons
if [ -d data/icons ]; then
  cp data/icons/vistrano-192.png data/icons/vistrano-512.png build-web/icons/
else
  # Until the program's own icons are there: a plain orange triangle on grey.
  for size in 192 512; do
    low=$((size / 4)) high=$((size * 3 / 4)) middle=$((size / 2))
    convert -size "${size}x${size}" xc:'#222222' -fill '#ff6600' \
      -draw "polygon $low,$high $middle,$low $high,$high" "build-web/icons/vistrano-$size.png"
  done
fi

# Hilfe opens the manual.
cp build/doc/handbuch.html build/doc/handbuch.css build-web/
cp -r build/doc/bilder build-web/

# The service worker keeps every file of the page; its version is a digest of them all, so
# that a new build replaces what browsers kept.
mapfile -t files < <(cd build-web && find . -type f -printf '%P\n' | LC_ALL=C sort)
version=$(cd build-web && sha256sum "${files[@]}" | sha256sum | cut -c1-16)
{
  echo "const pageVersion = '$version';"
  printf 'const pageFiles = [%s];\n' "$(printf "'%s', " "${files[@]}" | sed 's/, $//')"
  cat web/service-worker.js
} > build-web/service-worker.js
