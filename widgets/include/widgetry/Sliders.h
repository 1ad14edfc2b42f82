// SPDX-License-Identifier: GPL-3.0-or-later
// Indicators that draw their own face.
//
// QHSlider: a horizontal indicator over a grooved bar filled with one
// colour left of the indicator and another right of it, with end caps and
// evenly spaced tick marks below; its range stays 3 pixels clear of each
// end cap. Colours keep the low 8 bits of each 16-bit component and draw
// them times 256 (pass 0xFFFF, 0xCCCC or plain 0 to 255 values).
//
// QVGradientIndicator: a vertical indicator without icon whose face is a
// lightness ramp (light at the top) at one fixed a, b, converted through a
// Lab converter the owner keeps alive. The gradient is built when set up
// and when a or b changes; draws only copy it. It does not track.
#pragma once

#include <widgetry/AxisIndicators.h>
#include <widgetry/LabConverter.h>

class QHSlider : public QHIndicator {
 public:
  QHSlider() = default;
  QHSlider(ControlRef control, short item, CIcon** icon, short minimum, short maximum, short value, short ticks);

  using QHIndicator::Init;
  int GetMaxUIRange(short* minimum, short* maximum) override;
  int Init() override;
  void DrawBackgroundToOff(GWorldPtr world) override;
  virtual void DrawBarTwoEndsToOff();
  virtual void DrawBarCenterPartToOff();
  // For a slider built bound: colours (null keeps one), thickness, ticks.
  virtual int Init(RGBColor* leftColour, RGBColor* rightColour, short thickness, short ticks);
  virtual int Init(ControlRef control, short item, CIcon** icon, short minimum, short maximum, short value,
                   short ticks);
  virtual int Init(ControlRef control, short item, CIcon** icon, RGBColor* leftColour, RGBColor* rightColour,
                   short minimum, short maximum, short value, short thickness, short ticks);

  void DrawLeftEndBarToOff();
  void DrawRightEndBarToOff();
  void DrawTicksToOff();

 private:
  struct Colour8 {
    UInt16 red, green, blue;
  };
  static Colour8 Low8(const RGBColor& c) { return {UInt16(c.red & 0xFF), UInt16(c.green & 0xFF), UInt16(c.blue & 0xFF)}; }
  void SetColours(RGBColor* left, RGBColor* right);
  void Fill(const Colour8& c);

  short thickness_ = 3;
  short ticks_ = 5;
  Colour8 left_{170, 170, 170};
  Colour8 right_{170, 170, 170};
};

class QVGradientIndicator : public QVIndicator {
 public:
  QVGradientIndicator() = default;
  QVGradientIndicator(ControlRef control, short item, QLabConverter* converter, short a, short b, short minimum,
                      short maximum, short value);

  using QVIndicator::Init;
  void Draw(short part) override { QVIndicator::Draw(part); }
  ControlPartCode Tracking(Point) override { return 0; }
  int Init() override;
  void Term() override { QIndicatorBase::Term(); }
  void DrawBackgroundToOff(GWorldPtr) override {}
  void DrawIndicatorToOff(GWorldPtr) override {}
  virtual void DrawGradientToOff();
  virtual int Init(ControlRef control, short item, QLabConverter* converter, short a, short b, short minimum,
                   short maximum, short value);
  // Rebuilds the gradient when a or b changed (not shown until drawn); 1.
  virtual int SetBackgroundAB(short a, short b);

  int SetupLabBuffer();
  int SetLinLabBuffer();
  // 1 when a or b lies outside 0..255 (they are used by their low 8 bits),
  // 0 when both lie inside or a pointer is missing.
  int AdjustAB(short* a, short* b);
  // The lightness byte of row i of a gradient hgt rows high.
  static UInt8 Lightness(int i, int hgt);

 private:
  short a_ = 0;
  short b_ = 0;
  QLabConverter* converter_ = nullptr;
  Rect gradientRect_{0, 0, 0, 0};
  IMAGEBUF lab_{};
};
