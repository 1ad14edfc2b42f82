#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A scan cancelled while its file is being written (Ctrl-C, which capiscan
# turns into a cancel through its progress procedure) leaves no file under
# the name, and no temporary beside it: the file is written to a temporary
# in the same folder, renamed only once the image is whole.
set -eu
. "$(dirname "$0")/../../../testsupport/Check.sh"
. "$(dirname "$0")/../../../testsupport/SimulatedHome.sh"
. "$(dirname "$0")/../../../testsupport/Signals.sh"
mkdir "$home/out"
"$1" --type color --resolution 1200 --frame 8268,11693 "$home/out/scan.tif" >"$home/said.txt" 2>&1 &
scan=$!
# The temporary appears once the first band is on its way to the file.
wait_for $scan "ls '$home/out' | grep -q '^scan\.tif\..*\.tmp$'"
end_with $scan INT
check "Ctrl-C while the file is written: exit" test $status = 130
check "Ctrl-C while the file is written: said" test "$(cat "$home/said.txt")" = "capiscan: the scan was cancelled"
check "Ctrl-C while the file is written: no file, no temporary" test -z "$(ls -A "$home/out")"
