// SPDX-License-Identifier: GPL-3.0-or-later
// The threshold screen (screen 10, line-art jobs): the level 0 to 255 at
// which pixels turn black or white, set by dragging an indicator under the
// preview's histogram, by typing it or with the dropper; read-outs of the
// column under the mouse (level, pixel count, share at or below it) and a
// check box for the job's automatic sharpening. Every change goes to the
// dialog at once (qmsg_ThresholdScreenSetValue with the whole record).
#pragma once

#include <glimmerset/PointPairScreen.h>

#include <widgetry/AxisIndicators.h>
#include <widgetry/TextControls.h>

#include <cstdint>

struct UISB;
struct UIPB;

struct ThresholdData {
  Handle histogram;  // the dialog's, not owned
  SInt16 level;      // 0 to 255
  UInt16 flags;      // kThresholdSharpen, kThresholdNegative
  std::uintptr_t filterID;  // the sharpening filter (FM2FilterID), carried unchanged
};

enum : UInt16 { kThresholdSharpen = 0x1, kThresholdNegative = 0x10 };

// Message 11201: the column under the mouse; -1 everywhere for none.
struct ThresholdStats {
  SInt16 level;
  SInt32 percent;  // hundredths of a per cent at or below the level; -1 for an empty histogram
  SInt32 count;
};

class ThresholdHistogramControl256 : public HistogramControlIndicator256 {
 public:
  explicit ThresholdHistogramControl256(char** storage);
  // qmsg_SetValue: the line at the level and its read-out.
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long, void*) override {}
  void HandleNewValue(short level) override;
  virtual short GetCurrentChannel() const { return channel_; }
  virtual void SetCurrentChannel(short channel);

 private:
  short channel_ = 0;
};

class ThresholdIndicator : public QHIndicator {
 public:
  // Command 20001's record.
  struct Setup {
    SInt16 level;
    CIcon** icon;
  };
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;
  void HandleIndicatorMoving() override;
};

class ThresholdTextControl : public QMsgIntEditTextCtrl {
 public:
  void ListenToMessage(long message, void* param) override;
};

// A read-out of one field of message 11201.
template <class Base>
class ThresholdReadout : public Base {
 public:
  enum Field { kLevel, kCount, kPercent };
  template <class... Args>
  explicit ThresholdReadout(Field field, Args... args) : Base(args...), field_(field) {}
  void ListenToMessage(long message, void* param) override;

 private:
  Field field_;
};

struct ThresholdValueTextControl : ThresholdReadout<QMsgIntBlankingStaticTextCtrl> {
  ThresholdValueTextControl() : ThresholdReadout(kLevel) {}
};
struct ThresholdCountTextControl : ThresholdReadout<QMsgIntBlankingStaticTextCtrl> {
  ThresholdCountTextControl() : ThresholdReadout(kCount) {}
};
// Hundredths of a per cent: 5025 shows as "50.25 %".
struct ThresholdPercentTextControl : ThresholdReadout<QMsgFloatAsIntBlankingStaticTextCtrl> {
  ThresholdPercentTextControl() : ThresholdReadout(kPercent, 100, 2) {}
  int ValueToText(long value, unsigned char* text) override;
};

class QThresholdScreen : public QPointPairScreen {
 public:
  enum : short {
    kHistogram = 1, kValueText = 3, kCountText = 5, kPercentText = 7, kIndicator = 8, kLevelField = 10,
    kSharpenBox = 11, kSwapA = 12, kSwapB = 13, kDropper = 14, kLastItem = 14,
  };
  enum : SInt16 { kItemList = 16590, kIndicatorIcon = 16500 };

  QThresholdScreen(DialogRef dialog, short placement);
  ~QThresholdScreen() override;

  int UpdateEditTextObject(QMsgIntEditTextCtrl* object) override;
  int Init(void* record) override;
  // The dropper, when on, is released with the items (qmsg_CancelDropper).
  void Term() override;
  int ItemHit(short item, EventRecord* event) override;
  void Idle() override;
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;

  const ThresholdData& Record() const { return record_; }

 protected:
  virtual int SetupHistogramObj(short item, ThresholdHistogramControl256* histogram, short channel);
  virtual int SetupIndicator(short item, ThresholdIndicator* indicator, short icon, short minimum, short maximum,
                             short value);
  void SetAllThresholdControls();

 private:
  void Report();
  void PlaceDropper();

  ThresholdData record_{nullptr, 128, 0, 0};
  CIcon** icon_ = nullptr;
};

// The record from and to the job's settings: 1, or 0 for a null pointer.
// Writing changes the job's automatic sharpening only when the record's
// check box differs from the job's state, so a level set elsewhere stays.
SInt16 SettingBlocks2ThresholdScreenData(const UISB* job, const UIPB* params, ThresholdData* data);
SInt16 ThresholdScreenData2SettingBlocks(const ThresholdData* data, UISB* job, UIPB* params);

void AICRegisterThresholdScreen();
