// SPDX-License-Identifier: GPL-3.0-or-later
// Small density-correction tables for tests: a readable description and the
// exact bytes of its table file (288-byte header, then 20 bytes per point,
// all big-endian), for the density library and the table manager alike.
#pragma once

#include <toolbox/MacTypes.h>

#include <string>
#include <vector>

namespace testsupport {

struct DensityPoint {
  UInt16 flags = 0;
  UInt16 raw[3] = {};        // red, green, blue
  UInt16 corrected[3] = {};
  UInt16 density[3] = {};    // 0: computed from the corrected level
};

struct DensityTable {
  SInt16 depth = 16;
  UInt16 order = 0;          // polynomial order, 0 to 5
  UInt16 startPoint = 0;     // 0: the polynomial fills the whole table
  UInt16 extensionPoint = 0;
  double coefficients[3][6] = {};  // c0..c5 per channel
  std::vector<DensityPoint> points;  // brightest first

  // The same line for every channel: corrected = c0 + c1 * raw.
  void SetLinear(double c0, double c1);
};

// The file's bytes; the header's point count is the number of points.
std::string DensityTableBytes(const DensityTable& table);

}  // namespace testsupport
