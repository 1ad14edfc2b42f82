#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# capiscan's command line as GNU programs have it: --help and -h list the
# arguments on standard output, --version says the suite's version (exit 0);
# a value follows its option or an '=', and the last of a repeated option
# counts. Every wrong argument, and every number that is not whole or not in
# its range, is named on one line with exit 2 before any scan, and so is an
# output that names a folder. A result line
# that cannot be written (a full disk, a pipe nobody reads) is a failure.
# Arguments: the program and the suite's version.
set -eu
. "$(dirname "$0")/../../../testsupport/Check.sh"
. "$(dirname "$0")/../../../testsupport/SimulatedHome.sh"
cd "$home"

for help in --help -h; do
  "$1" $help >help.txt
  for a in --type --depth --resolution --frame --brightness --contrast --uncompressed --help --version; do
    check "$help lists $a" grep -q -- "^  $a" help.txt
  done
done
check "--help says the last one counts" grep -q "last one counts" help.txt
check "--version" test "$("$1" --version)" = "capiscan (scanner-suite) $2"

# Each case: the arguments, then what the one line on standard error says
# after "capiscan: " (the hint to --help follows it). The reading of every
# kind of number and value has its own table in the helper's test.
while IFS='|' read -r arguments said; do
  status=0
  # shellcheck disable=SC2086
  "$1" $arguments out.tif >out.txt 2>err.txt || status=$?
  check "$arguments: a usage error" test "$status" = 2
  check "$arguments: nothing on standard output" test ! -s out.txt
  check "$arguments: named" test "$(cat err.txt)" = "capiscan: $said (capiscan --help lists the arguments)"
done <<'EOF'
--bogus|unknown argument --bogus
--frame 2000x1500|--frame takes WIDTH,HEIGHT, each a whole number from 1 to 14913080, not 2000x1500
--frame 2000,1500,3|--frame takes WIDTH,HEIGHT, each a whole number from 1 to 14913080, not 2000,1500,3
--resolution 65686|--resolution takes a whole number from 10 to 32767, not 65686
--resolution abc|--resolution takes a whole number from 10 to 32767, not abc
--brightness 4294967396|--brightness takes a whole number from -100 to 100, not 4294967396
--depth 12|--depth takes 8 or 16, not 12
--depth 16 --type lineart|--depth 16 does not go with --type lineart (1 bit a sample)
--type sepia|--type takes lineart, grey, color, cmyk or lab, not sepia
other.tif|unexpected argument out.tif
EOF
check "usage errors: no file" test ! -e out.tif

# An output that names a folder (a trailing '/', "." or "..") is a usage
# error naming it, whether the folder exists or not: no plain file is made
# in its place. An argument is named with its control characters shown.
mkdir dir
for output in x/ nonexist/ dir/ dir/. dir/..; do
  status=0
  "$1" "$output" >out.txt 2>err.txt || status=$?
  check "output $output: a usage error" test "$status" = 2
  check "output $output: named as a folder" test "$(cat err.txt)" = "capiscan: the output $output names a folder, not a file (capiscan --help lists the arguments)"
done
check "outputs naming a folder: no file in its place" test ! -e x
check "outputs naming a folder: no file in its place" test ! -e nonexist
check "outputs naming a folder: no file in its place" test -z "$(ls -A dir)"
status=0
"$1" "$(printf -- '--bo\033[2Jgus')" out.tif 2>err.txt || status=$?
check "an argument with control characters: a usage error" test "$status" = 2
check "an argument with control characters: named, shown" test "$(cat err.txt)" = 'capiscan: unknown argument --bo\x1B[2Jgus (capiscan --help lists the arguments)'

for arguments in "" "--contrast"; do
  status=0
  # shellcheck disable=SC2086
  "$1" $arguments 2>err.txt || status=$?
  check "${arguments:-no argument}: a usage error" test "$status" = 2
done
check "--contrast without a value: named" grep -q "^capiscan: a value is missing after --contrast " err.txt
"$1" --type grey 2>err.txt || true
check "no output file: named" grep -q "^capiscan: the output file is missing " err.txt

# Values after '=', the last of a repeated option counting, and "--" before
# an output name that starts with a dash.
"$1" --type=grey --resolution 300 --resolution=100 --frame=2000,1500 --brightness=-20 -- -dash.tif >said.txt
check "values after '=', the last counting, '--': said" test "$(cat said.txt)" = "Scanned 200 x 150 pixels, 8 bits per pixel, into -dash.tif"
check "values after '=', the last counting, '--': a TIFF" tiffinfo ./-dash.tif >info.txt
check "values after '=', the last counting, '--': the frame" grep -q "Image Width: 200 Image Length: 150" info.txt

# A result line written nowhere fails the run; the file itself is whole.
status=0
"$1" --resolution 100 --frame 2000,1500 full.tif >/dev/full 2>err.txt || status=$?
check "the result line onto a full disk: exit" test "$status" = 1
check "the result line onto a full disk: said" test "$(cat err.txt)" = "capiscan: standard output could not be written: No space left on device"
check "the result line onto a full disk: a TIFF" tiffinfo full.tif >info.txt
check "the result line onto a full disk: the file whole" grep -q "Image Width: 200 Image Length: 150" info.txt
status=0
"$1" --version >/dev/full 2>/dev/null || status=$?
check "--version onto a full disk: exit" test "$status" = 1

# So does one into a pipe whose reader is gone (`capiscan out.tif | true`):
# said, exit 1, not a silent end by SIGPIPE. The pipe is a FIFO the shell
# holds open for writing, its only reader closed before the run starts.
mkfifo gone
exec 4<>gone 5>gone 4<&-
status=0
"$1" --resolution 100 --frame 2000,1500 piped.tif >&5 2>err.txt || status=$?
exec 5>&-
check "the result line into a pipe nobody reads: exit" test "$status" = 1
check "the result line into a pipe nobody reads: said" test "$(cat err.txt)" = "capiscan: standard output could not be written: Broken pipe"
check "the result line into a pipe nobody reads: a TIFF" tiffinfo piped.tif >info.txt
check "the result line into a pipe nobody reads: the file whole" grep -q "Image Width: 200 Image Length: 150" info.txt
