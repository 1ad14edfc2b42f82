// SPDX-License-Identifier: GPL-3.0-or-later
// The system's two 32-bit rectangle types. Only the types live here, so
// image operations can use them without the functions over them (those are
// in utilkit/LongRect.h).
#pragma once

#include <toolbox/MacTypes.h>

// Right and bottom are exclusive; the unit is the owner's (internal units on
// the scan bed, pixels inside an image buffer). Field order differs from the
// platform Rect: left before top, right before bottom.
struct LONGRECT {
  SInt32 left;
  SInt32 top;
  SInt32 right;
  SInt32 bottom;
};

// The same rectangle in the platform Rect's field order.
struct VRect {
  SInt32 top;
  SInt32 left;
  SInt32 bottom;
  SInt32 right;
};
