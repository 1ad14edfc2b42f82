// SPDX-License-Identifier: GPL-3.0-or-later
// QColorIconButton: one colour shown as a framed swatch; a press calls
// HandleIconClicked at once (not at the release). Without Init the colour
// is unset; Init(null) makes it pure green.
#pragma once

#include <widgetry/CustomControl.h>

class QColorIconButton : public KVSACustomControl {
 public:
  QColorIconButton(ControlRef control, short item);
  ~QColorIconButton() override;

  void Draw(short part) override;
  ControlPartCode Tracking(Point where) override;
  int SetTheCursor(EventRecord*) override { return 0; }

  virtual void HandleIconClicked() {}
  virtual int Init(RGBColor* color);
  virtual void Term() {}
  virtual int SetIconColor(RGBColor* color, unsigned char redraw);
  virtual int GetIconColor(RGBColor* color);

 private:
  RGBColor iconColor_{0, 0, 0};
};
