// Colour icons: a pixel map and a one-bit mask of the same bounds. Here the
// icon's maps point at their pixels directly (baseAddr), so an icon can be
// built over any buffer; the creator owns those pixels and the record.
#pragma once

#include <toolbox/QuickDraw.h>

struct CIcon {
  PixMap iconPMap;  // the colour image
  BitMap iconMask;  // 1 = opaque; same bounds as iconPMap
  BitMap iconBMap;  // the one-bit image for one-bit screens (not drawn here)
  Handle iconData;
};
using CIconPtr = CIcon*;

// Draws the icon's opaque pixels into r of the current port; r is expected
// to have the icon's size (the mask is placed at r's top-left corner).
// Nothing for a null icon or rectangle.
void PlotCIcon(const Rect* r, CIcon** icon);
