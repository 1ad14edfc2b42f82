#!/bin/sh
# capiscan scans the simulated scanner into TIFF files that tiffinfo reads
# (colour, and line art at one bit a sample), in a throw-away home, and
# leaves no run folder behind.
set -eu
. "$(dirname "$0")/../../../testsupport/SimulatedHome.sh"
"$1" --type colour --resolution 100 --frame 2000,1500 "$home/scan.tif"
tiffinfo "$home/scan.tif" >"$home/info.txt"
grep -q "Image Width: 200 Image Length: 150" "$home/info.txt"
grep -q "Samples/Pixel: 3" "$home/info.txt"
"$1" --type lineart --resolution 100 --frame 2000,1500 "$home/lineart.tif"
tiffinfo "$home/lineart.tif" >"$home/info.txt"
grep -q "Image Width: 200 Image Length: 150" "$home/info.txt"
grep -q "Bits/Sample: 1" "$home/info.txt"
test -z "$(ls -A "$home/cache")"
