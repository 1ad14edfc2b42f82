#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# on-xvfb.sh SCREEN COMMAND...: runs COMMAND on a virtual X server of its
# own with a screen of SCREEN (WIDTHxHEIGHTxDEPTH). The server picks a free
# display number itself and says which once it takes connections (its
# readiness, waited for however long a busy machine takes), so tests
# started together never reach for the same display; it goes when the
# command ends, and the command's exit status is the script's. A command
# that exits with 75 found the server refusing it (xdesktop's
# kDisplayRefused): the server is started afresh and the command run
# again, twice at most.
set -eu
screen=$1
shift
work=$(mktemp -d)
server=
stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=
  fi
}
trap 'stop_server; rm -rf "$work"' EXIT
attempt=0
while :; do
  rm -f "$work/ready"
  mkfifo "$work/ready"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/ready" 2>/dev/null &
  server=$!
  # The number comes once the server listens; end of file, no number, when
  # it ended first.
  number=$(head -n 1 "$work/ready")
  if [ -z "$number" ]; then
    echo "on-xvfb.sh: the virtual X server did not start" >&2
    exit 1
  fi
  status=0
  DISPLAY=:$number "$@" || status=$?
  stop_server
  if [ "$status" -ne 75 ] || [ "$attempt" -ge 2 ]; then
    exit "$status"
  fi
  attempt=$((attempt + 1))
  echo "on-xvfb.sh: the server on :$number refused the command; starting a fresh one" >&2
done
