// SPDX-License-Identifier: GPL-3.0-or-later
// The band kernels' levels this processor runs, for the tests that run
// every version.
#pragma once

#include <vector>

#include "../BandKernels.h"

namespace bandkernels_test {

using pixelmill::KernelLevel;

// The levels this processor runs from `from` up.
inline std::vector<KernelLevel> Levels(KernelLevel from) {
  std::vector<KernelLevel> levels;
  for (int l = int(from); l < int(KernelLevel::kCount); ++l)
    if (pixelmill::BandKernelsFor(KernelLevel(l))) levels.push_back(KernelLevel(l));
  return levels;
}
inline std::vector<KernelLevel> AllLevels() { return Levels(KernelLevel::kPlain); }
inline std::vector<KernelLevel> OtherLevels() { return Levels(KernelLevel::kAVX2); }

}  // namespace bandkernels_test
