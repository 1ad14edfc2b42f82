// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-correction wheel: radius and angle of the hot spot, the
// clickable shape taken from the picture's pixels, the cross drawn off
// screen, and the drag and glide.
#include <widgetry/ClrCorrWheel.h>

#include "OffscreenScope.h"

#include <widgetry/ColorWheel.h>

#include <servicore/MThread.h>
#include <toolbox/Events.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Resources.h>
#include <toolbox/Windows.h>
#include <utilkit/DisplayUtils.h>

#include <algorithm>

namespace {

// Hue buttons snap to the nearest of five hues; anything else to 0.
short SnapHue(short angle) {
  // The windows are 39 degrees wide with gaps between them: 79 gives 60 and 101 gives 120, but 90
  // lies in a gap and gives 0, as does 350.
  for (short hue : {60, 120, 180, 240, 300})
    if (angle >= hue - 19 && angle <= hue + 19) return hue;
  return 0;
}

// Expects four bytes per pixel with the colour in bytes 1 to 3. Equal channels from 181 to 239
// count as background, so white, black and darker greys remain part of the clickable shape.
bool Background(const UInt8* px) { return px[1] == px[2] && px[2] == px[3] && px[1] > 180 && px[1] < 240; }

}  // namespace

QClrCorrWheelControl::QClrCorrWheelControl(short pictureID)
    : KVSACustomControl(kQFeatureTracking | kQFeatureIdle), pictureID_(pictureID) {}

QClrCorrWheelControl::QClrCorrWheelControl(ControlRef control, short item, short pictureID)
    : KVSACustomControl(control, item, kQFeatureTracking | kQFeatureIdle), pictureID_(pictureID) {}

QClrCorrWheelControl::~QClrCorrWheelControl() { QClrCorrWheelControl::Term(); }

int QClrCorrWheelControl::GetPtByRadiusAngle(Point* out, Point centre, short radius, short angle) {
  return QColorWheelControl::AngleRadius2Pt(out, centre, QColorWheelControl::Standard2AppleAngle(angle), radius);
}

// The inverse of GetPtByRadiusAngle. The radius is in pixels, not thousandths, the angle is in the
// standard convention, and either output may be null.
int QClrCorrWheelControl::GetRadiusAngleByPt(short* radius, short* angle, Point point, Point centre) {
  short platform = 0, distance = 0;
  QColorWheelControl::Pt2AngleRadius(point, centre, &platform, &distance);
  if (radius) *radius = distance;
  if (angle) *angle = QColorWheelControl::Apple2StandardAngle(platform);
  return 1;
}

void QClrCorrWheelControl::ReadBounds() {
  Bounds(&bounds_);
  // The radius comes from the height alone and the centre from the middle of the width. A control
  // 140 wide and 100 high has radius 50 and its centre 70 from the left, which leaves room beside
  // the circle.
  wheelRadius_ = short((bounds_.bottom - bounds_.top) / 2);
  center_ = Point{short(bounds_.top + wheelRadius_), short(bounds_.left + (bounds_.right - bounds_.left) / 2)};
}

int QClrCorrWheelControl::Init() {
  if (!Control()) return 0;
  // Term releases what an earlier Init made, but it also clears the centre and radius, so
  // ReadBounds has to come after it. The world must then exist before the mask can be taken from
  // its pixels.
  Term();
  ReadBounds();
  if (!PrepareOffScreenStuffs() || !SetupWheelRgnMask()) return 0;
  Draw(0);
  SetRadiusAngle(0, 0);
  return 1;
}

int QClrCorrWheelControl::Init(short radius, short angle) {
  if (!Init()) return 0;
  // The result is not checked: values out of range leave the mark at the centre, where the plain
  // Init put it, and this still returns 1.
  SetRadiusAngle(radius, angle);
  return 1;
}

int QClrCorrWheelControl::Init(ControlRef control, short item, short radius, short angle) {
  if (control == nullptr) return 0;
  SetControlHandle(control);
  SetControlItemNum(item);
  return Init(radius, angle);
}

void QClrCorrWheelControl::Term() {
  if (offScreen_) DisposeGWorld(offScreen_);
  offScreen_ = nullptr;
  if (wheelRgn_) DisposeRgn(wheelRgn_);
  wheelRgn_ = nullptr;
  center_ = hotSpot_ = Point{0, 0};
  wheelRadius_ = 0;
}

int QClrCorrWheelControl::PrepareOffScreenStuffs() {
  Rect r = bounds_;
  OffsetRect(&r, SInt16(-r.left), SInt16(-r.top));
  if (NewGWorld(&offScreen_, 32, &r, nullptr, nullptr, 0) != noErr) {
    // Keeps Term and the drawing methods, which test this pointer, from using a world that was
    // never made.
    offScreen_ = nullptr;
    return 0;
  }
  return 1;
}

// Builds a one-bit image in which set bits are the pixels that are not background. The map points
// into the vector's storage, so the caller must keep the vector alive and unresized while using
// the map.
bool QClrCorrWheelControl::ConvertToBitMap(const PixMap& pixels, std::vector<UInt8>* bits, BitMap* map) {
  // The high bit of rowBytes tells a PixMap from a plain BitMap. The loop below steps four bytes
  // per pixel, hence the depth test.
  if (bits == nullptr || map == nullptr || (pixels.rowBytes & 0x8000) == 0 || pixels.pixelSize != 32) return false;
  const int width = pixels.bounds.right - pixels.bounds.left, height = pixels.bounds.bottom - pixels.bounds.top;
  // Rounded up to whole bytes, then to a multiple of four: a width of 100 needs 13 bytes and gets
  // 16.
  const int rowBytes = ((width + 7) / 8 + 3) / 4 * 4;
  // The top two bits of rowBytes are flags and must not enter the address arithmetic.
  const int sourceRowBytes = pixels.rowBytes & 0x3FFF;
  bits->assign(size_t(rowBytes) * height, 0);
  for (int v = 0; v < height; ++v) {
    const auto* row = reinterpret_cast<const UInt8*>(pixels.baseAddr) + v * sourceRowBytes;
    // The leftmost pixel is the highest bit of its byte: h = 10 sets 0x20 in byte 1.
    for (int h = 0; h < width; ++h)
      if (!Background(row + 4 * h)) (*bits)[size_t(v * rowBytes + h / 8)] |= UInt8(0x80 >> (h % 8));
  }
  *map = BitMap{reinterpret_cast<Ptr>(bits->data()), SInt16(rowBytes), pixels.bounds};
  return true;
}

int QClrCorrWheelControl::SetupWheelRgnMask() {
  if (wheelRgn_) DisposeRgn(wheelRgn_);
  wheelRgn_ = NewRgn();
  if (wheelRgn_ == nullptr) return 0;
  // The wheel is drawn without the cross here, since the cross's pixels would otherwise be read as
  // part of the shape.
  DrawColorWheelToOff();
  std::vector<UInt8> bits;
  BitMap mask;
  PixMapHandle pixels = GetGWorldPixMap(offScreen_);
  // The conversion reads baseAddr directly, so the pixels have to stay locked until it is done.
  LockPixels(pixels);
  const bool converted = ConvertToBitMap(**pixels, &bits, &mask);
  UnlockPixels(pixels);
  if (!converted || BitMapToRegion(wheelRgn_, &mask) != noErr) {
    // A null region makes Tracking and SetTheCursor turn everything down, so a half-built one is
    // not kept.
    DisposeRgn(wheelRgn_);
    wheelRgn_ = nullptr;
    return 0;
  }
  // The mask was made in the world's zero-based coordinates. Moving it to the control's place lets
  // PtInRgn take mouse points as they are.
  OffsetRgn(wheelRgn_, bounds_.left, bounds_.top);
  return 1;
}

// Without its picture the wheel is a plain grey disc on the background.
void QClrCorrWheelControl::DrawColorWheelToOff() {
  if (offScreen_ == nullptr) return;
  OffscreenScope in(offScreen_);
  Rect r = bounds_;
  OffsetRect(&r, SInt16(-r.left), SInt16(-r.top));
  if (Handle picture = GetResource(FourCC("PICT"), pictureID_)) {
    DrawPicture(reinterpret_cast<PicHandle>(picture), &r);
    ReleaseResource(picture);
    return;
  }
  // Both greys are tied to Background: 53000 is 207 in eight bits and counts as background, while
  // 32768 is 128 and does not. The region therefore becomes the disc alone.
  const RGBColor background{53000, 53000, 53000}, disc{32768, 32768, 32768};
  RGBForeColor(&background);
  PaintRect(&r);
  const Rect circle{0, short(center_.h - bounds_.left - wheelRadius_), short(2 * wheelRadius_),
                    short(center_.h - bounds_.left + wheelRadius_)};
  RGBForeColor(&disc);
  PaintOval(&circle);
  ForeColor(blackColor);
}

// A white cross with a black shadow one pixel right and down.
void QClrCorrWheelControl::DrawMarkToOff(Point point) {
  if (offScreen_ == nullptr) return;
  OffscreenScope in(offScreen_);
  PenNormal();
  const short h = short(point.h - bounds_.left), v = short(point.v - bounds_.top);
  // Draws four strokes that leave the middle open, so the colour under the hot spot stays visible.
  // With 2 and 5 each stroke is four pixels long.
  const auto arms = [](short x, short y, short near, short far) {
    MoveTo(short(x - near), y);
    LineTo(short(x - far), y);
    MoveTo(short(x + near), y);
    LineTo(short(x + far), y);
    MoveTo(x, short(y - near));
    LineTo(x, short(y - far));
    MoveTo(x, short(y + near));
    LineTo(x, short(y + far));
  };
  ForeColor(whiteColor);
  arms(h, v, 2, 5);
  ForeColor(blackColor);
  // The same arms around (h + 1, v + 1), written out: the left one runs from h + 1 - 2 to h + 1 -
  // 5.
  MoveTo(short(h - 1), short(v + 1));
  LineTo(short(h - 4), short(v + 1));
  MoveTo(short(h + 3), short(v + 1));
  LineTo(short(h + 6), short(v + 1));
  MoveTo(short(h + 1), short(v - 1));
  LineTo(short(h + 1), short(v - 4));
  MoveTo(short(h + 1), short(v + 3));
  LineTo(short(h + 1), short(v + 6));
}

void QClrCorrWheelControl::OffToOnScreen() {
  if (Control() && offScreen_) CopyWorldToWindow(offScreen_, Control(), bounds_, wheelRgn_);
}

void QClrCorrWheelControl::Draw(short) {
  if (!Control() || offScreen_ == nullptr) return;
  // Repainting the whole wheel is what removes the previous cross, so no pixels are saved from
  // under it. The cross must come after the wheel and before the copy.
  DrawColorWheelToOff();
  DrawMarkToOff(hotSpot_);
  OffToOnScreen();
}

int QClrCorrWheelControl::SetRadiusAngle(short radius, short angle) {
  if (radius < 0 || radius > 1000 || angle < 0 || angle > 359) return 0;
  // The radius arrives in thousandths of the wheel radius: 500 on a wheel of 80 pixels is 40
  // pixels. Values out of range are refused above without moving the mark.
  GetPtByRadiusAngle(&hotSpot_, center_, short(long(radius) * wheelRadius_ / 1000), angle);
  Draw(0);
  return 1;
}

int QClrCorrWheelControl::GetRadiusAngle(short* radius, short* angle) {
  short distance = 0;
  GetRadiusAngleByPt(&distance, angle, hotSpot_, center_);
  // The mark is kept as a whole pixel, so a value may not come back exactly: 333 on a radius of 50
  // becomes 16 pixels and reads as 320.
  if (radius) *radius = wheelRadius_ > 0 ? short(long(distance) * 1000 / wheelRadius_) : 0;
  return 1;
}

int QClrCorrWheelControl::OffsetColorWheel(short dh, short dv) {
  OffsetRect(&bounds_, dh, dv);
  // Shifting the region avoids rebuilding it from the picture. Region, mark, centre and bounds
  // must move together, and nothing is redrawn here.
  if (wheelRgn_) OffsetRgn(wheelRgn_, dh, dv);
  hotSpot_.h = short(hotSpot_.h + dh);
  hotSpot_.v = short(hotSpot_.v + dv);
  center_ = Point{short(bounds_.top + wheelRadius_), short(bounds_.left + (bounds_.right - bounds_.left) / 2)};
  return 1;
}

ControlPartCode QClrCorrWheelControl::Tracking(Point where) {
  if (wheelRgn_ == nullptr || !PtInRgn(where, wheelRgn_)) return 0;
  short r = 0, a = 0;
  GetRadiusAngleByPt(&r, &a, where, center_);
  // The region can reach beyond the circle. A press out there starts a glide towards a rim point,
  // while a press inside drags the mark directly.
  const bool glide = r > wheelRadius_;
  Point target{0, 0};
  short d = 0, direction = 0;
  bool hidden = false;
  if (glide) {
    GetPtByRadiusAngle(&target, center_, wheelRadius_, SnapHue(a));
    // Measured from the target, so the hot spot can be placed on the same line again and again
    // with a shrinking distance.
    GetRadiusAngleByPt(&d, &direction, hotSpot_, target);
    if (d > 0) GetPtByRadiusAngle(&hotSpot_, target, d, direction);
    d = short(std::max(0, d - 2));
  } else {
    hotSpot_ = where;
    HideCursor();
    hidden = true;
    HandleRadiusAngleChange();
  }
  Draw(0);
  UInt32 last = TickCount();
  Point mouse = where;
  while (StillDown()) {
    if (glide) {
      // One step needs at least two ticks and shortens the distance by two pixels. The glide runs
      // while the button is held, so letting go leaves the mark where it is.
      if (TickCount() - last > 1 && d > 0) {
        GetPtByRadiusAngle(&hotSpot_, target, d, direction);
        d = short(std::max(0, d - 2));
        HandleRadiusAngleChange();
        last = TickCount();
      }
    } else {
      short mr = 0, ma = 0;
      GetRadiusAngleByPt(&mr, &ma, mouse, center_);
      Point point = mouse;
      // Past the rim the mark stays on the circle at the mouse's angle and the cursor reappears,
      // as the two no longer coincide. HideCursor calls nest, so the flag pairs each with one
      // ShowCursor.
      if (mr > wheelRadius_) {
        if (hidden) ShowCursor();
        hidden = false;
        GetPtByRadiusAngle(&point, center_, wheelRadius_, ma);
      } else if (!hidden) {
        HideCursor();
        hidden = true;
      }
      if (point.h != hotSpot_.h || point.v != hotSpot_.v) {
        hotSpot_ = point;
        HandleRadiusAngleChange();
      }
    }
    Draw(0);
    MThreadYieldCPU();
    GetMouse(&mouse);
  }
  if (hidden) ShowCursor();
  return 0;
}

int QClrCorrWheelControl::SetTheCursor(EventRecord* event) {
  if (event == nullptr || !Control() || wheelRgn_ == nullptr) return 0;
  const Point where = LocalPoint(Control(), event->where);
  if (!PtInRect(where, &bounds_) || !PtInRgn(where, wheelRgn_)) return 0;
  short r = 0;
  GetRadiusAngleByPt(&r, nullptr, where, center_);
  // One pixel of slack for the rounded distance: with radius 50, a distance of 51 still gets the
  // wheel cursor and 52 the other one.
  MySetCursor(r > wheelRadius_ + 1 ? kHueButtonCursor : kWheelCursor);
  return 1;
}
