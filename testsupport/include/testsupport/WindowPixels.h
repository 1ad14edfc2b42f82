// SPDX-License-Identifier: GPL-3.0-or-later
// Reading what a window shows: the colour of a pixel of its content, for
// tests that check drawing.
#pragma once

#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

namespace testsupport {

// The colour of a pixel of the window's content (local coordinates) as
// 0xRRGGBB. The current port is left as it was.
inline UInt32 WindowPixel(WindowRef window, SInt16 h, SInt16 v) {
  CGrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(window);
  RGBColor c;
  GetCPixel(h, v, &c);
  SetPort(saved);
  return (UInt32(c.red >> 8) << 16) | (UInt32(c.green >> 8) << 8) | UInt32(c.blue >> 8);
}

// Whether any pixel of r (local) has the colour.
inline bool WindowContains(WindowRef window, const Rect& r, UInt32 colour) {
  for (SInt16 v = r.top; v < r.bottom; ++v) {
    for (SInt16 h = r.left; h < r.right; ++h) {
      if (WindowPixel(window, h, v) == colour) return true;
    }
  }
  return false;
}

}  // namespace testsupport
