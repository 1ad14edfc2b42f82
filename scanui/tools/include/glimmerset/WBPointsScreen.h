// SPDX-License-Identifier: GPL-3.0-or-later
// The white/black-point screen (screen 12): per channel, the shadow point
// and the highlight point over the preview's histogram, set by dragging two
// indicators, by typing or by the two droppers, in RGB, CMYK, Lab or grey.
//
// Values are 8-bit levels in RGB and grey (shadow below highlight) and
// thousandths in CMYK (ink, shadow above highlight) and Lab (lightness).
// The controls share a display scale of 256 positions, 0 the dark end; in
// CMYK and Lab a converter maps values to it.
#pragma once

#include <glimmerset/PointPairScreen.h>
#include <glimmerset/ToolDialog.h>
#include <glimmerset/WBPointsControls.h>

#include <widgetry/SpectrumBar.h>
#include <widgetry/TextControls.h>

// ---- The screen --------------------------------------------------------------------------------

struct WBPointsData {
  Handle histogram;  // the dialog's, not owned
  SInt16 channel;    // 0 all channels, 1 to 4 one channel
  SInt16 shadow[5], highlight[5];
  SInt16 outputShadow[5], outputHighlight[5];
  SInt16 autoClip1[5], autoClip2[5];
};

class QWBPointsScreen : public QPointPairScreen {
 public:
  enum Mode { kRGB, kCMYK, kLab, kGrey };
  QWBPointsScreen(DialogRef dialog, short placement, Mode mode);
  ~QWBPointsScreen() override;

  int UpdateEditTextObject(QMsgIntEditTextCtrl* object) override;
  int Init(void* record) override;
  void Term() override;
  int ItemHit(short item, EventRecord* event) override;
  int KeyPress(EventRecord* event) override;
  void Idle() override;
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;

  const WBPointsData& Record() const { return record_; }
  static SInt16 ChannelToMenuItem(SInt16 channel) { return channel <= 0 ? SInt16(1) : SInt16(channel + 2); }
  static SInt16 MenuItemToChannel(SInt16 item) { return item <= 2 ? SInt16(0) : SInt16(item - 2); }

 protected:
  SInt16 LastChannel() const;
  SInt16 GetLowIconForChannel(SInt16 channel) const;
  SInt16 GetHighIconForChannel(SInt16 channel) const;
  void SetSpectrumOutputs(SInt16 channel, SInt16* low, SInt16* high) const;
  void SetSpectrumColors(SInt16 channel, RGBColor* low, RGBColor* high) const;
  void SetAllChannelDependentControls();
  void ApplyPick(const AICMainDlg::DropperReading& reading);
  void ReportRecord();

 private:
  bool Ascending() const { return mode_ != kCMYK; }
  SInt32 Top() const { return mode_ == kRGB || mode_ == kGrey ? 255 : 1000; }
  void SetFieldLimits(SInt16 shadow, SInt16 highlight);
  void SetupObjects(int* failures);

  Mode mode_;
  WBPointsData record_{};
  ShadowHiliteToDispConverter256* converter_ = nullptr;
  WBHistogramControl256* histogram_ = nullptr;
  WBShadowHiliteIndicators* indicators_ = nullptr;
  QMsgMenu* channelMenu_ = nullptr;
  WBSpectrumControl* spectrum_ = nullptr;
  QMsgIntEditTextCtrl* shadowText_ = nullptr;
  QMsgIntEditTextCtrl* hiliteText_ = nullptr;
};

// The record from and to the job's settings blocks: 1, or 0 for a null
// pointer or an image type without the screen.
SInt16 WBPointsScreenData2SettingBlocks(const WBPointsData* data, UISB* job, UIPB* params);
SInt16 SettingBlocks2WBPointsScreenData(const UISB* job, const UIPB* params, WBPointsData* data);

// Registers the four modes with the tool dialog.
void AICRegisterWBPointsScreens();

struct QWBPointsScreenRGB : QWBPointsScreen {
  QWBPointsScreenRGB(DialogRef dialog, short placement) : QWBPointsScreen(dialog, placement, kRGB) {}
};
struct QWBPointsScreenCMYK : QWBPointsScreen {
  QWBPointsScreenCMYK(DialogRef dialog, short placement) : QWBPointsScreen(dialog, placement, kCMYK) {}
};
struct QWBPointsScreenLAB : QWBPointsScreen {
  QWBPointsScreenLAB(DialogRef dialog, short placement) : QWBPointsScreen(dialog, placement, kLab) {}
};
struct QWBPointsScreenGray : QWBPointsScreen {
  QWBPointsScreenGray(DialogRef dialog, short placement) : QWBPointsScreen(dialog, placement, kGrey) {}
};
