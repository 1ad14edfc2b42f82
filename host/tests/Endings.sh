#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# How an unattended Quasset run ends: said as it happened, and nothing of
# the person's touched. Files in the output folder that only have the shape
# of a temporary's name (NAME.N.M.tmp) are kept. A signal that comes once
# the file is whole (the scanner held busy after the image's last line)
# cancels nothing: the file is the uninterrupted scan's, said kept, exit 0;
# in a batch with a job still to scan it is a cancel, and so it is with
# --send, whose hand-over it keeps from being made (said, for the files
# finished before it too); --send is its run's alone. A scanner that stalls
# or goes once the file is whole fails nothing. A signal in the
# lamp's warm-up is a cancel, not a failure of the lamp, and so is one while
# another process holds the folder catalogue. Every ending leaves
# the job list as the run found it. Standard error closed at the start
# writes nothing into the lock file.
set -eu
. "$(dirname "$0")/../../testsupport/Check.sh"
. "$(dirname "$0")/../../testsupport/SimulatedHome.sh"
. "$(dirname "$0")/../../testsupport/Signals.sh"
quasset=$1
mkdir "$home/out"
cd "$home"
"$1" --folder out --name whole --type grey
engine="$home/data/Korvessa/Scanner Engine R26QT"
ls -A "$engine" >jobs-before.txt
# jobs_as_found CASE: the job list is the one the first run left.
jobs_as_found() {
  ls -A "$engine" >jobs-after.txt
  check "$1: the job list as found" diff jobs-before.txt jobs-after.txt
}

# The person's files of a temporary's shape, one naming a process that no
# longer runs.
gone=$(sh -c 'echo $$')
echo data >out/x.2023.12.tmp
echo x >out/y.77777.0.tmp
echo z >"out/z.$gone.0.tmp"
"$1" --folder out --name q --type grey
check "files of a temporary's shape kept" test "$(ls out | tr '\n' ' ')" = "q.tif whole.tif x.2023.12.tmp y.77777.0.tmp z.$gone.0.tmp "
check "files of a temporary's shape kept" test "$(cat out/x.2023.12.tmp out/y.77777.0.tmp "out/z.$gone.0.tmp" | tr '\n' ' ')" = "data x z "
rm out/*.tmp out/q.tif

# term_when_whole NAME [ARGUMENT...]: SIGTERM while the scanner answers
# busy after the image's last line of a scan into NAME, once the file is
# whole (the name reserved empty is filled, no temporary is left); the
# run's status in $status, its last line in $said.
term_when_whole() {
  name=$1
  shift
  : >err.txt
  SUITE_SIM_FAULT=busy@end "$quasset" --folder out --name "$name" --type grey "$@" 2>err.txt &
  run=$!
  wait_for $run "test -s out/$name.tif && test -z \"\$(ls out | grep '\.tmp$')\" && grep -q 'scanner is busy' err.txt"
  end_with $run TERM
  said=$(tail -n 1 err.txt)
}

# The file was whole: the run cancelled nothing.
term_when_whole late
check "SIGTERM once the file is whole: exit" test $status = 0
check "SIGTERM once the file is whole: said kept" test "$said" = "Quasset: the scan was complete when signal 15 (Terminated) came: its files are kept"
check "SIGTERM once the file is whole: the whole scan" cmp out/whole.tif out/late.tif
jobs_as_found "SIGTERM once the file is whole"

# The same with --send: the file is kept and said not handed over, and the
# hand-over the signal cancelled makes the status a cancel's. The runs
# after it hand nothing over: --send was this run's alone.
term_when_whole sent --send
check "SIGTERM once the file is whole, --send: exit" test $status = 143
check "SIGTERM once the file is whole, --send: said kept, not handed over" test "$said" = "Quasset: the scan was complete when signal 15 (Terminated) came: its files are kept and were not handed over"
check "SIGTERM once the file is whole, --send: the whole scan" cmp out/whole.tif out/sent.tif
jobs_as_found "SIGTERM once the file is whole, --send"

# A scanner that stalls or goes after the image's last line: the file is
# whole, and the run is what it would have been without it: nothing said,
# exit 0, the job list as it was.
for fault in stall disconnect; do
  status=0
  SUITE_SIM_FAULT=$fault@end "$1" --folder out --name "$fault" --type grey 2>err.txt || status=$?
  check "$fault@end: exit" test $status = 0
  check "$fault@end: nothing said" test ! -s err.txt
  check "$fault@end: the whole scan" cmp out/whole.tif "out/$fault.tif"
  jobs_as_found "$fault@end"
done

# The same after the first of two jobs: the second is not scanned, a cancel;
# with --send the file finished before it is said not handed over.
for send in "" --send; do
  name=batch${send:+sent}
  : >err.txt
  SUITE_SIM_FAULT=busy@end "$1" --folder out --name "$name" --jobs 2 --type grey $send 2>err.txt &
  batch=$!
  wait_for $batch "test -s out/${name}_1.tif && grep -q 'scanner is busy' err.txt"
  end_with $batch TERM
  check "$name, SIGTERM before the second job: exit" test $status = 143
  said="Quasset: the scan was cancelled"
  test -z "$send" || said="$said; the file finished before it is kept and was not handed over"
  check "$name, SIGTERM before the second job: said" test "$(tail -n 1 err.txt)" = "$said"
  check "$name, SIGTERM before the second job: the first file whole" cmp out/whole.tif "out/${name}_1.tif"
  check "$name, SIGTERM before the second job: no second file" test -z "$(ls out | grep "^${name}_2")"
  jobs_as_found "$name, SIGTERM before the second job"
done

# Ctrl-C while the lamp warms up: cancelled, said once, no file.
: >err.txt
SUITE_SIM_LAMP=cold SUITE_SIM_WARMUP=3600 "$1" --folder out --name cold --type grey 2>err.txt &
cold=$!
wait_for $cold "grep -q 'lamp is warming up' err.txt"
end_with $cold INT
check "Ctrl-C in the lamp's warm-up: exit" test $status = 130
check "Ctrl-C in the lamp's warm-up: said once" test "$(sed 1d err.txt)" = "Quasset: the scan was cancelled"
check "Ctrl-C in the lamp's warm-up: no file" test -z "$(ls out | grep '^cold')"
jobs_as_found "Ctrl-C in the lamp's warm-up"

# The folder catalogue held by another process (one stopped while it
# wrote there): SIGTERM ends the wait for it, and the run with it. The
# holder lets go when the test ends it, or after ten minutes if the test
# failed before that.
mkdir out/held
lock="$XDG_STATE_HOME/scanner-suite/directory-ids.lock"
(flock 9 && exec sleep 600) 9>"$lock" >/dev/null 2>&1 &
holder=$!
wait_for $holder "! flock -n '$lock' true"
"$1" --folder out/held --name held --type grey 2>err.txt &
held=$!
# In the wait: the run holds the lock file open while it asks for the lock.
wait_for $held "ls -l /proc/$held/fd 2>/dev/null | grep -q directory-ids.lock"
end_with $held TERM
check "SIGTERM in the wait for the catalogue: still held" kill -0 $holder
kill $holder
check "SIGTERM in the wait for the catalogue: exit" test $status = 143
check "SIGTERM in the wait for the catalogue: said" test "$(tail -n 1 err.txt)" = "Quasset: the scan was cancelled"
check "SIGTERM in the wait for the catalogue: no file" test -z "$(ls out/held)"

# Standard error closed: the busy scanner's line, said a second into its
# five-second wait (however long the run took to come to it), goes nowhere,
# the lock file stays empty and the file is written.
status=0
SUITE_SIM_FAULT=busy@50 SUITE_SIM_BUSY=5 "$1" --folder out --name closed --type grey 2>&- || status=$?
check "standard error closed: exit" test $status = 0
check "standard error closed: the lock file empty" test ! -s "$home/config/Quasset.lock"
check "standard error closed: the whole scan" cmp out/whole.tif out/closed.tif
