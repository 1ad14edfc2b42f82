# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run a program of the suite on the simulated
# scanner: a throw-away home (in $home, removed at exit) holds every user
# folder the program touches, every XDG folder among them, so nothing of the
# person's who runs the tests is read or written.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
unset SUITE_HOME
mkdir -m 700 "$home/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
export XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/runtime"
export XDG_DOCUMENTS_DIR="$home/Documents" XDG_DESKTOP_DIR="$home/Desktop" SUITE_USB=simulated
