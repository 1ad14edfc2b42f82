// SPDX-License-Identifier: GPL-3.0-or-later
// Scan-bed lengths are signed 32-bit; sums and differences of edges and
// lengths are worked in 64 bits and held at the 32-bit limits.
#pragma once

#include <toolbox/MacTypes.h>

#include <algorithm>
#include <cstdint>

inline SInt32 Saturate(std::int64_t v) { return SInt32(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }
