// SPDX-License-Identifier: GPL-3.0-or-later
// SpectrumControl: a horizontal tone ramp showing how inputs 0..255 are
// carried onto outputs. The ramp between the low and the high output value
// is stretched across the control between the low and the high input
// value; the ends show the ramp's colour at the two output values. The
// ramp is a grey picture drawn once into an 8-bit off-screen world and
// coloured at each draw between two gradient colours (first for black,
// second for white). Setters do not redraw: the owner asks for a draw.
#pragma once

#include <widgetry/CustomControl.h>

#include <toolbox/QDOffscreen.h>

class SpectrumControl : public KVSACustomControl {
 public:
  explicit SpectrumControl(short pictureNumber);
  ~SpectrumControl() override;

  // Binding (again) rebuilds the ramp; a null control is ignored.
  void SetControlHandle(ControlRef control) override;
  void Draw(short part) override;

  virtual short GetLowOutputValue() { return lowOutput_; }
  virtual int SetLowOutputValue(short value);
  virtual short GetLowInputValue() { return lowInput_; }
  virtual int SetLowInputValue(short value);
  virtual short GetHighOutputValue() { return highOutput_; }
  virtual int SetHighOutputValue(short value);
  virtual short GetHighInputValue() { return highInput_; }
  virtual int SetHighInputValue(short value);
  // Each colour whose pointer is given; 0 when both are null.
  virtual int GetGradientColors(RGBColor* first, RGBColor* second);
  virtual int SetGradientColors(const RGBColor* first, const RGBColor* second);

  // 0 without a bound control, a picture number, the colour table, the
  // world or the picture (what was made stays until Term).
  int Init();
  void Term();
  // The pixel position of value across rect: clamped into the rectangle's
  // span (right - left - 1), plus its left edge.
  void CalibrateDrawValue(short value, short* position, const Rect* rect);
  void CalibrateInputDrawValue(short value, short* position);
  void CalibrateOutputDrawValue(short value, short* position);
  void CalibrateAllDrawValues();

 private:
  short lowInputPos_ = 0;
  short lowOutputPos_ = 0;
  short highInputPos_ = 0;
  short highOutputPos_ = 0;
  GWorldPtr world_ = nullptr;
  Rect rampRect_{0, 0, 0, 0};
  short picture_;
  CTabHandle colorTable_ = nullptr;
  RGBColor first_{0, 0, 0};
  RGBColor second_{65535, 65535, 65535};
  short range_ = 255;
  short lowInput_ = 0;
  short lowOutput_ = 0;
  short highInput_ = 255;
  short highOutput_ = 255;
};
