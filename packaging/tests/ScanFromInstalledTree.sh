#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# ScanFromInstalledTree.sh BUILD SOURCE KIND: installs the build, stripped as
# the package ships it, into a temporary prefix and scans the simulated
# scanner with the installed Quasset: the installed tree finds its
# libraries, plug-ins, resources and profiles without the build folder.
set -eu
. "$(dirname "$0")/../../testsupport/Check.sh"
build=$1 source=$2 kind=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" --strip > "$work/install.log"
check "the desktop entry installed" test -f "$work/prefix/share/applications/quasset.desktop"
# Its icon as a theme's PNG too: the file dialogs and the preferences read
# application icons as PNG.
check "the icon a PNG" test "$(head -c 8 "$work/prefix/share/icons/hicolor/64x64/apps/quasset.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a
check "the udev rule gives the scanner to the seat's user" grep -q 'ATTR{idProduct}==.*TAG+="uaccess"' "$work/prefix/lib/udev/rules.d/70-scanner-suite.rules"
# Every compiled file installed: programs, libraries, plug-ins.
# (Each check reads the whole tree in one process: a process a file cost
# this test most of its time.)
find "$work/prefix" -type f -exec perl -e '
  for (@ARGV) { open(my $f, "<", $_) or die "$_: $!"; my $m; print "$_\n" if read($f, $m, 4) == 4 && $m eq "\x7fELF" }' {} + \
  > "$work/compiled"
test -s "$work/compiled" || { echo "no compiled file installed"; exit 1; }
# No installed file of a build that ships names the folder it was built in
# or from (a run path into the build, a list of the files a build step
# read): one commit built in any folder installs the same bytes. The
# sanitizers keep every place they may report as the compiler saw it, and
# the compiler cache hands out objects made in other folders: a sanitized
# build names folders by design and is not shipped.
: > "$work/named"
[ "$kind" = sanitized ] || grep -rlF -e "$build/" -e "$source/" "$work/prefix" > "$work/named" || true
if [ -s "$work/named" ]; then
  echo "installed files that name the build folder ($build) or the sources' ($source):"
  sed "s|^$work/prefix/||" "$work/named"; exit 1
fi
# share/ holds data only.
grep "^$work/prefix/share/" "$work/compiled" > "$work/shared" || true
if [ -s "$work/shared" ]; then
  echo "compiled files under share/:"; cat "$work/shared"; exit 1
fi
# The private libraries and plug-ins lie in the suite's own folder, not where
# the system's libraries are looked up (lib/ and the folders just below it).
grep -E "^$work/prefix/lib/([^/]+/)?[^/]+\$" "$work/compiled" > "$work/public" || true
if [ -s "$work/public" ]; then
  echo "shared objects where the system's libraries lie:"; cat "$work/public"; exit 1
fi
# Nothing below lib/ is a program: plug-ins and libraries are loaded, not run.
find "$work/prefix/lib" -type f -perm /111 > "$work/executable"
if [ -s "$work/executable" ]; then
  echo "executable files below lib/:"; cat "$work/executable"; exit 1
fi
# Each file ships once: no two files of one name hold the same bytes (the
# film holders' templates aside, which are looked up per scanner model).
find "$work/prefix" -type f ! -path "*/Templates/*" -exec cksum {} + |
  awk '{ name = $0; sub(/^[0-9]+ [0-9]+ /, "", name); sub(/.*\//, "", name); print name, $1, $2 }' |
  sort | uniq -d > "$work/twice"
if [ -s "$work/twice" ]; then
  echo "files shipped twice (name, checksum, size):"; cat "$work/twice"; exit 1
fi
mkdir "$work/home" "$work/out"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_CACHE_HOME="$work/home/.cache" XDG_STATE_HOME="$work/home/.local/state" SUITE_USB=simulated \
  "$work/prefix/bin/Quasset" --folder "$work/out" --name installed --type grey > "$work/scan.log" 2>&1 ||
  { cat "$work/scan.log"; exit 1; }
test -s "$work/out/installed.tif" || { echo "no file written"; cat "$work/scan.log"; exit 1; }
echo "installed Quasset scanned into $work/out/installed.tif"
