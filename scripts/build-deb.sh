#!/usr/bin/env bash
# make deb: builds the Debian package vistrano_VERSION_ARCH.deb with debhelper from a copy
# of the source in build-deb/, where the package is left; the source tree stays as it was.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-deb
rm -rf "$out"
mkdir -p "$out/source"
tar -c --exclude=./.git --exclude='./build*' --exclude=node_modules . | tar -x -C "$out/source"
(cd "$out/source" && dpkg-buildpackage --build=binary --no-sign)
rm -rf "$out/source"
ls "$out"/vistrano_*.deb
