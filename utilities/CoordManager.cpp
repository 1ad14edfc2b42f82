// SPDX-License-Identifier: GPL-3.0-or-later
#include <utilkit/CoordManager.h>

#include <toolbox/Memory.h>

#include <algorithm>
#include <limits>

#include "HandleBlock.h"
#include "Wrap32.h"

namespace {

// In-memory record behind a CoordID. The view offsets are 32-bit so that a
// large zoomed image keeps its scroll position.
struct Coord {
  // The area of the window that shows the image. Its top left is the zero point of document
  // coordinates, and its size is the visible page in the scroll maxima.
  Rect display;
  // The image position at the top left of the display, in unzoomed pixels. It and the offsets
  // describe the same scroll position, so a change to one must update the other.
  LPoint origin;
  // The scroll position in zoomed pixels, added to document coordinates to get view coordinates.
  SInt32 vOffset;
  SInt32 hOffset;
  // View size is image size times numerator over denominator. Both must stay above 0, since each
  // serves as a divisor in one direction.
  SInt16 zoomNumerator;
  SInt16 zoomDenominator;
  IMAGEBUF image;
};

// Null means that the id was not accepted; the public calls then return 0, or -1 where the result
// is an offset.
Coord* CoordOf(CoordID id) { return reinterpret_cast<Coord*>(utilkit::CheckedBlock(id, sizeof(Coord), true)); }

// Products of a 32-bit coordinate and a 16-bit zoom half are taken in 64
// bits; results keep the low 32 bits like every other 32-bit coordinate.
using utilkit::Low32;

// v × mul / div on the magnitude, rounded up or truncated, sign restored.
SInt32 ScaleMagnitude(SInt64 v, SInt32 mul, SInt32 div, bool roundUp) {
  // Working on the magnitude makes rounding up go away from zero on both sides: -5 at 3/2 gives
  // 15/2, so -8 rounded up and -7 truncated.
  const SInt64 m = (v < 0 ? -v : v) * mul;
  const SInt64 r = roundUp ? (m + div - 1) / div : m / div;
  return Low32(v < 0 ? -r : r);
}

// (v × mul + div − 1) / div truncating toward zero: a ceiling for v >= 0.
// The view offsets and the scroll maxima use this form for every sign.
SInt32 ScaleUp(SInt64 v, SInt32 mul, SInt32 div) { return Low32((v * mul + div - 1) / div); }

// Must follow every change of origin or zoom. An origin of 5 at zoom 1/2 gives (5 + 1) / 2 = 3.
// The result is not limited to the scroll maxima.
void UpdateOffsets(Coord* c) {
  c->hOffset = ScaleUp(c->origin.h, c->zoomNumerator, c->zoomDenominator);
  c->vOffset = ScaleUp(c->origin.v, c->zoomNumerator, c->zoomDenominator);
}

struct Maxima {
  SInt32 h;
  SInt32 v;
};

// The zoomed image size less the display size: a width of 1000 at 3/2 is 1500, and a display 600
// wide leaves 900. The result is negative when the image is smaller than the display.
Maxima ScrollMaxima(const Coord* c) {
  const SInt32 num = c->zoomNumerator;
  const SInt32 den = c->zoomDenominator;
  return {Low32(SInt64(ScaleUp(c->image.width, num, den)) - (c->display.right - c->display.left)),
          Low32(SInt64(ScaleUp(c->image.height, num, den)) - (c->display.bottom - c->display.top))};
}

// Points have 16-bit halves, so a larger view coordinate wraps: 40000 becomes -25536. Only the
// image point carries the full range.
Point ToPoint(SInt64 v, SInt64 h) { return Point{SInt16(v), SInt16(h)}; }

// Goes from window to document to view to image. With display left 10, horizontal offset 100 and
// zoom 2/1, window 31 is document 21, view 121 and image 60, or 61 rounded up.
void WindowToImage(const Coord* c, Point window, Point* document, Point* view, LPoint* image, SInt16 mode) {
  const SInt32 docV = window.v - c->display.top;
  const SInt32 docH = window.h - c->display.left;
  const SInt32 viewV = Low32(SInt64(docV) + c->vOffset);
  const SInt32 viewH = Low32(SInt64(docH) + c->hOffset);
  const bool up = mode == kCMRoundUp;
  if (document) *document = ToPoint(docV, docH);
  if (view) *view = ToPoint(viewV, viewH);
  if (image) {
    // Numerator and denominator change places, because this undoes the zoom.
    image->v = ScaleMagnitude(viewV, c->zoomDenominator, c->zoomNumerator, up);
    image->h = ScaleMagnitude(viewH, c->zoomDenominator, c->zoomNumerator, up);
  }
}

void ImageToWindow(const Coord* c, LPoint image, Point* window, Point* document, Point* view, SInt16 mode) {
  // Two modes round up in this direction; WindowToImage does so for kCMRoundUp alone.
  const bool up = mode == kCMRoundUpToView || mode == kCMRoundUp;
  const SInt32 viewV = ScaleMagnitude(image.v, c->zoomNumerator, c->zoomDenominator, up);
  const SInt32 viewH = ScaleMagnitude(image.h, c->zoomNumerator, c->zoomDenominator, up);
  const SInt64 docV = SInt64(viewV) - c->vOffset;
  const SInt64 docH = SInt64(viewH) - c->hOffset;
  if (view) *view = ToPoint(viewV, viewH);
  if (document) *document = ToPoint(docV, docH);
  if (window) *window = ToPoint(docV + c->display.top, docH + c->display.left);
}

}  // namespace

// The vertical value comes first, then the horizontal. A null point is passed back as null.
LPoint* SetLPt(LPoint* p, SInt32 a, SInt32 b) {
  if (p) {
    p->v = a;
    p->h = b;
  }
  return p;
}

CoordID NewCoord() {
  Handle h = NewHandleClear(sizeof(Coord));
  if (!h) return nullptr;
  Coord* c = reinterpret_cast<Coord*>(*h);
  // The cleared record has a zoom of 0/0, which would divide by zero in the first conversion.
  c->zoomNumerator = 1;
  c->zoomDenominator = 1;
  return h;
}

SInt32 DisposeCoord(CoordID id) {
  if (!CoordOf(id)) return 0;
  DisposeHandle(id);
  return 1;
}

SInt32 CMSetDocCoord(CoordID id, const Rect* display) {
  Coord* c = CoordOf(id);
  if (!c || !display) return 0;
  c->display = *display;
  return 1;
}

SInt32 CMGetDocCoord(CoordID id, Rect* display) {
  Coord* c = CoordOf(id);
  if (!c || !display) return 0;
  *display = c->display;
  return 1;
}

SInt32 CMSetViewCoord(CoordID id, const LPoint* origin, const UInt32* zoom) {
  Coord* c = CoordOf(id);
  if (!c) return 0;
  if (zoom) {
    // Zero or negative halves would divide by zero or flip the view.
    const SInt16 num = SInt16(*zoom >> 16);
    // The zoom packs two 16-bit halves, so 0x00030002 means 3/2. A half of 0x8000 or more turns
    // negative and is refused below.
    const SInt16 den = SInt16(*zoom & 0xFFFF);
    // Returning before anything is stored leaves zoom and origin as they were.
    if (num <= 0 || den <= 0) return 0;
    c->zoomNumerator = num;
    c->zoomDenominator = den;
  }
  if (origin) c->origin = *origin;
  // Needed even when only the zoom changed, so that the same image position stays at the top left.
  UpdateOffsets(c);
  return 1;
}

SInt32 CMGetViewCoord(CoordID id, LPoint* origin, UInt32* zoom) {
  Coord* c = CoordOf(id);
  if (!c) return 0;
  if (origin) *origin = c->origin;
  if (zoom) *zoom = (UInt32(UInt16(c->zoomNumerator)) << 16) | UInt16(c->zoomDenominator);
  return 1;
}

SInt32 CMSetImageCoord(CoordID id, const IMAGEBUF* image) {
  Coord* c = CoordOf(id);
  if (!c || !image) return 0;
  c->image = *image;
  return 1;
}

// The direction decides which pointer is the input: window or image. That one must not be null,
// while the other outputs may be.
SInt32 CMConvert(CoordID id, SInt16 direction, Point* window, Point* document, Point* view, LPoint* image,
                 SInt16 mode) {
  const Coord* c = CoordOf(id);
  if (!c) return 0;
  if (direction == kCMWindowToImage && window) {
    WindowToImage(c, *window, document, view, image, mode);
    return 1;
  }
  if (direction == kCMImageToWindow && image) {
    ImageToWindow(c, *image, window, document, view, mode);
    return 1;
  }
  return 0;
}

// Each corner has its own rounding mode, so truncating the top left and rounding up the bottom
// right takes in partly covered pixels.
SInt32 CMWCRect2ICRect(CoordID id, LONGRECT* image, const Rect* window, SInt16 topLeftMode,
                       SInt16 bottomRightMode) {
  if (!image || !window) return 0;
  Point topLeft{window->top, window->left};
  Point bottomRight{window->bottom, window->right};
  LPoint a, b;
  if (!CMConvert(id, kCMWindowToImage, &topLeft, nullptr, nullptr, &a, topLeftMode)) return 0;
  const SInt32 result = CMConvert(id, kCMWindowToImage, &bottomRight, nullptr, nullptr, &b, bottomRightMode);
  *image = LONGRECT{a.h, a.v, b.h, b.v};
  return result;
}

SInt32 CMICRect2WCRect(CoordID id, const LONGRECT* image, Rect* window, SInt16 topLeftMode,
                       SInt16 bottomRightMode) {
  if (!image || !window) return 0;
  LPoint topLeft{image->left, image->top};
  LPoint bottomRight{image->right, image->bottom};
  Point a, b;
  // In this direction a is the output and topLeft the input, the reverse of CMWCRect2ICRect.
  if (!CMConvert(id, kCMImageToWindow, &a, nullptr, nullptr, &topLeft, topLeftMode)) return 0;
  const SInt32 result = CMConvert(id, kCMImageToWindow, &b, nullptr, nullptr, &bottomRight, bottomRightMode);
  *window = Rect{a.v, a.h, b.v, b.h};
  return result;
}

SInt32 CMGetImageOffset(CoordID id, LPoint p) {
  const Coord* c = CoordOf(id);
  if (!c) return -1;
  const IMAGEBUF& image = c->image;
  SInt16 depth = image.depth;
  // This format keeps an unused byte with each pixel, so a pixel takes four bytes.
  if (depth == 24 && image.format == kIBFormat0rgb) depth = 32;
  if (depth == 24 && image.format == kIBFormatRGB) depth = 8;  // each plane holds one byte per pixel
  const SInt64 offset =
      SInt64(p.v) * image.rowBytes + IP2_Pixels2Bytes(depth, image.format, kRowBytesRequest1, p.h);
  // The sum is made in 64 bits and tested before narrowing, so an offset that does not fit gives
  // -1 instead of wrapping.
  if (offset < std::numeric_limits<SInt32>::min() || offset > std::numeric_limits<SInt32>::max()) return -1;
  return SInt32(offset);
}

SInt32 CMGetSBMax(CoordID id, SInt32* hMax, SInt32* vMax) {
  const Coord* c = CoordOf(id);
  if (!c) return 0;
  const Maxima m = ScrollMaxima(c);
  if (hMax) *hMax = m.h;
  if (vMax) *vMax = m.v;
  return 1;
}

SInt32 CMSetSBValues(CoordID id, const SInt32* h, const SInt32* v) {
  Coord* c = CoordOf(id);
  if (!c) return 0;
  const Maxima m = ScrollMaxima(c);
  // Only the upper limit is applied here.
  if (h) c->hOffset = std::min(*h, m.h);
  if (v) c->vOffset = std::min(*v, m.v);
  // The origin follows from the offsets, which are not recomputed from it: an offset of 121 at
  // zoom 2/1 gives origin 60 but stays 121, where UpdateOffsets would make it 120.
  c->origin.h = ScaleMagnitude(c->hOffset, c->zoomDenominator, c->zoomNumerator, false);
  c->origin.v = ScaleMagnitude(c->vOffset, c->zoomDenominator, c->zoomNumerator, false);
  return 1;
}

SInt32 CMGet2SBValues(CoordID id, SInt32* h, SInt32* v) {
  const Coord* c = CoordOf(id);
  if (!c) return 0;
  if (h) *h = c->hOffset;
  if (v) *v = c->vOffset;
  return 1;
}
