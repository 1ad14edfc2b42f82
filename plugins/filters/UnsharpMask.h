// SPDX-License-Identifier: GPL-3.0-or-later
// The unsharp mask's parameters as its parameter handle stores them
// (big-endian): amount in percent, radius in tenths of a pixel, threshold in
// sample levels.
#pragma once

#include <toolbox/MacTypes.h>

namespace unsharp {
enum : Size { kAmount = 0, kRadius = 4, kThreshold = 8, kParameterBytes = 12 };
inline constexpr UInt32 kDefaultAmount = 100, kDefaultRadius = 10, kDefaultThreshold = 0;
// Rows produced per continue call.
inline constexpr SInt32 kBandRows = 64;
}  // namespace unsharp
