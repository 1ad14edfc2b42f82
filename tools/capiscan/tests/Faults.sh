#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# capiscan where things go wrong, each said in words with exit 1 and no file
# left: an output path that is a folder, a full disk (a 64 KB file system in
# a mount namespace of the test's own; skipped, and said, where none can be
# had). SIGTERM cancels as Ctrl-C does (exit 143), and a file beside it that
# only has the shape of a temporary's name is kept. Names in UTF-8 are
# kept as given, beyond 63 bytes too. A lamp still warming is said, and so
# is a scanner answering busy, whose wait SIGTERM ends. Only a regular file
# or a new name is written: a device, a FIFO and a read-only file are
# refused before the scan and left as they were; a symbolic link stands for
# the file it names, unless it is another user's in a shared folder (not
# followed), and another user's link or FIFO made at the name while the
# file is written is kept. FIFOs in the place of the suite's own files are not waited on.
# A frame under a pixel at the resolution is said so, and a path longer
# than the system takes is said to be too long; a file of
# /proc and a loop of symbolic links are said in their own words, and
# control characters (C1 ones too) and bytes that are not UTF-8 in the
# output's name are shown as \xNN. The run's
# working folder goes to the temporary folder when the cache cannot hold it
# (both named with the reason when neither can), and one a killed run left
# is removed by the next run.
set -eu
. "$(dirname "$0")/../../../testsupport/Check.sh"
. "$(dirname "$0")/../../../testsupport/SimulatedHome.sh"
. "$(dirname "$0")/../../../testsupport/Signals.sh"
mkdir "$home/out"
cd "$home"
scan() { "$1" --type color --resolution 100 --frame 2000,1500 "$2"; }

status=0
scan "$1" out 2>err.txt || status=$?
check "output a folder" test $status = 1
check "output a folder" test "$(cat err.txt)" = "capiscan: out: is a folder, not a file"

if unshare -rm true 2>/dev/null; then
  mkdir full
  check "full disk" unshare -rm sh -c 'mount -t tmpfs -o size=64k tmpfs full && "$0" --type color --resolution 100 --frame 2000,1500 \
                     --uncompressed full/scan.tif 2>err.txt; echo $? >status.txt; ls -A full >left.txt' "$1"
  check "full disk" test "$(cat status.txt)" = 1
  check "full disk" test "$(cat err.txt)" = "capiscan: full/scan.tif could not be written: The disk is full. (-34)"
  check "full disk" test ! -s left.txt
else
  echo "no mount namespace: the full disk is not tried"
fi

long=$(printf 'Ü%.0s' $(seq 50))
for name in "日本" "$long"; do
  scan "$1" "out/$name.tif" >said.txt
  check "names kept: $name" test "$(cat said.txt)" = "Scanned 200 x 150 pixels, 24 bits per pixel, into out/$name.tif"
  check "names kept: $name" tiffinfo "out/$name.tif" >/dev/null
done
check "names kept" test "$(ls out | wc -l)" = 2

gone=$(sh -c 'echo $$')
touch "out/old.tif.$gone.3.tmp" out/other.1.tmp
"$1" --type color --resolution 1200 --frame 8268,11693 out/big.tif >said.txt 2>&1 &
big=$!
wait_for $big "ls out | grep -q '^big\.tif\..*\.tmp$'"
end_with $big TERM
check "SIGTERM" test $status = 143
check "SIGTERM" test "$(cat said.txt)" = "capiscan: the scan was cancelled"
check "SIGTERM" test -z "$(ls out | grep '^big')"
check "SIGTERM" test -e "out/old.tif.$gone.3.tmp"
check "SIGTERM" test -e out/other.1.tmp

# A device fault in the middle of the scan ends it with the scanner's words,
# exit 1, no file and no temporary left, well before the time-out.
for fault in disconnect check-condition bad-status; do
  status=0
  SUITE_SIM_FAULT=$fault@50 timeout 120 "$1" --type color --resolution 100 --frame 2000,1500 "out/$fault.tif" 2>err.txt ||
    status=$?
  check "device fault $fault" test $status = 1
  check "device fault $fault" grep -q "^capiscan: the scan failed: The [a-z ]*scanner[^+]* (-[0-9]*)$" err.txt
  check "device fault $fault" test -z "$(ls out | grep "^$fault")"
done

# A lamp switched on as the run starts: the wait for it is said once with
# the seconds it may still last (one line: the lamp warms until the test has
# seen that, well within the ten seconds before the wait would be said
# again), then the scan goes on and writes its file.
: >err.txt
SUITE_SIM_LAMP=cold SUITE_SIM_WARMUP=3600 SUITE_SIM_WARMED="$home/warming-warmed" scan "$1" out/warming.tif 2>err.txt &
warmed_once_said $! "$home/warming-warmed"
check "lamp warming" test $status = 0
check "lamp warming" test "$(wc -l <err.txt)" = 1
check "lamp warming" grep -q "^capiscan: the lamp is warming up: the scan waits up to 1[0-9][0-9] more seconds$" err.txt
check "lamp warming" test -s out/warming.tif

# The run's working folder: a cache that cannot hold it (a file in its place,
# a read-only or a full file system) gives way to the temporary folder, and
# the run leaves nothing there. A run killed outright leaves its folder; the
# next run removes it, and keeps a folder of the user's of the same name.
mkdir tmp
touch cachefile
XDG_CACHE_HOME="$home/cachefile" TMPDIR="$home/tmp" scan "$1" out/nocache.tif >said.txt
check "working folder in the temporary folder" test "$(cat said.txt)" = "Scanned 200 x 150 pixels, 24 bits per pixel, into out/nocache.tif"
check "working folder in the temporary folder" test -z "$(ls -A tmp)"
touch tmpfile
status=0
XDG_CACHE_HOME="$home/cachefile" TMPDIR="$home/tmpfile" scan "$1" out/noplace.tif 2>err.txt || status=$?
check "working folder in neither" test $status = 1
check "working folder in neither" test "$(cat err.txt)" = "capiscan: no scan run: its working folder could be made neither in \"$home/cachefile\" nor in \"$home/tmpfile\": The folder could not be found. (-120)"
# Both folders there but not to be written in (mode 555; root meets the mode
# once the capabilities that pass over it are dropped): a write refused, in
# its own words, not a disk that could not be read.
mkdir cache555 tmp555
chmod 555 cache555 tmp555
as_user=
[ "$(id -u)" != 0 ] || as_user="setpriv --bounding-set=-dac_override,-dac_read_search"
status=0
XDG_CACHE_HOME="$home/cache555" TMPDIR="$home/tmp555" $as_user "$1" out/shut.tif 2>err.txt || status=$?
check "working folder in neither, mode 555" test $status = 1
check "working folder in neither, mode 555" test "$(cat err.txt)" = "capiscan: no scan run: its working folder could be made neither in \"$home/cache555\" nor in \"$home/tmp555\": The file or its folder may not be written. (-54)"
if unshare -rm true 2>/dev/null; then
  mkdir rocache fullcache
  check "read-only or full cache" unshare -rm sh -c 'mount --bind rocache rocache && mount -o remount,bind,ro rocache &&
                     mount -t tmpfs -o size=64k tmpfs fullcache && { cat /dev/zero >fullcache/fill 2>/dev/null || true; } &&
                     for cache in rocache fullcache; do
                       XDG_CACHE_HOME="$PWD/$cache" TMPDIR="$PWD/tmp" "$0" --resolution 100 --frame 2000,1500 "out/$cache.tif" ||
                         exit 1
                     done' "$1" >said.txt
  check "read-only or full cache" test "$(wc -l <said.txt)" = 2
  check "read-only or full cache" test -s out/rocache.tif
  check "read-only or full cache" test -s out/fullcache.tif
  check "read-only or full cache" test -z "$(ls -A tmp)"
  # Neither can hold it, both on a full disk: the disk is said to be full.
  mkdir fullboth
  check "working folder on full disks" unshare -rm sh -c 'mount -t tmpfs -o size=64k tmpfs fullboth && mkdir fullboth/cache fullboth/tmp &&
                     { cat /dev/zero >fullboth/fill 2>/dev/null || true; } &&
                     XDG_CACHE_HOME="$PWD/fullboth/cache" TMPDIR="$PWD/fullboth/tmp" "$0" out/fullboth.tif 2>err.txt
                     echo $? >status.txt' "$1"
  check "working folder on full disks" test "$(cat status.txt)" = 1
  check "working folder on full disks" test "$(cat err.txt)" = "capiscan: no scan run: its working folder could be made neither in \"$home/fullboth/cache\" nor in \"$home/fullboth/tmp\": The disk is full. (-34)"
else
  echo "no mount namespace: a read-only and a full cache are not tried"
fi

check "a killed run's working folder: none left before" test -z "$(ls cache | grep '^Command API Run-')"
"$1" --type color --resolution 1200 --frame 8268,11693 out/killed.tif 2>/dev/null &
killed=$!
wait_for $killed "ls cache | grep -q '^Command API Run-'"
kill -KILL $killed
wait $killed || true
left=$(ls cache | grep '^Command API Run-')
check "a killed run's working folder" test -e "cache/$left/.command-api-run"
mkdir "cache/Command API Run-mine"
scan "$1" out/after.tif >/dev/null
check "a killed run's working folder" test "$(ls cache | grep '^Command API Run-')" = "Command API Run-mine"

# A scanner answering busy is said while the scan waits for it, and SIGTERM
# ends the wait: exit 143, no file left, and the wait is said no more (once
# more at most, were it due as the signal came; the scanner stays busy for
# minutes, and a wait that went on would say so every ten seconds). A run
# still there two minutes later is hung.
busy_said="^capiscan: the scanner is busy: waiting up to 1[0-9][0-9] more seconds$"
: >err.txt
SUITE_SIM_FAULT=busy@50 "$1" --type grey --resolution 100 --frame 2000,1500 out/busy.tif 2>err.txt &
busy=$!
wait_for $busy 'grep -q "$busy_said" err.txt'
said=$(grep -c "$busy_said" err.txt)
kill -TERM $busy
sh -c "sleep 120 && kill -KILL $busy" >/dev/null 2>&1 &
watchdog=$!
status=0
wait $busy || status=$?
kill $watchdog
check "busy scanner" test $status = 143
check "busy scanner: the wait not said after the signal" test "$(grep -c "$busy_said" err.txt)" -le $((said + 1))
check "busy scanner" test "$(tail -n 1 err.txt)" = "capiscan: the scan was cancelled"
check "busy scanner" test -z "$(ls out | grep '^busy')"

# Special files: refused before the scan, in words, and left as they were.
# A device node is made only where the test may (root); its check is
# skipped elsewhere, said on the output.
mkfifo out/pipe.tif
specials=out/pipe.tif
if mknod out/null.tif c 1 3 2>/dev/null; then
  specials="$specials out/null.tif"
else
  echo "no device node may be made: the device is not tried"
fi
for special in $specials; do
  status=0
  timeout -k 5 120 "$1" --type grey "$special" 2>err.txt || status=$?
  check "special file $special" test $status = 1
  check "special file $special" test "$(cat err.txt)" = "capiscan: $special could not be written: It is not a regular file. (-1302)"
done
check "special files" test -p out/pipe.tif
test ! -e out/null.tif || check "special files" test -c out/null.tif

# Files that cannot be written are said in true words before the scan: a
# file of the kernel's information (no file to replace), a symbolic link
# that leads round in a loop.
ln -s loop-b out/loop-a.tif
ln -s loop-a.tif out/loop-b
while IFS='|' read -r output said; do
  status=0
  "$1" --type grey "$output" 2>err.txt || status=$?
  check "$output" test $status = 1
  check "$output" test "$(cat err.txt)" = "capiscan: $output could not be written: $said"
done <<'EOF'
/proc/version|It is not a regular file. (-1302)
out/loop-a.tif|The path's symbolic links lead round in a loop. (-2112)
EOF
rm out/loop-a.tif out/loop-b

# Control characters in the output's name, C1 ones (U+009B opens a control
# sequence as ESC [ does) and bytes that are not UTF-8 are shown as \xNN in
# the result line (one line, a line end in the name too) and in a failure;
# the file has the name as given.
while IFS='|' read -r name shown; do
  name=$(printf "$name")
  scan "$1" "out/$name.tif" >said.txt
  check "control characters: $name" test "$(wc -l <said.txt)" = 1
  check "control characters: $name" test "$(cat said.txt)" = "Scanned 200 x 150 pixels, 24 bits per pixel, into out/$shown.tif"
  check "control characters: $name" tiffinfo "out/$name.tif" >/dev/null
  rm "out/$name.tif"
done <<'EOF'
esc\033[31mred\a|esc\x1B[31mred\x07
line\nend|line\x0Aend
c1\302\23331m|c1\xC2\x9B31m
bad\377\376|bad\xFF\xFE
EOF
status=0
"$1" --type grey "out/$(printf 'no\033dir\302\205\342\202')/a.tif" 2>err.txt || status=$?
check "control characters in a failure" test $status = 1
check "control characters in a failure" test "$(cat err.txt)" = 'capiscan: out/no\x1Bdir\xC2\x85\xE2\x82/a.tif could not be written: The folder could not be found. (-120)'

# A symbolic link: the file it names is replaced, the link stays.
echo old >out/real.tif
ln -s real.tif out/link.tif
scan "$1" out/link.tif >said.txt
check "link" test -L out/link.tif
check "link" test "$(readlink out/link.tif)" = real.tif
check "link" tiffinfo out/real.tif >/dev/null

# Another user's symbolic link in a folder anyone may write, with the
# sticky bit (as /tmp), is not followed, to a file there or not yet there,
# and their file there (one anyone may write) is not replaced: refused
# before the scan (a scanner that fails at its first image line is never
# met), what they name left as it was. Giving a link to another user (a
# user ID without an account) needs root: skipped elsewhere, and said.
if [ "$(id -u)" = 0 ]; then
  mkdir -m 1777 shared
  mkdir elsewhere
  echo keep >elsewhere/important.conf
  ln -s "$home/elsewhere/important.conf" shared/scan.tif
  ln -s "$home/elsewhere/new.conf" shared/dang.tif
  echo theirs >shared/nb.tif
  chmod 666 shared/nb.tif
  chown -h 54321 shared/scan.tif shared/dang.tif shared/nb.tif
  while IFS='|' read -r item said; do
    status=0
    SUITE_SIM_FAULT=disconnect@0 "$1" --type grey "$item" 2>err.txt || status=$?
    check "another user's item $item" test $status = 1
    check "another user's item $item" test "$(cat err.txt)" = "capiscan: $item could not be written: $said"
  done <<'EOF'
shared/scan.tif|The path goes through another user's symbolic link in a shared folder (one anyone may write, such as /tmp): such a link is not followed. (-2113)
shared/dang.tif|The path goes through another user's symbolic link in a shared folder (one anyone may write, such as /tmp): such a link is not followed. (-2113)
shared/nb.tif|The file or a folder on its path is another user's, in a shared folder (one anyone may write, such as /tmp): it is neither used nor changed. (-2114)
EOF
  check "another user's link" test "$(cat elsewhere/important.conf)" = keep
  check "another user's link" test "$(ls elsewhere)" = important.conf
  check "another user's file" test "$(cat shared/nb.tif)" = theirs
  # Another user's link or FIFO made at the name while the file is written
  # (the scan held busy until the test has made it) is kept, as their file
  # would be, and the run fails in words; nothing of the scan is left.
  echo theirs >shared/their.conf
  chown 54321 shared/their.conf
  for kind in link fifo; do
    rm -f freed
    : >err.txt
    SUITE_SIM_FAULT=busy@20 SUITE_SIM_BUSY=3600 SUITE_SIM_FREED="$home/freed" \
      "$1" --type grey --resolution 100 --frame 2000,1500 shared/race.tif 2>err.txt &
    run=$!
    wait_for $run "grep -q 'scanner is busy' err.txt"
    check "another user's $kind made at the name" test -n "$(ls shared | grep '^race\.tif\..*\.tmp$')"
    if [ $kind = link ]; then ln -s their.conf shared/race.tif; else mkfifo shared/race.tif; fi
    chown -h 54321 shared/race.tif
    touch freed
    status=0
    wait $run || status=$?
    check "another user's $kind made at the name" test $status = 1
    check "another user's $kind made at the name" test "$(tail -n 1 err.txt)" = "capiscan: shared/race.tif could not be \
written: The file or a folder on its path is another user's, in a shared folder (one anyone may write, such as /tmp): it \
is neither used nor changed. (-2114)"
    check "another user's $kind made at the name" test "$(stat -c %u shared/race.tif)" = 54321
    if [ $kind = link ]; then
      check "another user's link made at the name" test "$(readlink shared/race.tif)" = their.conf
    else
      check "another user's FIFO made at the name" test -p shared/race.tif
    fi
    check "another user's $kind made at the name" test "$(cat shared/their.conf)" = theirs
    check "another user's $kind made at the name" test -z "$(ls shared | grep '\.tmp$')"
    rm shared/race.tif
  done
  rm -r shared elsewhere
else
  echo "not root: another user's links are not tried"
fi

# A FIFO in the place of each file the suite keeps that capiscan reads or
# writes: none is waited on (a run still there two minutes later fails the
# test), each is named once as not a regular file and left as it is, and
# the scan is written.
mkdir fifos
settings_fifos "$home/fifos" | grep -e 'directory-ids' -e 'Scanner List' -e 'Engine R26QT Preferences' \
  -e 'Scanner Preferences 00' >fifos.txt
XDG_CONFIG_HOME="$home/fifos/config" XDG_DATA_HOME="$home/fifos/data" XDG_STATE_HOME="$home/fifos/state" \
  timeout -k 5 120 "$1" --type grey out/fifos.tif >/dev/null 2>err.txt
check "FIFOs in the suite's place" tiffinfo out/fifos.tif >/dev/null
sed -n 's/^capiscan: "\(.*\)" is a FIFO, not a regular file: it is neither read nor written$/\1/p' err.txt | sort >said.txt
check "FIFOs in the suite's place" diff fifos.txt said.txt
check "FIFOs in the suite's place" test "$(wc -l <err.txt)" = "$(wc -l <fifos.txt)"

# A file that may not be written is refused before the scan, as Quasset
# refuses it, and kept. A user who is not root meets its mode; root, a
# read-only mount of it (in a mount namespace of the test's own).
echo kept >out/locked.tif
chmod 444 out/locked.tif
status=0
if [ "$(id -u)" != 0 ]; then
  "$1" --type grey out/locked.tif 2>err.txt || status=$?
  check "file that may not be written" test $status = 1
  check "file that may not be written" test "$(cat err.txt)" = "capiscan: out/locked.tif could not be written: The file or its folder may not be written. (-54)"
elif unshare -rm true 2>/dev/null; then
  unshare -rm sh -c 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$1" --type grey "$0"' \
    out/locked.tif "$1" 2>err.txt || status=$?
  check "file that may not be written" test $status = 1
  check "file that may not be written" test "$(cat err.txt)" = "capiscan: out/locked.tif could not be written: The disk is locked. (-44)"
else
  echo "no mount namespace: the read-only file is not tried"
fi
check "file that may not be written" test "$(cat out/locked.tif)" = kept
# A new name in a folder it may not write (mode 555) is refused before the
# scan too: before the scanner is even readied (a lamp still warming, for
# an hour, is never waited for, nor said).
mkdir shut555
chmod 555 shut555
status=0
SUITE_SIM_LAMP=cold SUITE_SIM_WARMUP=3600 $as_user "$1" --type grey shut555/new.tif 2>err.txt || status=$?
check "new name in a folder 555" test $status = 1
check "new name in a folder 555" test "$(cat err.txt)" = "capiscan: shut555/new.tif could not be written: The file or its folder may not be written. (-54)"
check "new name in a folder 555" test -z "$(ls -A shut555)"

# A frame under a pixel at the resolution is said in words.
for frame in 13,17 5,5; do
  status=0
  "$1" --type lineart --resolution 75 --frame $frame out/tiny.tif 2>err.txt || status=$?
  check "frame $frame" test $status = 1
  check "frame $frame" test "$(cat err.txt)" = "capiscan: the frame: it is smaller than a pixel at 75 dpi"
done
# Settings of the simulated scanner it does not know are said with their
# control characters and bytes that are not UTF-8 shown as \xNN.
status=0
SUITE_SIM_ORIGINAL=$(printf 'x\033y') SUITE_SIM_FAULT=$(printf 'b\302\233') SUITE_SIM_WARMUP=$(printf '\377') \
  SUITE_SIM_LAMP=$(printf 'h\rot') "$1" --type lineart --resolution 75 --frame 5,5 out/tiny.tif 2>err.txt || status=$?
check "unknown settings of the simulated scanner" test $status = 1
check "unknown settings of the simulated scanner" test "$(cat err.txt)" = 'simulated scanner: no original named "x\x1By"; the chart lies on it
simulated scanner: fault "b\xC2\x9B" is not KIND@LINE or KIND@end (busy, stall, short-read, bad-status, check-condition or disconnect)
simulated scanner: warm-up "\xFF" is not 0 to 3600 seconds
simulated scanner: lamp "h\x0Dot" is not cold or warm
capiscan: the frame: it is smaller than a pixel at 75 dpi'

# An output path longer than the system takes is said to be too long.
segment=$(printf 'd%.0s' $(seq 200))
deep=out$(printf "/$segment%.0s" $(seq 25))
mkdir -p "$deep"
status=0
"$1" --type grey "$deep/long.tif" 2>err.txt || status=$?
check "path too long" test $status = 1
check "path too long" test "$(cat err.txt)" = "capiscan: $deep/long.tif could not be written: The path or a name in it is too long. (-2110)"

# A scanner busy with what follows the scan once the file is whole holds the
# run a few seconds at most: the wait is said once, with its few seconds (a
# wait for the two minutes of a scan's would say more, and again every ten
# seconds), then the file is said kept, exit 0, the file whole. A run still
# there two minutes later is hung.
"$1" --type grey --resolution 100 --frame 2000,1500 out/calm.tif >/dev/null
status=0
SUITE_SIM_FAULT=busy@end timeout 120 "$1" --type grey --resolution 100 --frame 2000,1500 out/wound.tif >said.txt \
  2>err.txt || status=$?
check "busy@end: exit" test $status = 0
check "busy@end: the line" test "$(cat said.txt)" = "Scanned 200 x 150 pixels, 8 bits per pixel, into out/wound.tif"
check "busy@end: the wait said" grep -q '^capiscan: the scanner is busy: waiting up to [1-4] more seconds$' err.txt
check "busy@end: the file said kept" test "$(sed 1d err.txt)" = "capiscan: the scanner was still busy after the scan and was not waited for: out/wound.tif is kept"
check "busy@end: the file is the scan's" cmp out/calm.tif out/wound.tif

# With no scanner attached the run fails in words on standard error, and
# nothing reaches standard output, which holds the run's result alone.
status=0
SUITE_USB=libusb timeout 120 "$1" --type grey out/none.tif >said.txt 2>err.txt || status=$?
check "no scanner: exit" test $status = 1
check "no scanner: nothing on standard output" test ! -s said.txt

# Direction controls in the output's name (an override, an isolate, a mark),
# which would make it read as another, are shown as \xNN in the result line.
name=$(printf 'scan\342\200\256fit\342\201\246a\342\200\217b')
scan "$1" "out/$name.tif" >said.txt
check "direction controls in the name" test "$(cat said.txt)" = 'Scanned 200 x 150 pixels, 24 bits per pixel, into out/scan\xE2\x80\xAEfit\xE2\x81\xA6a\xE2\x80\x8Fb.tif'
rm "out/$name.tif"
