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
cd "$home"
status=0
"$1" --type color --resolution 100 --frame 2000,1500 "$home/scan.tif" >"$home/out.txt" 2>"$home/err.txt" || status=$?
check "colour: exit" test $status = 0
# Not on a terminal: no progress line redrawn in place, one line of what was
# scanned into which file.
check "colour: no progress line" test ! -s "$home/err.txt"
check "colour: one line of what was scanned" test "$(cat "$home/out.txt")" = "Scanned 200 x 150 pixels, 24 bits per pixel, into $home/scan.tif"
check "colour: a TIFF" tiffinfo "$home/scan.tif" >"$home/info.txt"
check "colour: the frame" grep -q "Image Width: 200 Image Length: 150" "$home/info.txt"
check "colour: three samples" grep -q "Samples/Pixel: 3" "$home/info.txt"
"$1" --type lineart --resolution 100 --frame 2000,1500 "$home/lineart.tif" >"$home/out.txt"
check "line art: one line of what was scanned" test "$(cat "$home/out.txt")" = "Scanned 200 x 150 pixels, 1 bit per pixel, into $home/lineart.tif"
check "line art: a TIFF" tiffinfo "$home/lineart.tif" >"$home/info.txt"
check "line art: the frame" grep -q "Image Width: 200 Image Length: 150" "$home/info.txt"
check "line art: one bit" grep -q "Bits/Sample: 1" "$home/info.txt"
# CMYK goes through the colour transform into a separated file.
"$1" --type cmyk --resolution 100 --frame 2000,1500 "$home/cmyk.tif" >/dev/null
check "CMYK: a TIFF" tiffinfo "$home/cmyk.tif" >"$home/info.txt"
check "CMYK: four samples" grep -q "Samples/Pixel: 4" "$home/info.txt"
check "CMYK: separated" grep -q "Photometric Interpretation: separated" "$home/info.txt"
"$1" --type color --resolution 100 --frame 2000,1500 --brightness 30 --contrast 20 "$home/toned.tif"
# The mean of every byte of the uncompressed files (the image, and a few
# hundred bytes of header alike in both).
mean() { tiffcp -c none "$1" "$1.raw" && od -An -tu1 -v "$1.raw" | awk '{for (i = 1; i <= NF; i++) s += $i; n += NF} END {print int(s / n)}'; }
plain=$(mean "$home/scan.tif") toned=$(mean "$home/toned.tif")
check "brightness and contrast: brighter" test "$toned" -gt $((plain + 10))
# Its samples are ink: the mostly white chart takes little.
check "CMYK: little ink" test "$(mean "$home/cmyk.tif")" -lt 80
# CMYK and Lab at 16 bits a sample, read back as such; the 16-bit CMYK
# holds as little ink as the 8-bit one (means of the words, copied
# little-endian whatever the host's order, in 255ths).
for type in cmyk lab; do
  "$1" --type $type --depth 16 --resolution 100 --frame 2000,1500 "$home/${type}16.tif" >/dev/null
  check "$type at 16 bits: a TIFF" tiffinfo "$home/${type}16.tif" >"$home/info.txt"
  check "$type at 16 bits: the frame" grep -q "Image Width: 200 Image Length: 150" "$home/info.txt"
  check "$type at 16 bits: 16 bits" grep -q "Bits/Sample: 16" "$home/info.txt"
done
check "lab at 16 bits: CIELab" grep -q "Photometric Interpretation: ICC L\*a\*b\*" "$home/info.txt"
tiffcp -L -c none "$home/cmyk16.tif" "$home/cmyk16.raw"
ink16=$(od -An -tu2 -v --endian=little "$home/cmyk16.raw" | awk '{for (i = 1; i <= NF; i++) s += $i; n += NF} END {print int(s / n / 257)}')
check "CMYK at 16 bits: as little ink as at 8" test "$ink16" -le $(($(mean "$home/cmyk.tif") + 2))
# A setting the scanner refuses is named, with the value and the reason:
# the simulated scanner scans at up to 9600 dpi.
status=0
"$1" --type grey --resolution 12800 --frame 2000,1500 "$home/r12800.tif" 2>"$home/err.txt" || status=$?
check "a resolution the scanner refuses: exit" test $status = 1
check "a resolution the scanner refuses: named" grep -q "capiscan: the scanner refused the resolution (12800 dpi): A value is outside" "$home/err.txt"
check "a resolution the scanner refuses: no file" test ! -e "$home/r12800.tif"
# Above the scanner's optical resolution the bands are enlarged on their way:
# a tall frame narrower than the bed comes out whole (asked for in the
# spelling of earlier versions, "colour", which is still understood).
"$1" --type colour --resolution 2400 --frame 1000,4000 "$home/tall.tif" >/dev/null
check "above the optical resolution: a TIFF" tiffinfo "$home/tall.tif" >"$home/info.txt"
check "above the optical resolution: the frame whole" grep -q "Image Width: 2400 Image Length: 9600" "$home/info.txt"
check "no run folder left" test -z "$(ls -A "$home/cache")"
