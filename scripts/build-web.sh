#!/usr/bin/env bash
# Builds the program as WebAssembly (Debian's emscripten) and puts the web page, a folder
# of static files, into build-web/. The build-time tools come from a native build.
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emscripten finds acorn there when the node on PATH is not Debian's own.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target fontgen
emcmake cmake -S . -B build-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVISTRANO_FONTGEN="$PWD/build/tools/fontgen"
cmake --build build-wasm
rm -rf build-web
cmake --install build-wasm --prefix build-web
