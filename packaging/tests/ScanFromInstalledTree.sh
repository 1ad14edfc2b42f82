#!/bin/sh
# Installs the build, stripped as the package ships it, into a temporary
# prefix and scans the simulated scanner with the installed Quasset: the
# installed tree finds its libraries, plug-ins, resources and profiles
# without the build folder.
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" --strip > "$work/install.log"
test -f "$work/prefix/share/applications/quasset.desktop"
grep -q 'TAG+="uaccess"' "$work/prefix/lib/udev/rules.d/70-scanner-suite.rules"
# No installed program, library or plug-in looks for libraries in the build
# folder.
find "$work/prefix" -type f -exec sh -c '
  for f; do
    [ "$(head -c 4 "$f" | od -An -c | tr -d " ")" = "177ELF" ] || continue
    readelf -d "$f" | grep -E "R(UN)?PATH" | grep -qF "$0" && echo "$f"
  done; true' "$build" {} + > "$work/leaks"
if [ -s "$work/leaks" ]; then
  echo "installed files keep a run path into the build folder:"; cat "$work/leaks"; exit 1
fi
# The private libraries lie in the suite's own folder, not where the system's
# libraries are looked up (lib/ and the folders just below it).
find "$work/prefix/lib" -maxdepth 2 -type f -name "*.so*" > "$work/public"
if [ -s "$work/public" ]; then
  echo "shared objects where the system's libraries lie:"; cat "$work/public"; exit 1
fi
mkdir "$work/home" "$work/out"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_CACHE_HOME="$work/home/.cache" XDG_STATE_HOME="$work/home/.local/state" SUITE_USB=simulated \
  "$work/prefix/bin/Quasset" --folder "$work/out" --name installed --type grey > "$work/scan.log" 2>&1 ||
  { cat "$work/scan.log"; exit 1; }
test -s "$work/out/installed.tif" || { echo "no file written"; cat "$work/scan.log"; exit 1; }
echo "installed Quasset scanned into $work/out/installed.tif"
