// SPDX-License-Identifier: GPL-3.0-or-later
// The slider's drawn track and the lightness-gradient indicator.
#include <widgetry/Sliders.h>

#include "LabPlane.h"
#include "OffscreenScope.h"

#include <toolbox/QuickDraw.h>

#include <cmath>

namespace {

// Draws two controls into their offscreen worlds: a horizontal slider whose bar changes colour at
// the current position, and a vertical indicator filled with a lightness ramp at fixed a and b.
// The slider builds its picture in DrawBackgroundToOff, bar first, then the ends, then ticks, in
// coordinates relative to the control's corner. The indicator draws its ramp at Init and when a or
// b changes: SetupLabBuffer writes three bytes per pixel and the converter turns them into the
// world's pixels. Without a control or a world these drawing steps quietly do nothing.
constexpr RGBColor kGrey{53083, 53083, 53083};

// A line with both ends included, in the current pen size.
void Line(const RGBColor& colour, int h1, int v1, int h2, int v2) {
  RGBForeColor(&colour);
  MoveTo(SInt16(h1), SInt16(v1));
  LineTo(SInt16(h2), SInt16(v2));
}

}  // namespace

// ---- QHSlider ------------------------------------------------------------------

QHSlider::QHSlider(ControlRef control, short item, CIcon** icon, short minimum, short maximum, short value,
                   short ticks)
    : QHIndicator(control, item, icon, minimum, maximum, value), ticks_(ticks) {}

// Takes 3 pixels off each end of the base range: 10 to 210 becomes 13 to 207. A range left empty
// returns 0, with both values already changed.
int QHSlider::GetMaxUIRange(short* minimum, short* maximum) {
  if (minimum == nullptr || maximum == nullptr) return 0;
  if (QHIndicator::GetMaxUIRange(minimum, maximum) != 1) return 0;
  *minimum = short(*minimum + 3);
  *maximum = short(*maximum - 3);
  return *maximum >= *minimum ? 1 : 0;
}

int QHSlider::Init() { return QHIndicator::Init() == 1 ? 1 : 0; }

void QHSlider::SetColours(RGBColor* left, RGBColor* right) {
  if (left) left_ = Low8(*left);
  if (right) right_ = Low8(*right);
}

int QHSlider::Init(RGBColor* leftColour, RGBColor* rightColour, short thickness, short ticks) {
  thickness_ = thickness;
  ticks_ = ticks;
  SetColours(leftColour, rightColour);
  // The qualified call picks this class's Init and bypasses virtual dispatch; the fields set above
  // stay changed even if it fails.
  return QHSlider::Init();
}

int QHSlider::Init(ControlRef control, short item, CIcon** icon, short minimum, short maximum, short value,
                   short ticks) {
  ticks_ = ticks;
  return QHIndicator::Init(control, item, icon, minimum, maximum, value) == 1 ? 1 : 0;
}

int QHSlider::Init(ControlRef control, short item, CIcon** icon, RGBColor* leftColour, RGBColor* rightColour,
                   short minimum, short maximum, short value, short thickness, short ticks) {
  thickness_ = thickness;
  SetColours(leftColour, rightColour);
  return QHSlider::Init(control, item, icon, minimum, maximum, value, ticks);
}

void QHSlider::DrawBackgroundToOff(GWorldPtr world) {
  QIndicatorBase::DrawBackgroundToOff(world);
  DrawBarCenterPartToOff();
  DrawBarTwoEndsToOff();
  DrawTicksToOff();
}

void QHSlider::DrawBarTwoEndsToOff() {
  DrawLeftEndBarToOff();
  DrawRightEndBarToOff();
}

void QHSlider::Fill(const Colour8& c) {
  // Scales an 8-bit channel to QuickDraw's 16 bits: 255 becomes 65280.
  const RGBColor colour{UInt16(c.red * 256), UInt16(c.green * 256), UInt16(c.blue * 256)};
  RGBForeColor(&colour);
}

void QHSlider::DrawBarCenterPartToOff() {
  if (!Control() || !GetOffScreenPort()) return;
  OffscreenScope in(GetOffScreenPort());
  PenNormal();
  const Rect& c = ControlRect();
  // UIPosition is in the same coordinates as the control's rectangle: with the control at 20 and
  // the position at 70, the colours meet at column 50.
  const int w = c.right - c.left, h = thickness_, x = UIPosition() - c.left;
  Line(kGrey, 4, 3, w - 3, 3);
  Line(kBlack, 4, 4, w - 2, 4);
  Line(kBlack, 4, h + 5, w - 2, h + 5);
  Line(kWhite, 2, h + 6, w - 2, h + 6);
  // Fills rows 5 to h + 4, between the black lines at 4 and h + 5. With x at 2 or less the
  // rectangle is empty and paints nothing.
  Rect left{5, 2, SInt16(h + 5), SInt16(x)};
  Fill(left_);
  PaintRect(&left);
  Rect right{5, SInt16(x), SInt16(h + 5), SInt16(w - 2)};
  Fill(right_);
  PaintRect(&right);
}

void QHSlider::DrawLeftEndBarToOff() {
  if (!Control() || !GetOffScreenPort()) return;
  OffscreenScope in(GetOffScreenPort());
  PenNormal();
  const int h = thickness_;
  Line(kGrey, 1, 3, 3, 3);
  Line(kGrey, 0, 4, 2, 4);
  Line(kGrey, 0, 5, 0, h + 5);
  Line(kWhite, 1, h + 5, 2, h + 5);
  Line(kWhite, 2, h + 6, 3, h + 6);
  Line(kBlack, 2, 4, 3, 4);
  Line(kBlack, 1, 5, 1, h + 4);
  Line(kBlack, 2, h + 5, 3, h + 5);
}

void QHSlider::DrawRightEndBarToOff() {
  if (!Control() || !GetOffScreenPort()) return;
  OffscreenScope in(GetOffScreenPort());
  PenNormal();
  // r is the width, so r - 1 is the last column; lines include both ends and may run either way.
  const int h = thickness_, r = ControlRect().right - ControlRect().left;
  Line(kWhite, r - 2, h + 5, r - 2, h + 5);
  Line(kWhite, r - 1, 5, r - 1, h + 5);
  Line(kGrey, r - 2, 4, r - 2, 4);
  Line(kBlack, r - 3, h + 5, r - 4, h + 5);
  Line(kBlack, r - 2, h + 4, r - 2, 5);
  Line(kBlack, r - 3, 4, r - 4, 4);
}

void QHSlider::DrawTicksToOff() {
  if (ticks_ <= 0 || !Control() || !GetOffScreenPort()) return;
  OffscreenScope in(GetOffScreenPort());
  const int w = ControlRect().right - ControlRect().left, h = thickness_;
  // Spreads the ticks from column 10 to w - 11: width 121 and 5 ticks give 10, 35, 60, 85 and 110.
  // A single tick is centred without dividing by zero.
  const double step = ticks_ > 1 ? double(w - 21) / (ticks_ - 1) : 0;
  for (int i = 0; i < ticks_; ++i) {
    const int x = ticks_ == 1 ? (w - 21) / 2 + 10 : int(i * step + 10);
    // The order matters: the wide grey line covers the right half of the white one, and the thin
    // black line the left half of the grey, leaving white, black and grey side by side.
    PenSize(2, 1);
    Line(kWhite, x - 1, 16, x - 1, h + 19);
    Line(kGrey, x, 17, x, h + 20);
    PenSize(1, 1);
    Line(kBlack, x, 17, x, h + 19);
  }
  PenNormal();
}

// ---- QVGradientIndicator -----------------------------------------------------------

QVGradientIndicator::QVGradientIndicator(ControlRef control, short item, QLabConverter* converter, short a, short b,
                                         short minimum, short maximum, short value)
    : QVIndicator(control, item, nullptr, minimum, maximum, value), a_(a), b_(b), converter_(converter) {}

int QVGradientIndicator::Init(ControlRef control, short item, QLabConverter* converter, short a, short b,
                              short minimum, short maximum, short value) {
  if (control == nullptr || converter == nullptr) return 0;
  const int r = QVIndicator::Init(control, item, nullptr, minimum, maximum, value);
  if (r != 1) return r;
  Bounds(&gradientRect_);
  a_ = a;
  b_ = b;
  converter_ = converter;
  AdjustAB(&a_, &b_);
  DrawGradientToOff();
  return 1;
}

int QVGradientIndicator::Init() {
  if (!Control() || converter_ == nullptr) return 0;
  const int r = QVIndicator::Init();
  if (r != 1) return r;
  Bounds(&gradientRect_);
  AdjustAB(&a_, &b_);
  DrawGradientToOff();
  return 1;
}

int QVGradientIndicator::SetBackgroundAB(short a, short b) {
  AdjustAB(&a, &b);
  // Redraws the offscreen ramp just when the pair changes; putting it on screen is left to the
  // caller.
  if (a != a_ || b != b_) {
    a_ = a;
    b_ = b;
    DrawGradientToOff();
  }
  return 1;
}

int QVGradientIndicator::AdjustAB(short* a, short* b) {
  if (a == nullptr || b == nullptr) return 0;
  return (*a < 0 || *a > 255 || *b < 0 || *b > 255) ? 1 : 0;
}

// Rows past the end of the ramp (gradients of 128 rows or fewer) stay black
// rather than wrapping round to white.
UInt8 QVGradientIndicator::Lightness(int i, int hgt) {
  if (hgt <= 0) return 0;
  // For 256 rows, row 0 gives 254, row 128 gives 127 and row 255 gives 0.
  const int l = 255 - (255 * i + 383) / hgt;
  return UInt8(l < 0 ? 0 : l);
}

void QVGradientIndicator::DrawGradientToOff() {
  GWorldPtr world = GetOffScreenPort();
  if (!Control() || converter_ == nullptr || world == nullptr) return;
  OffscreenScope in(world);
  if (SetupLabBuffer() == 1) labplane::ConvertToWorld(converter_, world, &lab_);
}

int QVGradientIndicator::SetupLabBuffer() {
  const short w = short(gradientRect_.right - gradientRect_.left);
  const short h = short(gradientRect_.bottom - gradientRect_.top);
  if (!labplane::Place(GetOffScreenPort(), w, h, &lab_)) return 0;
  for (SInt32 i = 0; i < lab_.height; ++i) {
    auto* p = reinterpret_cast<UInt8*>(lab_.planes[0] + i * lab_.rowBytes);
    for (SInt32 j = 0; j < lab_.width; ++j, p += 3) {
      // Lightness is the first of the three bytes; SetLinLabBuffer fills it in below.
      p[0] = 0;
      p[1] = UInt8(a_ & 0xFF);
      p[2] = UInt8(b_ & 0xFF);
    }
  }
  SetLinLabBuffer();
  return 1;
}

// Writes the lightness byte alone and leaves a and b as they are, so the buffer must be placed
// first; a null plane returns 0.
int QVGradientIndicator::SetLinLabBuffer() {
  if (!Control() || lab_.planes[0] == nullptr) return 0;
  const int hgt = gradientRect_.bottom - gradientRect_.top;
  for (SInt32 i = 0; i < lab_.height; ++i) {
    auto* p = reinterpret_cast<UInt8*>(lab_.planes[0] + i * lab_.rowBytes);
    const UInt8 l = Lightness(int(i), hgt);
    for (SInt32 j = 0; j < lab_.width; ++j) p[3 * j] = l;
  }
  return 1;
}
