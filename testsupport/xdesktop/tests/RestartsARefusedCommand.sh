#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# RestartsARefusedCommand.sh ON_XVFB: a command that found the server
# refusing it (exit 75) runs again on a fresh server, three servers at
# most; any other status of the command is the script's at once.
set -eu
. "$(dirname "$0")/../../Check.sh"
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Refused once: run again, and the second run's status is the script's.
status=0
sh "$script" 64x64x24 sh -c 'echo "$DISPLAY" >> "$0"; [ "$(wc -l < "$0")" -ge 2 ] || exit 75' \
  "$work/once" 2> "$work/said" || status=$?
check "refused once: the second run's status" test "$status" -eq 0
check "refused once: run twice" test "$(wc -l < "$work/once")" -eq 2
check "refused once: a fresh server said" grep -q "refused the command; starting a fresh one" "$work/said"
# Refused every time: given up after the third server, with that status.
status=0
sh "$script" 64x64x24 sh -c 'echo "$DISPLAY" >> "$0"; exit 75' "$work/always" 2>/dev/null || status=$?
check "refused every time: its status" test "$status" -eq 75
check "refused every time: three servers" test "$(wc -l < "$work/always")" -eq 3
# Another failure is not run again.
status=0
sh "$script" 64x64x24 sh -c 'echo "$DISPLAY" >> "$0"; exit 3' "$work/other" || status=$?
check "another failure: its status" test "$status" -eq 3
check "another failure: run once" test "$(wc -l < "$work/other")" -eq 1
