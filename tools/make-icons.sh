#!/usr/bin/env bash
# Remakes data/icons/ from the program's own picture of a cut cube: the lesson sechseck.p
# drawn headless on the hires screen, once with its cut hatched (the section) and once
# with the cut deleted (the cube's edges). Each colour is traced with potrace (the
# hatching closed into a surface, the lines made heavier), the two are laid on a white
# plate as data/icons/vistrano.svg, and rsvg-convert renders the PNG sizes; the small
# sizes take heavier lines, so that the cube still shows at 16 pixels.
# Usage: tools/make-icons.sh [PROGRAM]   (default build/vistrano, which make build makes)
# Needs the Debian packages imagemagick, potrace and librsvg2-bin.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/vistrano}")
icons=data/icons
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp figures/sechseck.p "$work/"
cat > "$work/script.txt" <<SCRIPT
mouse off
key Space
key Right
key Right
key Right
key S
key Return
snapshot $work/cut.png
key Left
key Left
key L
key j
snapshot $work/cube.png
SCRIPT
(cd "$work" && WSTYPE=hires VISTRANO_SCRIPT=script.txt "$program" sechseck.p)

# The square around the cube, inside the picture frame, with a margin of a fifth.
box=$(convert "$work/cube.png" -crop 1000x860+270+80 +repage -trim -format '%w %h %X %Y' info:)
read -r width height left top <<< "$box"
side=$(( (width > height ? width : height) * 14 / 10 ))
x=$(( 270 + left + width / 2 - side / 2 ))
y=$(( 80 + top + height / 2 - side / 2 ))
crop="${side}x${side}+${x}+${y}"

# One colour of a snapshot as a black shape on white, grown (lines) or closed (hatching)
# by the morphology, traced into work/NAME.paths: the group of paths of potrace's SVG.
trace() {
  local shot=$1 colour=$2 method=$3 kernel=$4 name=$5
  convert "$work/$shot" -crop "$crop" +repage -alpha off -fill black +opaque "$colour" \
    -fill white -opaque "$colour" -morphology "$method" "$kernel" -negate "$work/$name.pbm"
  potrace --svg --alphamax 0 --turdsize 20 --color "$colour" -o "$work/$name.svg" "$work/$name.pbm"
  sed -n '/^<g /,/^<\/g>/p' "$work/$name.svg" > "$work/$name.paths"
  [ -s "$work/$name.paths" ]
}

# The icon: the section, and over it the edges of the given trace, on a white plate.
icon() {
  local edges=$1 plate=$(( side / 24 ))
  cat <<SVG
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 $side $side">
<rect x="$plate" y="$plate" width="$(( side - 2 * plate ))" height="$(( side - 2 * plate ))" rx="$(( 3 * plate ))" fill="#ffffff" stroke="#9a9a9a" stroke-width="$(( plate / 2 ))"/>
$(cat "$work/section.paths")
$(cat "$work/$edges.paths")
</svg>
SVG
}

trace cut.png '#FF6600' Close Disk:7 section
trace cube.png '#0000FF' Dilate Disk:4 edges
trace cube.png '#0000FF' Dilate Disk:14 heavy-edges
icon edges > "$icons/vistrano.svg"
icon heavy-edges > "$work/small.svg"
for size in 16 22 24 32 48 64 128 192 256 512; do
  source="$icons/vistrano.svg"
  [ "$size" -le 32 ] && source="$work/small.svg"
  rsvg-convert -w "$size" -h "$size" "$source" -o "$icons/vistrano-$size.png"
done
