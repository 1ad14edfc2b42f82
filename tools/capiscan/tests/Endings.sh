#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# How a capiscan run ends: said as it happened, and nothing of the person's
# touched. A file in the output folder that only has the shape of a
# temporary's name (NAME.N.M.tmp) is kept, while a temporary a killed run
# left is removed by the next run. A signal that comes once the file is
# whole (the scanner held busy after the image's last line) cancels
# nothing: the file is the uninterrupted scan's, said written, exit 0; so
# does a scanner that stalls or goes then. A signal in the lamp's warm-up is a cancel (exit 130), and SIGHUP (the
# terminal closed) cancels as SIGTERM does, leaving no temporary and no
# working folder. Standard output closed at the start is no failure.
set -eu
. "$(dirname "$0")/../../../testsupport/Check.sh"
. "$(dirname "$0")/../../../testsupport/SimulatedHome.sh"
. "$(dirname "$0")/../../../testsupport/Signals.sh"
mkdir "$home/out"
cd "$home"
small() { "$1" --type grey --resolution 100 --frame 2000,1500 "$2"; }

# The person's files of a temporary's shape, one naming a process that no
# longer runs, beside a temporary a run killed while it wrote left.
gone=$(sh -c 'echo $$')
echo data >out/x.2023.12.tmp
echo x >out/y.77777.0.tmp
echo z >"out/z.$gone.0.tmp"
"$1" --type color --resolution 1200 --frame 8268,11693 out/killed.tif 2>/dev/null &
killed=$!
wait_for $killed "ls out | grep -q '^killed\.tif\..*\.tmp$'"
kill -KILL $killed
wait $killed || true
small "$1" out/scan.tif >/dev/null
check "files of a temporary's shape kept, a killed run's temporary removed" test "$(ls out | tr '\n' ' ')" = "scan.tif x.2023.12.tmp y.77777.0.tmp z.$gone.0.tmp "
check "files of a temporary's shape kept" test "$(cat out/x.2023.12.tmp out/y.77777.0.tmp "out/z.$gone.0.tmp" | tr '\n' ' ')" = "data x z "
rm out/*.tmp

# SIGTERM while the scanner answers busy after the image's last line: the
# file was whole, and stays whole and said.
small "$1" out/whole.tif >/dev/null
SUITE_SIM_FAULT=busy@end "$1" --type grey --resolution 100 --frame 2000,1500 out/late.tif >said.txt 2>err.txt &
late=$!
wait_for $late "test -e out/late.tif && grep -q 'scanner is busy' err.txt"
end_with $late TERM
check "SIGTERM once the file is whole: exit" test $status = 0
check "SIGTERM once the file is whole: said written" test "$(cat said.txt)" = "Scanned 200 x 150 pixels, 8 bits per pixel, into out/late.tif"
check "SIGTERM once the file is whole: said kept" test "$(tail -n 1 err.txt)" = "capiscan: the scan was complete when signal 15 (Terminated) came: out/late.tif is kept"
check "SIGTERM once the file is whole: the whole scan" cmp out/whole.tif out/late.tif

# A scanner that stalls or goes once the image's last line is read: the file
# is whole, said written, exit 0.
for fault in stall disconnect; do
  SUITE_SIM_FAULT=$fault@end "$1" --type grey --resolution 100 --frame 2000,1500 "out/$fault.tif" >said.txt
  check "$fault@end: said written" test "$(cat said.txt)" = "Scanned 200 x 150 pixels, 8 bits per pixel, into out/$fault.tif"
  check "$fault@end: the whole scan" cmp out/whole.tif "out/$fault.tif"
done

# Ctrl-C while the lamp warms up: the scan was cancelled, no file.
: >err.txt
SUITE_SIM_LAMP=cold SUITE_SIM_WARMUP=3600 "$1" --type grey --resolution 100 --frame 2000,1500 out/cold.tif \
  >said.txt 2>err.txt &
cold=$!
wait_for $cold "grep -q 'lamp is warming up' err.txt"
end_with $cold INT
check "Ctrl-C in the lamp's warm-up: exit" test $status = 130
check "Ctrl-C in the lamp's warm-up: said" test "$(tail -n 1 err.txt)" = "capiscan: the scan was cancelled"
check "Ctrl-C in the lamp's warm-up: no result line" test ! -s said.txt
check "Ctrl-C in the lamp's warm-up: no file" test ! -e out/cold.tif

# SIGHUP while the file is written: cancelled, its temporary and the run's
# working folder gone.
"$1" --type color --resolution 1200 --frame 8268,11693 out/hup.tif >said.txt 2>&1 &
hup=$!
wait_for $hup "ls out | grep -q '^hup\.tif\..*\.tmp$'"
end_with $hup HUP
check "SIGHUP while the file is written: exit" test $status = 129
check "SIGHUP while the file is written: said" test "$(cat said.txt)" = "capiscan: the scan was cancelled"
check "SIGHUP while the file is written: no file, no temporary" test -z "$(ls out | grep '^hup')"
check "SIGHUP while the file is written: no working folder" test -z "$(ls cache | grep '^Command API Run-')"

# Standard output closed: the line goes nowhere, the file is written.
status=0
small "$1" out/closed.tif >&- || status=$?
check "standard output closed: exit" test $status = 0
check "standard output closed: a TIFF" tiffinfo out/closed.tif >/dev/null
