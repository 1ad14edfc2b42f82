// SPDX-License-Identifier: GPL-3.0-or-later
// The selective-colour screen of the tool dialog: up to eight replacements,
// one of them edited at a time on the colour wheel (hue and chroma range,
// from and to marks), the lightness bar with its from and to indicators,
// the fields (range widths, from and to colours in L, C, H and in RGB or
// CMYK) and three droppers; the list of replacements with New and Delete;
// and the mapping colour that shows what a range catches.
//
// Init takes the record in the stored form (UISB_To_LCHSelClrScreenData);
// every change broadcasts qmsg_SelClrScreenSetValue with the result record,
// also in the stored form. The screen and its list hold the replacements in
// screen units (glimmerset/SelClrValues.h).
#pragma once

#include <glimmerset/ScreenBase.h>
#include <glimmerset/SelClrControls.h>
#include <glimmerset/SelClrValues.h>

class QSelClrScreen : public QScreenBase, public QSelClrValues {
 public:
  // Screen items (item list 17240); the list's browser goes in after the
  // to dropper, as item 57.
  enum : short {
    kDeltaL = 1, kFromL = 4, kToL = 7, kFromRGB = 10, kToRGB = 14, kFromCaption = 18, kToCaption,
    kWheel, kFromIndicator, kBar, kToIndicator, kAreaCheck = 30, kSpaceMenu = 40, kMappingCheck,
    kFromDropper, kCount = 44, kDelete = 48, kNew, kMappingButton = 51, kRangeDropper, kFromRadio, kToRadio,
    kList, kToDropper
  };
  enum : SInt16 { kItemList = 17240 };

  QSelClrScreen(DialogRef dialog, short placement, QLabConverter* converter, SInt16 maximum);
  ~QSelClrScreen() override;
  int AdjustControlText(ControlRef control) override;
  int UpdateEditTextObject(QMsgIntEditTextCtrl* field) override;
  int Init(void* record) override;
  void Term() override;
  int ItemHit(short item, EventRecord* event) override;
  int KeyPress(EventRecord* event) override;
  void Idle() override;
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;

  // Defaults: one replacement over every lightness and chroma and the hues
  // 345.0 to 15.0 degrees, from and to both (50.0, 50.0, 0.0), in screen
  // units; mapping off with the first fixed colour. 0 for null, else 1.
  virtual int GetDefSCSSettings(SCS_ScreenSetting* record);

  SInt16 FromToMode() const { return mFromToMode; }
  const SCS_ScreenSetting& Setting() const { return mSetting; }

 private:
  int SetupColorWheelItem();
  int SetupLBar();
  int SetupClrSetList();
  void SetupSCSAllControls();
  int SetAllSettingsToListBox(SCS_ScreenSetting* record);
  int SetCurrentSetting(const SCS_ScreenSetting* record);
  int SetupMappingColorArea(UInt16 flags);
  void SetupFromToTEsArea(short direction, short which, bool setMode);
  void SetStaticTextUnderLine(short item, bool on);
  void UpdateColorWheel(UInt8 recenter);
  void HandleSCSDataChanged();
  void HandleDropperInput();
  short SetFromToMode(short mode);
  void HandleLValueChanged(short which, UInt16 L, bool setMode);
  void HandleWheel(const ColorWheelData& data);
  void HandleMappingColour();
  void HandleDropperClick(short item);
  void TakeReading(const void* param);
  void NewSetting();
  void DeleteSetting();
  void LoadCurrentRow();
  void FreeAllRows();
  void PlacePickers();
  RGBColor MappingColour(SInt16 kind) const;
  SInt32 SendValue(short item, long command, SInt32 value);
  SInt32 ReadValue(short item, long command);
  SInt32 RowCount();
  SCS_OneSetting& Current() { return mSetting.settings[0]; }

  SCS_ScreenSetting mSetting{};
  SCS_ScreenSetting* mReturnBlock = nullptr;
  SInt16 mMaxSettings;
  SInt16 mFromToMode = 1;
  bool mFirstIdle = false;
  QMsgBase* mThumbnailSwitch = nullptr;
  struct Icons;
  Icons* mIcons = nullptr;
};
