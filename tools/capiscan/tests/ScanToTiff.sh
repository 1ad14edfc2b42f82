#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# capiscan scans the simulated scanner into TIFF files that tiffinfo reads
# (colour, CMYK at 8 and 16 bits, Lab at 16, and line art at one bit a
# sample), in a throw-away home, and
# leaves no run folder behind; its output, not on a terminal, is one line
# saying what was scanned into which file. Brightness and contrast set through the
# command API reach the image: the same frame comes out brighter.
set -eu
. "$(dirname "$0")/../../../testsupport/Check.sh"
. "$(dirname "$0")/../../../testsupport/SimulatedHome.sh"
"$1" --type color --resolution 100 --frame 2000,1500 "$home/scan.tif" >"$home/out.txt" 2>"$home/err.txt"
# Not on a terminal: no progress line redrawn in place, one line of what was
# scanned into which file.
test ! -s "$home/err.txt"
test "$(cat "$home/out.txt")" = "Scanned 200 x 150 pixels, 24 bits per pixel, into $home/scan.tif"
tiffinfo "$home/scan.tif" >"$home/info.txt"
grep -q "Image Width: 200 Image Length: 150" "$home/info.txt"
grep -q "Samples/Pixel: 3" "$home/info.txt"
"$1" --type lineart --resolution 100 --frame 2000,1500 "$home/lineart.tif" >"$home/out.txt"
test "$(cat "$home/out.txt")" = "Scanned 200 x 150 pixels, 1 bit per pixel, into $home/lineart.tif"
tiffinfo "$home/lineart.tif" >"$home/info.txt"
grep -q "Image Width: 200 Image Length: 150" "$home/info.txt"
grep -q "Bits/Sample: 1" "$home/info.txt"
# CMYK goes through the colour transform into a separated file.
"$1" --type cmyk --resolution 100 --frame 2000,1500 "$home/cmyk.tif" >/dev/null
tiffinfo "$home/cmyk.tif" >"$home/info.txt"
grep -q "Samples/Pixel: 4" "$home/info.txt"
grep -q "Photometric Interpretation: separated" "$home/info.txt"
"$1" --type color --resolution 100 --frame 2000,1500 --brightness 30 --contrast 20 "$home/toned.tif"
# The mean of every byte of the uncompressed files (the image, and a few
# hundred bytes of header alike in both).
mean() { tiffcp -c none "$1" "$1.raw" && od -An -tu1 -v "$1.raw" | awk '{for (i = 1; i <= NF; i++) s += $i; n += NF} END {print int(s / n)}'; }
plain=$(mean "$home/scan.tif") toned=$(mean "$home/toned.tif")
test "$toned" -gt $((plain + 10))
# Its samples are ink: the mostly white chart takes little.
test "$(mean "$home/cmyk.tif")" -lt 80
# CMYK and Lab at 16 bits a sample, read back as such; the 16-bit CMYK
# holds as little ink as the 8-bit one (means of the little-endian words,
# in 255ths).
for type in cmyk lab; do
  "$1" --type $type --depth 16 --resolution 100 --frame 2000,1500 "$home/${type}16.tif" >/dev/null
  tiffinfo "$home/${type}16.tif" >"$home/info.txt"
  grep -q "Image Width: 200 Image Length: 150" "$home/info.txt"
  grep -q "Bits/Sample: 16" "$home/info.txt"
done
grep -q "Photometric Interpretation: ICC L\*a\*b\*" "$home/info.txt"
tiffcp -c none "$home/cmyk16.tif" "$home/cmyk16.raw"
ink16=$(od -An -tu2 -v --endian=little "$home/cmyk16.raw" | awk '{for (i = 1; i <= NF; i++) s += $i; n += NF} END {print int(s / n / 257)}')
test "$ink16" -le $(($(mean "$home/cmyk.tif") + 2))
# A setting the scanner refuses is named, with the value and the reason:
# the simulated scanner scans at up to 9600 dpi.
status=0
"$1" --type grey --resolution 12800 --frame 2000,1500 "$home/r12800.tif" 2>"$home/err.txt" || status=$?
test $status = 1
grep -q "capiscan: the scanner refused the resolution (12800 dpi): A value is outside" "$home/err.txt"
test ! -e "$home/r12800.tif"
# Above the scanner's optical resolution the bands are enlarged on their way:
# a tall frame narrower than the bed comes out whole (asked for in the
# spelling of earlier versions, "colour", which is still understood).
"$1" --type colour --resolution 2400 --frame 1000,4000 "$home/tall.tif" >/dev/null
tiffinfo "$home/tall.tif" | grep -q "Image Width: 2400 Image Length: 9600"
test -z "$(ls -A "$home/cache")"
