// SPDX-License-Identifier: GPL-3.0-or-later
// The density-range screen (screen 11): per channel, the density that
// becomes full black (DMax) and the one that becomes full white (DMin),
// set by dragging two indicators over the preview's histogram, by typing,
// by the two droppers or by the automatic density range.
//
// Densities are unsigned 16-bit numbers in 1/10000 (30000 is 3.0). The
// controls share one scale of 256 display positions: 0 is the dark end
// (the DMax limit), 255 the light end (the DMin limit).
#pragma once

#include <glimmerset/PointPairScreen.h>
#include <glimmerset/ToolDialog.h>

#include <widgetry/Histogram.h>
#include <widgetry/IndicatorPairs.h>
#include <widgetry/SpectrumBar.h>
#include <widgetry/TextControls.h>

// ---- Converter ---------------------------------------------------------------------------------

class DRangeDensToDispConverter256 {
 public:
  DRangeDensToDispConverter256(UInt16 high, UInt16 low) : high_(high), low_(low) {}
  virtual ~DRangeDensToDispConverter256() = default;
  virtual UInt16 DisplayValueToDensity(short value) const;
  virtual short DensityToDisplayValue(UInt16 density) const;
  UInt16 High() const { return high_; }
  UInt16 Low() const { return low_; }

 private:
  UInt16 high_, low_;
};

// ---- Controls ----------------------------------------------------------------------------------

struct stDRangeSpectrumData {
  UInt16 dmax, dmin;
  const RGBColor* low;
  const RGBColor* high;
};

// Command 20001 to the indicators.
struct DRangeIndicatorData {
  UInt16 dmax, dmin;
  CIcon** lowIcon;
  CIcon** highIcon;
};

// Command 20600 to the indicators, message 20600 to the DMin text.
struct DRangeDMinRangeData {
  const RGBColor* color;  // may be null: the colour is kept
  UInt16 maxDMinRange;
  UInt16 dmax;
};

// Message 10608: the density under the mouse.
struct DRangeHistPoint {
  SInt16 channel;
  UInt16 density;
};

class DRangeSpectrumControl : public SpectrumControl {
 public:
  explicit DRangeSpectrumControl(const DRangeDensToDispConverter256* converter);
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;
  // False for null data.
  virtual bool SetSpectrumData(const stDRangeSpectrumData* data);

 private:
  void Redraw();
  const DRangeDensToDispConverter256* converter_;
};

class DRangeHistogramControl256 : public HistogramControlIndicator256 {
 public:
  DRangeHistogramControl256(char** storage, const DRangeDensToDispConverter256* converter, short channels = 3);
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;
  void HandleNewValue(short column) override;
  virtual short GetCurrentChannel() const { return channel_; }
  // 0 all three channels, 1 red, 2 green, 3 blue; others are ignored.
  virtual void SetCurrentChannel(short channel);

 protected:
  void SetChannelAndMask(short channel, short mask);

 private:
  void FollowIndicator(UInt16 density);
  const DRangeDensToDispConverter256* converter_;
  short channel_ = -1;
  short hover_ = -1;
};

class DRangeHistogramControl256Gray : public DRangeHistogramControl256 {
 public:
  DRangeHistogramControl256Gray(char** storage, const DRangeDensToDispConverter256* converter);
  void SetCurrentChannel(short) override { SetChannelAndMask(0, 1); }
};

// The lo indicator is DMax, the hi indicator DMin. A maximum DMin range
// keeps the DMin indicator at or right of its position, over a band drawn
// in the DMin-range colour.
class DRangeDMinDMaxIndicators : public QHTwoIndicator {
 public:
  explicit DRangeDMinDMaxIndicators(const DRangeDensToDispConverter256* converter);
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;
  void DrawBackgroundToOff(GWorldPtr world) override;
  void HandleLoIndicatorMoving() override;
  void HandleHiIndicatorMoving() override;
  // In density units, converted through the converter's scale.
  int SetUserUnitInterval(short density) override;
  short GetUserUnitInterval() override;
  virtual void SetDMinValue(UInt16 density);
  virtual UInt16 GetDMinValue();
  virtual void SetDMaxValue(UInt16 density);
  virtual UInt16 GetDMaxValue();
  void SetMaxDMinRange(UInt16 density);
  UInt16 GetMaxDMinRange() const;
  void SetDMinRangeColor(RGBColor color);
  bool GetDMinRangeColor(RGBColor* out) const;

 private:
  bool HasRange() const { return rangePosition_ >= 0 && rangePosition_ < 255; }
  bool TravelEnds(short* left, short* right, short* userLow, short* userHigh) const;
  const DRangeDensToDispConverter256* converter_;
  short rangePosition_ = -1;
  RGBColor rangeColor_{0, 52976, 0};
};

class DRangeDMaxTextControl : public QMsgFloatAsIntEditTextCtrl {
 public:
  DRangeDMaxTextControl() : QMsgFloatAsIntEditTextCtrl(10000, 4) {}
  void ListenToMessage(long message, void* param) override;
};

class DRangeDMinTextControl : public QMsgFloatAsIntEditTextCtrl {
 public:
  explicit DRangeDMinTextControl(UInt16 dminRange) : QMsgFloatAsIntEditTextCtrl(10000, 4), range_(dminRange) {}
  void SetMinMaxValues(const void* maxParam, const void* minParam) override;
  void ListenToMessage(long message, void* param) override;
  virtual void SetDMinRange(UInt16 range, UInt16 dmax);
  virtual UInt16 GetDMinRange() const { return range_; }

 private:
  UInt16 range_;
};

class DRangeValueTextControl : public QMsgFloatAsIntBlankingStaticTextCtrl {
 public:
  DRangeValueTextControl() : QMsgFloatAsIntBlankingStaticTextCtrl(10000, 4) {}
  void ListenToMessage(long message, void* param) override;
};

// ---- The screen --------------------------------------------------------------------------------

struct DRangeData {
  Handle histogram;  // the dialog's, not owned
  SInt16 channel;    // 0 master, 1 red, 2 green, 3 blue
  UInt16 dmaxLimit, dminLimit;
  SInt16 negative;
  UInt16 dmax[4], dmin[4];
  UInt16 dminRange[4];  // the highest DMin per channel; 0 for none
  UInt16 flags;         // bit 0 per-channel mode, bit 1 automatic range
};

enum : UInt16 { kDRangePerChannel = 0x1, kDRangeAutomatic = 0x2 };

class QDRangeScreen : public QPointPairScreen {
 public:
  QDRangeScreen(DialogRef dialog, short placement);
  ~QDRangeScreen() override;

  int UpdateEditTextObject(QMsgIntEditTextCtrl* object) override;
  int Init(void* record) override;
  void Term() override;
  int ItemHit(short item, EventRecord* event) override;
  void Idle() override;
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;

  const DRangeData& Record() const { return record_; }

 protected:
  bool Grey() const { return grey_; }
  void SetupForAdrFlags();
  void TurnOffAdr();
  void SetAllChannelDependentControls();
  void ApplyPick(const AICMainDlg::DropperReading& reading);
  void ReportRecord();
  void SetCheck(short item, SInt32 value);

  bool grey_ = false;
  DRangeData record_{};
  DRangeDensToDispConverter256* converter_ = nullptr;
  DRangeHistogramControl256* histogram_ = nullptr;
  DRangeDMinDMaxIndicators* indicators_ = nullptr;
  QMsgMenu* channelPopup_ = nullptr;
  DRangeSpectrumControl* spectrum_ = nullptr;
  DRangeDMaxTextControl* dmaxText_ = nullptr;
  DRangeDMinTextControl* dminText_ = nullptr;
  DRangeValueTextControl* valueText_ = nullptr;

 private:
  bool LoadIcons(short channel);
};

class QDRangeScreenGray : public QDRangeScreen {
 public:
  QDRangeScreenGray(DialogRef dialog, short placement) : QDRangeScreen(dialog, placement) { grey_ = true; }
};

// The record from and to the job's settings blocks; `depth` is the
// preview's sample depth (8 to 16) handed to the level setters. 1, or 0
// for a null pointer or a depth outside 8 to 16.
SInt16 SettingBlocks2DRangeScreenData(short depth, const UISB* job, const UIPB* params, DRangeData* record);
SInt16 DRangeScreenData2SettingBlocks(short depth, const DRangeData* record, UISB* job, UIPB* params);

// Registers both classes with the tool dialog (colour jobs and grey jobs).
void AICRegisterDRangeScreens();
