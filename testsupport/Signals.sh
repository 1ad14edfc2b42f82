# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that end a program of the suite with a signal at a
# chosen moment of its run (with testsupport/Check.sh).

# wait_for PID CONDITION: waits (up to a minute) until the shell condition
# holds, failing once the run has ended without it.
wait_for() {
  tries=0
  until eval "$2"; do
    tries=$((tries + 1))
    check "within a minute: $2" test $tries -lt 600
    check "the run lasts until: $2" kill -0 "$1"
    sleep 0.1
  done
}

# end_with PID SIGNAL: sends the signal and waits for the run to end; its
# exit status in $status.
end_with() {
  kill -"$2" "$1"
  status=0
  wait "$1" || status=$?
}
