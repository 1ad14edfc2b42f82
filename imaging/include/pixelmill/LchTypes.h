// SPDX-License-Identifier: GPL-3.0-or-later
// Colour records of the LCH tools: one colour, a from/to pair and a range.
// Every value is on the 0 to 65535 scale; each operation brings it to its
// image's sample depth. In-memory records (never stored as they lie).
#pragma once

#include <toolbox/MacTypes.h>

struct LCHColor {
  UInt16 L;
  UInt16 C;
  UInt16 H;
};

struct LCHFromTo {
  LCHColor from;
  LCHColor to;
};

// Bounds are inclusive. A range whose high hue lies below its low hue wraps
// through hue 0.
struct LCHRange {
  LCHColor low;
  LCHColor high;
};
