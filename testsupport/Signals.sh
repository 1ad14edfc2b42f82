# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that end a program of the suite with a signal at a
# chosen moment of its run (with testsupport/Check.sh).

# wait_for PID CONDITION: waits until the shell condition holds, failing
# once the run has ended without it, or after two minutes (only a hung run
# takes that long, however busy the machine). The condition reads what this
# run did: a file it reads that an earlier step wrote is emptied before the
# run starts (the run opens it a moment later, and the earlier step's words
# would hold at once).
wait_for() {
  tries=0
  until eval "$2"; do
    tries=$((tries + 1))
    check "within two minutes: $2" test $tries -lt 1200
    check "the run lasts until: $2" kill -0 "$1"
    sleep 0.1
  done
}

# warmed_once_said PID FILE: once the run has said (in err.txt) that it
# waits for the lamp to warm up, ends the warm-up (FILE is the file
# SUITE_SIM_WARMED named) and waits for the run to end; its exit status in
# $status.
warmed_once_said() {
  wait_for "$1" "grep -q 'lamp is warming up' err.txt"
  touch "$2"
  status=0
  wait "$1" || status=$?
}

# end_with PID SIGNAL: sends the signal and waits for the run to end; its
# exit status in $status.
end_with() {
  kill -"$2" "$1"
  status=0
  wait "$1" || status=$?
}
