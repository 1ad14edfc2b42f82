// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel choice as built for a processor other than x86-64, on every
// machine: only the plain versions are offered, and the band operations
// use them whatever a test asks for.
#include <gtest/gtest.h>

#include "../../BandKernels.h"

namespace onlyplainkernels_test {

using namespace pixelmill;

TEST(OnlyPlainKernels, NoOtherLevelIsOffered) {
  EXPECT_EQ(BandKernelsFor(KernelLevel::kPlain), &kPlainBandKernels);
  EXPECT_EQ(&ActiveBandKernels(), &kPlainBandKernels);
  for (KernelLevel level : {KernelLevel::kAVX2, KernelLevel::kAVX512}) {
    EXPECT_EQ(BandKernelsFor(level), nullptr) << "level " << int(level);
    EXPECT_FALSE(ForceKernelLevel(level)) << "level " << int(level);
    EXPECT_EQ(&ActiveBandKernels(), &kPlainBandKernels) << "level " << int(level);
  }
}

}  // namespace onlyplainkernels_test
