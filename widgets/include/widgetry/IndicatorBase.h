// SPDX-License-Identifier: GPL-3.0-or-later
// QIndicatorBase: the base of every single-indicator slider. It keeps two
// ranges, the user range (values the owner works with, 0..100 unless set)
// and the UI range (window-local pixel positions of the indicator's hot
// spot), and stores the value only as a pixel position. Every redraw
// composes background and indicator in an off-screen world of the
// control's size and copies it to the window in one transfer.
//
// The base has no axis and does not track: the concrete indicators supply
// GetMaxUIRange, DrawIndicatorToOff and Tracking, and call
// HandleIndicatorMoving after each change of the position. Init refuses a
// control of zero width or height (there is nothing to compose into).
#pragma once

#include <widgetry/CustomControl.h>

#include <toolbox/Icons.h>
#include <toolbox/QDOffscreen.h>

class QIndicatorBase : public KVSACustomControl {
 public:
  QIndicatorBase();
  QIndicatorBase(ControlRef control, short item);
  ~QIndicatorBase() override;

  // Background, indicator, then one copy to the window.
  void Draw(short part) override;

  // position clamped into [minimum, maximum].
  virtual short AdjustHotSpot(short position, short minimum, short maximum);
  // The pixel range the hot spot may take; 0 here (no axis).
  virtual int GetMaxUIRange(short* minimum, short* maximum) { return 0; }
  // Makes the off-screen world and records the control rectangle. 0 for an
  // unbound control or one of zero width or height.
  virtual int Init();
  virtual void Term();  // also forgets the icon, disposing of it when owned
  // 0 and no change when minimum >= maximum.
  virtual int SetBounds(short minimum, short maximum);
  virtual int GetBounds(short* minimum, short* maximum);
  // Clamps to the user range, moves the position (redrawing when asked and
  // moved) and answers the clamped value.
  virtual short SetIndicatorValue(short value, unsigned char redraw);
  virtual short GetIndicatorValue() { return UI2UserValue(uiPosition_); }
  virtual void DrawBackgroundToOff(GWorldPtr world);
  virtual void DrawIndicatorToOff(GWorldPtr world) {}
  virtual void OffToOnScreen();
  virtual void GetIndicatorUIInfo(short* position, short* minimum, short* maximum);
  // Refused (0) for an empty range or a position outside it.
  virtual int SetIndicatorUIInfo(short position, short minimum, short maximum, unsigned char redraw);
  // Single-precision proportional mapping between the two ranges.
  virtual short UI2UserValue(short position);
  virtual short User2UIValue(short value);
  virtual int HandleControlMoved() { return 1; }
  // Replaces the icon drawn as the indicator (not redrawn); an owned icon
  // it replaces is disposed of at once. 1.
  virtual int SetIndicatorCIcon(CIcon** icon);
  virtual CIcon** GetIndicatorCIcon() { return icon_; }
  // The window area the indicator covers; nothing here (no axis).
  virtual void GetCurrentIndicatorRgn(RgnHandle region) {}
  // Called after every change of position while the user drags; owners
  // override it to broadcast the new value.
  virtual void HandleIndicatorMoving() {}
  // Set when the object is to dispose of its icon (on replacement or in
  // Term); an icon not owned stays its creator's.
  virtual void ClassDisposeIcnHdl(unsigned char owned) { iconOwned_ = owned; }
  virtual unsigned char IsClassDisposeIcnHdl() { return iconOwned_; }

  GWorldPtr GetOffScreenPort() const { return world_; }

 protected:
  const Rect& ControlRect() const { return controlRect_; }
  void SetControlRect(const Rect& r) { controlRect_ = r; }
  void SetUIPosition(short position) { uiPosition_ = position; }
  // The drag of the concrete indicators along one axis: a press inside
  // GetCurrentIndicatorRgn drags the hot spot, keeping the press point's
  // offset from it, until the button is released. 129 after a drag, 0 for
  // a miss or no icon.
  ControlPartCode TrackAlong(Point where, bool vertical);
  // Shifts the UI range and position by how far the control's leading edge
  // moved along the axis, and records its new bounds; 1.
  int FollowMovedControl(bool vertical);
  // The start shared by the concrete indicators' Init with arguments: binds
  // the control and item, sets the icon and the user range; false for a
  // null control.
  bool BindIndicator(ControlRef control, short item, CIcon** icon, short minimum, short maximum);
  // Their Init(): the base's, then the UI range from GetMaxUIRange with the
  // position at its minimum; 0 when there is no range.
  int InitAxisRange();
  // Their bound constructors: icon, user range, then the value.
  void StartBound(CIcon** icon, short minimum, short maximum, short value);
  // Draw of the concrete indicators: a control found moved first follows.
  void DrawFollowingControl(short part);
  short UIPosition() const { return uiPosition_; }
  short UIMinimum() const { return uiMinimum_; }
  short UIMaximum() const { return uiMaximum_; }
  short UserMinimum() const { return userMinimum_; }
  short UserMaximum() const { return userMaximum_; }

 private:
  int PrepareOffScreenStuffs();
  void DisposeOffScreenStuffs();

  GWorldPtr world_ = nullptr;
  CIcon** icon_ = nullptr;
  unsigned char iconOwned_ = 0;
  short userMinimum_ = 0;
  short userMaximum_ = 100;
  short uiMinimum_ = 0;
  short uiMaximum_ = 0;
  short uiPosition_ = 0;
  Rect controlRect_{0, 0, 0, 0};
};
