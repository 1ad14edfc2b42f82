// SPDX-License-Identifier: GPL-3.0-or-later
// The system's 32-bit point. Only the type lives here, so image operations
// can hand out points without the coordinate functions over them.
#pragma once

#include <toolbox/MacTypes.h>

// Horizontal first, vertical second (unlike the platform Point, whose
// fields run v, h); in whatever unit its owner uses, pixels in a buffer.
struct LPoint {
  SInt32 h;
  SInt32 v;
};
