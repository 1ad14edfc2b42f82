#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# capiscan on an install without the suite's files names what is missing and
# where it was looked for, and scans nothing.
set -eu
. "$(dirname "$0")/../../../testsupport/Check.sh"
. "$(dirname "$0")/../../../testsupport/SimulatedHome.sh"
mkdir "$home/empty"
cd "$home"
status=0
SUITE_PREFIX="$home/empty" "$1" out.tif 2>err.txt || status=$?
check "an install without the suite's files: exit" test "$status" = 1
check "an install without the suite's files: named" test "$(cat err.txt)" = "capiscan: no scan run: the suite's installed files are missing: $home/empty/lib/scanner-suite/GlimmersetCore.framework was not found (the install was looked for in $home/empty, as SUITE_PREFIX says)"
check "an install without the suite's files: no file" test ! -e out.tif
