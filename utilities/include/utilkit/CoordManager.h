// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinate record of a zoomed, scrolled image view, and conversions of
// points and rectangles between its four spaces:
//   window    platform Point, the window's content
//   document  platform Point, origin at the display area's top-left corner
//   view      platform Point, origin at the top-left of the whole zoomed image
//   image     LPoint, image pixels from the image's top-left pixel
// View = image × numerator / denominator.
//
// The record keeps the view origin's position in view coordinates (the view
// offsets, also the scroll position) and every intermediate value in 32
// bits, so a zoomed image larger than 32767 view pixels converts correctly;
// only the caller's 16-bit points receive the low 16 bits of a value.
//
// A record is identified by its handle (CoordID). A null, disposed or
// foreign handle makes every operation return 0 (or -1 where stated) and
// do nothing. Results are 1 for done.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LPointType.h>
#include <pixelmill/LongRectType.h>
#include <toolbox/MacTypes.h>

using CoordID = Handle;

// CMConvert directions.
enum : SInt16 { kCMWindowToImage = 0, kCMImageToWindow = 3 };

// Rounding modes. Conversions work on magnitudes, so rounding is symmetric
// about zero. Image to view rounds up in modes 0 and 1, view to image only in
// mode 1; every other mode truncates both ways.
enum : SInt16 { kCMRoundUpToView = 0, kCMRoundUp = 1, kCMTruncate = 2 };

// Zoom word: numerator in the high 16 bits, denominator in the low 16 bits
// (0x00020001 is 2:1). Both halves must be positive.
constexpr UInt32 kCMZoom1to1 = 0x00010001;

// Stores a in the vertical field and b in the horizontal one (note the
// order); a null point is ignored. Returns the point.
LPoint* SetLPt(LPoint* p, SInt32 a, SInt32 b);

// Display area, view origin (0, 0), zoom 1:1, image record zero; null when
// memory is short.
CoordID NewCoord();
SInt32 DisposeCoord(CoordID id);

// The display area, in window coordinates.
SInt32 CMSetDocCoord(CoordID id, const Rect* display);
SInt32 CMGetDocCoord(CoordID id, Rect* display);
// Stores whichever of origin (image coordinates of the pixel at the display
// area's top-left) and zoom is given, then recomputes the view offsets as
// (origin × numerator + denominator − 1) / denominator. A zoom with a zero
// or negative half is refused (0) and nothing is stored.
SInt32 CMSetViewCoord(CoordID id, const LPoint* origin, const UInt32* zoom);
SInt32 CMGetViewCoord(CoordID id, LPoint* origin, UInt32* zoom);
// Copies the image record; its planes stay the caller's.
SInt32 CMSetImageCoord(CoordID id, const IMAGEBUF* image);

// kCMWindowToImage converts the window point (required) into each other
// point given; kCMImageToWindow converts the image point (required) into
// each other point given. Any other direction returns 0.
SInt32 CMConvert(CoordID id, SInt16 direction, Point* window, Point* document, Point* view, LPoint* image,
                 SInt16 mode);
// Corner by corner: top-left with the first mode, bottom-right with the
// second. Returns the second conversion's result.
SInt32 CMWCRect2ICRect(CoordID id, LONGRECT* image, const Rect* window, SInt16 topLeftMode,
                       SInt16 bottomRightMode);
SInt32 CMICRect2WCRect(CoordID id, const LONGRECT* image, Rect* window, SInt16 topLeftMode,
                       SInt16 bottomRightMode);

// Byte offset of an image pixel in the record's image plane (one byte per
// pixel for planar 24-bit, four for 24-bit format 2); -1 for an invalid
// record or an offset beyond 32 bits.
SInt32 CMGetImageOffset(CoordID id, LPoint p);

// Scroll-bar maxima: the zoomed image's extent, rounded up, minus the display
// area's; negative when the image is smaller than the display area.
SInt32 CMGetSBMax(CoordID id, SInt32* hMax, SInt32* vMax);
// Sets the view offsets (each at most its maximum, with no lower bound), then
// the view origin from them, truncating.
SInt32 CMSetSBValues(CoordID id, const SInt32* h, const SInt32* v);
// The current view offsets.
SInt32 CMGet2SBValues(CoordID id, SInt32* h, SInt32* v);
