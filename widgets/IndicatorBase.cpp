// SPDX-License-Identifier: GPL-3.0-or-later
// Indicator base: the two ranges and their conversions, and flicker-free
// drawing through an off-screen world.
#include <widgetry/IndicatorBase.h>

#include <servicore/MThread.h>
#include <toolbox/Events.h>
#include <toolbox/Windows.h>

#include <algorithm>

QIndicatorBase::QIndicatorBase() : KVSACustomControl(kQFeatureTracking) {}

QIndicatorBase::QIndicatorBase(ControlRef control, short item) : KVSACustomControl(control, item, kQFeatureTracking) {}

// A derived override can no longer run at this point, so the base's own Term() is named; it
// releases the off-screen world and an owned icon.
QIndicatorBase::~QIndicatorBase() { QIndicatorBase::Term(); }

// The background has to come before the indicator, which is drawn over it. The window sees only
// the finished picture, in one copy, and so doesn't flicker.
void QIndicatorBase::Draw(short) {
  DrawBackgroundToOff(GetOffScreenPort());
  DrawIndicatorToOff(GetOffScreenPort());
  OffToOnScreen();
}

short QIndicatorBase::AdjustHotSpot(short position, short minimum, short maximum) {
  if (position < minimum) return minimum;
  if (position > maximum) return maximum;
  return position;
}

int QIndicatorBase::Init() {
  Rect bounds;
  if (!Bounds(&bounds) || EmptyRect(&bounds)) return 0;
  PrepareOffScreenStuffs();
  // FollowMovedControl() measures later moves from this rectangle.
  controlRect_ = bounds;
  return 1;
}

// Both pointers are cleared after their release, so a second call, such as the destructor's, finds
// nothing left to free.
void QIndicatorBase::Term() {
  DisposeOffScreenStuffs();
  if (iconOwned_ && icon_) DisposeCIcon(icon_);
  icon_ = nullptr;
}

int QIndicatorBase::SetIndicatorCIcon(CIcon** icon) {
  // An owned icon is released when another replaces it; setting the same icon again must not
  // dispose of it.
  if (iconOwned_ && icon_ && icon_ != icon) DisposeCIcon(icon_);
  icon_ = icon;
  return 1;
}

int QIndicatorBase::SetBounds(short minimum, short maximum) {
  // Equal limits are refused too, because Map divides by the difference of the range.
  if (minimum >= maximum) return 0;
  userMinimum_ = minimum;
  userMaximum_ = maximum;
  return 1;
}

int QIndicatorBase::GetBounds(short* minimum, short* maximum) {
  if (minimum) *minimum = userMinimum_;
  if (maximum) *maximum = userMaximum_;
  return 1;
}

// Returns the value after limiting it to the user range. The redraw depends on the position, so
// two values that fall on the same pixel cause none.
short QIndicatorBase::SetIndicatorValue(short value, unsigned char redraw) {
  const short clamped = std::clamp(value, userMinimum_, userMaximum_);
  const short p = User2UIValue(clamped);
  if (p != uiPosition_) {
    uiPosition_ = p;
    if (redraw) Draw(0);
  }
  return clamped;
}

void QIndicatorBase::GetIndicatorUIInfo(short* position, short* minimum, short* maximum) {
  if (position) *position = uiPosition_;
  if (minimum) *minimum = uiMinimum_;
  if (maximum) *maximum = uiMaximum_;
}

// The three numbers are checked together before one is stored, so a refused call leaves position
// and range as they were.
int QIndicatorBase::SetIndicatorUIInfo(short position, short minimum, short maximum, unsigned char redraw) {
  if (minimum >= maximum || position > maximum || position < minimum) return 0;
  uiPosition_ = position;
  uiMinimum_ = minimum;
  uiMaximum_ = maximum;
  if (redraw) Draw(0);
  return 1;
}

namespace {
// The single-precision ratio and product the ranges are defined by: with
// double precision 2.55 x 50 falls just below 127.5.
short Map(short v, short fromMin, short fromMax, short toMin, short toMax) {
  const float r = (float(toMax) - float(toMin)) / (float(fromMax) - float(fromMin));
  const float t = r * float(v - fromMin);
  // Adding 0.5 before the cut rounds to nearest, as t isn't negative for values inside the range.
  // Mapping 50 from 0..100 onto 0..255 gives 127.5, then 128.
  const int p = toMin + int(double(t) + 0.5);
  return short(std::clamp<int>(p, toMin, toMax));
}
}  // namespace

short QIndicatorBase::User2UIValue(short value) {
  // The ends are answered directly, so they come out exact and Map only gets values strictly
  // inside the range.
  if (value >= userMaximum_) return uiMaximum_;
  if (value <= userMinimum_) return uiMinimum_;
  return Map(value, userMinimum_, userMaximum_, uiMinimum_, uiMaximum_);
}

// The way back is only as fine as the positions: with 0..100 on 10 pixels, 44 goes to position 4
// and comes back as 40.
short QIndicatorBase::UI2UserValue(short position) {
  if (position >= uiMaximum_) return userMaximum_;
  if (position <= uiMinimum_) return userMinimum_;
  return Map(position, uiMinimum_, uiMaximum_, userMinimum_, userMaximum_);
}

int QIndicatorBase::PrepareOffScreenStuffs() {
  Rect bounds;
  if (!Bounds(&bounds)) return 0;
  GrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(GetControlOwner(Control()));
  // The window's background colour is read while its port is current and is given to the new world
  // further down, so that both erase alike.
  RGBColor back;
  GetBackColor(&back);
  SetPort(saved);
  // The world has its own origin, so the bounds are moved to 0, 0 and only their size counts.
  OffsetRect(&bounds, SInt16(-bounds.left), SInt16(-bounds.top));
  GWorldPtr world = nullptr;
  if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) != noErr || world == nullptr) return 0;
  CGrafPtr oldPort;
  GDHandle oldDevice;
  GetGWorld(&oldPort, &oldDevice);
  SetGWorld(world, nullptr);
  RGBBackColor(&back);
  SetGWorld(oldPort, oldDevice);
  world_ = world;
  return 1;
}

void QIndicatorBase::DisposeOffScreenStuffs() {
  if (world_) DisposeGWorld(world_);
  world_ = nullptr;
}

void QIndicatorBase::DrawBackgroundToOff(GWorldPtr world) {
  Rect bounds;
  if (!Bounds(&bounds) || world == nullptr) return;
  CGrafPtr oldPort;
  GDHandle oldDevice;
  GetGWorld(&oldPort, &oldDevice);
  SetGWorld(world_, nullptr);
  PixMapHandle pixels = GetGWorldPixMap(world);
  // The pixels of a world must be locked while drawing, since their memory may otherwise move or
  // be purged.
  if (LockPixels(pixels)) {
    OffsetRect(&bounds, SInt16(-bounds.left), SInt16(-bounds.top));
    if (PixPatHandle pattern = NewPixPat()) {
      // The window's own background pattern is fetched, so the control blends in with what
      // surrounds it. The pattern made here is disposed of after the fill.
      GetPortBackPixPat(GetWindowPort(GetControlOwner(Control())), pattern);
      FillCRect(&bounds, pattern);
      DisposePixPat(pattern);
    }
    UnlockPixels(pixels);
  }
  SetGWorld(oldPort, oldDevice);
}

void QIndicatorBase::OffToOnScreen() {
  Rect bounds;
  if (!Bounds(&bounds) || world_ == nullptr) return;
  GrafPtr saved;
  GetPort(&saved);
  CGrafPtr window = GetWindowPort(GetControlOwner(Control()));
  SetPort(window);
  RGBColor fore, back;
  GetForeColor(&fore);
  GetBackColor(&back);
  const RGBColor black{0, 0, 0}, white{65535, 65535, 65535};
  // CopyBits tints the picture with the port's colours; black on white copies it unchanged.
  RGBForeColor(&black);
  RGBBackColor(&white);
  Rect source = bounds;
  OffsetRect(&source, SInt16(-bounds.left), SInt16(-bounds.top));
  PixMapHandle pixels = GetGWorldPixMap(world_);
  if (LockPixels(pixels)) {
    CopyBits(GetPortBitMapForCopyBits(world_), GetPortBitMapForCopyBits(window), &source, &bounds, srcCopy, nullptr);
    UnlockPixels(pixels);
    RGBForeColor(&fore);
    RGBBackColor(&back);
  }
  SetPort(saved);
}

// Follows the mouse along one axis until the button is released. The result is 0 without an icon
// or when the press misses the indicator, otherwise the indicator part.
ControlPartCode QIndicatorBase::TrackAlong(Point where, bool vertical) {
  if (icon_ == nullptr) return 0;
  RgnHandle region = NewRgn();
  if (region == nullptr) return 0;
  GetCurrentIndicatorRgn(region);
  const bool hit = PtInRgn(where, region);
  DisposeRgn(region);
  if (!hit) return 0;
  auto along = [vertical](Point p) { return vertical ? p.v : p.h; };
  // Keeps the distance between mouse and indicator so that it doesn't jump on the press: pressed
  // at 57 with the indicator at 50, it stands at 73 when the mouse reaches 80.
  const short grab = short(along(where) - uiPosition_);
  Point point = where;
  while (StillDown()) {
    // Other threads get time on each pass while the button is held.
    MThreadYieldCPU();
    const short old = uiPosition_;
    uiPosition_ = AdjustHotSpot(short(along(point) - grab), uiMinimum_, uiMaximum_);
    // Pushing on against an end of the range neither redraws nor reports a move.
    if (uiPosition_ != old) {
      Draw(0);
      HandleIndicatorMoving();
    }
    GetMouse(&point);
  }
  return kControlIndicatorPart;
}

// Position and both limits move by the same distance, so the user value stays the same: a control
// moved from left 20 to 35 adds 15 to all three. Nothing is drawn here.
int QIndicatorBase::FollowMovedControl(bool vertical) {
  Rect now;
  if (!Bounds(&now)) return 1;
  const short d = vertical ? short(now.top - controlRect_.top) : short(now.left - controlRect_.left);
  SetIndicatorUIInfo(short(uiPosition_ + d), short(uiMinimum_ + d), short(uiMaximum_ + d), 0);
  controlRect_ = now;
  return 1;
}

void QIndicatorBase::DrawFollowingControl(short part) {
  Rect now;
  // A move must be handled before drawing, because position and range are kept in window
  // coordinates.
  if (Bounds(&now) && !EqualRect(&now, &controlRect_)) HandleControlMoved();
  QIndicatorBase::Draw(part);
}

// Connects control, icon and user range without drawing. A null control returns false before
// anything is changed.
bool QIndicatorBase::BindIndicator(ControlRef control, short item, CIcon** icon, short minimum, short maximum) {
  if (control == nullptr) return false;
  SetControlHandle(control);
  SetControlItemNum(item);
  SetIndicatorCIcon(icon);
  SetBounds(minimum, maximum);
  return true;
}

int QIndicatorBase::InitAxisRange() {
  QIndicatorBase::Init();
  short lo, hi;
  if (GetMaxUIRange(&lo, &hi) != 1) return 0;
  // The indicator starts at the low end. If no range was given above, the old position and limits
  // stay.
  return SetIndicatorUIInfo(lo, lo, hi, 0) ? 1 : 0;
}

void QIndicatorBase::StartBound(CIcon** icon, short minimum, short maximum, short value) {
  SetIndicatorCIcon(icon);
  // The range comes first because the value is limited to it; when the range is refused, the value
  // isn't set either.
  if (SetBounds(minimum, maximum)) SetIndicatorValue(value, 1);
}
