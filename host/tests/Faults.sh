#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Quasset without a person, where things go wrong: a folder it may not write
# (no hang; the run stops at the first failed file and exits 1; the folder
# is named, also one made read-only during the scan), settings that cannot
# be saved (said, the file kept, exit 0), two numbered runs at once (no
# scan lost), names in UTF-8 kept as given and given back, --replace over
# a file it may not write (the reason, no other name), a plain name after a
# numbered run (no number), an existing file without --replace (named, with
# the hint), a format no module writes, damaged preferences, FIFOs in the
# place of its own files (none waited on), signals, the
# job list left as found, device faults, a lamp still warming, a scanner
# answering busy (said, and its wait ended by SIGTERM), a disk full at the
# first write and a killed run's reserved name (no file left, the name free
# for the next run), another user's links and reserved names in a shared
# folder (neither followed nor taken, links named as the run's locks
# neither), special files and symbolic links given with --replace,
# numbered names going on past 999 to the next free number of their name (a
# refused run changing no setting), a read-only preferences folder, HOME
# unset, an empty SUITE_USB, a scanner list naming a removed engine under a
# name with control characters, a folder it may not enter, names too long
# with their extension, a folder that is a loop of symbolic links, damaged
# scanner settings naming a profile with control characters, and control
# characters (C1 too) and bytes that are not UTF-8 in names, arguments and
# paths. Read-only
# folders and files are made in a mount namespace of the test's own, which
# stops root as well.
set -eu
. "$(dirname "$0")/../../testsupport/Check.sh"
. "$(dirname "$0")/../../testsupport/SimulatedHome.sh"
. "$(dirname "$0")/../../testsupport/Signals.sh"
mkdir "$home/out"
cd "$home"

# A command run with a path made read-only, or with a 64 KB file system on
# a folder. Without mount namespaces (a machine that refuses them) those
# checks are skipped, each said on the output by its name.
namespaces=yes
unshare -rm true 2>/dev/null || namespaces=no
namespaced() {
  [ $namespaces = yes ] && return
  echo "no mount namespace: $1 is not tried"
  return 1
}
read_only() {
  path=$1
  shift
  unshare -rm sh -c 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"' "$path" "$@"
}
full_disk() {
  path=$1
  shift
  unshare -rm sh -c 'mount -t tmpfs -o size=64k tmpfs "$0" && exec "$@"' "$path" "$@"
}

# A chart-sized frame into a read-only folder: the failure said once, the
# folder named, exit 1, well before the time-out.
mkdir ro
if namespaced "read-only folder"; then
  status=0
  read_only "$home/ro" timeout 120 "$1" --folder ro --name chart --width 32 --height 22 --jobs 2 2>err.txt || status=$?
  check "read-only folder" test "$status" = 1
  check "read-only folder" test "$(grep -c "cannot be saved in \"$home/ro\": The disk is locked. (-44)" err.txt)" = 1
  check "read-only folder" test ! -e ro/chart_2.tif
fi

# A folder made read-only while the scan waits for its lamp (remounted in
# the test's mount namespace; no file is open in it yet) is named as the
# folder that stopped taking files, as a removed folder is, not the file.
# The lamp warms until the folder is read-only, however long the run takes
# to come to its wait.
mkdir lost
if namespaced "folder made read-only"; then
  check "folder made read-only" env SUITE_SIM_LAMP=cold SUITE_SIM_WARMUP=3600 SUITE_SIM_WARMED="$home/lost-warmed" \
    unshare -rm sh -c '
    mount --bind lost lost || exit 1
    : >err.txt
    "$0" --folder lost --name lost --type grey 2>err.txt &
    scan=$!
    until grep -q "lamp is warming up" err.txt; do kill -0 $scan || exit 1; sleep 0.1; done
    mount -o remount,bind,ro lost || exit 1
    touch "$SUITE_SIM_WARMED"
    status=0
    wait $scan || status=$?
    echo $status >status.txt' "$1"
  check "folder made read-only" test "$(cat status.txt)" = 1
  check "folder made read-only" test "$(tail -n 1 err.txt)" = "Quasset: The scanned files cannot be saved in \"$home/lost\": The disk is locked. (-44)"
  check "folder made read-only" test -z "$(ls -A lost)"
fi

# A full disk is said as such, ends the run, and leaves nothing in it.
mkdir full
if namespaced "full disk"; then
  check "full disk" full_disk "$home/full" sh -c '"$0" --folder full --name f --width 16 --height 16 --jobs 2 2>err.txt
                                echo $? >status.txt; ls -A full >left.txt' "$1"
  check "full disk" test "$(cat status.txt)" = 1
  check "full disk" test "$(grep -c 'could not be written to "f_1.tif": The disk is full. (-34)' err.txt)" = 1
  check "full disk" test ! -s left.txt
fi

# Two numbered runs into one folder at once: a numbered name is taken
# (made, empty) when it is chosen, not only once its file is whole, and the
# second run waits for the first (they share the next number and the
# framework's job list), saying so: six scans, six files.
"$1" --folder out --name n --numbered --start 1 --jobs 3 --type color16 --width 24 --height 24 &
first=$!
until temporary=$(ls out | grep '\.tmp$'); do
  check "two numbered runs: the first lasts until its temporary" kill -0 $first
  sleep 0.05
done
check "two numbered runs" test -e "out/${temporary%%.tif.*}.tif"
"$1" --folder out --name n --numbered --jobs 3 --type grey 2>err.txt
check "two numbered runs" grep -q "Another Quasset run is scanning: this one waits for it to end" err.txt
wait $first
check "two numbered runs" test "$(ls out | grep -c '^n_[1-6]\.tif$')" = 6

# Settings that cannot be saved (the disk of the configuration folder full,
# in a mount namespace of the test's own) are said, the file kept: the scan
# is written, exit 0, and the settings stay as the run before left them.
if namespaced "settings not saved"; then
  mkdir unsaved
  check "settings not saved" unshare -rm sh -c 'cp -a config config-before && mount -t tmpfs -o size=256k tmpfs config &&
                     cp -a config-before/. config && head -c 1M /dev/zero >config/filler 2>/dev/null
                     "$0" --folder unsaved --name unsaved --type grey 2>err.txt
                     echo $? >status.txt; cmp "config/Quasset Preferences" "config-before/Quasset Preferences" >cmp.txt 2>&1
                     rm -r config-before' "$1"
  check "settings not saved" test "$(cat status.txt)" = 0
  check "settings not saved" tiffinfo unsaved/unsaved.tif >/dev/null
  check "settings not saved" test "$(cat err.txt)" = "Quasset: The scanned files are kept, but the settings were not saved \
(the next run starts from those before): \"$home/config/Quasset Preferences\" could not be written: The disk is full. (-34)"
  check "settings not saved" test ! -s cmp.txt
  # Where there were none, the settings that could not be saved leave no
  # file: an empty one would read as damaged.
  mkdir fresh
  check "settings not saved, none before" full_disk "$home/fresh" sh -c 'head -c 1M /dev/zero >fresh/filler 2>/dev/null
                     XDG_CONFIG_HOME="$PWD/fresh" "$0" --folder unsaved --name fresh --type grey 2>err.txt
                     echo $? >status.txt; ls -A fresh >left.txt' "$1"
  check "settings not saved, none before" test "$(cat status.txt)" = 0
  check "settings not saved, none before" grep -q 'the settings were not saved' err.txt
  check "settings not saved, none before" test -z "$(grep 'Quasset Preferences' left.txt)"
fi

# Ctrl-C and SIGTERM while a run waits for another to end (here the test
# holds the runs' lock) end it as they end a scan: said, 128 + the signal,
# nothing written.
exec 9>>"$home/config/Quasset.lock"
flock 9
for signal in INT:130 TERM:143; do
  expected=${signal#*:}
  signal=${signal%:*}
  : >err.txt
  "$1" --folder out --name "w$signal" --type grey 2>err.txt &
  waiting=$!
  wait_for $waiting 'grep -q "Another Quasset run is scanning: this one waits for it to end" err.txt'
  end_with $waiting $signal
  check "signal $signal in the wait for another run" test $status = "$expected"
  check "signal $signal in the wait for another run" test "$(tail -n 1 err.txt)" = "Quasset: the scan was cancelled"
  check "signal $signal in the wait for another run" test -z "$(ls out | grep "^w$signal")"
done
exec 9>&-

# Names kept as given: UTF-8 with marks, characters outside any 8-bit set,
# and a 63-byte name with its extension beyond 63 bytes. The last one,
# which the settings' 8-bit name field cannot hold, comes back as given to
# the next run that names no file.
long=AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA
for name in "$long" "café ü €" "日本"; do
  "$1" --folder out --name "$name" --type grey
  check "names kept: $name" tiffinfo "out/$name.tif" >/dev/null
done
mkdir again
"$1" --folder again --type grey
check "names kept: the next run's" test "$(ls again)" = "日本.tif"

# A plain name after a numbered run is the plain name.
"$1" --folder out --name p --jobs 2 --type grey
"$1" --folder out --name b --type grey
check "plain name after a numbered one" test -e out/b.tif
check "plain name after a numbered one" test ! -e out/b_3.tif

# Without --replace an existing file is kept and named, with the hint.
status=0
"$1" --folder out --name b --type grey 2>err.txt || status=$?
check "existing file kept" test "$status" = 1
check "existing file kept" grep -q '"b.tif" exists already and is kept (--replace writes over it)' err.txt

# --replace over a file that may not be written: the reason, and no file
# under another name.
if namespaced "--replace over a read-only file"; then
  status=0
  read_only "$home/out/b.tif" "$1" --folder out --name b --replace --type grey 2>err.txt || status=$?
  check "--replace over a read-only file" test "$status" = 1
  check "--replace over a read-only file" grep -q 'The scan was not started: "b.tif" cannot be written: The disk is locked. (-44)' err.txt
  check "--replace over a read-only file" test ! -e out/b_1.tif
fi

# A format no export module writes is refused before anything is scanned.
status=0
"$1" --folder out --name f --format XXXX 2>err.txt || status=$?
check "unknown format" test "$status" = 1
check "unknown format" grep -q 'No export module writes the format "XXXX"' err.txt
check "unknown format" test ! -e out/f.tif

# Damaged preferences: a cut file is kept aside and said in one line, never
# over one kept aside before (the first free name beside it), a folder in
# its place is left as it is (its path, in a configuration folder
# whose name holds ESC, said with it as \xNN); the scans land under their
# names.
prefs="$home/config/Quasset Preferences"
head -c 100 "$prefs" >cut && mv cut "$prefs"
"$1" --folder out --name cut --type grey 2>err.txt
check "damaged preferences" test -e out/cut.tif
check "damaged preferences" test "$(grep -c 'are damaged: kept as ".*Quasset Preferences.damaged"' err.txt)" = 1
check "damaged preferences" test "$(wc -c <"$prefs.damaged")" = 100
head -c 50 "$prefs" >cut && mv cut "$prefs"
"$1" --folder out --name cut2 --type grey 2>err.txt
check "damaged preferences, kept beside those kept before" grep -q 'kept as ".*Quasset Preferences.damaged 2"' err.txt
check "damaged preferences, kept beside those kept before" test "$(wc -c <"$prefs.damaged")" = 100
check "damaged preferences, kept beside those kept before" test "$(wc -c <"$prefs.damaged 2")" = 50
rm "$prefs"
odd="$home/$(printf 'con\033fig')"
mkdir -p "$odd/Quasset Preferences"
XDG_CONFIG_HOME="$odd" "$1" --folder out --name folder --type grey 2>err.txt
check "damaged preferences" test -e out/folder.tif
check "damaged preferences" grep -qxF "Quasset: The preferences \"$home/con\\x1Bfig/Quasset Preferences\" cannot be read (Is a directory): \
this run uses the defaults and leaves the file as it is" err.txt
check "damaged preferences" test -d "$odd/Quasset Preferences"

# A file of names that cannot give back the last name, which the
# preferences keep only in part (another name's file copied over it, a
# folder in its place): the next run that gives no name is refused before
# the scan, saying to give --name, and the file is left as it is.
"$1" --folder out --name スキャン --type grey
names="$home/config/Quasset Preferences.name"
cp "$names" japanese.name
"$1" --folder out --name скан --type grey
while IFS='|' read -r kind why; do
  rm -r "$names"
  if [ $kind = stale ]; then cp japanese.name "$names"; else mkdir "$names"; fi
  status=0
  SUITE_SIM_FAULT=disconnect@0 "$1" 2>err.txt || status=$?
  check "a file of names that cannot give the name back: $kind" test $status = 1
  check "a file of names that cannot give the name back: $kind" test "$(tail -n 1 err.txt)" = \
    "Quasset: The last run's name is kept whole only in \"$names\", which cannot give it back $why"
  check "a file of names that cannot give the name back: $kind" test -z "$(ls out | grep '#')"
  if [ $kind = stale ]; then
    check "a file of names that cannot give the name back: $kind" cmp japanese.name "$names"
  else
    check "a file of names that cannot give the name back: $kind" test -d "$names"
  fi
done <<'EOF'
stale|(it keeps no name for the preferences' own): give the name with --name (-50)
folder|(Is a directory): give the name with --name: It is not a regular file. (-1302)
EOF
rm -r "$names"

# A FIFO in the place of every file Quasset and the framework keep: none is
# waited on (a run still there two minutes later fails the test), each is
# named once as not a regular file and left as it is, and the scan is
# written.
mkdir fifos
settings_fifos "$home/fifos" >fifos.txt
XDG_CONFIG_HOME="$home/fifos/config" XDG_DATA_HOME="$home/fifos/data" XDG_STATE_HOME="$home/fifos/state" \
  timeout -k 5 120 "$1" --folder out --name fifos --type grey 2>err.txt
check "FIFOs in the suite's place" tiffinfo out/fifos.tif >/dev/null
sed -n 's/^Quasset: "\(.*\)" is a FIFO, not a regular file: it is neither read nor written$/\1/p' err.txt | sort >said.txt
check "FIFOs in the suite's place" diff fifos.txt said.txt
check "FIFOs in the suite's place" test "$(wc -l <err.txt)" = "$(wc -l <fifos.txt)"
check "FIFOs in the suite's place" test "$(find fifos -type p | wc -l)" = "$(wc -l <fifos.txt)"

# A folder in the place of the runs' lock, the folder catalogue or its lock
# is said once, as a FIFO there is, and left as it is (the run then does not
# wait for other runs); the scan is written.
mkdir -p folders/config/Quasset.lock folders/state/scanner-suite/directory-ids \
  folders/state/scanner-suite/directory-ids.lock
XDG_CONFIG_HOME="$home/folders/config" XDG_STATE_HOME="$home/folders/state" \
  "$1" --folder out --name folders --type grey 2>err.txt
check "folders in the suite's place" tiffinfo out/folders.tif >/dev/null
check "folders in the suite's place" test "$(LC_ALL=C sort err.txt)" = "Quasset: \"$home/folders/state/scanner-suite/directory-ids\" is a folder, not a regular file: it is neither read nor written
Quasset: \"$home/folders/state/scanner-suite/directory-ids.lock\" is a folder, not a regular file: it is neither read nor written
Quasset: The lock \"$home/folders/config/Quasset.lock\" that has runs take turns cannot be used (Is a directory): this run does not wait for other runs"
check "folders in the suite's place" test -d folders/config/Quasset.lock
check "folders in the suite's place" test -d folders/state/scanner-suite/directory-ids
check "folders in the suite's place" test -d folders/state/scanner-suite/directory-ids.lock

# Ctrl-C and SIGTERM while a file is written: the temporary removed, the
# reserved name too, "the scan was cancelled", 128 + the signal. Files
# that only look like a temporary a killed run left (one naming a process
# that no longer runs) are kept.
gone=$(sh -c 'echo $$')
touch "out/left.tif.$gone.0.tmp" out/other.1.tmp
for signal in INT:130 TERM:143; do
  expected=${signal#*:}
  signal=${signal%:*}
  "$1" --folder out --name "s$signal" --type color16 --width 40 --height 40 2>err.txt &
  scan=$!
  until ls out | grep -q "^s$signal.*\.tmp\$"; do
    check "signal $signal: the run lasts until its temporary" kill -0 $scan
    sleep 0.05
  done
  kill -$signal $scan
  status=0
  wait $scan || status=$?
  check "signal $signal" test $status = "$expected"
  check "signal $signal" test "$(cat err.txt)" = "Quasset: the scan was cancelled"
  check "signal $signal" test -z "$(ls out | grep "^s$signal")"
done
check "signals: a file that looks like a temporary" test -e "out/left.tif.$gone.0.tmp"
check "signals: a file that looks like a temporary" test -e out/other.1.tmp

# The job list is left as the run found it: no job file, no preview file
# added by a run of one job or of several.
engine="$home/data/Korvessa/Scanner Engine R26QT"
ls "$engine" >jobs-before.txt
"$1" --folder out --name j --type grey --jobs 2
ls "$engine" >jobs-after.txt
check "job list" diff jobs-before.txt jobs-after.txt

# A device fault in the middle of the scan ends it with the scanner's words
# and nothing else, exit 1, no file and no temporary left, well before the
# time-out. The runs before left the job list as they found it (the failed
# ones too, above), so the next run has no earlier jobs to ask about.
for fault in disconnect check-condition; do
  status=0
  SUITE_SIM_FAULT=$fault@50 timeout 120 "$1" --folder out --name "d$fault" --type grey 2>err.txt || status=$?
  check "device fault $fault" test $status = 1
  check "device fault $fault" test "$(wc -l <err.txt)" = 1
  check "device fault $fault" grep -q "^Quasset: The scan failed: The [a-z ]*scanner[^+]* (-[0-9]*)$" err.txt
  check "device fault $fault" test -z "$(ls out | grep "^d$fault")"
done
ls "$engine" >jobs-after.txt
check "job list" diff jobs-before.txt jobs-after.txt
"$1" --folder out --name after-faults --type grey 2>err.txt
check "a scan after the device faults" test ! -s err.txt

# A lamp switched on as the run starts: the wait for it is said once at its
# start with the seconds it may still last (one line: the lamp warms until
# the test has seen that, well within the ten seconds before the wait would
# be said again), then the scan goes on and writes its file.
: >err.txt
SUITE_SIM_LAMP=cold SUITE_SIM_WARMUP=3600 SUITE_SIM_WARMED="$home/warming-warmed" \
  "$1" --folder out --name warming --type grey 2>err.txt &
warmed_once_said $! "$home/warming-warmed"
check "lamp warming" test $status = 0
check "lamp warming" test "$(wc -l <err.txt)" = 1
check "lamp warming" grep -q "^Quasset: The lamp is warming up: the scan waits up to 1[0-9][0-9] more seconds$" err.txt
check "lamp warming" test -s out/warming.tif

# A misspelt SUITE_USB is said (a control character in it as \xNN), and no
# scanner answers.
status=0
SUITE_USB=$(printf 'bo\033[2Jgus') "$1" --folder out --name u 2>err.txt || status=$?
check "misspelt SUITE_USB" test $status = 1
check "misspelt SUITE_USB" grep -qxF 'SUITE_USB=bo\x1B[2Jgus is not libusb, simulated or none: no scanner is used' err.txt
check "misspelt SUITE_USB" grep -q "No scanner answers" err.txt

# An empty SUITE_USB is the default, not a misspelt value.
SUITE_USB= "$1" --folder out --name u 2>err.txt || true
check "empty SUITE_USB" test "$(grep -c "is not libusb" err.txt)" = 0

# A scanner answering busy is said while the scan waits for it, and SIGTERM
# ends the wait: the scan was cancelled, exit 143, no file left, and the
# wait is said no more (once more at most, were it due as the signal came;
# the scanner stays busy for minutes, and a wait that went on would say so
# every ten seconds). A run still there two minutes later is hung.
busy_said="^Quasset: The scanner is busy: the scan waits up to 1[0-9][0-9] more seconds$"
: >err.txt
SUITE_SIM_FAULT=busy@50 "$1" --folder out --name busy --type grey 2>err.txt &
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
check "busy scanner" test "$(tail -n 1 err.txt)" = "Quasset: the scan was cancelled"
check "busy scanner" test -z "$(ls out | grep '^busy')"

# A disk full at the file's first write leaves no file, not even the name
# the run reserved; once there is room the same command writes it.
mkdir filled
if namespaced "disk full at the first write"; then
  check "disk full at the first write" full_disk "$home/filled" sh -c 'head -c 1M /dev/zero >filled/filler 2>/dev/null
                                  "$0" --folder filled --name q --width 16 --height 16 --type grey 2>err.txt
                                  echo $? >status.txt; ls -A filled | grep -v filler >left.txt
                                  rm filled/filler
                                  "$0" --folder filled --name q --width 16 --height 16 --type grey 2>err2.txt
                                  echo $? >status2.txt; tiffinfo filled/q.tif >/dev/null && echo yes >written.txt' "$1"
  check "disk full at the first write" test "$(cat status.txt)" = 1
  check "disk full at the first write" grep -q 'could not be written to "q.tif": The disk is full. (-34)' err.txt
  check "disk full at the first write" test ! -s left.txt
  check "disk full at the first write" test "$(cat status2.txt)" = 0
  check "disk full at the first write" test "$(cat written.txt)" = yes
fi

# A run killed while it wrote leaves its reserved name empty: the next run
# takes it back and writes the file. An empty file nobody reserved is
# another program's, and kept.
"$1" --folder out --name killed --type color16 --width 40 --height 40 2>/dev/null &
scan=$!
until ls out | grep -q '^killed\.tif\..*\.tmp$'; do
  check "killed run's name: the run lasts until its temporary" kill -0 $scan
  sleep 0.05
done
kill -KILL $scan
wait $scan || true
check "killed run's name" test -e out/killed.tif
check "killed run's name" test ! -s out/killed.tif

# Another user's items in a folder anyone may write, with the sticky bit
# (as /tmp): their symbolic links are not followed, a file's with --replace
# nor a folder's, and what they name stays as it was, while my own link
# there is followed; their file (one anyone may write) is not replaced with
# --replace; names they reserved (empty files with the mark of a run no
# longer running, here the killed run's mark copied onto files given to
# them) are theirs and kept. Each refusal comes before the scan (a scanner
# that fails at its first image line is never met) and changes no setting. Giving items to another user (a user ID
# without an account) needs root: skipped elsewhere, and said.
if [ "$(id -u)" = 0 ]; then
  mkdir -m 1777 shared
  mkdir elsewhere
  echo keep >elsewhere/q.conf
  ln -s "$home/elsewhere/q.conf" shared/q.tif
  ln -s "$home/elsewhere" shared/theirs
  ln -s "$home/shared" shared/mine
  cp --preserve=xattr out/killed.tif shared/p.tif
  cp --preserve=xattr out/killed.tif shared/r_1.tif
  echo theirs >shared/nb.tif
  chmod 666 shared/nb.tif
  chown -h 54321 shared/q.tif shared/theirs shared/p.tif shared/r_1.tif shared/nb.tif
  refused="The path goes through another user's symbolic link in a shared folder (one anyone may write, such as /tmp): such a link is not followed. (-2113)"
  theirs="The file or a folder on its path is another user's, in a shared folder (one anyone may write, such as /tmp): it is neither used nor changed. (-2114)"
  while IFS='|' read -r arguments said; do
    status=0
    cp "$prefs" prefs-before
    # shellcheck disable=SC2086
    SUITE_SIM_FAULT=disconnect@0 "$1" --type grey $arguments 2>err.txt || status=$?
    check "another user's items: $arguments" test $status = 1
    check "another user's items: $arguments" test "$(cat err.txt)" = "Quasset: $said"
    check "another user's items: $arguments: no setting changed" cmp prefs-before "$prefs"
  done <<EOF
--folder shared --name q --replace|The scan was not started: "q.tif" cannot be written: $refused
--folder shared --name nb --replace|The scan was not started: "nb.tif" cannot be written: $theirs
--folder shared/theirs --name t|The scanned files cannot be saved in "shared/theirs": $refused
--folder shared --name p|"p.tif" exists already and is kept (--replace writes over it): A file with this name exists already. (-48)
EOF
  # The run's configuration and state folders inside the shared folder,
  # where another user's links are named as Quasset's lock and the folder
  # catalogue's lock: neither is followed (nothing is made where they
  # point, whatever the kernel's protection of links), each is said once,
  # and the run goes on without the lock, saying so.
  mkdir -m 1777 shared/config shared/state shared/state/scanner-suite
  ln -s "$home/elsewhere/lock" shared/config/Quasset.lock
  ln -s "$home/elsewhere/ids.lock" shared/state/scanner-suite/directory-ids.lock
  chown -h 54321 shared/config/Quasset.lock shared/state/scanner-suite/directory-ids.lock
  XDG_CONFIG_HOME="$home/shared/config" XDG_STATE_HOME="$home/shared/state" \
    "$1" --folder shared/mine --name r --numbered --type grey 2>err.txt
  link="goes through another user's symbolic link in a shared folder (one anyone may write, such as /tmp): it is neither read nor written"
  check "another user's links as locks" test "$(LC_ALL=C sort err.txt)" = "Quasset: \"$home/shared/state/scanner-suite/directory-ids.lock\" $link
Quasset: The lock \"$home/shared/config/Quasset.lock\" that has runs take turns cannot be used (its path goes through \
another user's symbolic link in a shared folder, one anyone may write, as /tmp): this run does not wait for other runs"
  check "another user's items" tiffinfo shared/r_2.tif >/dev/null
  check "another user's items" test "$(cat elsewhere/q.conf)" = keep
  check "another user's items" test "$(ls elsewhere)" = q.conf
  check "another user's items" test "$(cat shared/nb.tif)" = theirs
  for reserved in p.tif r_1.tif; do
    check "another user's items" test ! -s "shared/$reserved"
    check "another user's items" test "$(stat -c %u "shared/$reserved")" = 54321
  done

  # A folder of the suite's that another user made among the run's own
  # folders (configuration and state folders anyone may write, with the
  # sticky bit), holding a link into a private folder of the run's: the
  # run is refused in words before any scan (a scanner that fails at its
  # first image line is never met), status 1, and nothing is read or
  # written through them.
  rm -r shared/config shared/state
  mkdir -m 700 private
  echo keep >private/file
  while IFS='|' read -r base folder link; do
    mkdir -m 1777 "shared/$base"
    mkdir -m 777 "shared/$base/$folder"
    ln -s "$home/private/$link" "shared/$base/$folder/$(basename "$link")"
    chown -hR 54321 "shared/$base/$folder"
    status=0
    env XDG_CONFIG_HOME="$home/shared/config" XDG_STATE_HOME="$home/shared/state" \
      SUITE_SIM_FAULT=disconnect@0 "$1" --folder out --name "their$base" --type grey 2>err.txt || status=$?
    check "another user's folder $folder" test $status = 1
    check "another user's folder $folder" test "$(grep -v "^Quasset: \"$home/shared/state/scanner-suite/" err.txt)" = \
      "Quasset: \"$home/shared/$base/$folder\" is another user's folder in a shared folder (one anyone may write, such \
as /tmp), where the suite keeps your settings: nothing is read or written there, and nothing is scanned; remove it, or \
set XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_STATE_HOME and XDG_CACHE_HOME to folders of your own"
    check "another user's folder $folder" test "$(ls -A private)" = file
    check "another user's folder $folder" test "$(cat private/file)" = keep
    check "another user's folder $folder" test "$(ls -A "shared/$base/$folder")" = "$(basename "$link")"
    check "another user's folder $folder" test ! -e "out/their$base.tif"
    rm -rf shared/config shared/state
  done <<'EOF'
config|Korvessa Preferences|file
state|scanner-suite|file
EOF

  # Another user's items straight in the run's own configuration folder,
  # where anyone may make them: their names file is neither read nor
  # removed (the run that gives no name, whose last one only that file
  # kept whole, is refused before the scan, saying to give --name), their
  # preferences (a file, or a link to a file of the run's) are neither read,
  # kept aside nor written, the run starting from the defaults, and their
  # lock, held, is not waited for; each is said once, with what the run
  # does instead.
  mkdir -m 1777 shared/config
  shared_config() { env XDG_CONFIG_HOME="$home/shared/config" "$@"; }
  shared_config "$1" --folder out --name "スキャン_theirs" --type grey
  their_names="shared/config/Quasset Preferences.name"
  field=$(od -An -tu1 -N1 "$their_names" | tr -d ' ')
  head -c $((1 + field)) "$their_names" >theirs.name
  printf '\004EVIL' >>theirs.name
  rm "$their_names"
  mv theirs.name "$their_names"
  chown 54321 "$their_names"
  refused_as_theirs="(it, or a folder on its path, is another user's, in a shared folder, one anyone may write, as \
/tmp)"
  status=0
  shared_config "$1" 2>err.txt || status=$?
  check "another user's names file" test $status = 1
  check "another user's names file" test "$(cat err.txt)" = "Quasset: The names kept beside the preferences in \
\"$home/$their_names\" cannot be read $refused_as_theirs: the file is left as it is
Quasset: The last run's name is kept whole only in \"$home/$their_names\", which cannot give it back \
$refused_as_theirs: give the name with --name: The file or a folder on its path is another user's, in a shared folder (one anyone may write, such as \
/tmp): it is neither used nor changed. (-2114)"
  check "another user's names file" test -z "$(ls out | grep EVIL)"
  check "another user's names file" test "$(stat -c %u "$their_names")" = 54321
  their_prefs="shared/config/Quasset Preferences"
  echo keep >private/prefs
  for kind in file link; do
    rm "$their_prefs"
    if [ $kind = link ]; then ln -s "$home/private/prefs" "$their_prefs"; else printf cut >"$their_prefs"; fi
    chown -h 54321 "$their_prefs"
    : >err.txt
    shared_config "$1" --folder out --name "their$kind" --type grey 2>err.txt
    check "another user's preferences, a $kind" tiffinfo "out/their$kind.tif" >/dev/null
    why=$refused_as_theirs
    [ $kind = file ] ||
      why="(its path goes through another user's symbolic link in a shared folder, one anyone may write, as /tmp)"
    check "another user's preferences, a $kind" test "$(cat err.txt)" = "Quasset: The preferences \"$home/$their_prefs\" \
cannot be read $why: this run uses the defaults and leaves the file as it is"
    check "another user's preferences, a $kind" test "$(stat -c %u "$their_prefs")" = 54321
    check "another user's preferences, a $kind" test -z "$(ls shared/config | grep damaged)"
  done
  check "another user's preferences" test "$(cat private/prefs)" = keep
  their_lock=shared/config/Quasset.lock
  rm "$their_lock"
  : >"$their_lock"
  chmod 666 "$their_lock"
  chown 54321 "$their_lock"
  exec 8<"$their_lock"
  flock 8
  : >err.txt
  timeout 120 env XDG_CONFIG_HOME="$home/shared/config" "$1" --folder out --name held --type grey 2>err.txt
  exec 8<&-
  check "another user's lock, held" tiffinfo out/held.tif >/dev/null
  check "another user's lock, held" test "$(grep -v '^Quasset: The preferences' err.txt)" = "Quasset: The lock \
\"$home/$their_lock\" that has runs take turns cannot be used $refused_as_theirs: this run does not wait for other runs"
  rm -r shared elsewhere private
else
  echo "not root: another user's links, folders, settings and reservations are not tried"
fi
"$1" --folder out --name killed --type grey
check "killed run's name" tiffinfo out/killed.tif >/dev/null
check "killed run's name" test -z "$(ls out | grep '^killed.*\.tmp$')"
: >out/empty.tif
status=0
"$1" --folder out --name empty --type grey 2>err.txt || status=$?
check "an empty file nobody reserved" test $status = 1
check "an empty file nobody reserved" grep -q '"empty.tif" exists already and is kept' err.txt
check "an empty file nobody reserved" test ! -s out/empty.tif

# Only a regular file is written over: a FIFO (no open waits for a reader)
# and a device node (made where the test may) are refused with --replace
# and left as they were; a symbolic link stands for the file it names.
mkfifo out/pipe.tif
specials=pipe
if mknod out/null.tif c 1 3 2>/dev/null; then
  specials="$specials null"
else
  echo "no device node may be made: the device is not tried"
fi
for special in $specials; do
  status=0
  timeout -k 5 120 "$1" --folder out --name $special --replace --type grey 2>err.txt || status=$?
  check "special file $special" test $status = 1
  check "special file $special" test "$(cat err.txt)" = "Quasset: The scan was not started: \"$special.tif\" cannot be written: It is not a regular file. (-1302)"
done
check "special files" test -p out/pipe.tif
test ! -e out/null.tif || check "special files" test -c out/null.tif
echo old >out/real.tif
ln -s real.tif out/link.tif
"$1" --folder out --name link --replace --type grey
check "link with --replace" test "$(readlink out/link.tif)" = real.tif
check "link with --replace" tiffinfo out/real.tif >/dev/null

# Numbers: without --start a numbered run takes the next free numbers of its
# name in its folder, counting on from the stored counter when the folder
# and name are the last run's, else from 1; numbers go on past 999 (a file
# there is skipped, never written over). A start number given ends its
# batch by 999. A refused run changes no setting (its preferences are
# byte for byte those before it: neither the counter, the folder nor the
# count of jobs). Each step: the arguments, the exit, the numbered files of
# x and y afterwards (x_999.tif is another program's, and kept), and what a
# refusal says.
echo mine >out/x_999.tif
while IFS='|' read -r arguments expected names said; do
  status=0
  cp "$prefs" prefs-before
  # shellcheck disable=SC2086
  "$1" --type grey $arguments 2>err.txt || status=$?
  check "numbers: $arguments" test $status = "$expected"
  test $status = 0 || check "numbers: $arguments: no setting changed" cmp prefs-before "$prefs"
  check "numbers: $arguments" test "$(echo $(ls out | grep '^[xy]_' | sort -V))" = "$names"
  test -z "$said" || check "numbers: $arguments" grep -qF "$said" err.txt
done <<'EOF'
--folder out --name x --numbered|0|x_1.tif x_999.tif
--folder out --name x --jobs 3 --start 998|1|x_1.tif x_999.tif|The start number is too large for the number of jobs to scan
--folder out --name x --numbered --start 999 --jobs 2|1|x_1.tif x_999.tif|The start number is too large for the number of jobs to scan
--folder out --name x --numbered|0|x_1.tif x_2.tif x_999.tif
--folder out --name x --numbered --start 998|0|x_1.tif x_2.tif x_998.tif x_999.tif
--folder out --name x --numbered|0|x_1.tif x_2.tif x_998.tif x_999.tif x_1000.tif
--folder out --name x --jobs 2|0|x_1.tif x_2.tif x_998.tif x_999.tif x_1000.tif x_1001.tif x_1002.tif
--folder out --name y --numbered|0|x_1.tif x_2.tif x_998.tif x_999.tif x_1000.tif x_1001.tif x_1002.tif y_1.tif
--folder missing --name y --numbered|1|x_1.tif x_2.tif x_998.tif x_999.tif x_1000.tif x_1001.tif x_1002.tif y_1.tif|cannot be saved in "missing"
--name y --numbered|0|x_1.tif x_2.tif x_998.tif x_999.tif x_1000.tif x_1001.tif x_1002.tif y_1.tif y_2.tif
--folder out --name x --numbered|0|x_1.tif x_2.tif x_3.tif x_998.tif x_999.tif x_1000.tif x_1001.tif x_1002.tif y_1.tif y_2.tif
EOF
check "numbers" test "$(cat out/x_999.tif)" = mine

# Damaged preferences in a folder that may not be written: said, left as
# they are, and no copy claimed that is not there.
if namespaced "damaged read-only preferences"; then
  rm -f "$prefs.damaged"
  head -c 100 "$prefs" >cut && mv cut "$prefs"
  status=0
  read_only "$home/config" "$1" --folder out --name ro-prefs --type grey 2>err.txt || status=$?
  check "damaged read-only preferences" test $status = 0
  check "damaged read-only preferences" test -e out/ro-prefs.tif
  check "damaged read-only preferences" grep -q 'cannot be read (damaged, and not kept aside: Read-only file system)' err.txt
  check "damaged read-only preferences" test "$(grep -c '\.damaged"' err.txt)" = 0
  check "damaged read-only preferences" test ! -e "$prefs.damaged"
  check "damaged read-only preferences" test "$(wc -c <"$prefs")" = 100
  rm "$prefs"
fi

# HOME unset: the thumbnail goes to the home the password database names,
# as the preferences do (that home is a folder of the test's own, mounted
# over it in a mount namespace).
if namespaced "HOME unset"; then
  mkdir account
  account=$(getent passwd "$(id -u)" | cut -d: -f6)
  check "HOME unset" unshare -rm sh -c 'mount --bind "$0" "$1" && exec env -u HOME -u XDG_CACHE_HOME "$2" --folder out --name nohome --type grey' \
    "$home/account" "$account" "$1"
  check "HOME unset" test -e out/nohome.tif
  check "HOME unset" test "$(ls account/.cache/thumbnails/normal | wc -l)" = 1
fi

# A scanner list naming an engine no longer installed, under a name that
# holds control characters (ESC and BEL): the name is said with them as
# \xNN, nothing raw reaches the terminal, and the scan goes on. The list:
# one 120-byte entry (big-endian): the engine's file (volume -1, folder
# 12345, an 18-byte name), status 0, model 0x31, USB, device 11, a name.
list="$home/config/Korvessa Preferences/Scanner List"
{
  printf '\000\001'
  printf '\377\377\000\000\060\071\022Old\033[31mEngine\007.se'
  head -c 45 /dev/zero
  printf '\000\000\000\061\000\001\000\000\000\000'
  printf '\000\000\000\000\000\000\000\013'
  printf 'Gone\033Scanner'
  head -c 20 /dev/zero
} >"$list"
check "scanner list" test "$(wc -c <"$list")" = 122
"$1" --folder out --name listed --type grey 2>err.txt
check "scanner list" test "$(cat err.txt)" = 'Scanner list: the engine Old\x1B[31mEngine\x07.se is no longer installed; the scanners were searched for again'
check "scanner list" test -e out/listed.tif

# Damaged scanner settings naming an output profile whose name holds ESC and
# CR (the name, a Pascal string, at byte 614 of the stored settings block,
# after the volume and folder of its file; every level of the settings
# alike): the profile is said to be missing with those shown as \xNN, and
# the default takes its place. The names are put back afterwards.
find config data -name 'Scanner Preferences *' >settings.txt
n=0
while read -r settings; do
  n=$((n + 1))
  dd if="$settings" of="name$n" bs=1 skip=614 count=64 2>/dev/null
  printf '\021\033[31mRED\033[0m\rX.PF' | dd of="$settings" bs=1 seek=614 conv=notrunc 2>/dev/null
done <settings.txt
"$1" --folder out --name profiled --type grey 2>err.txt
check "damaged scanner settings" test "$(cat err.txt)" = 'Quasset: An output profile could not be found. The profile "\x1B[31mRED\x1B[0m\x0DX.PF" is missing; "OutputRGB.PF" is used instead.'
check "damaged scanner settings" test -e out/profiled.tif
n=0
while read -r settings; do
  n=$((n + 1))
  dd if="name$n" of="$settings" bs=1 seek=614 conv=notrunc 2>/dev/null
done <settings.txt

# A folder that may not be entered (mode 600) refuses the file in the words
# of a write refused, named as the file would be; a folder inside it is one
# whose path may not be opened. Root meets the folders' modes once the
# capabilities that pass over them are dropped.
mkdir closed closed/in
chmod 600 closed
as_user=
[ "$(id -u)" != 0 ] || as_user="setpriv --bounding-set=-dac_override,-dac_read_search"
status=0
$as_user "$1" --folder closed --name shut --type grey 2>err.txt || status=$?
check "folder not to be entered" test $status = 1
check "folder not to be entered" test "$(cat err.txt)" = 'Quasset: The scan was not started: "shut.tif" cannot be written: The file or its folder may not be written. (-54)'
status=0
$as_user "$1" --folder closed/in --name shut --type grey 2>err.txt || status=$?
check "folder not to be entered" test $status = 1
check "folder not to be entered" test "$(cat err.txt)" = 'Quasset: The scanned files cannot be saved in "closed/in": The file or a folder on its path may not be opened. (-2111)'
chmod 700 closed
rmdir closed/in
check "folder not to be entered" test -z "$(ls -A closed)"
# A folder it may not write (mode 555) is named, with the words of a write
# refused: no disk is locked. A read-only folder is named alike. Each is
# refused before the scan (a scanner that fails at its first image line is
# never met) and changes no setting, though the arguments were taken.
mkdir open555
chmod 555 open555
status=0
cp "$prefs" prefs-before
SUITE_SIM_FAULT=disconnect@0 $as_user "$1" --folder open555 --name w --type grey 2>err.txt || status=$?
check "folder 555" test $status = 1
check "folder 555" test "$(cat err.txt)" = "Quasset: The scanned files cannot be saved in \"$home/open555\": The file or its folder may not be written. (-54)"
check "folder 555" test -z "$(ls -A open555)"
check "folder 555: no setting changed" cmp prefs-before "$prefs"
if namespaced "read-only folder before the scan"; then
  mkdir rofolder
  status=0
  read_only "$home/rofolder" env SUITE_SIM_FAULT=disconnect@0 "$1" --folder rofolder --name w --type grey 2>err.txt || status=$?
  check "read-only folder before the scan" test $status = 1
  check "read-only folder before the scan" test "$(cat err.txt)" = "Quasset: The scanned files cannot be saved in \"$home/rofolder\": The disk is locked. (-44)"
  check "read-only folder before the scan: no setting changed" cmp prefs-before "$prefs"
fi
# No place for the scan's working folder (the data folder, where the one the
# settings name is made, may not be written; the temporary folder is not
# there): said with both places and the first one's reason, not as a disk
# without room.
mkdir data555
chmod 555 data555
status=0
XDG_DATA_HOME="$home/data555" TMPDIR="$home/missing" $as_user "$1" --folder out --name nowork --type grey 2>err.txt ||
  status=$?
check "no working folder" test $status = 1
check "no working folder" test "$(tail -n 1 err.txt)" = "Quasset: The scan could not start: its working folder could be made neither in \"$home/data555\" nor in \"$home/missing\": The file or its folder may not be written. (-54)"
check "no working folder" test ! -e out/nowork.tif

# A folder whose path is longer than the system takes, given by its path or
# as the working folder (a folder entered while its path was short, then
# moved down a long chain of folders): the path is said to be too long, not
# missing.
segment=$(printf 'd%.0s' $(seq 200))
mkdir work
mkfifo moved
(
  cd work
  read _ <"$home/moved"
  status=0
  "$1" --folder . --name deep --type grey 2>"$home/err.txt" || status=$?
  echo $status >"$home/status.txt"
) &
inside=$!
for _ in $(seq 25); do mkdir up && mv work "up/$segment" && mv up work; done
echo >moved
check "path too long: the run in a moved folder" wait $inside
check "path too long" test "$(cat status.txt)" = 1
check "path too long" test "$(cat err.txt)" = 'Quasset: The scanned files cannot be saved in ".": The path or a name in it is too long. (-2110)'
deep=work$(printf "/$segment%.0s" $(seq 25))
status=0
"$1" --folder "$deep" --name deep --type grey 2>err.txt || status=$?
check "path too long" test $status = 1
check "path too long" test "$(cat err.txt)" = "Quasset: The scanned files cannot be saved in \"$deep\": The path or a name in it is too long. (-2110)"

# Names that do not fit, folders and arguments said in true words: a name
# of 252 to 255 bytes is too long once ".tif" follows it (named whole), a
# folder that is a loop of symbolic links is said as such, and control
# characters (C1 ones too) and bytes that are not UTF-8 in names and
# arguments are shown as \xNN, nothing raw.
for length in 252 255; do
  name=$(printf 'n%.0s' $(seq $length))
  status=0
  "$1" --folder out --name "$name" --type grey 2>err.txt || status=$?
  check "name of $length bytes" test $status = 1
  check "name of $length bytes" test "$(cat err.txt)" = "Quasset: The scan was not started: \"$name.tif\" cannot be written: The path or a name in it is too long. (-2110)"
done
ln -s loop-b loop-a
ln -s loop-a loop-b
status=0
"$1" --folder loop-a --name q --type grey 2>err.txt || status=$?
check "loop of links" test $status = 1
check "loop of links" test "$(cat err.txt)" = "Quasset: The scanned files cannot be saved in \"loop-a\": The path's symbolic links lead round in a loop. (-2112)"
rm loop-a loop-b
"$1" --folder out --name "$(printf 'e\033[2Jx')" --type grey
echo kept >"out/$(printf 'bad\377\376').tif"
while IFS='|' read -r arguments said; do
  status=0
  eval "set -- \"\$1\" $arguments"
  "$@" --type grey 2>err.txt || status=$?
  check "control characters: $arguments" test $status = 1
  check "control characters: $arguments" test "$(cat err.txt)" = "Quasset: $said"
done <<'EOF'
--folder out --name "$(printf 'e\033[2Jx')"|"e\x1B[2Jx.tif" exists already and is kept (--replace writes over it): A file with this name exists already. (-48)
--folder out --name f --format "$(printf 'T\033FF')"|No export module writes the format "T\x1BFF" (-50)
--folder "$(printf 'no\nwhere')" --name f|The scanned files cannot be saved in "no\x0Awhere": The folder could not be found. (-120)
--folder "$(printf 'c1\302\233where')" --name f|The scanned files cannot be saved in "c1\xC2\x9Bwhere": The folder could not be found. (-120)
--folder out --name "$(printf 'bad\377\376')"|"bad\xFF\xFE.tif" exists already and is kept (--replace writes over it): A file with this name exists already. (-48)
EOF

# A scanner busy with what follows the scan once every file is whole holds
# the run a few seconds at most: the wait is said once, with its few
# seconds (a wait for the two minutes of a scan's would say more, and
# again every ten seconds), then the files are said kept, exit 0, the file
# whole. A run still there two minutes later is hung.
"$1" --folder out --name calm --type grey
status=0
SUITE_SIM_FAULT=busy@end timeout 120 "$1" --folder out --name wound --type grey 2>err.txt || status=$?
check "busy@end: exit" test $status = 0
check "busy@end: the wait said" grep -q '^Quasset: The scanner is busy: the scan waits up to [1-4] more seconds$' err.txt
check "busy@end: the files said kept" test "$(sed 1d err.txt)" = "Quasset: the scanner was still busy after the scan and was not waited for: its files are kept"
check "busy@end: the file is the scan's" cmp out/calm.tif out/wound.tif
