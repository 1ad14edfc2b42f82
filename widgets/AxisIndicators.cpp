// SPDX-License-Identifier: GPL-3.0-or-later
// Horizontal and vertical indicators: the axis geometry of the icon (range,
// drawing place, hit region) and the inverted vertical conversions.
#include <widgetry/AxisIndicators.h>

#include <toolbox/Controls.h>

#include <algorithm>

namespace {

// Reads the icon through its handle without keeping a pointer, so it can be called again after
// memory has moved.
short Extent(CIcon** icon, bool vertical) {
  const Rect& b = (*icon)->iconPMap.bounds;
  return vertical ? short(b.bottom - b.top) : short(b.right - b.left);
}

// The hot-spot range that keeps the icon inside the control.
int AxisRange(const Rect& c, CIcon** icon, bool vertical, short* minimum, short* maximum) {
  short lo = vertical ? c.top : c.left;
  short hi = vertical ? c.bottom : c.right;
  if (icon) {
    // An odd length puts the spare pixel after the hot spot. A 15-pixel icon has half 7, so a
    // control from 10 to 110 gives the range 17 to 102. At 102 the leading edge is 95 and the far
    // edge lands exactly on 110.
    const short e = Extent(icon, vertical), half = short(e / 2);
    lo = short(lo + half);
    hi = short(hi - (e - half));
    // An icon longer than the control has no valid position. Both outputs stay untouched, so
    // callers must test the result before reading them.
    if (hi < lo) return 0;
  }
  if (minimum) *minimum = lo;
  if (maximum) *maximum = hi;
  return 1;
}

// The icon in the off-screen world, its leading edge clamped into the track.
void DrawIconAlong(GWorldPtr world, const Rect& control, CIcon** icon, short position, bool vertical) {
  if (world == nullptr || icon == nullptr) return;
  CGrafPtr oldPort;
  GDHandle oldDevice;
  // SetGWorld replaces both port and device, so both are saved here and put back at the end, even
  // when the pixels cannot be locked.
  GetGWorld(&oldPort, &oldDevice);
  SetGWorld(world, nullptr);
  Rect r = (*icon)->iconPMap.bounds;
  OffsetRect(&r, SInt16(-r.left), SInt16(-r.top));
  const short e = Extent(icon, vertical);
  const short track = vertical ? short(control.bottom - control.top) : short(control.right - control.left);
  // The position is in the control's coordinates while the world starts at zero. With a control at
  // 10 and a 15-pixel icon, position 17 gives 17 - 10 - 7 = 0.
  short lead = short(position - (vertical ? control.top : control.left) - e / 2);
  if (lead < 0) lead = 0;
  // This clamp runs last, so an icon longer than the track ends flush with the far end: length 20
  // on a track of 15 gives a lead of -5.
  if (lead + e > track) lead = short(track - e);
  OffsetRect(&r, vertical ? 0 : lead, vertical ? lead : 0);
  PixMapHandle pixels = GetGWorldPixMap(world);
  if (LockPixels(pixels)) {
    PlotCIcon(&r, icon);
    UnlockPixels(pixels);
  }
  SetGWorld(oldPort, oldDevice);
}

// The icon's mask (or its whole rectangle) where the icon is drawn.
void IconRegionAlong(RgnHandle region, const Rect& control, CIcon** icon, short position, bool vertical, bool whole) {
  if (region == nullptr || icon == nullptr) return;
  const Rect& b = (*icon)->iconPMap.bounds;
  // Emptied first, so the early returns below do not leave the caller's previous shape in the
  // region.
  SetEmptyRgn(region);
  if (whole) {
    RectRgn(region, &b);
  } else if (BitMapToRegion(region, &(*icon)->iconMask) != noErr) {
    return;
  }
  // Not clamped as in DrawIconAlong. The two agree while the position stays in the range that
  // AxisRange reports.
  const short lead = short(position - Extent(icon, vertical) / 2);
  // The region starts out in the icon's own coordinates, so the origin of its bounds is
  // subtracted. Across the axis the icon sits on the control's left or top edge.
  OffsetRgn(region, SInt16((vertical ? control.left : lead) - b.left), SInt16((vertical ? lead : control.top) - b.top));
}

}  // namespace

// ---- QHIndicator -----------------------------------------------------------

QHIndicator::QHIndicator(ControlRef control, short item, CIcon** icon, short minimum, short maximum, short value)
    : QIndicatorBase(control, item) {
  StartBound(icon, minimum, maximum, value);
}

int QHIndicator::Init(ControlRef control, short item, CIcon** icon, short minimum, short maximum, short value) {
  if (!BindIndicator(control, item, icon, minimum, maximum)) return 0;
  // The qualified name bypasses virtual dispatch, so a subclass override is not run from here. The
  // value is set after this step has succeeded.
  const int r = QHIndicator::Init();
  if (r) SetIndicatorValue(value, 1);
  return r;
}

void QHIndicator::Draw(short part) { DrawFollowingControl(part); }

int QHIndicator::GetMaxUIRange(short* minimum, short* maximum) {
  Rect c;
  if (!Control() || !Bounds(&c)) return 0;
  return AxisRange(c, GetIndicatorCIcon(), false, minimum, maximum);
}

void QHIndicator::DrawIndicatorToOff(GWorldPtr world) {
  if (Control()) DrawIconAlong(world, ControlRect(), GetIndicatorCIcon(), UIPosition(), false);
}

void QHIndicator::GetCurrentIndicatorRgn(RgnHandle region) {
  IconRegionAlong(region, ControlRect(), GetIndicatorCIcon(), UIPosition(), false, false);
}

// ---- QVIndicator -----------------------------------------------------------

QVIndicator::QVIndicator(ControlRef control, short item, CIcon** icon, short minimum, short maximum, short value)
    : QIndicatorBase(control, item) {
  StartBound(icon, minimum, maximum, value);
}

int QVIndicator::Init(ControlRef control, short item, CIcon** icon, short minimum, short maximum, short value) {
  if (!BindIndicator(control, item, icon, minimum, maximum)) return 0;
  const int r = QVIndicator::Init();
  if (r) SetIndicatorValue(value, 0);
  return r;
}

void QVIndicator::Draw(short part) { DrawFollowingControl(part); }

int QVIndicator::GetMaxUIRange(short* minimum, short* maximum) {
  Rect c;
  if (!Control() || !Bounds(&c)) return 0;
  return AxisRange(c, GetIndicatorCIcon(), true, minimum, maximum);
}

void QVIndicator::DrawIndicatorToOff(GWorldPtr world) {
  if (Control()) DrawIconAlong(world, ControlRect(), GetIndicatorCIcon(), UIPosition(), true);
}

void QVIndicator::GetCurrentIndicatorRgn(RgnHandle region) {
  IconRegionAlong(region, ControlRect(), GetIndicatorCIcon(), UIPosition(), true, false);
}

// The user maximum sits at the top (the UI minimum).
short QVIndicator::User2UIValue(short value) {
  short uMin, uMax;
  GetBounds(&uMin, &uMax);
  // These two end checks also protect the division below: when uMin equals uMax, one of them
  // catches whatever value comes in.
  if (value >= uMax) return UIMinimum();
  if (value <= uMin) return UIMaximum();
  // With user values 0 to 100 and positions 20 to 120, value 25 gives t = 25 and position 120 - 25
  // = 95. t is positive here, so adding 0.5 and truncating rounds to the nearest pixel.
  const float t = float(float(value) - float(uMin)) * float(UIMaximum() - UIMinimum()) / float(uMax - uMin);
  const int p = UIMaximum() - int(t + 0.5f);
  return short(std::clamp<int>(p, UIMinimum(), UIMaximum()));
}

short QVIndicator::UI2UserValue(short position) {
  short uMin, uMax;
  GetBounds(&uMin, &uMax);
  // Tested before the division for the same reason as in User2UIValue: equal UI ends always return
  // here or on the next line.
  if (position >= UIMaximum()) return uMin;
  if (position <= UIMinimum()) return uMax;
  // Mirrors User2UIValue: in its example, position 95 gives 120 - 95 = 25 and so value 25 again.
  const float t = float(float(UIMaximum()) - float(position)) * float(uMax - uMin) / float(UIMaximum() - UIMinimum());
  const int v = uMin + int(t + 0.5f);
  return short(std::clamp<int>(v, uMin, uMax));
}

// ---- QFromToIndicator ------------------------------------------------------

void QFromToIndicator::GetCurrentIndicatorRgn(RgnHandle region) {
  // Uses the icon's whole rectangle on the vertical axis, so its transparent parts belong to the
  // region too.
  IconRegionAlong(region, ControlRect(), GetIndicatorCIcon(), UIPosition(), true, true);
}
