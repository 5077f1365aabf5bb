#!/usr/bin/env bash
# make deb, then the package checked: dpkg-deb --contents names the program, its samples
# and lessons and its desktop files, nothing lies outside the program's own places, and
# lintian reports no error (its warnings are printed).
set -euo pipefail
cd "$(dirname "$0")/../.."
start=$SECONDS
make deb
echo "make deb: $((SECONDS - start)) s"
deb=$(ls build-deb/vistrano_*_*.deb)
id=org.example.vistrano
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./||')

expected=(usr/bin/vistrano usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml usr/share/mime/packages/vistrano.xml
  usr/share/man/man1/vistrano.1.gz usr/share/doc/vistrano/copyright
  usr/share/doc/vistrano/handbuch.html usr/share/icons/hicolor/scalable/apps/vistrano.svg
  usr/share/vistrano/info.txt usr/share/vistrano/README.md)
for size in 16 22 24 32 48 64 128 192 256 512; do
  expected+=(usr/share/icons/hicolor/${size}x${size}/apps/vistrano.png)
done
# The names of one of the sample lists the tests use (sample_files.h).
names_of() {
  sed -n "/std::array<std::string_view, [0-9]*> $1/,/};/p" tests/support/sample_files.h |
    grep -o '"[a-z0-9]*"' | tr -d '"'
}
for name in $(names_of sampleSolidNames); do expected+=(usr/share/vistrano/$name.fig); done
for name in $(names_of lessonNames); do expected+=(usr/share/vistrano/$name.p); done
failed=0
for file in "${expected[@]}"; do
  grep -qxF "$file" <<< "$contents" || { echo "missing in the package: $file"; failed=1; }
done
places='^usr/(bin/vistrano|share/(applications|doc/vistrano|doc-base/vistrano\.[a-z-]*|icons/hicolor|man/man1|metainfo|mime/packages|vistrano)(/|$))'
stray=$(grep -Ev -e '/$' -e '^$' <<< "$contents" | grep -Ev "$places" || true)
[ -z "$stray" ] || { echo "outside the program's places: $stray"; failed=1; }
[ "$failed" = 0 ] || exit 1
echo "dpkg-deb --contents: the ${#expected[@]} expected files, nothing elsewhere"

lintian --fail-on error --info build-deb/vistrano_*_*.changes
echo "lintian: no error"
