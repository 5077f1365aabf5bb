#!/usr/bin/env bash
# make deb: builds the Debian package vistrano_VERSION_ARCH.deb with debhelper from a copy
# of the source in a temporary folder, outside any git work tree, and puts the package
# (with its .changes, .buildinfo and debug symbols) into build-deb/.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-deb
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/source"
tar -c --exclude=./.git --exclude='./build*' --exclude=node_modules . | tar -x -C "$work/source"
(cd "$work/source" && dpkg-buildpackage --build=binary --no-sign)
rm -rf "$out"
mkdir "$out"
mv "$work"/vistrano*.deb "$work"/vistrano_*.changes "$work"/vistrano_*.buildinfo "$out"/
ls "$out"/vistrano_*.deb
