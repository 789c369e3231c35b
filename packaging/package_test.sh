#!/usr/bin/env bash
# Builds the Debian package from a build tree, unpacks it into a scratch root and checks that
# every file is where the desktop looks for it, that the dependencies were computed from the
# binary, and that the desktop entry and the AppStream data pass the distribution's validators.
#   package_test.sh <build dir>
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$build" && cpack -G DEB -B "$scratch/out" > "$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/shlifariy_*_amd64.deb)
echo "package: $(basename "$deb")"
dpkg-deb -x "$deb" "$scratch/root"
fail=0
for f in usr/bin/shlifariy \
         usr/share/applications/ru.shlifariy.Shlifariy.desktop \
         usr/share/metainfo/ru.shlifariy.Shlifariy.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/ru.shlifariy.Shlifariy.svg; do
  [ -e "$scratch/root/$f" ] || { echo "missing: /$f"; fail=1; }
done
for s in 16 24 32 48 64 128 256; do
  png="$scratch/root/usr/share/icons/hicolor/${s}x${s}/apps/ru.shlifariy.Shlifariy.png"
  [ -s "$png" ] || { echo "missing: icon ${s}x${s}"; fail=1; continue; }
  grep -q "$s x $s" <<<"$(file "$png")" || { echo "wrong size: $(file "$png")"; fail=1; }
done
# The symbolic icon: drawn on a 16 x 16 grid in a single colour, without gradients, so that the
# desktop can paint it in its own colour.
symbolic="$scratch/root/usr/share/icons/hicolor/symbolic/apps/ru.shlifariy.Shlifariy-symbolic.svg"
if [ -s "$symbolic" ]; then
  grep -q 'viewBox="0 0 16 16"' "$symbolic" || { echo "symbolic icon: not on a 16 x 16 grid"; fail=1; }
  grep -qi 'gradient\|opacity' "$symbolic" && { echo "symbolic icon: shades in it"; fail=1; }
  colours=$(grep -oiE '(fill|stroke)="#[0-9a-f]{3,6}"' "$symbolic" | sed 's/.*="//' | tr 'A-F' 'a-f' | sort -u | wc -l)
  [ "$colours" = 1 ] || { echo "symbolic icon: $colours colours"; fail=1; }
else
  echo "missing: symbolic icon"; fail=1
fi
# Screenshots for a future web page, installed with the program.
for png in "$(dirname "$0")"/screenshots/*.png; do
  shot="$scratch/root/usr/share/shlifariy/screenshots/$(basename "$png")"
  grep -q 'PNG image data' <<<"$(file "$shot")" || { echo "missing: screenshot $(basename "$png")"; fail=1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
grep -q 'fonts-liberation2' <<<"$depends" || { echo "fonts-liberation2 is not a dependency"; fail=1; }
grep -q 'libqt6widgets6' <<<"$depends" || { echo "the dependencies were not computed from the binary"; fail=1; }
# The SVG image format is loaded at run time, so the binary does not name its library.
grep -q 'libqt6svg6' <<<"$depends" || { echo "the SVG image format's package is missing from Depends"; fail=1; }
# Read whole before it is searched: `grep -q` stops at the first match, and under pipefail the
# writer it leaves behind would fail the check.
description=$(dpkg-deb -f "$deb" Description)
grep -q 'Справочник' <<<"$description" || { echo "no Russian description"; fail=1; }
grep -q 'reference' <<<"$description" || { echo "no English description"; fail=1; }
# Continuation lines start with one space (two would show them unwrapped) and " ." parts paragraphs.
grep -q '^  ' <<<"$(tail -n +2 <<<"$description")" && { echo "description: lines shown verbatim"; fail=1; }
desktop-file-validate "$scratch/root/usr/share/applications/ru.shlifariy.Shlifariy.desktop" || fail=1
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/ru.shlifariy.Shlifariy.metainfo.xml" || fail=1
# The desktop entry's Exec and Icon name what the package installs.
grep -q '^Exec=shlifariy$' "$scratch/root/usr/share/applications/ru.shlifariy.Shlifariy.desktop" || fail=1
grep -q '^Icon=ru.shlifariy.Shlifariy$' "$scratch/root/usr/share/applications/ru.shlifariy.Shlifariy.desktop" || fail=1
exit $fail
