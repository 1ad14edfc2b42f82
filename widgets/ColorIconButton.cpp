// SPDX-License-Identifier: GPL-3.0-or-later
// The colour swatch button: framed, filled with its colour, pressed at once.
#include <widgetry/ColorIconButton.h>

#include "OffscreenScope.h"

#include <toolbox/QuickDraw.h>

QColorIconButton::QColorIconButton(ControlRef control, short item)
    : KVSACustomControl(control, item, kQFeatureTracking | kQFeatureIdle) {}

QColorIconButton::~QColorIconButton() { QColorIconButton::Term(); }

int QColorIconButton::Init(RGBColor* color) {
  // A null colour selects full green.
  iconColor_ = color ? *color : RGBColor{0, 65535, 0};
  return 1;
}

int QColorIconButton::SetIconColor(RGBColor* color, unsigned char redraw) {
  if (color == nullptr) return 0;
  iconColor_ = *color;
  // Redrawing is optional, so a caller can set the colour before the button should appear.
  if (redraw) Draw(0);
  return 1;
}

int QColorIconButton::GetIconColor(RGBColor* color) {
  if (color == nullptr) return 0;
  *color = iconColor_;
  return 1;
}

void QColorIconButton::Draw(short) {
  Rect bounds;
  if (!Bounds(&bounds)) return;
  WindowPortScope in(Control());
  ForeColor(blackColor);
  FrameRect(&bounds);
  // Shrinks the rectangle by a pixel on each side so the fill leaves the black frame standing.
  InsetRect(&bounds, 1, 1);
  RGBForeColor(&iconColor_);
  RGBBackColor(&iconColor_);
  PaintRect(&bounds);
}

ControlPartCode QColorIconButton::Tracking(Point) {
  // Acts on the press itself, without waiting for the release or following the mouse. The result
  // is 0, so the outcome is reported through the handler alone.
  HandleIconClicked();
  return 0;
}
