#!/bin/sh
# capiscan scans the simulated scanner into TIFF files that tiffinfo reads
# (colour, CMYK, and line art at one bit a sample), in a throw-away home, and
# leaves no run folder behind; its output, not on a terminal, is one line
# saying what was scanned into which file. Brightness and contrast set through the
# command API reach the image: the same frame comes out brighter.
set -eu
. "$(dirname "$0")/../../../testsupport/SimulatedHome.sh"
"$1" --type colour --resolution 100 --frame 2000,1500 "$home/scan.tif" >"$home/out.txt" 2>"$home/err.txt"
# Not on a terminal: no progress line redrawn in place, one line of what was
# scanned into which file.
test ! -s "$home/err.txt"
test "$(cat "$home/out.txt")" = "Scanned 200 x 150 pixels, 24 bits per pixel, into $home/scan.tif"
tiffinfo "$home/scan.tif" >"$home/info.txt"
grep -q "Image Width: 200 Image Length: 150" "$home/info.txt"
grep -q "Samples/Pixel: 3" "$home/info.txt"
"$1" --type lineart --resolution 100 --frame 2000,1500 "$home/lineart.tif"
tiffinfo "$home/lineart.tif" >"$home/info.txt"
grep -q "Image Width: 200 Image Length: 150" "$home/info.txt"
grep -q "Bits/Sample: 1" "$home/info.txt"
# CMYK goes through the colour transform into a separated file.
"$1" --type cmyk --resolution 100 --frame 2000,1500 "$home/cmyk.tif" >/dev/null
tiffinfo "$home/cmyk.tif" >"$home/info.txt"
grep -q "Samples/Pixel: 4" "$home/info.txt"
grep -q "Photometric Interpretation: separated" "$home/info.txt"
"$1" --type colour --resolution 100 --frame 2000,1500 --brightness 30 --contrast 20 "$home/toned.tif"
# The mean of every byte of the uncompressed files (the image, and a few
# hundred bytes of header alike in both).
mean() { tiffcp -c none "$1" "$1.raw" && od -An -tu1 -v "$1.raw" | awk '{for (i = 1; i <= NF; i++) s += $i; n += NF} END {print int(s / n)}'; }
plain=$(mean "$home/scan.tif") toned=$(mean "$home/toned.tif")
test "$toned" -gt $((plain + 10))
# Its samples are ink: the mostly white chart takes little.
test "$(mean "$home/cmyk.tif")" -lt 80
# Above the scanner's optical resolution the bands are enlarged on their way:
# a tall frame narrower than the bed comes out whole.
"$1" --type colour --resolution 2400 --frame 1000,4000 "$home/tall.tif" >/dev/null
tiffinfo "$home/tall.tif" | grep -q "Image Width: 2400 Image Length: 9600"
test -z "$(ls -A "$home/cache")"
