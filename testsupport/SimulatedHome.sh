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

# Puts a FIFO in the place of each file the suite keeps for itself (the
# host's preferences and lock, the framework's preferences and scanner list,
# the engine's preferences, the folder catalogue and its lock) or reads
# from another program (the host-application log), in XDG
# folders of their own below $1 (config, data, state), and prints their
# paths, one a line, sorted.
settings_fifos() {
  (
    cd "$1"
    mkdir -p "config/Scanner Engine R26QT" "config/Korvessa Preferences" "data/Korvessa/Scanner Engine R26QT" \
      state/scanner-suite "data/Glimmerset Pro 7"
    while IFS= read -r file; do
      mkfifo "$file"
      echo "$1/$file"
    done <<'FILES'
config/Quasset Preferences
config/Quasset.lock
config/Scanner Engine R26QT/Engine R26QT Preferences
config/Korvessa Preferences/Korvessa Dialog pref B4
config/Korvessa Preferences/Scanner Preferences B4
config/Korvessa Preferences/Scanner Preferences 00
config/Korvessa Preferences/Scanner List
data/Glimmerset Pro 7/Korvessa Host App Log
data/Korvessa/Scanner Engine R26QT/Scanner Preferences B4
state/scanner-suite/directory-ids
state/scanner-suite/directory-ids.lock
FILES
  ) | sort
}
