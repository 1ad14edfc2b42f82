// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-cast pane: points to a/b and back, the Lab plane in the tail
// of the off-screen world, the mark with the pixels saved from under it,
// and the drag.
#include <widgetry/ColorCastPane.h>

#include "LabPlane.h"
#include "OffscreenScope.h"

#include <servicore/MThread.h>
#include <toolbox/Events.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>
#include <utilkit/DisplayUtils.h>

#include <algorithm>

namespace {
enum : SInt16 { kPaneCursor = 17240, kDarkDragCursor = 17241, kLightDragCursor = 17242 };
// Tied to the boxes in SaveCurrentMarkArea and DrawMarkToOff, which reach from 3 before the point
// to 4 after it. Change them together.
constexpr short kMarkSize = 7;
constexpr short kDarkLimit = 126;  // at or below: a light mark and cursor
}  // namespace

QColorCastPane::QColorCastPane() : KVSACustomControl(kQFeatureTracking | kQFeatureIdle) {}

QColorCastPane::QColorCastPane(ControlRef control, short item, QLabConverter* converter)
    : KVSACustomControl(control, item, kQFeatureTracking | kQFeatureIdle), converter_(converter) {}

QColorCastPane::~QColorCastPane() { QColorCastPane::Term(); }

void QColorCastPane::ReadBounds() {
  Bounds(&bounds_);
  center_.h = short(bounds_.left + (bounds_.right - bounds_.left) / 2);
  // One row above the middle evens out the range of b: in a pane of 256 rows the centre is row
  // 127, so the top row gives 127 and the bottom row -127.
  center_.v = short(bounds_.top + (bounds_.bottom - bounds_.top) / 2 - 1);
}

int QColorCastPane::Init(ControlRef control, short item, QLabConverter* converter, short lightness, short a,
                         short b) {
  if (control == nullptr || converter == nullptr) return 0;
  SetControlHandle(control);
  SetControlItemNum(item);
  converter_ = converter;
  return Init(lightness, a, b);
}

int QColorCastPane::Init(short lightness, short a, short b) {
  if (!Control() || converter_ == nullptr) return 0;
  ReadBounds();
  if (!PrepareOffScreenStuffs() || !SetupLabBuffer()) return 0;
  // The mark comes first because SetL draws it at its place. Values out of range are refused by
  // these setters without making Init fail.
  SetCurrentAB(a, b, false);
  SetL(lightness, false);
  // SetL returns early when the lightness has not changed, so the plane is drawn here in any case.
  // That also wipes a mark SetL may have drawn, which keeps it out of the saved pixels.
  DrawColorCastToOff();
  SaveCurrentMarkArea(mark_);
  DrawMarkToOff(mark_);
  return 1;
}

void QColorCastPane::Term() { DisposeOffScreenStuffs(); }

int QColorCastPane::PrepareOffScreenStuffs() {
  // Releases the worlds of an earlier Init. If just one of the two new ones can be made, it is
  // kept until the next disposal although this returns 0.
  DisposeOffScreenStuffs();
  Rect r = bounds_;
  OffsetRect(&r, SInt16(-r.left), SInt16(-r.top));
  const Rect save{0, 0, kMarkSize, kMarkSize};
  if (NewGWorld(&offScreen_, 32, &r, nullptr, nullptr, 0) != noErr) offScreen_ = nullptr;
  if (NewGWorld(&markSave_, 32, &save, nullptr, nullptr, 0) != noErr) markSave_ = nullptr;
  return offScreen_ && markSave_ ? 1 : 0;
}

void QColorCastPane::DisposeOffScreenStuffs() {
  if (offScreen_) DisposeGWorld(offScreen_);
  if (markSave_) DisposeGWorld(markSave_);
  offScreen_ = markSave_ = nullptr;
}

// Scales the pane to 256 steps with zero at the centre, and flips the vertical axis so that b
// grows upwards. In a pane 200 wide, 50 pixels right of the centre gives (50 * 256 + 100) / 200 =
// 64.
int QColorCastPane::Pt2AB(Point point, Point centre, short* a, short* b) const {
  if (a == nullptr || b == nullptr) return 0;
  const int w = bounds_.right - bounds_.left, h = bounds_.bottom - bounds_.top;
  if (w <= 0 || h <= 0) return 0;
  *a = short(std::clamp(((point.h - centre.h) * 256 + w / 2) / w, -128, 127));
  *b = short(std::clamp(((centre.v - point.v) * 256 + h / 2) / h, -128, 127));
  return 1;
}

int QColorCastPane::AB2Pt(short a, short b, Point* out, Point centre) const {
  if (out == nullptr) return 0;
  const int w = bounds_.right - bounds_.left, h = bounds_.bottom - bounds_.top;
  // Undoes Pt2AB: a = 64 in a pane 200 wide gives (64 * 200 + 127) / 256 = 50 pixels.
  out->h = short(std::clamp(centre.h + (a * w + 127) / 256, int(bounds_.left), int(bounds_.right)));
  out->v = short(std::clamp(centre.v - (b * h + 127) / 256, int(bounds_.top), int(bounds_.bottom)));
  return 1;
}

int QColorCastPane::SetCurrentAB(short a, short b, bool redraw) {
  if (a < -128 || a > 127 || b < -128 || b > 127) return 0;
  AB2Pt(a, b, &mark_, center_);
  if (redraw) {
    // The order matters: restoring removes the old ring, and only then may the new area be saved.
    // Saved first, an overlapping area would keep pieces of the old ring and put them back later.
    RestoreMarkAreaToOff();
    SaveCurrentMarkArea(mark_);
    DrawMarkToOff(mark_);
    Draw(0);
  }
  return 1;
}

// The pair is not stored anywhere; it is worked out from the mark's pixel. A value set earlier can
// come back slightly different in a small pane.
int QColorCastPane::GetCurrentAB(short* a, short* b) { return Pt2AB(mark_, center_, a, b); }

int QColorCastPane::SetL(short lightness, bool redraw) {
  if (lightness < 0 || lightness > 255) return 0;
  if (lightness == lightness_) return 1;
  // Stored before drawing, because DrawColorCastToOff rebuilds the Lab buffer from it and
  // DrawMarkToOff chooses the ring's colour by it. Repainting the plane erases the old mark, so no
  // restore is needed first.
  lightness_ = lightness;
  ChangeLinLabBuffer(lightness);
  DrawColorCastToOff();
  SaveCurrentMarkArea(mark_);
  DrawMarkToOff(mark_);
  if (redraw) Draw(0);
  return 1;
}

void QColorCastPane::HandleABChange() {
  // Lightness follows the height in the pane at 4/3 per pixel: row 90 gives 120, and from row 192
  // down it stays at 255.
  const int l = (mark_.v - bounds_.top) * 4 / 3;
  SetL(short(std::clamp(l, 0, 255)), true);
}

int QColorCastPane::ColorCastPaneMoved() {
  if (!Control()) return 0;
  short a = 0, b = 0;
  // Must be read before ReadBounds, while the mark and the centre still belong to the old
  // position.
  GetCurrentAB(&a, &b);
  ReadBounds();
  AB2Pt(a, b, &mark_, center_);
  return 1;
}

int QColorCastPane::SetupLabBuffer() {
  const short w = short(bounds_.right - bounds_.left), h = short(bounds_.bottom - bounds_.top);
  if (!labplane::Place(offScreen_, w, h, &labBuffer_)) return 0;
  for (SInt32 i = 0; i < labBuffer_.height; ++i) {
    auto* p = reinterpret_cast<UInt8*>(labBuffer_.planes[0] + i * labBuffer_.rowBytes);
    for (SInt32 j = 0; j < labBuffer_.width; ++j, p += 3) {
      short a = 0, b = 0;
      // The loop counts from zero, but Pt2AB works in the control's coordinates, so the pane's
      // origin is added to the pixel.
      Pt2AB(Point{short(bounds_.top + i), short(bounds_.left + j)}, center_, &a, &b);
      // Each pixel is three bytes: lightness, a, b. Adding 128 moves the signed range to 0 to 255.
      // The lightness bytes are filled by the call after the loops.
      p[1] = UInt8(std::clamp(a + 128, 0, 255));
      p[2] = UInt8(std::clamp(b + 128, 0, 255));
    }
  }
  ChangeLinLabBuffer(lightness_);
  return 1;
}

int QColorCastPane::ChangeLinLabBuffer(short lightness) {
  if (lightness < 0 || lightness > 255 || labBuffer_.planes[0] == nullptr) return 0;
  for (SInt32 i = 0; i < labBuffer_.height; ++i) {
    auto* p = reinterpret_cast<UInt8*>(labBuffer_.planes[0] + i * labBuffer_.rowBytes);
    for (SInt32 j = 0; j < labBuffer_.width; ++j) p[3 * j] = UInt8(lightness);
  }
  return 1;
}

void QColorCastPane::DrawColorCastToOff() {
  if (!Control() || converter_ == nullptr || offScreen_ == nullptr) return;
  OffscreenScope in(offScreen_);
  // The conversion works in place, so the Lab image is rebuilt each time.
  if (SetupLabBuffer() == 1) labplane::ConvertToWorld(converter_, offScreen_, &labBuffer_);
}

void QColorCastPane::CopyBetween(GWorldPtr from, GWorldPtr to, const Rect& source, const Rect& dest) {
  if (from == nullptr || to == nullptr) return;
  OffscreenScope in(to);
  // CopyBits tints its result with the port's colours. Black on white gives an unchanged copy,
  // which the saved pixels need.
  ForeColor(blackColor);
  BackColor(whiteColor);
  LockPixels(GetGWorldPixMap(from));
  CopyBits(GetPortBitMapForCopyBits(from), GetPortBitMapForCopyBits(to), &source, &dest, srcCopy, nullptr);
  UnlockPixels(GetGWorldPixMap(from));
}

void QColorCastPane::SaveCurrentMarkArea(Point point) {
  if (offScreen_ == nullptr) return;
  const short w = short(bounds_.right - bounds_.left), h = short(bounds_.bottom - bounds_.top);
  const short x = short(point.h - bounds_.left), y = short(point.v - bounds_.top);
  markArea_ = Rect{short(y - 3), short(x - 3), short(y + 4), short(x + 4)};
  // Pushes the 7-pixel box back inside the pane. At x = 1 it starts at -2 and moves to 0; at x =
  // 199 in a pane 200 wide it ends at 203 and moves back to 200.
  OffsetRect(&markArea_, markArea_.left < 0 ? short(-markArea_.left) : markArea_.right > w ? short(w - markArea_.right) : 0,
             markArea_.top < 0 ? short(-markArea_.top) : markArea_.bottom > h ? short(h - markArea_.bottom) : 0);
  CopyBetween(offScreen_, markSave_, markArea_, Rect{0, 0, kMarkSize, kMarkSize});
}

void QColorCastPane::RestoreMarkAreaToOff() {
  // An empty area means nothing has been saved yet, so there is nothing to put back.
  if (EmptyRect(&markArea_)) return;
  CopyBetween(markSave_, offScreen_, Rect{0, 0, kMarkSize, kMarkSize}, markArea_);
}

// A dark ring on a light plane, a white one on a dark plane.
void QColorCastPane::DrawMarkToOff(Point point) {
  if (offScreen_ == nullptr) return;
  OffscreenScope in(offScreen_);
  PenNormal();
  ForeColor(lightness_ > kDarkLimit ? blackColor : whiteColor);
  const short x = short(point.h - bounds_.left), y = short(point.v - bounds_.top);
  // Unlike the saved box, the ring is not pushed inward at the border; it is cut off there. The
  // shifted box still covers the part that shows.
  const Rect ring{short(y - 3), short(x - 3), short(y + 4), short(x + 4)};
  FrameOval(&ring);
  ForeColor(blackColor);
}

void QColorCastPane::OffToOnScreen() {
  if (Control() && offScreen_) CopyWorldToWindow(offScreen_, Control(), bounds_, nullptr);
}

void QColorCastPane::Draw(short) {
  Rect now;
  // Notices a control that was moved since the last draw. Otherwise this merely copies, so callers
  // must have the world up to date first.
  if (Bounds(&now) && !EqualRect(&now, &bounds_)) ColorCastPaneMoved();
  OffToOnScreen();
}

ControlPartCode QColorCastPane::Tracking(Point where) {
  if (!PtInRect(where, &bounds_)) return 0;
  const auto dragCursor = [this] { return lightness_ <= kDarkLimit ? kDarkDragCursor : kLightDragCursor; };
  // The mark is set first because HandleABChange takes the lightness from it. That call may draw a
  // ring, which the restore then removes.
  mark_ = where;
  HandleABChange();
  RestoreMarkAreaToOff();
  Draw(0);
  MySetCursor(dragCursor());
  bool drawn = false;
  Point point = where;
  while (StillDown()) {
    const Point old = mark_;
    MThreadYieldCPU();
    if (PtInRect(point, &bounds_)) {
      // Hidden while the mouse is over the pane. The saved area always
      // matches the current plane, so restoring also clears a mark that a
      // lightness change drew.
      mark_ = point;
      RestoreMarkAreaToOff();
      if (drawn || old.h != mark_.h || old.v != mark_.v) Draw(0);
      drawn = false;
      MySetCursor(dragCursor());
    } else {
      // Outside the pane the mark sticks to the nearest pixel within it, and the ring is drawn
      // because the cursor no longer shows the place.
      mark_.h = std::clamp(point.h, bounds_.left, short(bounds_.right - 1));
      mark_.v = std::clamp(point.v, bounds_.top, short(bounds_.bottom - 1));
      RestoreMarkAreaToOff();
      SaveCurrentMarkArea(mark_);
      DrawMarkToOff(mark_);
      drawn = true;
      Draw(0);
    }
    // Compared with the place at the start of this pass, so holding the mouse still does not
    // report a change.
    if (old.h != mark_.h || old.v != mark_.v) HandleABChange();
    GetMouse(&point);
  }
  // A mark left drawn outside is taken away before the area is saved, so
  // the saved pixels never hold a mark.
  RestoreMarkAreaToOff();
  SaveCurrentMarkArea(mark_);
  DrawMarkToOff(mark_);
  Draw(0);
  MySetCursor(kPaneCursor);
  return 0;
}

int QColorCastPane::SetTheCursor(EventRecord* event) {
  if (event == nullptr || !Control()) return 0;
  const Point where = LocalPoint(Control(), event->where);
  if (!PtInRect(where, &bounds_)) return 0;
  MySetCursor(kPaneCursor);
  return 1;
}
