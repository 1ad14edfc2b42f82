#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# on-xvfb.sh SCREEN COMMAND...: runs COMMAND on a virtual X server of its
# own with a screen of SCREEN (WIDTHxHEIGHTxDEPTH). The server picks a free
# display number itself and says which once it takes connections, so tests
# started together never reach for the same display; it goes when the
# command ends, and the command's exit status is the script's.
set -eu
screen=$1
shift
ready=$(mktemp)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$ready" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$ready"' EXIT
# A busy machine can take many seconds to start the server.
tries=0
while [ ! -s "$ready" ]; do
  if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 600 ]; then
    echo "on-xvfb.sh: the virtual X server did not start" >&2
    exit 1
  fi
  tries=$((tries + 1))
  sleep 0.1
done
status=0
DISPLAY=:$(head -n 1 "$ready") "$@" || status=$?
exit "$status"
