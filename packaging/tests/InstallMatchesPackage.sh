#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# InstallMatchesPackage.sh BUILD SOURCE: the build installs (into a
# temporary root, prefix /usr as the package is built) exactly the files
# the Debian package installs (debian/scanner-suite.install, which the
# package build holds to as well), and every installed file the build
# makes is made by building the run command's targets alone, so a build
# the run command left installs the same.
set -eu
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR="$work/root" cmake --install "$build" --prefix /usr > "$work/install.log" 2>&1 ||
  { cat "$work/install.log"; exit 1; }
(cd "$work/root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) > "$work/installed"
sed -e '/^#/d' -e '/^$/d' -e 's/${Space}/ /g' "$source/debian/scanner-suite.install" | LC_ALL=C sort > "$work/package"
if ! diff -u "$work/package" "$work/installed" > "$work/differences"; then
  echo "the install (+) differs from the package's list (-), debian/scanner-suite.install:"
  grep '^[-+][^-+]' "$work/differences"
  exit 1
fi
# The outputs the build declares, and the files building the run
# command's targets (scripts/run) makes or reads, order-only dependencies
# (the plug-ins and data) included, as paths in the build folder (ninja
# quotes those with spaces; some come absolute).
unquote() { sed -e "s/^'//" -e "s/'\$//" -e "s|^$build/||"; }
ninja -C "$build" -t targets all | sed 's/: [^:]*$//' | unquote | LC_ALL=C sort -u > "$work/outputs"
ninja -C "$build" -t graph Quasset capiscan | sed -n 's/.*label="\([^"]*\)".*/\1/p' | unquote | LC_ALL=C sort -u > "$work/run"
# An installed file lies in the stage as below the prefix, or is one of
# packaging's own outputs (the compressed documents, the udev rule).
while IFS= read -r f; do
  case $f in
    usr/bin/* | usr/lib/scanner-suite/* | usr/share/scanner-suite/*) echo "stage/${f#usr/}" ;;
    *) echo "packaging/${f##*/}" ;;
  esac
done < "$work/installed" | LC_ALL=C sort -u > "$work/made"
LC_ALL=C comm -12 "$work/made" "$work/outputs" | LC_ALL=C comm -23 - "$work/run" | grep -vx 'stage/bin/Quasset\|stage/bin/capiscan' > "$work/missed" || true
if [ -s "$work/missed" ]; then
  echo "installed files that building Quasset and capiscan does not make:"
  cat "$work/missed"
  exit 1
fi
