#!/bin/sh
# Quasset as a person meets it on the command line, on the simulated
# scanner in a throw-away home: --help and a hint for what it does not know;
# a run that writes nothing says why in words with the error's number and
# fails; a job a failed run left behind is not scanned by the next runs,
# which write only the file they were asked for.
set -eu
. "$(dirname "$0")/../../testsupport/SimulatedHome.sh"
mkdir "$home/out"

"$1" --help >"$home/help.txt"
for a in --folder --name --format --type --jobs --numbered --start --replace --send --width --height --help; do
  test "$(grep -c -- "^  $a " "$home/help.txt")" = 1
done

status=0
"$1" --colour 2>"$home/err.txt" || status=$?
test "$status" = 2
test "$(wc -l <"$home/err.txt")" = 1
grep -q -- "unknown argument --colour (Quasset --help lists the arguments)" "$home/err.txt"

status=0
"$1" --folder "$home/missing" --name a 2>"$home/err.txt" || status=$?
test "$status" = 1
grep -q "cannot be saved in \"$home/missing\": The folder could not be found. (-120)" "$home/err.txt"

"$1" --folder "$home/out" --name b
"$1" --folder "$home/out" --name c
test "$(ls "$home/out")" = "$(printf 'b.tif\nc.tif')"

status=0
SUITE_USB=none "$1" --folder "$home/out" --name d 2>"$home/err.txt" || status=$?
test "$status" = 1
grep -q "The scan could not start: No scanner answers.*(-9302)" "$home/err.txt"
test ! -e "$home/out/d.tif"
