#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Quasset scans the chart on the simulated scanner through the scanning
# framework into a TIFF file that tiffinfo reads, with its thumbnail in the
# user's thumbnail cache, in a throw-away home; the program ends cleanly
# (under the sanitizers: nothing leaked).
set -eu
. "$(dirname "$0")/../../testsupport/Check.sh"
. "$(dirname "$0")/../../testsupport/SimulatedHome.sh"
mkdir "$home/out"
"$1" --folder "$home/out" --name scan --type grey --width 8 --height 6 --replace
check "a TIFF" tiffinfo "$home/out/scan.tif" >"$home/info.txt"
# Two inches by one and a half from the glass's top left, at 300 dpi.
check "the frame at 300 dpi" grep -q "Image Width: 600 Image Length: 450" "$home/info.txt"
check "grey, black as 0" grep -q "Photometric Interpretation: min-is-black" "$home/info.txt"
check "the thumbnail in the user's cache" test -n "$(find "$home/cache/thumbnails/normal" -name '*.png')"
# The engine's working files (its settings context with the job file and
# the preview) lie in the user's data folder, none at the top of home.
check "the engine's files in the data folder" test -d "$home/data/Korvessa/Scanner Engine R26QT"
check "nothing at the top of home" test "$(ls "$home")" = "$(printf 'cache\nconfig\ndata\ninfo.txt\nout\nruntime\nstate')"
