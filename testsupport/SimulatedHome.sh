# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run a program of the suite on the simulated
# scanner: a throw-away home (in $home, removed at exit) holds every user
# folder the program touches.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
unset SUITE_HOME
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
export XDG_DOCUMENTS_DIR="$home/Documents" SUITE_USB=simulated
