#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A scan larger than the memory it may take: 16-bit colour A4 at 600 dpi
# (209 MB of image) must rise at most 96 MB above the program's idle size
# (the same scan of a frame a tenth of an inch square), and its file must
# hold the whole image. Under AddressSanitizer freed blocks wait in a small
# quarantine, so they count as they would without it; the C library's heap
# is measured as it is by default, not in huge pages (scripts/test).
set -eu
. "$(dirname "$0")/../../../testsupport/Check.sh"
. "$(dirname "$0")/../../../testsupport/SimulatedHome.sh"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:quarantine_size_mb=8"
unset GLIBC_TUNABLES
peak() { /usr/bin/time -f %M -o "$home/peak.txt" "$@" >/dev/null && cat "$home/peak.txt"; }
idle=$(peak "$1" --type color --depth 16 --resolution 100 --frame 100,100 "$home/idle.tif")
large=$(peak "$1" --type color --depth 16 --resolution 600 --frame 8268,11693 "$home/large.tif")
echo "idle ${idle} KB, large scan ${large} KB"
check "the large scan at most 96 MB above the idle size" test $((large - idle)) -le $((96 * 1024))
check "the large scan a TIFF" tiffinfo "$home/large.tif" >"$home/info.txt"
check "the large scan whole" grep -q "Image Width: 4961 Image Length: 7016" "$home/info.txt"
check "the large scan at 16 bits" grep -q "Bits/Sample: 16" "$home/info.txt"
