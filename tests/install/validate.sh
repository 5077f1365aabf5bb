#!/usr/bin/env bash
# The installed desktop files checked by their validators: the menu entry
# (desktop-file-validate), the AppStream metainfo (appstreamcli, offline), the man page
# (man --warnings: no line of warning), and the file types, which must tell the program's
# .fig and .p files from XFig's drawings and Pascal sources once they join the system's
# own types.
# Usage: validate.sh PREFIX APP_ID   (PREFIX as installed, in its DESTDIR)
set -euo pipefail
prefix=$1
id=$2
share=$prefix/share
figures=$(dirname "$0")/../../figures

desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man1/vistrano.1" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  echo "man --warnings: $warnings"
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mime/packages" "$work/files"
cp /usr/share/mime/packages/freedesktop.org.xml "$share/mime/packages/vistrano.xml" \
  "$work/mime/packages/"
XDG_DATA_DIRS="$work" update-mime-database "$work/mime"
cp "$figures/cube.fig" "$figures/sechseck.p" "$work/files/"
printf '#FIG 3.2  Produced by xfig version 3.2.8\nLandscape\n' > "$work/files/drawing.fig"
printf 'program hallo;\nbegin\n  writeln(1)\nend.\n' > "$work/files/hallo.p"
failed=0
for expected in cube.fig:application/x-vistrano-figure sechseck.p:application/x-vistrano-work \
    drawing.fig:image/x-xfig hallo.p:text/x-pascal; do
  file=${expected%%:*}
  type=$(XDG_DATA_HOME="$work/none" XDG_DATA_DIRS="$work" \
    gio info -a standard::content-type "$work/files/$file" | sed -n 's/.*content-type: //p')
  echo "$file: $type"
  if [ "$type" != "${expected#*:}" ]; then
    echo "  expected ${expected#*:}"
    failed=1
  fi
done
exit $failed
