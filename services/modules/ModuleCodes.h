// SPDX-License-Identifier: GPL-3.0-or-later
// Result codes and image types the pixel modules share.
#pragma once

#include <servicore/SequencePacket.h>

#include <toolbox/MacTypes.h>

namespace modules {

constexpr SInt16 kRefusedLayoutErr = -21608;   // a buffer layout the module does not take
constexpr SInt16 kWrongImageTypeErr = kSSEQWrongImageTypeErr;
constexpr SInt16 kLutBuildErr = -21634;        // the tone table could not be built

// Image types of the settings block.
constexpr SInt16 kImageTypeRGB = 3;
constexpr SInt16 kImageTypeLab = 6;
constexpr SInt16 kImageTypeLch = 8;

}  // namespace modules
