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
using CIconHandle = CIcon**;

// An icon of width x height that owns its memory: the record in a handle,
// and in iconData the 32-bit pixels (cleared) followed by the mask rows
// (cleared: all transparent). Null when memory is short.
CIconHandle TBNewCIcon(SInt16 width, SInt16 height);
// Frees an icon made by TBNewCIcon: its data handle and its record.
void DisposeCIcon(CIconHandle icon);

// Draws the icon's opaque pixels into r of the current port; r is expected
// to have the icon's size (the mask is placed at r's top-left corner).
// Nothing for a null icon or rectangle.
void PlotCIcon(const Rect* r, CIcon** icon);
