#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# One home over two copies of the install, as after a reinstall or a move to
# another prefix: the person's settings name shipped data by where it lies
# in the install, so the second copy scans after the first was removed, and
# nothing stored names a path into either copy. A profile that the stored
# jobs name and that the install no longer ships gives way to the model's
# generic profile, said once in words.
set -eu
. "$(dirname "$0")/../../testsupport/Check.sh"
. "$(dirname "$0")/../../testsupport/SimulatedHome.sh"
stage=$(dirname "$(dirname "$1")")
# Beside the stage, so that the copies can share its files through hard
# links: removing copy A still removes every path into it.
installs=$(mktemp -d "$(dirname "$stage")/reinstall.XXXXXX")
trap 'rm -rf "$home" "$installs"' EXIT
for copy in A B; do
  mkdir -p "$installs/$copy/bin"
  cp -al "$stage/lib" "$stage/share" "$installs/$copy/"
  ln "$1" "$installs/$copy/bin/Quasset"
done
scan() { "$installs/$1/bin/Quasset" --folder "$home/out" --name "$2" --width 4 --height 4 2>"$home/err.txt"; }
mkdir "$home/out"
cd "$home"

check "copy A" scan A a
check "copy B" scan B b
rm -rf "$installs/A"
check "copy B after A removed" scan B c
check "both copies: the files" test "$(ls "$home/out")" = "$(printf 'a.tif\nb.tif\nc.tif')"
check "both copies: nothing said" test ! -s "$home/err.txt"
check "both copies: nothing stored names a copy" test -z "$(grep -rlF "$installs" "$home/config" "$home/data" "$home/state")"

rm "$installs/B/share/scanner-suite/System/ColorSync/Profiles/VGB4RK.PF"
check "a stored profile no longer shipped" scan B d
check "a stored profile no longer shipped: the file" test -e "$home/out/d.tif"
notice='The scanner profile could not be found. The profile "VGB4RK.PF" is missing; "VGGenRK.PF" is used instead.'
check "a stored profile no longer shipped: said once" test "$(cat "$home/err.txt")" = "Quasset: $notice"
# A headless run takes its jobs away with it: nothing stored names the
# missing profile.
check "a stored profile no longer shipped: stored nowhere" test -z "$(grep -rlF VGB4RK.PF "$home/config" "$home/data")"

# Without the generic profile either no job can be made: the run fails in
# words, not with a bare number.
rm "$installs/B/share/scanner-suite/System/ColorSync/Profiles/VGGenRK.PF"
status=0
scan B e || status=$?
check "no generic profile either: exit" test "$status" = 1
check "no generic profile either: said in words" grep -q "^Quasset: The scan could not start: [A-Z][^+]* (-[0-9]*)$" "$home/err.txt"
check "no generic profile either: no file" test ! -e "$home/out/e.tif"
