// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's conversions between window and buffer points, and the
// rectangle routines of the frame drags: corners, aspect locks, the auto
// scroll at the visible image's edges and the outline.
#include <glimmerset/PreviewGeometry.h>

#include <devicecodes/ModelCodes.h>

#include <glimmerset/PreviewManager.h>
#include <glimmerset/PreviewWindow.h>

#include "PreviewWindowParts.h"

#include <servicore/JobDatabase.h>
#include <servicore/PreviewImage.h>

#include <glimmerset/PreviewBuffer.h>

#include <servicore/EngineCalls.h>
#include <servicore/EngineInterface.h>
#include <servicore/ScannerList.h>

#include <utilkit/Units.h>

#include <toolbox/Controls.h>
#include <toolbox/Memory.h>
#include <toolbox/Windows.h>

#include <algorithm>
#include <limits>

namespace pw_geometry {

// Converts between window coordinates and preview-buffer pixels, and builds the frame-drag
// arithmetic on top of that. A window coordinate is the buffer coordinate less the scroll value,
// times the zoom, plus the display area's origin; the other direction divides. The scroll bars
// hold buffer pixels, and a missing window or bar counts as a scroll of zero. During a drag
// SetCheckRect works out the limits for the mouse, and AutoScrollBufferRect compares the mouse
// with them, steps the bars and moves the frame along. Scan-bed rectangles are first turned into
// buffer rectangles by the preview image's routines.
SInt16 BarValue(ControlRef bar) { return bar ? GetControlValue(bar) : 0; }
ControlRef HBar() { return PWRec() ? gPreviewWindow->horizontalBar : nullptr; }
ControlRef VBar() { return PWRec() ? gPreviewWindow->verticalBar : nullptr; }
SInt16 CurrentZoom() { return gPWZoomLevel < 1 ? 1 : gPWZoomLevel; }

// A window coordinate computed in 32 bits, held inside the 16-bit range
// so that a far-off frame lands beyond the window instead of wrapping.
SInt16 ToWindow(long buffer, SInt16 scroll, SInt16 origin) {
  // Buffer column 100 with scroll 20, zoom 4 and origin 30 gives 80 * 4 + 30 = 350. Column 5000 at
  // zoom 16 without scroll would pass 80000 and is held at 32767.
  const long w = (buffer - scroll) * long(CurrentZoom()) + origin;
  return SInt16(std::clamp<long>(w, std::numeric_limits<SInt16>::min() + 1, std::numeric_limits<SInt16>::max()));
}

// The bar set to value + step; the change the bar really made.
SInt16 StepBar(ControlRef bar, SInt16 step) {
  if (!bar || step == 0) return 0;
  const SInt16 before = GetControlValue(bar);
  SetControlValue(bar, SInt16(before + step));
  // The bar limits the value to its own range, so it is read back: from 3 with a minimum of 0, a
  // step of -5 returns -3.
  return SInt16(GetControlValue(bar) - before);
}

}  // namespace pw_geometry

using namespace pw_geometry;

// ---- Coordinates ----------------------------------------------------------------------

void UI2BufferPoint(Point* point, SInt16 rounding, SInt16 zoom, SInt16 addScroll) {
  // Converts in place. The zoom is a parameter because GetSrcDestRect needs the level from before
  // a zoom; without addScroll the result counts from the first pixel shown.
  if (!point) return;
  Rect area{};
  GetDisplayArea(&area);
  if (zoom < 1) zoom = 1;
  // At zoom 4 the bias is 0, 2 or 3. A window offset of 5 then gives pixel 1 truncated, 7 / 4 = 1
  // to nearest and 8 / 4 = 2 rounded up.
  const SInt16 bias = rounding == kPWRoundNearest ? SInt16(zoom >> 1) : rounding == kPWRoundUp ? SInt16(zoom - 1) : 0;
  // Integer division truncates towards zero: points left of or above the
  // area round towards it.
  point->h = SInt16((point->h - area.left + bias) / zoom);
  point->v = SInt16((point->v - area.top + bias) / zoom);
  if (addScroll) {
    point->h = SInt16(point->h + BarValue(HBar()));
    point->v = SInt16(point->v + BarValue(VBar()));
  }
}

// The rounding applies to the bottom right corner alone; the top left is truncated, so a partly
// covered first pixel is included. The result is cut to the buffer, and false means that nothing
// was left.
Boolean UI2BufferRect(Rect* rect, SInt16 rounding, SInt16 zoom, SInt16 addScroll) {
  if (!rect) return false;
  Point tl{rect->top, rect->left}, br{rect->bottom, rect->right};
  UI2BufferPoint(&tl, kPWTruncate, zoom, addScroll);
  UI2BufferPoint(&br, rounding, zoom, addScroll);
  const Rect r{tl.v, tl.h, br.v, br.h};
  Rect bounds{};
  GetBufferBounds(&bounds);
  return SectRect(&r, &bounds, rect);
}

// Gives the top left window pixel of a buffer pixel, so a round trip loses the remainder: at zoom
// 4, offset 7 becomes pixel 1 and comes back as 4.
void Buffer2UIPoint(Point* point) {
  if (!point) return;
  Rect area{};
  GetDisplayArea(&area);
  point->h = ToWindow(point->h, BarValue(HBar()), area.left);
  point->v = ToWindow(point->v, BarValue(VBar()), area.top);
}

void Buffer2UIRect(Rect* rect) {
  if (!rect) return;
  Rect area{};
  GetDisplayArea(&area);
  const SInt16 h = BarValue(HBar()), v = BarValue(VBar());
  rect->left = ToWindow(rect->left, h, area.left);
  rect->right = ToWindow(rect->right, h, area.left);
  rect->top = ToWindow(rect->top, v, area.top);
  rect->bottom = ToWindow(rect->bottom, v, area.top);
}

SInt16 UI2ScanBedPoint(Point* point) {
  if (!point) return 0;
  UI2BufferPoint(point, kPWTruncate, gPWZoomLevel, 1);
  // The rotation routine takes rectangles, so the point travels as an empty one with both corners
  // on it.
  Rect r{point->v, point->h, point->v, point->h};
  const SInt16 result = PRVMRotatedBufferRect2OrigBufferRect(PRVMGetPreviewImage(), &r, &r);
  *point = Point{r.top, r.left};
  return result;
}

SInt16 WMPWGetPWPixelSize() { return gPWZoomLevel; }

// The whole frame must lie inside the buffer; edges that touch the bounds count as inside. A job
// whose record or frame cannot be had gives 0.
SInt16 IsJobInCurrentBuffer(UInt32 job) {
  Handle h = nullptr;
  if (!SJDBGetUISB(job, nullptr, &h) || !h || !*h) return 0;
  const LONGRECT frame = reinterpret_cast<const UISB*>(*h)->rect(uisb::kScanFrame);
  LONGRECT buffer{};
  if (!PRVM_IURect2PWRect(&frame, &buffer, nullptr, 0)) return 0;
  Rect bounds{};
  GetBufferBounds(&bounds);
  return buffer.left >= bounds.left && buffer.top >= bounds.top && buffer.right <= bounds.right &&
                 buffer.bottom <= bounds.bottom
             ? 1
             : 0;
}

// ---- Frame geometry ----------------------------------------------------------------------

void SetMobiusRect(Rect* r, SInt16 hA, SInt16 vA, SInt16 hB, SInt16 vB) {
  // Sorts the two corners, so a drag past its anchor still yields a rectangle with left before
  // right and top before bottom.
  if (!r) return;
  *r = Rect{std::min(vA, vB), std::min(hA, hB), std::max(vA, vB), std::max(hA, hB)};
}

void GetFramePoints(Point anchor, Point* p1, Point* p2, Point mouse) {
  if (!p1 || !p2) return;
  Point m = mouse;
  UI2BufferPoint(&m, kPWTruncate, gPWZoomLevel, 1);
  *p1 = *p2 = anchor;
  // A mouse still on the anchor pixel leaves both points equal, which makes an empty frame.
  if (m.h == anchor.h && m.v == anchor.v) return;
  *p2 = m;
  // Both the anchor pixel and the one under the mouse lie inside.
  if (m.v <= anchor.v)
    ++p1->v;
  else
    ++p2->v;
  // With the anchor at column 10, row 10 and the mouse at column 14, row 8, the points become 10,
  // 11 and 15, 8: a frame 5 wide and 3 high that holds both pixels.
  if (m.h < anchor.h)
    ++p1->h;
  else
    ++p2->h;
}

// Brings the rectangle to width = height * ratio by moving one edge. fromLeft and fromTop say that
// the left or top edge moves and the opposite one stays. A ratio of zero, as FrameLockRatio gives
// for an unlocked job, changes nothing.
void AdjustBufferRectForLock(Rect* r, const Rect* bounds, double ratio, Boolean fromLeft, Boolean fromTop,
                             SInt16 mode) {
  if (!r || !bounds || !(ratio > 0)) return;
  const SInt16 w = SInt16(r->right - r->left), h = SInt16(r->bottom - r->top);
  // A top or bottom drag derives the width from the height, a side drag the height from the width.
  // A corner drag shrinks the side that is too long: at ratio 1.5, 100 by 50 becomes 75 by 50 and
  // 60 by 50 becomes 60 by 40.
  const bool width = (mode & (kPWLockTop | kPWLockBottom)) ? true : mode != kPWLockCorner ? false : w >= h * ratio;
  if (width) {
    const SInt16 nw = SInt16(long(h * ratio));
    if (fromLeft) {
      r->left = SInt16(r->right - nw);
    } else {
      r->right = SInt16(r->left + nw);
      if (r->right > bounds->right) {
        // The width is cut at the bounds and the height derived again from it. With left 40,
        // height 60, ratio 1.5 and a bound of 100, the right edge would be 130; it stops at 100,
        // and a width of 60 gives height 40.
        r->right = bounds->right;
        AdjustBufferRectForLock(r, bounds, ratio, false, (mode & kPWLockTop) != 0, kPWLockLeft | kPWLockRight);
      }
    }
  } else {
    const SInt16 nh = SInt16(long(w / ratio));
    if (fromTop) {
      r->top = SInt16(r->bottom - nh);
    } else {
      r->bottom = SInt16(r->top + nh);
      if (r->bottom > bounds->bottom) {
        r->bottom = bounds->bottom;
        AdjustBufferRectForLock(r, bounds, ratio, (mode & kPWLockLeft) != 0, false, kPWLockTop | kPWLockBottom);
      }
    }
  }
}

double FrameLockRatio(const UISB* s) {
  if (!s || s->s16(uisb::kFrameLock) == 0) return 0;
  const SInt32 w = s->s32(uisb::kOutputWidth), h = s->s32(uisb::kOutputHeight);
  // A job without an output size yet has no shape to keep.
  if (w <= 0 || h <= 0) return 0;
  UInt32 flags = 0;
  PRVMGetPreviewInfo(nullptr, nullptr, nullptr, nullptr, &flags);
  // An odd rotation value swaps the sides as seen in the preview: an output of 300 by 200 has
  // ratio 1.5 upright and 200 / 300 when turned.
  const bool turned = ((flags & kPVRotationMask) >> kPVRotationShift) % 2 == 1;
  return turned ? double(h) / double(w) : double(w) / double(h);
}

// Moves each limit by the distance from the mouse to the frame's edge, so scrolling starts when
// the frame's edge leaves the image, not the mouse. With visible left 0, frame left 40 and mouse
// 60 the limit is 20. The frame is in buffer pixels, the other arguments in window coordinates.
void SetCheckRect(Rect frame, Rect visible, Rect* check, Point mouse) {
  if (!check) return;
  Rect f = frame;
  Buffer2UIRect(&f);
  *check = visible;
  // An edge already outside the visible image keeps the plain visible limit; AutoScrollBufferRect
  // tells the two cases apart by comparing check with visible.
  if (visible.left <= f.left) check->left = SInt16(check->left + mouse.h - f.left);
  if (visible.top <= f.top) check->top = SInt16(check->top + mouse.v - f.top);
  if (visible.right >= f.right) check->right = SInt16(check->right + mouse.h - f.right);
  if (visible.bottom >= f.bottom) check->bottom = SInt16(check->bottom + mouse.v - f.bottom);
}

// Each call scrolls at most five buffer pixels per axis. A resize moves just the edges it finds
// beyond the visible part, a plain drag moves the whole rectangle. The result combines kPWScrolled
// and kPWRectMoved.
SInt16 AutoScrollBufferRect(Point mouse, Rect visible, Rect check, Rect* r, SInt16 resize) {
  if (!r) return 0;
  constexpr SInt16 kStep = 5;
  ControlRef hb = HBar(), vb_ = VBar();
  const SInt16 hMin = hb ? GetControlMinimum(hb) : 0, hMax = hb ? GetControlMaximum(hb) : 0;
  const SInt16 vMin = vb_ ? GetControlMinimum(vb_) : 0, vMax = vb_ ? GetControlMaximum(vb_) : 0;
  const SInt16 hValue = BarValue(hb), vValue = BarValue(vb_);
  Rect vb = visible;
  // Taken before the bars move: oh and ov bring the frame to the old visible edge, and the scroll
  // step is added afterwards.
  UI2BufferRect(&vb, kPWTruncate, gPWZoomLevel, 1);
  Rect b{};
  GetBufferBounds(&b);
  long dh = 0, dv = 0, oh = 0, ov = 0;
  SInt16 edges = 0;
  if (mouse.h < check.left) {
    if (hValue > hMin) dh = -kStep;
    if (resize) {
      // When the resize has been pulled across its fixed side, the right edge is the one leaving
      // on the left, so it is tested first.
      if (r->right <= vb.left) edges |= kPWEdgeRight, oh = vb.left - r->right;
      else if (r->left <= vb.left) edges |= kPWEdgeLeft, oh = vb.left - r->left;
    } else if (check.left != visible.left) {
      oh = vb.left - r->left;
    } else if (r->left + dh < b.left) {
      // Keeps the moved frame inside the buffer: with left 3, step -5 and bound 0 the correction
      // is 2, and the sum of -3 ends at 0.
      oh = b.left - r->left - dh;
    }
  }
  if (mouse.v < check.top) {
    if (vValue > vMin) dv = -kStep;
    if (resize) {
      if (r->bottom <= vb.top) edges |= kPWEdgeBottom, ov = vb.top - r->bottom;
      else if (r->top <= vb.top) edges |= kPWEdgeTop, ov = vb.top - r->top;
    } else if (check.top != visible.top) {
      ov = vb.top - r->top;
    } else if (r->top + dv < b.top) {
      ov = b.top - r->top - dv;
    }
  }
  if (mouse.h > check.right) {
    if (hValue < hMax) dh = kStep;
    if (resize) {
      if (r->left >= vb.right - 1) edges |= kPWEdgeLeft, oh = vb.right - r->left;
      else if (r->right >= vb.right) edges |= kPWEdgeRight, oh = vb.right - r->right;
    } else if (check.right != visible.right) {
      oh = vb.right - r->right;
    } else if (r->right + dh > b.right) {
      oh = b.right - r->right - dh;
    }
  }
  if (mouse.v > check.bottom) {
    if (vValue < vMax) dv = kStep;
    if (resize) {
      if (r->top >= vb.bottom - 1) edges |= kPWEdgeTop, ov = vb.bottom - r->top;
      else if (r->bottom >= vb.bottom) edges |= kPWEdgeBottom, ov = vb.bottom - r->bottom;
    } else if (check.bottom != visible.bottom) {
      ov = vb.bottom - r->bottom;
    } else if (r->bottom + dv > b.bottom) {
      ov = b.bottom - r->bottom - dv;
    }
  }
  // From here dh and dv are what the bars really moved, so a bar near its end carries the frame no
  // further than the view.
  dh = StepBar(hb, SInt16(dh));
  dv = StepBar(vb_, SInt16(dv));
  SInt16 result = (dh != 0 || dv != 0) ? kPWScrolled : 0;
  if (dh == 0 && dv == 0 && oh == 0 && ov == 0) return result;
  if (!resize) {
    OffsetRect(r, SInt16(dh + oh), SInt16(dv + ov));
  } else {
    if (edges & kPWEdgeRight) r->right = SInt16(r->right + dh + oh);
    if (edges & kPWEdgeLeft) r->left = SInt16(r->left + dh + oh);
    if (edges & kPWEdgeBottom) r->bottom = SInt16(r->bottom + dv + ov);
    if (edges & kPWEdgeTop) r->top = SInt16(r->top + dv + ov);
  }
  return SInt16(result | kPWRectMoved);
}

// Moves the bars alone and leaves the rectangle as it is. An axis scrolls when the frame reaches
// the visible edge, the buffer goes on beyond it and the bar has room. If both sides of an axis
// qualify, the right or bottom wins because it is set last.
SInt16 autoScrollRectByKeys(Rect visible, Rect* r, SInt16 step) {
  if (!r) return 0;
  ControlRef hb = HBar(), vbar = VBar();
  Rect vb = visible;
  UI2BufferRect(&vb, kPWTruncate, gPWZoomLevel, 1);
  Rect b{};
  GetBufferBounds(&b);
  const SInt16 hValue = BarValue(hb), vValue = BarValue(vbar);
  SInt16 dh = 0, dv = 0;
  if (r->left <= vb.left && b.left < vb.left && hb && hValue > GetControlMinimum(hb)) dh = SInt16(-step);
  if (r->top <= vb.top && b.top < vb.top && vbar && vValue > GetControlMinimum(vbar)) dv = SInt16(-step);
  if (r->right >= vb.right && vb.right < b.right && hb && hValue < GetControlMaximum(hb)) dh = step;
  if (r->bottom >= vb.bottom && vb.bottom < b.bottom && vbar && vValue < GetControlMaximum(vbar)) dv = step;
  const SInt16 h = StepBar(hb, dh), v = StepBar(vbar, dv);
  return (h != 0 || v != 0) ? 1 : 0;
}

void PWDrawTargetMark(const Rect& r) {
  const SInt16 width = SInt16(r.right - r.left), height = SInt16(r.bottom - r.top);
  const SInt16 ch = SInt16(r.left + (width + 1) / 2), cv = SInt16(r.top + (height + 1) / 2);
  Rect square{SInt16(cv - 8), SInt16(ch - 8), SInt16(cv + 10), SInt16(ch + 10)};
  // The 18-pixel square shrinks to 14, so offsets 6 and 7 are its two middle rows and columns.
  InsetRect(&square, 2, 2);
  FrameArc(&square, 0, 360);
  const SInt16 x0 = square.left, y0 = square.top;
  struct Tick {
    SInt16 at, length;
  } ticks[] = {{0, 2}, {4, 5}, {11, 2}};
  for (const Tick& t : ticks)
    for (SInt16 k = 6; k <= 7; ++k) {
      MoveTo(SInt16(x0 + t.at), SInt16(y0 + k));
      // The pen also covers its starting pixel, so a mark of 5 pixels needs a move of 4.
      Line(SInt16(t.length - 1), 0);
      MoveTo(SInt16(x0 + k), SInt16(y0 + t.at));
      Line(0, SInt16(t.length - 1));
    }
}

// Takes buffer coordinates and draws with the pen mode and pattern the caller has set. With noClip
// the caller's clip stands; otherwise it is narrowed to the visible image for the drawing and put
// back.
void FrameBufferRect(Rect r, Boolean noClip) {
  if (!PWRec()) return;
  RgnHandle saved = nullptr;
  if (!noClip) {
    const Rect clip = PWVisibleImage();
    saved = NewRgn();
    GetClip(saved);
    RgnHandle in = NewRgn();
    RectRgn(in, &clip);
    SectRgn(in, saved, in);
    SetClip(in);
    DisposeRgn(in);
  }
  Buffer2UIRect(&r);
  // The size is judged in the window, so it depends on the zoom: a frame of 3 by 3 pixels is 12
  // wide at zoom 4 and gets the mark, but 24 wide at zoom 8 and gets an outline.
  if (r.right - r.left > 18 || r.bottom - r.top > 18)
    FrameRect(&r);
  else
    PWDrawTargetMark(r);
  if (saved) {
    SetClip(saved);
    DisposeRgn(saved);
  }
}

Rect PWFrameInBuffer(const LONGRECT& units) {
  Rect r{};
  PRVM_IURect2PWRect(&units, nullptr, &r, 0);
  return r;
}

Rect PWImageRect() {
  Rect dst{};
  GetSrcDestRect(nullptr, &dst, nullptr, false);
  return dst;
}

Point PWMouseInBuffer(Point mouse) {
  UI2BufferPoint(&mouse, kPWTruncate, gPWZoomLevel, 1);
  return mouse;
}

// GetSrcDestRect rounds up to whole buffer pixels, so its destination can pass the area: 101 wide
// at zoom 4 becomes 26 pixels, or 104. The intersection cuts that off.
Rect PWVisibleImage() {
  Rect dst{}, area{}, visible{};
  GetSrcDestRect(nullptr, &dst, nullptr, false);
  GetDisplayArea(&area);
  SectRect(&dst, &area, &visible);
  return visible;
}

bool PWAutoFocusModel() {
  return IsDualFrameModel(GetCurrentModelCode());
}

// ---- Resolution and size of the view -----------------------------------------------------

UInt16 ComputePreviewRes(Rect area, Rect frame) {
  // Finds the highest resolution at which the frame fits the area, capped by the scanner's optical
  // resolution when that can be read. Zero means there is no preview resolution yet or the
  // computation failed.
  UInt16 resolution = 0;
  PRVMGetPreviewInfo(&resolution, nullptr, nullptr, nullptr, nullptr);
  if (resolution == 0) return 0;
  LONGRECT units{};
  Rect2IURect(resolution, &frame, &units);
  UInt16 fitting = 0;
  if (PRVMGetMaxPreviewRes(&fitting, PRVMGetChunkSize(), &area, &units) != 1) return 0;
  UInt32 optical[4] = {};
  SInt16 status = 0;
  if (SECapAvail(kSECmdOpticalRes, 0, SEData(optical), &status) == 1 && status == 1 && optical[0] != 0 &&
      optical[0] < fitting)
    fitting = UInt16(optical[0]);
  return fitting;
}

void GetPWSize(Rect* r, const UIPB* uipb) {
  if (!r) return;
  if (gPreviewWindow) {
    GetDisplayArea(r);
    return;
  }
  // The window made for a moment, at the size it will be opened with.
  auto* record = reinterpret_cast<PreviewWindowRecord*>(NewPtrClear(sizeof(PreviewWindowRecord)));
  if (!record) {
    GetDisplayArea(r);
    return;
  }
  record->window = GetNewCWindow(128, nullptr, nullptr);
  // GetDisplayArea measures through the global window, so the temporary record has to be installed
  // during the call and taken out again before returning.
  gPreviewWindow = record;
  if (record->window && uipb && (uipb->u16(uipb::kWindowPlaces) & 0x1000)) {
    const SInt16 left = uipb->s16(uipb::kWindowPlaces + 2), top = uipb->s16(uipb::kWindowPlaces + 4),
                 right = uipb->s16(uipb::kWindowPlaces + 6), bottom = uipb->s16(uipb::kWindowPlaces + 8);
    // Saved places that are empty or reversed are ignored, and the window keeps the size from its
    // resource.
    if (right > left && bottom > top) SizeWindow(record->window, SInt16(right - left), SInt16(bottom - top), false);
  }
  GetDisplayArea(r);
  if (record->window) DisposeWindow(record->window);
  DisposePtr(reinterpret_cast<Ptr>(record));
  gPreviewWindow = nullptr;
}
