// SPDX-License-Identifier: GPL-3.0-or-later
// QClrCorrWheelControl: a colour wheel picture with one hot spot (a small
// cross). The hot spot's distance from the centre, in thousandths of the
// wheel radius, is the strength of a colour shift and its standard angle
// (degrees counter-clockwise from 3 o'clock) the hue. The user drags the
// hot spot inside the wheel, or holds one of the hue buttons outside the
// wheel's circle to let it glide towards that hue's point on the rim.
// Light grey picture pixels (equal components strictly between 180 and
// 240) are background: neither shown nor clickable. User changes call
// HandleRadiusAngleChange.
#pragma once

#include <widgetry/CustomControl.h>

#include <toolbox/QDOffscreen.h>

#include <vector>

class QClrCorrWheelControl : public KVSACustomControl {
 public:
  enum : SInt16 { kHueButtonCursor = 141, kWheelCursor = 555 };

  explicit QClrCorrWheelControl(short pictureID);
  QClrCorrWheelControl(ControlRef control, short item, short pictureID);
  ~QClrCorrWheelControl() override;

  void Draw(short part) override;
  ControlPartCode HitTest(Point where) override { return KVSACustomControl::HitTest(where); }
  ControlPartCode Tracking(Point where) override;
  void Idle() override {}
  int SetTheCursor(EventRecord* event) override;

  // Standard angles in whole degrees; 0 for a missing output or a negative
  // radius.
  virtual int GetPtByRadiusAngle(Point* out, Point centre, short radius, short angle);
  virtual int GetRadiusAngleByPt(short* radius, short* angle, Point point, Point centre);
  virtual void HandleRadiusAngleChange() {}
  virtual void DrawColorWheelToOff();
  virtual void DrawMarkToOff(Point point);
  virtual void OffToOnScreen();
  virtual int Init();
  virtual int Init(short radius, short angle);
  virtual int Init(ControlRef control, short item, short radius, short angle);
  virtual void Term();
  // 0 for a radius outside 0..1000 or an angle outside 0..359.
  virtual int SetRadiusAngle(short radius, short angle);
  virtual int GetRadiusAngle(short* radius, short* angle);
  int OffsetColorWheel(short dh, short dv);

  Point HotSpot() const { return hotSpot_; }
  Point Center() const { return center_; }
  short WheelRadius() const { return wheelRadius_; }
  RgnHandle WheelRgn() const { return wheelRgn_; }

  // The picture's one-bit mask: every pixel but the light grey background.
  // Rows of ((width + 7) / 8 rounded up to 4) bytes.
  static bool ConvertToBitMap(const PixMap& pixels, std::vector<UInt8>* bits, BitMap* map);

 private:
  void ReadBounds();
  int PrepareOffScreenStuffs();
  int SetupWheelRgnMask();

  Point center_{0, 0};
  Point hotSpot_{0, 0};
  short wheelRadius_ = 0;
  RgnHandle wheelRgn_ = nullptr;
  short pictureID_;
  Rect bounds_{0, 0, 0, 0};
  GWorldPtr offScreen_ = nullptr;
};
