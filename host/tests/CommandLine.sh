#!/bin/sh
# Quasset as a person meets it on the command line, on the simulated
# scanner in a throw-away home: --help and a hint for what it does not know;
# a run that writes nothing says why in words with the error's number and
# fails; a job a failed run left behind is not scanned by the next runs,
# which write only the file they were asked for. An install without the
# suite's files is named, and no line asks a question nobody can answer.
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

# An install without the suite's files is named, with where it was looked for.
mkdir "$home/empty"
status=0
SUITE_PREFIX="$home/empty" "$1" --folder "$home/out" --name e 2>"$home/err.txt" || status=$?
test "$status" = 1
test "$(wc -l <"$home/err.txt")" = 1
grep -q "^Quasset: the suite's installed files are missing: $home/empty/share/scanner-suite/Quasset.rsrc was not found (the install was looked for in $home/empty, as SUITE_PREFIX says)$" "$home/err.txt"
test ! -e "$home/out/e.tif"

# Without a display nobody answers an alert: no line asks a question.
status=0
SUITE_USB=none "$1" --folder "$home/out" --name f 2>"$home/err.txt" || status=$?
test "$status" = 1
grep -q "No scanner was found. Check that the scanner is connected and switched on.$" "$home/err.txt"
test -z "$(grep '?$' "$home/err.txt")"
