#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# With the argument "web" also those of the browser build and its tests (make web).
set -euo pipefail
packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev clang-format clang-tidy make pkg-config
  libsdl2-dev libpng-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev libqhull-dev
  libcairo2-dev fonts-dejavu-core
  console-setup-linux ghostscript xvfb xauth xdotool x11-apps imagemagick cups-client locales
  pandoc desktop-file-utils appstream man-db shared-mime-info libglib2.0-bin debhelper dpkg-dev
  lintian potrace librsvg2-bin qpdf poppler-utils
)
if [ "${1:-}" = web ]; then
  packages+=(emscripten node-acorn chromium nodejs)
  # npm comes with some builds of nodejs; Debian's own is a package of its own.
  command -v npm >/dev/null || packages+=(npm)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
