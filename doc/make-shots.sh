#!/usr/bin/env bash
# Makes the screenshots of the manual with the headless program: each script in shots/
# drives it in a copy of the samples and lessons (drive C:), with the manual's pyramid alone
# on drive A:; its snapshot lines name the pictures, which land in the output folder.
# Usage: make-shots.sh PROGRAM FIGURES MANUAL OUTPUT
set -euo pipefail
program=$1 figures=$2 manual=$3 output=$4
shots=$(cd "$(dirname "$0")/shots" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The samples as shipped: in a git checkout the tracked files, not what a session wrote
# beside them.
samples() {
  git -C "$figures" ls-files -z . 2>/dev/null || find "$figures" -maxdepth 1 -type f -printf '%f\0'
}

mkdir "$work/a" "$work/bilder"
awk '/^```.*#pyramide\.fig/ { inside = 1; next } /^```/ { inside = 0 } inside' "$manual" \
  > "$work/a/pyramide.fig"
rm -rf "$output"
mkdir -p "$output"
for script in "$shots"/*.script; do
  drive="$work/c"
  rm -rf "$drive"
  mkdir "$drive"
  samples | (cd "$figures" && xargs -0 cp -t "$drive")
  # The program changes its folder with the drive: the pictures go to a fixed one.
  sed "s|^snapshot |snapshot $work/bilder/|" "$script" > "$work/script"
  (cd "$drive" && env -u WSTYPE -u VISTRANO_TRACE -u VISTRANO_DRIVE_B -u VISTRANO_MOUSE \
    VISTRANO_DRIVE_A="$work/a" VISTRANO_SCRIPT="$work/script" "$program")
done
mv "$work"/bilder/* "$output"/
