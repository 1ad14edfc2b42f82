// SPDX-License-Identifier: GPL-3.0-or-later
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
// An icon of size x size from a PNG file (this port: icons of desktop
// applications are PNG files): scaled by nearest pixel, its mask the pixels
// at least half opaque. Null for a missing or unreadable file (or one
// larger than TBLoadPNG reads) or a size outside 1 to 256.
CIconHandle TBLoadPNGIcon(const char* path, SInt16 size);
// A stored colour icon ('cicn' resource `id`: pixel map, mask and bit map
// records, the mask and bit map rows, the colour table, then indexed pixels
// of 1 to 8 bits) as an icon of 32-bit pixels made by TBNewCIcon, disposed
// of with DisposeCIcon; null when it is missing or malformed.
CIconHandle GetCIcon(SInt16 id);
// Frees an icon made by TBNewCIcon: its data handle and its record.
void DisposeCIcon(CIconHandle icon);

// Draws the icon's opaque pixels into r of the current port, in the icon's
// own colours whatever the port's foreground and background; r is expected
// to have the icon's size (the mask is placed at r's top-left corner).
// Nothing for a null icon or rectangle.
void PlotCIcon(const Rect* r, CIcon** icon);

// ---- Icon families ------------------------------------------------------
//
// An icon family ('icns', stored as files and resources hold it,
// big-endian): the type 'icns' and the family's length (32 bits, these 8
// bytes included), then elements, each its type, its length (its 8 header
// bytes included) and its data.
using IconFamilyHandle = Handle;
enum : OSErr { noSuchIconErr = -2582 };

// A new family without elements (8 bytes); null when memory is short.
IconFamilyHandle TBNewIconFamily();
// A copy of h's data becomes the family's element of that type, replacing
// the one it had. paramErr for a handle that is no whole family or a
// missing data handle, memFullErr when the family cannot grow.
OSErr SetIconFamilyData(IconFamilyHandle iconFamily, OSType iconType, Handle h);
// The data of the family's element of that type into h (resized);
// noSuchIconErr when it has none, paramErr for a handle that is no whole
// family.
OSErr GetIconFamilyData(IconFamilyHandle iconFamily, OSType iconType, Handle h);
