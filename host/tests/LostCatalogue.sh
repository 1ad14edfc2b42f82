#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The folder catalogue lost between runs (removed, as in a home restored
# without ~/.local/state, emptied, or filled with other bytes): the next
# run finds the person's settings where they were, as the stored folder IDs
# name the same folders again or none, and makes no folder the runs before
# did not use; nothing is ever written into the install.
set -eu
. "$(dirname "$0")/../../testsupport/Check.sh"
. "$(dirname "$0")/../../testsupport/SimulatedHome.sh"
stage=$(dirname "$(dirname "$1")")
# An install of its own beside the stage (its files shared through hard
# links), so that what is found in it is this test's doing.
install=$(mktemp -d "$(dirname "$stage")/catalogue.XXXXXX")
trap 'rm -rf "$home" "$install"' EXIT
mkdir "$install/bin"
cp -al "$stage/lib" "$stage/share" "$install/"
ln "$1" "$install/bin/Quasset"
catalogue="$home/state/scanner-suite/directory-ids"
settings="$home/data/Korvessa/Scanner Engine R26QT/Scanner Preferences B4"
scan() { "$install/bin/Quasset" --folder "$home/out" --name "$1" --width 4 --height 4 2>"$home/err.txt"; }
folders() { find "$home" -type d | sort; }
mkdir "$home/out"
cd "$home"
find "$install" | sort >"$home/install-before.txt"
touch "$home/mark"
check "first run" scan first
check "first run: the catalogue written" test -s "$catalogue"
check "first run: the settings context written" test -e "$settings"
check "first run: nothing written into the install" test -z "$(find "$install" -newer "$home/mark")"
folders >"$home/folders-before.txt"

for loss in removed emptied noise; do
  case $loss in
    removed) rm -r "$home/state" ;;
    emptied) : >"$catalogue" ;;
    noise) LC_ALL=C awk 'BEGIN { srand(7); for (i = 0; i < 300; i++) printf "%c", int(rand() * 256) }' >"$catalogue" ;;
  esac
  touch "$home/mark"
  check "catalogue $loss" scan "$loss"
  check "catalogue $loss: the file" test -e "$home/out/$loss.tif"
  check "catalogue $loss: nothing said" test ! -s "$home/err.txt"
  # The person's settings context took the run's settings again.
  check "catalogue $loss: the settings context found again" test "$settings" -nt "$home/mark"
  folders >"$home/folders-after.txt"
  check "catalogue $loss: no folder made" diff "$home/folders-before.txt" "$home/folders-after.txt"
  find "$install" | sort >"$home/install-after.txt"
  check "catalogue $loss: the install as it was" diff "$home/install-before.txt" "$home/install-after.txt"
  check "catalogue $loss: nothing written into the install" test -z "$(find "$install" -newer "$home/mark")"
done

# The catalogue lost, then a run without --folder: the folder the last scan
# went to is no longer known, said once with what to do, exit 1, and
# nothing written; with --folder the next run writes there.
rm "$catalogue"
status=0
"$install/bin/Quasset" --name page3 --width 4 --height 4 2>"$home/err.txt" || status=$?
check "lost catalogue, no --folder" test $status = 1
check "lost catalogue, no --folder" test "$(cat "$home/err.txt")" = "Quasset: The folder the last scan went to is no longer known (give the folder with --folder): The folder could not be found. (-120)"
check "lost catalogue, no --folder" test -z "$(find "$home" "$install" -name 'page3*')"
check "lost catalogue, then --folder" scan page3
check "lost catalogue, then --folder" test -e "$home/out/page3.tif"
