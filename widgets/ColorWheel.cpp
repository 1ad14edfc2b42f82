// SPDX-License-Identifier: GPL-3.0-or-later
// Colour wheel: the wedge geometry in both angle conventions, the moves and
// resizes that keep the from mark inside the wedge, the tracking zones and
// cursors, and the drawing through a 32-bit off-screen world.
#include <widgetry/ColorWheel.h>

#include "OffscreenScope.h"

#include <servicore/MThread.h>
#include <toolbox/Controls.h>
#include <toolbox/Events.h>
#include <toolbox/Resources.h>
#include <toolbox/Windows.h>
#include <utilkit/DisplayUtils.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Degrees into 0..359 whatever the sign.
int Modulo360(int a) { return ((a % 360) + 360) % 360; }

// Works in doubles, so the squares cannot overflow, and rounds to the nearest pixel.
int Distance(Point a, Point b) { return int(std::sqrt(double(a.h - b.h) * (a.h - b.h) + double(a.v - b.v) * (a.v - b.v)) + 0.5); }

// Rounds alike on both sides of zero: 2.5 gives 3 and -2.5 gives -3, which keeps points around the
// centre symmetrical.
short RoundAway(float v) { return short(v < 0 ? v - 0.5f : v + 0.5f); }

// The right and bottom edges of a Rect are exclusive, hence the extra 1: d = 2 gives a box of 5 by
// 5 with p in the middle.
Rect Box(Point p, short d) { return Rect{short(p.v - d), short(p.h - d), short(p.v + d + 1), short(p.h + d + 1)}; }

bool OptionHeld() {
  KeyMap keys;
  GetKeys(keys);
  // The key map holds one bit per key code. The code shifted by three picks the byte, and its low
  // three bits pick the bit in it.
  return (reinterpret_cast<const UInt8*>(keys)[kVK_Option >> 3] >> (kVK_Option & 7)) & 1;
}

// Fully saturated hue at a standard angle, fading to white at the centre.
void HueAt(double degrees, double saturation, UInt8 rgb[3]) {
  const double h = degrees / 60.0;
  // The remainder brings 360 degrees back to sector 0. At 90 degrees the sector is 1 and f is 0.5,
  // so full saturation gives 128, 255, 0.
  const int sector = int(h) % 6;
  const double f = h - std::floor(h);
  const double up = f, down = 1 - f;
  const double table[6][3] = {{1, up, 0}, {down, 1, 0}, {0, 1, up}, {0, down, 1}, {up, 0, 1}, {1, 0, down}};
  for (int i = 0; i < 3; ++i) rgb[i] = UInt8(255 * (1 - saturation * (1 - table[sector][i])) + 0.5);
}
}  // namespace

QColorWheelControl::QColorWheelControl(ControlRef control, short item)
    : KVSACustomControl(control, item, kQFeatureTracking | kQFeatureIdle) {}

QColorWheelControl::~QColorWheelControl() { QColorWheelControl::Term(); }

// ---- Angles and points ------------------------------------------------------------

short QColorWheelControl::Apple2StandardAngle(short angle) { return short(Modulo360(90 - Modulo360(angle))); }

void QColorWheelControl::Pt2AngleRadius(Point point, Point centre, short* angle, short* radius) {
  if (angle) {
    // PtToAngle measures against the shape of its rectangle. A small square around the centre
    // gives true angles whatever the control's size, clockwise from twelve o'clock.
    const Rect r{short(centre.v - 2), short(centre.h - 2), short(centre.v + 3), short(centre.h + 3)};
    PtToAngle(&r, point, angle);
  }
  if (radius) *radius = short(Distance(point, centre));
}

int QColorWheelControl::AngleRadius2Pt(Point* out, Point centre, short angle, short radius) {
  if (!out || radius < 0) return 0;
  // The angle comes in clockwise from the top and is turned into the counterclockwise standard
  // form for the trigonometry. Vertical coordinates grow downwards, so the sine is subtracted. A
  // 90 coming in becomes 0 and lands to the right of the centre.
  const float theta = float(Apple2StandardAngle(angle)) / 57.29578f;
  const float r = float(radius);
  out->h = short(centre.h + RoundAway(r * std::cos(theta)));
  out->v = short(centre.v - RoundAway(r * std::sin(theta)));
  return 1;
}

bool QColorWheelControl::IsAngleInsideRange(short angle, short start, short width) {
  if (angle < 0 || start < 0 || width < 0 || angle >= 360 || start >= 360 || width > 360) return false;
  // The range runs clockwise from start and may pass 360; both ends belong to it. With start 350
  // and width 20, angle 5 is 15 degrees in and accepted, while 11 is 21 degrees in and refused.
  const int d = angle < start ? angle - start + 360 : angle - start;
  return d <= width;
}

// The angle is the wedge's starting edge in standard degrees, and the wedge runs clockwise from
// there. Both radii are exclusive, so a point exactly on the inner or outer arc is outside,
// whereas the two straight edges belong to the wedge.
bool QColorWheelControl::IsPtInWedge(Point point, short angle, short width, short radius, short depth) const {
  short a, r;
  Pt2AngleRadius(point, center_, &a, &r);
  if (!(radius < r && r < radius + depth)) return false;
  return IsAngleInsideRange(a, short(Modulo360(90 - angle)), width);
}

// Tests four points two pixels from the centre of the mark, so the mark has to fit as a whole and
// not just by its middle.
bool QColorWheelControl::IsMarkInWedge(Point point, short angle, short width, short radius, short depth) const {
  const Point around[] = {{point.v, short(point.h + 2)}, {short(point.v + 2), point.h},
                          {point.v, short(point.h - 2)}, {short(point.v - 2), point.h}};
  return std::all_of(std::begin(around), std::end(around),
                     [&](Point p) { return IsPtInWedge(p, angle, width, radius, depth); });
}

// Moves a point along its ray from the centre onto the rim. The point is passed by value, so a
// caller may give the same variable as output, as Tracking does.
void QColorWheelControl::GetMarkEdgePoint(Point* out, Point point) const {
  const double dh = point.h - center_.h, dv = point.v - center_.v;
  const double d = std::sqrt(dh * dh + dv * dv);
  // The centre itself has no direction, and dividing by d would fail.
  if (d == 0) {
    *out = point;
    return;
  }
  out->h = short(center_.h + int(dh * wheelRadius_ / d + 0.5));
  out->v = short(center_.v + int(dv * wheelRadius_ / d + 0.5));
}

// ---- Wedge changes --------------------------------------------------------------------

void QColorWheelControl::CenterWedgeByPoint(Point point) {
  short q;
  PtToAngle(&bounds_, point, &q);
  const int c = Distance(point, center_);
  // Puts the middle of the wedge's depth at the point, or starts the wedge at the centre if the
  // point is nearer than half the depth.
  wedgeRadius_ = wedgeDepth_ / 2 < c ? static_cast<unsigned short>(c - wedgeDepth_ / 2) : 0;
  // A wedge that would pass the rim slides inwards with its depth kept. With wheel 100, depth 40
  // and a point at 90, radius 70 becomes 60. A depth that cannot fit is cut to the whole wheel
  // radius.
  if (wedgeRadius_ + wedgeDepth_ >= wheelRadius_) {
    if (wedgeDepth_ < wheelRadius_) {
      wedgeRadius_ = static_cast<unsigned short>(wheelRadius_ - wedgeDepth_);
    } else {
      wedgeDepth_ = wheelRadius_;
      wedgeRadius_ = 0;
    }
  }
  // 90 - q is the point's standard angle, and half the width is added because the wedge runs
  // clockwise from its start. With q = 90 and width 60 it starts at 30 and ends at -30.
  wedgeAngle_ = short(Modulo360(wedgeWidth_ / 2 - q + 90));
}

int QColorWheelControl::MoveWedgeByPoints(Point from, Point to, Point mark, short kind) {
  short qa, ra, qb, rb;
  Pt2AngleRadius(from, center_, &qa, &ra);
  Pt2AngleRadius(to, center_, &qb, &rb);
  // Bit 1 of kind allows the radial part and bit 2 the turn. The angles are subtracted the other
  // way round because they grow clockwise while wedgeAngle_ grows counterclockwise.
  const int radial = (kind & 1) ? rb - ra : 0;
  const int angular = (kind & 2) ? qa - qb : 0;
  int radius = wedgeRadius_ + radial;
  if (radius + wedgeDepth_ >= wheelRadius_) radius = wheelRadius_ - wedgeDepth_;
  else if (radius <= 0) radius = 1;
  const short angle = short(Modulo360(wedgeAngle_ + angular));
  // A mark at 0, 0 stands for no mark and skips the test. Otherwise the move is refused as a whole
  // if the mark would end up outside; nothing is stored before that.
  const bool noMark = mark.h == 0 && mark.v == 0;
  if (!noMark && !IsPtInWedge(mark, angle, wedgeWidth_, short(radius), short(wedgeDepth_))) return 0;
  if (kind & 1) wedgeRadius_ = static_cast<unsigned short>(radius);
  if (kind & 2) wedgeAngle_ = angle;
  return 1;
}

// Drags one arc while the other stays in place. Because IsPtInWedge excludes both radii, a drag
// that would bring the arc onto the mark or past it returns 0 and changes nothing.
int QColorWheelControl::ResizeWedgeRadius(Point from, Point to, Point mark, bool outer) {
  short ra, rb, rm;
  Pt2AngleRadius(from, center_, nullptr, &ra);
  Pt2AngleRadius(to, center_, nullptr, &rb);
  Pt2AngleRadius(mark, center_, nullptr, &rm);
  const int s = rb - ra;
  const int r0 = wedgeRadius_, d0 = wedgeDepth_;
  int radius = r0, depth;
  if (outer) {
    // The outer arc stops at the rim: with inner radius 30, depth 40 and wheel 100, a drag of 40
    // would reach 110, so the depth becomes 70.
    const int o = r0 + d0 + s;
    depth = o < rm ? rm - r0 : (o > wheelRadius_ ? wheelRadius_ - r0 : d0 + s);
  } else if (rm < r0 + s) {
    radius = rm;
    depth = d0 + r0 - rm;
  } else if (r0 + s < 0) {
    radius = 0;
    depth = d0 + r0;
  } else {
    // Radius and depth change by opposite amounts, so the outer arc keeps its place: 30 and 40
    // with a drag of 10 become 40 and 30.
    radius = r0 + s;
    depth = d0 - s;
  }
  if (!IsPtInWedge(mark, wedgeAngle_, wedgeWidth_, short(radius), short(depth))) return 0;
  // Reports no change, so that the drag loop does not call the change handler for nothing.
  if (radius == r0 && depth == d0) return 0;
  wedgeRadius_ = static_cast<unsigned short>(radius);
  wedgeDepth_ = static_cast<unsigned short>(depth);
  return 1;
}

int QColorWheelControl::ResizeWedgeAngle(Point from, Point to, Point mark, bool startEdge) {
  // Works in clockwise degrees, where the wedge runs from s to s + w, and converts back at the
  // end.
  int s = Modulo360(90 - wedgeAngle_);
  int w = wedgeWidth_;
  short m, qa, qb;
  Pt2AngleRadius(mark, center_, &m, nullptr);
  Pt2AngleRadius(from, center_, &qa, nullptr);
  Pt2AngleRadius(to, center_, &qb, nullptr);
  // Brings the start onto the same turn as the mark so the two can be compared as plain numbers:
  // start 350 and mark 5 become -10 and 5.
  if (m < s) s -= 360;
  int d = qb - qa;
  // Takes the short way round: from 350 to 10 the difference is -340, which becomes 20.
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  if (startEdge) {
    if (m < s + d) {
      // The edge stops at the mark, and the width must be worked out before s changes. With s =
      // 10, w = 60, a mark at 30 and a drag of 25, the width becomes 40 from a start at 30, so the
      // far edge stays at 70.
      w += s - m;
      s = m;
    } else {
      s += d;
      w -= d;
    }
  } else {
    // Here the start stays and only the width changes, down to the mark at the least.
    w = s + w + d < m ? m - s : w + d;
  }
  if (w > 360) return 0;
  const short angle = short(Modulo360(90 - s));
  if (!IsPtInWedge(mark, angle, short(w), short(wedgeRadius_), short(wedgeDepth_))) return 0;
  if (angle == wedgeAngle_ && w == wedgeWidth_) return 0;
  wedgeAngle_ = angle;
  wedgeWidth_ = short(w);
  return 1;
}

// ---- Data ---------------------------------------------------------------------------

void QColorWheelControl::ReadBounds() {
  Bounds(&bounds_);
  wheelRadius_ = static_cast<unsigned short>((bounds_.bottom - bounds_.top) / 2);
  // The centre is one radius from the left and from the top, so the wheel is expected to fill a
  // square control.
  center_ = Point{short(bounds_.top + wheelRadius_), short(bounds_.left + wheelRadius_)};
  if (wheelRgn_) {
    GrafPtr saved;
    GetPort(&saved);
    SetPortWindowPort(GetControlOwner(Control()));
    // FrameOval is recorded into the open region instead of being painted. The hidden pen must be
    // shown again, or later drawing in this port would not appear.
    HidePen();
    OpenRgn();
    FrameOval(&bounds_);
    CloseRgn(wheelRgn_);
    ShowPen();
    SetPort(saved);
  }
}

int QColorWheelControl::Init(const ColorWheelData* data) {
  if (!Control()) return 0;
  // Made before ReadBounds, which fills the region only if it exists.
  wheelRgn_ = NewRgn();
  ReadBounds();
  if (!PrepareOffScreenStuffs() || !wheelRgn_) {
    Term();
    return 0;
  }
  // Also reached with null data; the marks then start at the centre and at 20 pixels left of and
  // below it.
  if (SetColorWheelData(data, 0) != 1) {
    fromMark_ = center_;
    toMark_ = Point{short(center_.v + 20), short(center_.h - 20)};
  }
  return 1;
}

void QColorWheelControl::Term() {
  DisposeOffScreenStuffs();
  if (wheelRgn_) DisposeRgn(wheelRgn_);
  wheelRgn_ = nullptr;
}

int QColorWheelControl::GetColorWheelData(ColorWheelData* data) {
  if (!data || wheelRadius_ == 0) return 0;
  // Radii are handed out in thousandths of the wheel radius, so they do not depend on the
  // control's size: 20 pixels on a wheel of 80 is 250. Angles are in tenths of a degree.
  auto thousandths = [this](int pixels) { return UInt16(pixels * 1000 / wheelRadius_); };
  auto mark = [&](Point p, UInt16* angle, UInt16* radius) {
    short a, r;
    Pt2AngleRadius(p, center_, &a, &r);
    *angle = UInt16(Apple2StandardAngle(a) * 10);
    *radius = thousandths(r);
  };
  data->wedgeAngle = UInt16(Modulo360(wedgeAngle_) * 10);
  data->wedgeWidth = UInt16((wedgeWidth_ % 360) * 10);
  data->wedgeRadius = thousandths(wedgeRadius_);
  data->wedgeDepth = thousandths(wedgeDepth_);
  mark(fromMark_, &data->fromAngle, &data->fromRadius);
  mark(toMark_, &data->toAngle, &data->toRadius);
  return 1;
}

int QColorWheelControl::SetColorWheelData(const ColorWheelData* data, unsigned char recenter) {
  if (!data) return 0;
  // Converts thousandths to whole pixels and tenths to whole degrees, dropping fractions. It needs
  // wheelRadius_, so ReadBounds must have run.
  wedgeRadius_ = static_cast<unsigned short>(data->wedgeRadius * wheelRadius_ / 1000);
  wedgeDepth_ = static_cast<unsigned short>(data->wedgeDepth * wheelRadius_ / 1000);
  wedgeAngle_ = short((data->wedgeAngle % 3600) / 10);
  wedgeWidth_ = short((data->wedgeWidth % 3600) / 10);
  AngleRadius2Pt(&fromMark_, center_, Standard2AppleAngle(short(data->fromAngle / 10)),
                 short(data->fromRadius * wheelRadius_ / 1000));
  AngleRadius2Pt(&toMark_, center_, Standard2AppleAngle(short(data->toAngle / 10)),
                 short(data->toRadius * wheelRadius_ / 1000));
  // The wedge has to contain the from mark. If the given data breaks that, or the caller asks for
  // it, the wedge is laid around the mark and the handler is told.
  if (recenter || !InWedge(fromMark_)) {
    CenterWedgeByPoint(fromMark_);
    ColorWheelData corrected;
    GetColorWheelData(&corrected);
    // Reading back gives values already rounded to pixels and degrees. The caller's own numbers
    // are put back, so the report differs from the input in the wedge's angle and radius alone.
    corrected.fromAngle = data->fromAngle;
    corrected.fromRadius = data->fromRadius;
    corrected.toAngle = data->toAngle;
    corrected.toRadius = data->toRadius;
    corrected.wedgeDepth = data->wedgeDepth;
    corrected.wedgeWidth = data->wedgeWidth;
    HandleDataChanged(&corrected);
  }
  Draw(0);
  return 1;
}

void QColorWheelControl::SetSelectedMode(QCW_SelMode mode) {
  selectedMode_ = mode;
  Draw(0);
}

int QColorWheelControl::ColorWheelMoved() {
  if (!Control()) return 0;
  short fromAngle, fromRadius, toAngle, toRadius;
  // Both marks are remembered as angle and distance from the old centre, then placed around the
  // new one. The wedge is stored relative to the centre and needs no change.
  Pt2AngleRadius(fromMark_, center_, &fromAngle, &fromRadius);
  Pt2AngleRadius(toMark_, center_, &toAngle, &toRadius);
  ReadBounds();
  AngleRadius2Pt(&fromMark_, center_, fromAngle, fromRadius);
  AngleRadius2Pt(&toMark_, center_, toAngle, toRadius);
  return 1;
}

// ---- Drawing --------------------------------------------------------------------------

int QColorWheelControl::PrepareOffScreenStuffs() {
  Rect r = bounds_;
  OffsetRect(&r, short(-r.left), short(-r.top));
  // The depth of 32 is a must: DrawColorWheelToOff writes four bytes per pixel when it computes
  // the hues.
  if (NewGWorld(&offScreen_, 32, &r, nullptr, nullptr, 0) != noErr) {
    offScreen_ = nullptr;
    return 0;
  }
  return 1;
}

void QColorWheelControl::DisposeOffScreenStuffs() {
  if (offScreen_) DisposeGWorld(offScreen_);
  offScreen_ = nullptr;
}

// Without the wheel picture the hues are computed: the standard angle gives
// the hue, the distance from the centre the saturation.
void QColorWheelControl::DrawColorWheelToOff() {
  Rect r = bounds_;
  OffsetRect(&r, short(-r.left), short(-r.top));
  if (Handle picture = GetResource(FourCC("PICT"), kWheelPictureID)) {
    DrawPicture(reinterpret_cast<PicHandle>(picture), &r);
    ReleaseResource(picture);
    return;
  }
  PixMapHandle pm = GetGWorldPixMap(offScreen_);
  auto* base = reinterpret_cast<UInt8*>(GetPixBaseAddr(pm));
  const long rowBytes = GetPixRowBytes(pm);
  const Point c{short(center_.v - bounds_.top), short(center_.h - bounds_.left)};
  for (short v = r.top; v < r.bottom; ++v) {
    for (short h = r.left; h < r.right; ++h) {
      short angle, radius;
      Pt2AngleRadius(Point{v, h}, c, &angle, &radius);
      UInt8* px = base + v * rowBytes + h * 4;
      px[0] = 0;
      // The corners lie beyond the radius, so the saturation is held at 1. The lower limit of 1
      // for the divisor covers a wheel without size.
      HueAt(Apple2StandardAngle(angle), std::min(1.0, double(radius) / std::max<int>(1, wheelRadius_)), px + 1);
    }
  }
}

// Like DrawMarkToOff it sets no port and relies on the scope that Draw opens around the calls.
void QColorWheelControl::DrawWedgeToOff() {
  PenNormal();
  const Point c{short(center_.v - bounds_.top), short(center_.h - bounds_.left)};
  for (int radius : {int(wedgeRadius_), wedgeRadius_ + wedgeDepth_}) {
    const Rect r{short(c.v - radius), short(c.h - radius), short(c.v + radius + 1), short(c.h + radius + 1)};
    // FrameArc counts clockwise from the top, so the start is converted and the width stays
    // positive.
    FrameArc(&r, short(90 - wedgeAngle_), wedgeWidth_);
  }
  const double r1 = wedgeRadius_, r2 = wedgeRadius_ + wedgeDepth_;
  // Draws the two straight edges between the arcs. In standard degrees the end edge is the start
  // minus the width.
  for (int degrees : {int(wedgeAngle_), wedgeAngle_ - wedgeWidth_}) {
    const double a = degrees / 57.29578;
    MoveTo(short(c.h + int(r1 * std::cos(a))), short(c.v - int(r1 * std::sin(a))));
    LineTo(short(c.h + int(r2 * std::cos(a))), short(c.v - int(r2 * std::sin(a))));
  }
}

void QColorWheelControl::DrawMarkToOff(Point point, TMarkShape shape, bool selected) {
  if (!Control()) return;
  PenNormal();
  const Point p{short(point.v - bounds_.top), short(point.h - bounds_.left)};
  const Rect small = Box(p, 2);
  const Rect large{short(p.v - 3), short(p.h - 3), short(p.v + 4), short(p.h + 4)};
  if (shape == kMarkSquare) {
    // Selection is shown by a second, larger outline around the usual one.
    if (selected) FrameRect(&large);
    FrameRect(&small);
  } else {
    if (selected) FrameOval(&large);
    FrameOval(&small);
  }
}

void QColorWheelControl::OffToOnScreen() {
  GrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(GetControlOwner(Control()));
  RGBColor fore, back;
  GetForeColor(&fore);
  GetBackColor(&back);
  // The port's colours would tint the copy, so black and white are set for it and the window's own
  // colours are put back afterwards.
  ForeColor(blackColor);
  BackColor(whiteColor);
  Rect r = bounds_;
  OffsetRect(&r, short(-r.left), short(-r.top));
  CGrafPtr port;
  GetPort(reinterpret_cast<GrafPtr*>(&port));
  // The mask region is in window coordinates like the destination, and limits the copy to the
  // round wheel, leaving the corners as they were.
  CopyBits(GetPortBitMapForCopyBits(offScreen_), GetPortBitMapForCopyBits(port), &r, &bounds_, srcCopy, wheelRgn_);
  RGBForeColor(&fore);
  RGBBackColor(&back);
  SetPort(saved);
}

void QColorWheelControl::Draw(short) {
  if (!offScreen_ || !Control()) return;
  Rect now;
  Bounds(&now);
  if (!EqualRect(&now, &bounds_)) ColorWheelMoved();
  {
    // The inner block ends this scope before OffToOnScreen saves and switches the port itself.
    OffscreenScope in(offScreen_);
    DrawColorWheelToOff();
    DrawWedgeToOff();
    DrawMarkToOff(fromMark_, kMarkCircle, selectedMode_ == QCW_SelFrom);
    DrawMarkToOff(toMark_, kMarkSquare, selectedMode_ == QCW_SelTo);
  }
  OffToOnScreen();
}

// ---- Tracking and cursor ------------------------------------------------------------

bool QColorWheelControl::InRadialBand(Point p, bool outer) const {
  // The limits are exclusive, so an arc at radius 40 is caught at distances 39 to 42.
  const int radius = outer ? wedgeRadius_ + wedgeDepth_ - 2 : wedgeRadius_ - 2;
  return IsPtInWedge(p, wedgeAngle_, wedgeWidth_, short(radius), 5);
}

bool QColorWheelControl::InAngularBand(Point p, bool start) const {
  // Covers one degree counterclockwise of the edge to two degrees clockwise of it, both ends
  // included.
  const int angle = start ? wedgeAngle_ + 1 : wedgeAngle_ - wedgeWidth_ + 1;
  return IsPtInWedge(p, short(angle), 3, short(wedgeRadius_), short(wedgeDepth_));
}

// Decides what a press does and changes state on the way: it may switch selectedMode_ and set the
// cursor.
QColorWheelControl::Zone QColorWheelControl::ZoneOf(Point press, bool option) {
  const Rect toBox = Box(toMark_, 2), fromBox = Box(fromMark_, 2);
  const bool widened = IsPtInWedge(press, short(wedgeAngle_ + 1), short(wedgeWidth_ + 2), short(wedgeRadius_),
                                   short(wedgeDepth_));
  // With the to mark selected, a press still works on the wedge if that mark lies outside the
  // wedge and the press hits it, with one degree of margin on either side. The option key skips
  // this exception.
  if (option || (selectedMode_ == QCW_SelTo && (InWedge(toMark_) || !widened))) {
    selectedMode_ = QCW_SelTo;
    return PtInRect(press, &toBox) ? kDragTo : kPlaceTo;
  }
  Zone zone = kNoZone;
  // The order decides overlaps. The from mark wins over the to mark, and the edge bands come
  // before the wedge body because they reach into it.
  if (PtInRect(press, &fromBox)) zone = kDragFrom;
  else if (PtInRect(press, &toBox) && (selectedMode_ == QCW_SelTo || !InWedge(press))) zone = kDragTo;
  else if (InRadialBand(press, false)) zone = kInnerEdge;
  else if (InRadialBand(press, true)) zone = kOuterEdge;
  else if (InAngularBand(press, true)) zone = kStartEdge;
  else if (InAngularBand(press, false)) zone = kEndEdge;
  else if (InWedge(press)) zone = kMoveWedge;
  else if (wheelRgn_ && PtInRgn(press, wheelRgn_)) zone = selectedMode_ == QCW_SelFrom ? kRecenter : kPlaceTo;
  if (zone == kDragTo || zone == kPlaceTo) selectedMode_ = QCW_SelTo;
  else if (zone != kNoZone) selectedMode_ = QCW_SelFrom;
  if (zone == kMoveWedge) MySetCursor(kCursorMoveWedge);
  return zone;
}

// One turn of the from-mark drag: the wedge follows a mark dragged out of
// it, and a very wide wedge turns when the pointer jumps across its gap.
bool QColorWheelControl::DragFromMark(Point prev, Point* cur) {
  const int s = Modulo360(90 - wedgeAngle_);
  short angleCur, radiusCur, anglePrev;
  Pt2AngleRadius(*cur, center_, &angleCur, &radiusCur);
  Pt2AngleRadius(prev, center_, &anglePrev, nullptr);
  if (!InWedge(*cur)) {
    // Picks the directions in which the wedge must follow: 2 if the pointer left by angle, plus 1
    // if it left by radius. If neither applies, both are used.
    short kind = IsAngleInsideRange(angleCur, short(s), wedgeWidth_) ? 0 : 2;
    if (radiusCur >= wedgeRadius_ + wedgeDepth_ || radiusCur <= wedgeRadius_) kind += 1;
    if (kind == 0) kind = 3;
    // The pointer itself is passed as the mark, so the move succeeds only if the wedge then
    // contains it. On refusal the pointer goes back to the last position, and the next turn
    // measures from there.
    if (MoveWedgeByPoints(prev, *cur, *cur, kind)) {
      fromMark_ = *cur;
      return true;
    }
    *cur = prev;
    return false;
  }
  if (EqualPt(*cur, fromMark_)) return false;
  fromMark_ = *cur;
  // From 271 degrees on, the gap is at most 89 degrees. A fast pointer can cross it between two
  // readings without being seen outside.
  if (wedgeWidth_ < 271) return true;
  const int e = (s + wedgeWidth_) % 360;
  auto gap = [](int a, int b) {
    // The shorter way between two angles: 350 and 10 are 20 apart.
    const int d = Modulo360(a - b);
    return d > 180 ? 360 - d : d;
  };
  const int d1 = gap(s, anglePrev), d2 = gap(e, anglePrev), d3 = gap(s, angleCur), d4 = gap(e, angleCur);
  // Both readings must lie within 89 degrees of both edges; otherwise the pointer was not near the
  // gap.
  if (d1 > 89 || d2 > 89 || d3 > 89 || d4 > 89) return true;
  // The nearer edge has changed between the readings, which is taken as a jump across the gap.
  bool turn = (d3 < d4 && d1 >= d2) || (d3 >= d4 && d1 < d2);
  if (!turn && (d1 == d2 || d3 == d4)) {
    int a = anglePrev, b = angleCur, start = s;
    // Readings on both sides of zero are brought onto one turn by raising the smaller one, so that
    // the comparison with start works.
    if (std::abs(a - b) > 270) {
      (a < b ? a : b) += 360;
      if (start <= 14) start += 360;
    }
    turn = std::min(a, b) <= start && start <= std::max(a, b);
  }
  if (turn && !MoveWedgeByPoints(prev, *cur, *cur, 2)) {
    *cur = prev;
    return false;
  }
  return true;
}

ControlPartCode QColorWheelControl::Tracking(Point press) {
  if (!offScreen_) return 0;
  const Zone zone = ZoneOf(press, OptionHeld());
  // Recentring and placing the to mark finish with the press and do not follow the mouse.
  if (zone == kRecenter) {
    fromMark_ = press;
    CenterWedgeByPoint(press);
    HandleDataChanged(nullptr);
    Draw(0);
    return 0;
  }
  if (zone == kPlaceTo) {
    toMark_ = press;
    HandleDataChanged(nullptr);
    Draw(0);
    return 0;
  }
  const bool hidden = zone == kDragTo || zone == kDragFrom;
  if (hidden) HideCursor();
  GrafPtr saved;
  GetPort(&saved);
  // GetMouse answers in the coordinates of the current port, so the window's port stays set for
  // the whole drag.
  SetPortWindowPort(GetControlOwner(Control()));
  Point prev = press, cur = press;
  for (;;) {
    MThreadYieldCPU();
    // A pointer outside the wheel is treated as a point on the rim, so dragging goes on along the
    // edge.
    if (!PtInRgn(cur, wheelRgn_)) GetMarkEdgePoint(&cur, cur);
    bool changed = false;
    switch (zone) {
      case kDragTo:
        changed = !EqualPt(cur, toMark_);
        toMark_ = cur;
        break;
      case kDragFrom: changed = DragFromMark(prev, &cur); break;
      case kInnerEdge:
      case kOuterEdge: changed = ResizeWedgeRadius(prev, cur, fromMark_, zone == kOuterEdge); break;
      case kStartEdge:
      case kEndEdge: changed = ResizeWedgeAngle(prev, cur, fromMark_, zone == kStartEdge); break;
      case kMoveWedge: changed = MoveWedgeByPoints(prev, cur, fromMark_, 3); break;
      default: break;
    }
    if (changed) HandleDataChanged(nullptr);
    Draw(0);
    // Each turn is measured from the one before, so a refused resize is not made up later. The
    // loop body runs once before the button is tested.
    prev = cur;
    if (!StillDown()) break;
    GetMouse(&cur);
  }
  SetPort(saved);
  if (hidden) ShowCursor();
  return 0;
}

int QColorWheelControl::SetTheCursor(EventRecord*) {
  if (!wheelRgn_ || !Control()) return 0;
  GrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(GetControlOwner(Control()));
  Point m;
  // The position is read here instead of from the event, again relative to the window's port set
  // above.
  GetMouse(&m);
  SetPort(saved);
  if (!PtInRgn(m, wheelRgn_)) return 0;
  const Rect toBox = Box(toMark_, 2), fromBox = Box(fromMark_, 2);
  const bool option = OptionHeld();
  short cursor = 0;
  // Follows ZoneOf: with the option key, or with the to mark selected and inside the wedge, a
  // press off the mark would just place it, so no special cursor is set.
  if (option || selectedMode_ == QCW_SelTo) {
    if (PtInRect(m, &toBox)) cursor = kCursorToMark;
    else if (option || InWedge(toMark_)) return 0;
  }
  if (!cursor) {
    if (PtInRect(m, &toBox) && !InWedge(m)) cursor = kCursorToMark;
    else if (PtInRect(m, &fromBox)) cursor = kCursorFromMark;
    else if (InRadialBand(m, false) || InRadialBand(m, true)) cursor = kCursorRadialEdge;
    else if (InAngularBand(m, true) || InAngularBand(m, false)) cursor = kCursorAngularEdge;
    else if (InWedge(m)) cursor = kCursorWedge;
  }
  // Returning 0 tells the caller that no cursor was set here.
  if (!cursor) return 0;
  MySetCursor(cursor);
  return 1;
}
