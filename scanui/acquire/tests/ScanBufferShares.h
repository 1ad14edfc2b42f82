// SPDX-License-Identifier: GPL-3.0-or-later
// The shares of the scan buffer ('scn2') the test tables give a job, one
// per channel the scanner delivers for its image type (indexed colour is
// scanned in colour), as the shipped final-scan tables do.
#pragma once

#include <toolbox/MacTypes.h>

inline SInt16 ScanBufferShares(SInt16 imageType) {
  return imageType >= 0 && imageType <= 2 ? 1 : imageType == 5 ? 4 : 3;
}
