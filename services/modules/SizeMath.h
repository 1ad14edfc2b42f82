// SPDX-License-Identifier: GPL-3.0-or-later
// Checked 64-bit arithmetic for the byte counts that size buffers.
#pragma once

#include <toolbox/MacTypes.h>

#include <limits>

namespace pipeline {

constexpr Size kSizeMax = std::numeric_limits<Size>::max();

// a x b, or kSizeMax when either is negative or the product overflows.
inline Size CheckedProduct(Size a, Size b) {
  Size product;
  if (a < 0 || b < 0 || __builtin_mul_overflow(a, b, &product)) return kSizeMax;
  return product;
}

}  // namespace pipeline
