// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH white/black-point screen (screen 22): the shadow and highlight
// points on the lightness axis over the preview's lightness histogram, each
// with the colour found there (chroma and hue), which counts only while the
// point's neutralisation is on. Lightness and chroma are tenths of a per
// cent (0 to 1000), hue tenths of a degree (0 to 3600); the histogram, its
// line and the spectrum work in 256 columns. The point controls are the
// classic white/black-point screen's, on the lightness scale and talking
// by the LCH messages; the grey form shows lightness only.
#pragma once

#include <glimmerset/PointPairScreen.h>
#include <glimmerset/WBPointsControls.h>

struct UISB;
struct UIPB;

struct LCHWBPointsData {
  Handle histogram;  // the dialog's, not owned
  UInt16 shadowLightness, highlightLightness;
  UInt16 flags;  // kLCHWBNeutralShadow, kLCHWBNeutralHighlight
  UInt16 shadowChroma, shadowHue, highlightChroma, highlightHue;
  UInt16 outputShadow, outputHighlight;
  SInt16 autoClip1, autoClip2;  // carried between the preferences and the record
};

enum : UInt16 { kLCHWBNeutralShadow = 0x1, kLCHWBNeutralHighlight = 0x2 };

// The spectrum's set-up, inputs and outputs in columns (0-255).
struct stLCHWBSpectrumData {
  SInt16 lowInput, highInput, lowOutput, highOutput;
  const RGBColor* startColor;
  const RGBColor* endColor;
};

// A lightness v in tenths as a column: (v x 255 + 500) / 1000.
short LCHWBColumn(SInt32 lightness);

// Thousandths (lightness, chroma, saturation) onto the 256 columns of the
// LCH screens' indicators and back.
extern const ShadowHiliteToDispConverter256 kLCHThousandthsScale;
extern const WBMessages kLCHWBMessages;

class LCHWBSpectrumControl : public WBSpectrumControl {
 public:
  explicit LCHWBSpectrumControl(short picture);
  using WBSpectrumControl::SetSpectrumData;
  // 0 for null data; otherwise the bar set and redrawn.
  virtual int SetSpectrumData(const stLCHWBSpectrumData* data);
  void ListenToCommand(long command, void* param) override;
};

class LCHWBHistogramControl256 : public WBHistogramControl256LAB {
 public:
  explicit LCHWBHistogramControl256(char** storage);
};

class LCHWBShadowHiliteIndicators : public WBShadowHiliteIndicators {
 public:
  LCHWBShadowHiliteIndicators();
};

struct LCHWBShadowTextControl : WBShadowTextControlLAB {
  LCHWBShadowTextControl() { SetMessages(kLCHWBMessages); }
};
struct LCHWBHiliteTextControl : WBHiliteTextControlLAB {
  LCHWBHiliteTextControl() { SetMessages(kLCHWBMessages); }
};
// The column under the mouse on the lightness scale.
struct LCHWBValueTextControl : WBValueTextControlLAB {
  LCHWBValueTextControl() { SetMessages(kLCHWBMessages); }
};
struct LCHWBCountTextControl : WBCountTextControl {
  LCHWBCountTextControl() { SetMessages(kLCHWBMessages); }
};
struct LCHWBPercentTextControl : WBPercentTextControl {
  LCHWBPercentTextControl() { SetMessages(kLCHWBMessages); }
};

class QLCHWBPointsScreen : public QPointPairScreen {
 public:
  enum : short {
    kHistogram = 1, kIndicators, kSpectrum, kShadowL, kShadowC, kShadowH, kHighlightL, kHighlightC, kHighlightH,
    kValueText, kCountText, kPercentText, kShadowDropper, kHighlightDropper, kSetupButton, kAutoButton,
    kShadowCCaption = 21, kShadowHCaption, kHighlightCCaption = 24, kHighlightHCaption, kColourCaption,
    kNeutralShadow, kNeutralHighlight, kLastItem = kNeutralHighlight,
  };
  enum : SInt16 { kItemList = 17200, kSpectrumPicture = 16500, kShadowIcon = 16500, kHighlightIcon = 16501 };

  QLCHWBPointsScreen(DialogRef dialog, short placement);
  ~QLCHWBPointsScreen() override;

  int UpdateEditTextObject(QMsgIntEditTextCtrl* object) override;
  int Init(void* record) override;
  void Term() override;
  int ItemHit(short item, EventRecord* event) override;
  int KeyPress(EventRecord* event) override;
  void Idle() override;
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;
  virtual void SetUpForImageType() {}

  const LCHWBPointsData& Record() const { return mRecord; }

 private:
  void SetupObjects(int* failures);
  void SetAllLightnessControls();
  void SetFieldLimits();
  void EnableColourItems(bool shadow, bool on);
  void ApplyPick(const void* reading);
  void Report();

  LCHWBPointsData mRecord{nullptr, 0, 1000, 0, 0, 0, 0, 0, 0, 1000, 1, 1};
  LCHWBShadowHiliteIndicators* mIndicators = nullptr;
  SInt16 mGap = 0;
};

// Lightness only: the colour of the points and their neutralisation are
// hidden.
class QLCHWBPointsScreenGray : public QLCHWBPointsScreen {
 public:
  using QLCHWBPointsScreen::QLCHWBPointsScreen;
  void SetUpForImageType() override;
};

// The record to and from the job's settings: 1, or 0 (nothing written) for
// a null pointer. A point's chroma and hue are stored only while its
// neutralisation is on (0 otherwise); hue in the LCH units' steps a turn.
SInt16 LCHWBScreenData2SettingBlocks(const LCHWBPointsData* data, UISB* job, UIPB* params);
SInt16 SettingBlocks2LCHWBScreenData(const UISB* job, const UIPB* params, LCHWBPointsData* data);
