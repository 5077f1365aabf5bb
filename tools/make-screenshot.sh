#!/usr/bin/env bash
# Remakes data/screenshot.png, the screenshot of the AppStream metainfo: the lesson
# sechseck.p opened on the hires screen and measured with Schnitt > Form, drawn headless.
# Usage: tools/make-screenshot.sh [PROGRAM]   (default build/vistrano, which make build makes)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/vistrano}")
out=$(realpath data)/screenshot.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp figures/sechseck.p "$work/"
printf 'mouse off\nkey Space\nkey Right\nkey F\nsnapshot %s\n' "$out" > "$work/script.txt"
(cd "$work" && WSTYPE=hires VISTRANO_SCRIPT=script.txt "$program" sechseck.p)
