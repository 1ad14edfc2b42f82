#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Quasset as a person meets it on the command line, on the simulated
# scanner in a throw-away home: --help (or -h) and --version on standard
# output, a hint for what it does not know, each wrong argument or value out
# of range named (exit 2), an empty folder too, values after an '=' as GNU
# programs take them; a run that writes nothing says why in words with the error's number and
# fails; a job a failed run left behind is not scanned by the next runs,
# which write only the file they were asked for; a run without arguments
# and without a display says where it scanned to. An install without the
# suite's files is named, and no line asks a question nobody can answer.
# Arguments: the program and the suite's version.
set -eu
. "$(dirname "$0")/../../testsupport/Check.sh"
. "$(dirname "$0")/../../testsupport/SimulatedHome.sh"
mkdir "$home/out"
cd "$home"

for help in --help -h; do
  "$1" $help >help.txt
  for a in --folder --name --format --type --jobs --numbered --start --replace --send --width --height --help --version; do
    check "$help lists $a once" test "$(grep -c -- "^  $a[ ,]" help.txt)" = 1
  done
done
check "--help says the last one counts" grep -q "last one counts" help.txt
check "--version" test "$("$1" --version)" = "Quasset (scanner-suite) $2"
status=0
"$1" --help >/dev/full 2>/dev/null || status=$?
check "--help onto a full disk: exit" test "$status" = 1
# A pipe whose reader is gone (a FIFO the shell holds open for writing, its
# only reader closed first) fails the same way, said, not ended by SIGPIPE.
mkfifo gone
exec 4<>gone 5>gone 4<&-
status=0
"$1" --version >&5 2>err.txt || status=$?
exec 5>&-
check "--version into a pipe nobody reads: exit" test "$status" = 1
check "--version into a pipe nobody reads: said" test "$(cat err.txt)" = "Quasset: standard output could not be written: Broken pipe"

while IFS='|' read -r arguments said; do
  status=0
  # shellcheck disable=SC2086
  "$1" $arguments >said.txt 2>err.txt || status=$?
  check "$arguments: a usage error" test "$status" = 2
  check "$arguments: nothing on standard output" test ! -s said.txt
  check "$arguments: named" test "$(cat err.txt)" = "Quasset: $said (Quasset --help lists the arguments)"
done <<'EOF'
--colour|unknown argument --colour
--jobs 100|--jobs takes a whole number from 1 to 99, not 100
--start=0|--start takes a whole number from 1 to 999, not 0
--width 4294967297|--width takes a whole number from 1 to 40, not 4294967297
--height=2.5|--height takes a whole number from 1 to 40, not 2.5
--name=a/b|--name takes a file name of 1 to 255 bytes without '/' or ':', not a/b
--replace=yes|--replace takes no value
--folder=|--folder takes a folder, not nothing
EOF
check "usage errors: nothing written" test -z "$(ls "$home/out")"

status=0
"$1" --folder "$home/missing" --name a 2>err.txt || status=$?
check "a missing folder: exit" test "$status" = 1
check "a missing folder: said with the error's number" grep -q "cannot be saved in \"$home/missing\": The folder could not be found. (-120)" err.txt

# GNU long options with '=', the last of a repeated one counting.
"$1" --folder="$home/out" --name=b --width=8 --width=4 --height=4
check "values after '=', the last counting: a TIFF" tiffinfo "$home/out/b.tif" >info.txt
check "values after '=', the last counting: a square" grep -q "Image Width: \(.*\) Image Length: \1$" info.txt
"$1" --folder "$home/out" --name c
check "the runs write only the files asked for" test "$(ls "$home/out")" = "$(printf 'b.tif\nc.tif')"

# No argument and no display, on settings of its own: the scan goes into
# Scan.tif in the working folder, and the run says so.
mkdir "$home/here" "$home/first"
status=0
(cd "$home/here" && env -u DISPLAY -u WAYLAND_DISPLAY -u SUITE_DISPLAY XDG_CONFIG_HOME="$home/first" "$1") \
  >said.txt 2>err.txt || status=$?
check "no argument: exit" test "$status" = 0
check "no argument: Scan.tif in the working folder" test "$(ls "$home/here")" = Scan.tif
check "no argument: a TIFF" tiffinfo "$home/here/Scan.tif" >/dev/null
check "no argument: nothing on standard output" test ! -s said.txt
check "no argument: said where" test "$(cat err.txt)" = "Quasset: scanned into \"$home/here/Scan.tif\" (without a display, --folder or --name: \
the last run's folder and name)"

# An empty folder (a variable not set) is a usage error: the folder of the
# run before is not written instead.
status=0
"$1" --folder "" --name f 2>err.txt || status=$?
check "an empty folder: a usage error" test "$status" = 2
check "an empty folder: named" test "$(cat err.txt)" = "Quasset: --folder takes a folder, not nothing (Quasset --help lists the arguments)"
check "an empty folder: the last run's not written" test ! -e "$home/out/f.tif"

status=0
SUITE_USB=none "$1" --folder "$home/out" --name d 2>err.txt || status=$?
check "no scanner: exit" test "$status" = 1
check "no scanner: said with the error's number" grep -q "The scan could not start: No scanner answers.*(-9302)" err.txt
check "no scanner: no file" test ! -e "$home/out/d.tif"

# An install without the suite's files is named, with where it was looked
# for (a control character in its path shown as \xNN).
mkdir "$home/$(printf 'em\033pty')"
status=0
SUITE_PREFIX="$home/$(printf 'em\033pty')" "$1" --folder "$home/out" --name e 2>err.txt || status=$?
check "an install without the suite's files: exit" test "$status" = 1
check "an install without the suite's files: named" test "$(cat err.txt)" = "Quasset: the suite's installed files are missing: $home/em\\x1Bpty/share/scanner-suite/Quasset.rsrc was not found (the install was looked for in $home/em\\x1Bpty, as SUITE_PREFIX says)"
check "an install without the suite's files: no file" test ! -e "$home/out/e.tif"

# Without a display nobody answers an alert: no line asks a question.
status=0
SUITE_USB=none "$1" --folder "$home/out" --name f 2>err.txt || status=$?
check "no display to answer: exit" test "$status" = 1
check "no display to answer: said" grep -q "No scanner was found. Check that the scanner is connected and switched on.$" err.txt
check "no display to answer: no question" test -z "$(grep '?$' err.txt)"
