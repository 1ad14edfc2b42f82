// SPDX-License-Identifier: GPL-3.0-or-later
// The concrete single indicators: QHIndicator moves its icon along a
// horizontal track, QVIndicator along a vertical one (user maximum at the
// top), and QFromToIndicator is a vertical indicator grabbed anywhere in
// its icon's rectangle rather than only on its opaque pixels.
//
// The hot spot is the icon's centre along the axis; the UI range keeps the
// whole icon inside the control. Init with arguments binds, sets the icon
// and user range, establishes the UI range and sets the value: the
// horizontal indicator draws at once, the vertical ones at the next draw.
#pragma once

#include <widgetry/IndicatorBase.h>

class QHIndicator : public QIndicatorBase {
 public:
  QHIndicator() = default;
  QHIndicator(ControlRef control, short item, CIcon** icon, short minimum, short maximum, short value);

  void Draw(short part) override;
  ControlPartCode Tracking(Point where) override { return TrackAlong(where, false); }
  int GetMaxUIRange(short* minimum, short* maximum) override;
  int Init() override { return InitAxisRange(); }
  void DrawIndicatorToOff(GWorldPtr world) override;
  void GetCurrentIndicatorRgn(RgnHandle region) override;
  int HandleControlMoved() override { return FollowMovedControl(false); }
  virtual int Init(ControlRef control, short item, CIcon** icon, short minimum, short maximum, short value);
};

class QVIndicator : public QIndicatorBase {
 public:
  QVIndicator() = default;
  QVIndicator(ControlRef control, short item, CIcon** icon, short minimum, short maximum, short value);

  void Draw(short part) override;
  ControlPartCode Tracking(Point where) override { return TrackAlong(where, true); }
  int GetMaxUIRange(short* minimum, short* maximum) override;
  int Init() override { return InitAxisRange(); }
  void DrawIndicatorToOff(GWorldPtr world) override;
  short UI2UserValue(short position) override;
  short User2UIValue(short value) override;
  void GetCurrentIndicatorRgn(RgnHandle region) override;
  int HandleControlMoved() override { return FollowMovedControl(true); }
  virtual int Init(ControlRef control, short item, CIcon** icon, short minimum, short maximum, short value);
};

class QFromToIndicator : public QVIndicator {
 public:
  using QVIndicator::QVIndicator;
  void GetCurrentIndicatorRgn(RgnHandle region) override;
};
