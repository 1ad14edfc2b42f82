// SPDX-License-Identifier: GPL-3.0-or-later
// Gamma tables described by a descriptor: linear tables, conversion between
// entry counts and widths, and 14-bit tables. 2-byte entries are big-endian.
#pragma once

#include <toolbox/MacTypes.h>

struct GammaTable {
  UInt32 entries;  // 256, 1024, 4096, 16384 or 65536
  UInt16 width;    // bytes per entry, 1 or 2
  UInt16 planes;   // bit 0 first table, bit 1 second, bit 2 third
  UInt8* table[3];
};

// One plane of n entries: 1-byte entries repeat each value n / 256 times,
// 2-byte entry i is i.
void LinearGammaPlane(UInt8* table, UInt32 entries, int width);
void GetLinearGamma(GammaTable* gamma);
void ExpandGamma(GammaTable* destination, const GammaTable* source);
void To14Gamma(GammaTable* destination, const GammaTable* source);
