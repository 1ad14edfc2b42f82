# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by every script test, with a throw-away home or without.

# check CASE COMMAND...: one check of a script test (a test, grep, cmp or
# diff). When the command fails the script ends with status 1, saying the
# case, the command with the values it was given (what the check saw), and
# the first lines of each text file among them and of err.txt, where the
# scripts keep what the last run said.
check() {
  check_case=$1
  shift
  "$@" && return 0
  echo "FAILED: $check_case: $*" >&2
  check_shown=/
  for check_file in "$@" err.txt; do
    case $check_shown in *"/$check_file/"*) continue ;; esac
    check_shown="$check_shown$check_file/"
    if [ -f "$check_file" ] && grep -Iq . "$check_file"; then
      echo "--- $check_file:" >&2
      head -n 20 "$check_file" | cat -v >&2
    fi
  done
  exit 1
}
