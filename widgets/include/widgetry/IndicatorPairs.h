// SPDX-License-Identifier: GPL-3.0-or-later
// Controls that mark a range with two indicators on one track.
//
// QTwoIndicatorBase owns a low and a high inner indicator, both bound to
// the pair's control (whose reference value points to the pair), keeps the
// smallest distance between them (the interval, in pixels) and an optional
// stick position that must stay between them, and draws both into the
// current indicator's off-screen world, the current (last grabbed) one on
// top. QHTwoIndicator and QVTwoIndicator make the inner indicators and drag
// them; QLBarIndicator is a vertical pair whose span between the
// indicators can also be dragged as a whole.
//
// Set-up: construct unbound, LinkControl, then the 7-argument Init; the
// owner overrides HandleLoIndicatorMoving / HandleHiIndicatorMoving (and
// HandleTwoIndicatorMoving on the bar) to broadcast during drags. The pair
// never disposes of the icons it is given.
#pragma once

#include <widgetry/AxisIndicators.h>

#include <memory>

enum : long {
  kQMsgGetUserUnitInterval = 10006,
  kQMsgSetUserUnitInterval = 10007,
};

class QTwoIndicatorBase : public KVSACustomControl {
 public:
  QTwoIndicatorBase();
  QTwoIndicatorBase(ControlRef control, short item, CIcon** firstIcon, CIcon** secondIcon, short interval);
  ~QTwoIndicatorBase() override;

  // 10006 writes the user-unit interval into *(SInt32*)param, 10007 sets it
  // from its low 16 bits; others as the message base.
  void ListenToMessage(long message, void* param) override;
  void Draw(short part) override;

  virtual void DrawBackgroundToOff(GWorldPtr world);
  virtual void HandleLoIndicatorMoving() {}
  virtual void HandleHiIndicatorMoving() {}
  // Stores icons and interval (0 for a missing control or icon), then
  // Init(minimum, maximum).
  virtual int Init(ControlRef control, short item, CIcon** firstIcon, CIcon** secondIcon, short interval,
                   short minimum, short maximum);
  // Initialises both inner indicators at the ends of the range; without
  // both it terminates the pair and answers 0.
  virtual int Init(short minimum, short maximum);
  virtual void Term();
  virtual int SetInterval(short pixels) {
    interval_ = pixels;
    return 1;
  }
  virtual short GetInterval() { return interval_; }
  virtual int SetUserUnitInterval(short units);
  virtual short GetUserUnitInterval();
  // Applied only when at least one interval short of the other indicator;
  // the pair is redrawn either way. The clamped value, or the unchanged
  // current value when refused.
  virtual short SetLoIndicatorValue(short value);
  virtual short SetHiIndicatorValue(short value);
  virtual short GetLoIndicatorValue() { return low_ ? low_->GetIndicatorValue() : 0; }
  virtual short GetHiIndicatorValue() { return high_ ? high_->GetIndicatorValue() : 0; }
  virtual int SetBounds(short minimum, short maximum);
  virtual int GetBounds(short* minimum, short* maximum);
  virtual short SetIcons(CIcon** lowIcon, CIcon** highIcon);
  virtual short GetIcons(CIcon*** lowIcon, CIcon*** highIcon);
  virtual int HandleControlMoved();
  virtual void SetStickValue(short value);
  virtual short GetStickValue();
  // Whether the inner indicators dispose of their icons: set on the high,
  // then the low one; read from the high one, else the low one, else 0.
  virtual void ClassDisposeIcnHdl(unsigned char owned);
  virtual unsigned char IsClassDisposeIcnHdl();

  QIndicatorBase* LowIndicator() const { return low_.get(); }
  QIndicatorBase* HighIndicator() const { return high_.get(); }
  QIndicatorBase* CurrentIndicator() const { return current_; }
  short GetStickPosition() const { return stick_; }

 protected:
  // The drag of the concrete pairs: the hit indicator (current first)
  // follows the mouse along the axis, kept from the track's end, the other
  // indicator's interval and the stick. 129 after a drag, 0 for a miss.
  ControlPartCode TrackPair(Point where, bool vertical);
  // The user-unit conversions over the low indicator's ranges; ordered
  // asks for a user maximum above the minimum rather than only different.
  int SetUserUnitIntervalOver(short units, bool ordered);
  short GetUserUnitIntervalOver(bool ordered);
  // New inner indicators (the old ones deleted).
  void Adopt(std::unique_ptr<QIndicatorBase> low, std::unique_ptr<QIndicatorBase> high);
  CIcon** FirstIcon() const { return firstIcon_; }
  CIcon** SecondIcon() const { return secondIcon_; }
  short Interval() const { return interval_; }
  void SetStickPosition(short position) { stick_ = position; }

 private:
  void UnitRanges(short* uiMin, short* uiMax, short* uMin, short* uMax);

  QIndicatorBase* current_ = nullptr;
  std::unique_ptr<QIndicatorBase> low_;
  std::unique_ptr<QIndicatorBase> high_;
  CIcon** firstIcon_ = nullptr;
  CIcon** secondIcon_ = nullptr;
  short interval_ = 3;
  short stick_ = -1;
  Rect controlRect_{0, 0, 0, 0};
};

// Low indicator left (first icon), high indicator right (second icon).
class QHTwoIndicator : public QTwoIndicatorBase {
 public:
  using QTwoIndicatorBase::QTwoIndicatorBase;
  ~QHTwoIndicator() override;
  ControlPartCode Tracking(Point where) override { return TrackPair(where, false); }
  int Init(ControlRef control, short item, CIcon** firstIcon, CIcon** secondIcon, short interval, short minimum,
           short maximum) override;
  int Init(short minimum, short maximum) override;
  void Term() override { QTwoIndicatorBase::Term(); }
};

// High indicator on top (first icon), low indicator below (second icon).
class QVTwoIndicator : public QTwoIndicatorBase {
 public:
  using QTwoIndicatorBase::QTwoIndicatorBase;
  ~QVTwoIndicator() override;
  ControlPartCode Tracking(Point where) override { return TrackPair(where, true); }
  int Init(ControlRef control, short item, CIcon** firstIcon, CIcon** secondIcon, short interval, short minimum,
           short maximum) override;
  int Init(short minimum, short maximum) override;
  void Term() override { QTwoIndicatorBase::Term(); }
};

// A vertical pair whose span can be dragged as a whole, over a picture.
// Cursors: 2005 over an indicator, 2000 over the span, 2006 while the span
// is dragged.
class QLBarIndicator : public QVTwoIndicator {
 public:
  QLBarIndicator(ControlRef control, short item, CIcon** firstIcon, CIcon** secondIcon, short picture,
                 short interval);

  // An indicator's drag first; a press strictly between the indicators
  // drags the span by the mouse's movement since the last turn.
  ControlPartCode Tracking(Point where) override;
  int SetTheCursor(EventRecord* event) override;
  // The picture in a frame; the window background when it is missing.
  void DrawBackgroundToOff(GWorldPtr world) override;
  int SetUserUnitInterval(short units) override { return SetUserUnitIntervalOver(units, true); }
  short GetUserUnitInterval() override { return GetUserUnitIntervalOver(true); }
  // Also moves the span over the stick when it lies outside.
  void SetStickValue(short value) override;
  // Both indicators by distance pixels, leading one first; 0 and nothing
  // moved when the leading one would leave the track.
  virtual int MoveTwoIndicators(short distance, unsigned char redraw);
  virtual void HandleTwoIndicatorMoving() {}

 private:
  short picture_;
};
