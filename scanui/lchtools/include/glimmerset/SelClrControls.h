// SPDX-License-Identifier: GPL-3.0-or-later
// The selective-colour screen's controls: small subclasses of the custom
// controls and of the colour list that turn the bases' hooks into numbered
// messages to the screen and answer the screen's numbered commands.
// Drawing, tracking and value ranges are the bases' own.
//
// Messages (the parameter points to a signed 32-bit value unless said):
//   11620 / 11621  a from / to lightness indicator moved (its value), once
//                  SetListenCommand gave the number
//   11622          the lightness bar moved: lo in the high 16 bits, hi - lo in
//                  the low 16 bits, or 0 there when both moved together
//   11625          the colour wheel's data changed (a ColorWheelData)
//   11627          the list's current row is about to be reported (the row)
//   11628          a row's check box was toggled (0)
//   11631          the mapping-colour button was clicked (no parameter)
// Commands (16-bit values are the low half of a signed 32-bit parameter):
//   edit field: its set command shows the value when it differs, its get
//     command reads it; others as the message base (20000 get, 20001 set)
//   indicator: its set and get commands; 21045 a new icon (CIcon**)
//   bar: 21018 stick value, 21020 pair (lo high, width low), 21032 width
//     centred on the stick, 21041 reads the pair the same way
//   wheel: 21021 SCSWheelSetting, 21030 reads the selection mode, 21031
//     sets it
//   list: 21033 set current, 21034 get current, 21035 delete, 21036 add
//     (QSelColListData*), 21037 current row (QSelColListData*), 21038
//     count, 21039 update current, 21040 a row (SCSListRowRequest), 21042
//     delete all
//   colour button: 21043 set the colour (redrawn), 21044 read it
// A command number of 0 never matches.
#pragma once

#include <glimmerset/ColorList.h>

#include <widgetry/AxisIndicators.h>
#include <widgetry/ColorIconButton.h>
#include <widgetry/ColorWheel.h>
#include <widgetry/IndicatorPairs.h>
#include <widgetry/TextControls.h>

// Command 21021's parameter.
struct SCSWheelSetting {
  UInt8 recenter;  // 1: centre the wedge on the from mark
  ColorWheelData data;
};

// Command 21040's parameter.
struct SCSListRowRequest {
  SInt16 row;  // from 1
  QSelColListData* data;
};

class SCSEditTextControl : public QMsgFloatAsIntEditTextCtrl {
 public:
  SCSEditTextControl(long setCommand, long getCommand, UInt16 scale, SInt16 decimals)
      : QMsgFloatAsIntEditTextCtrl(scale, decimals), setCommand_(setCommand), getCommand_(getCommand) {}
  ~SCSEditTextControl() override = default;
  void ListenToCommand(long command, void* param) override;

 private:
  long setCommand_;
  long getCommand_;
};

class SCSFromToIndicator : public QFromToIndicator {
 public:
  SCSFromToIndicator(ControlRef control, short item, CIcon** icon, short minimum, short maximum, short value)
      : QFromToIndicator(control, item, icon, minimum, maximum, value) {}
  ~SCSFromToIndicator() override = default;
  void ListenToCommand(long command, void* param) override;
  void HandleIndicatorMoving() override;
  virtual void SetListenCommand(long setCommand, long getCommand, long message);

 private:
  long setCommand_ = 0;
  long getCommand_ = 0;
  long message_ = 0;
};

class SCSLBar : public QLBarIndicator {
 public:
  // A minimum distance of 3 between the indicators.
  SCSLBar(ControlRef control, short item, CIcon** loIcon, CIcon** hiIcon, short pictureId)
      : QLBarIndicator(control, item, loIcon, hiIcon, pictureId, 3) {}
  ~SCSLBar() override = default;
  void ListenToCommand(long command, void* param) override;
  void HandleLoIndicatorMoving() override;
  void HandleHiIndicatorMoving() override;
  void HandleTwoIndicatorMoving() override;

 private:
  // Sets both ends without the base refusing the first for coming too
  // close to the other's old place.
  void SetPair(short lo, short hi);
  SInt32 PackedPair(bool withWidth);
};

class SCSColorWheel : public QColorWheelControl {
 public:
  SCSColorWheel(ControlRef control, short item) : QColorWheelControl(control, item) {}
  ~SCSColorWheel() override = default;
  void ListenToCommand(long command, void* param) override;
  void HandleDataChanged(ColorWheelData* data) override;
};

class SCSColorList : public QColorList {
 public:
  // At most eight rows.
  SCSColorList(DialogRef dialog, short item) : QColorList(dialog, item, 8) {}
  ~SCSColorList() override = default;
  void ListenToCommand(long command, void* param) override;
  void HandleFocusChange() override;
  void HandleCheckBoxChange() override;
};

class SCSColorIcon : public QColorIconButton {
 public:
  SCSColorIcon(ControlRef control, short item) : QColorIconButton(control, item) {}
  ~SCSColorIcon() override = default;
  void ListenToCommand(long command, void* param) override;
  void HandleIconClicked() override;
};
