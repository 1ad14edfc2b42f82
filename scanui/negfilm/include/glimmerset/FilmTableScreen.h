// SPDX-License-Identifier: GPL-3.0-or-later
// The film-table editor's curve screen: its items laid over the editor's
// dialog (item list 26130), the curve control showing the film table, the
// channel buttons (master, red, green, blue), the tools (handles, zoom,
// pan) and the Save button, active once the curves changed. It tells the
// editor after every curve change (qmsg_CurveScreenSetValue with a copy of
// its data) and runs the save dialog.
#pragma once

#include <glimmerset/FilmTableCurveControl.h>
#include <glimmerset/FilmTableRecords.h>
#include <glimmerset/ScreenBase.h>

constexpr SInt16 kFTScreenItemList = 26130;
// Screen items (offsets from the screen's item base).
enum : short {
  kFTChannelMenuItem = 4,
  kFTCurveItem = 5,
  kFTSaveItem = 13,
  kFTUnusedButtonItem = 14,
  kFTPointHeldItem = 15,  // the note saying why a point stopped
  kFTMasterButtonItem = 16,  // 16-19: master, red, green, blue
};
// The note's text (STR# list).
constexpr SInt16 kFTPointHeldStrings = 16733;
// The channel buttons show the curve's channel pressed (the editor's Reset
// sends it).
constexpr long kFTShowChannelButtons = 2022;
// Sent to the screen before the editor closes with OK (a flag to clear to
// refuse: this screen never does).
constexpr long kFTMayClose = 20505;

class QFT_CurveScreen : public QScreenBase {
 public:
  QFT_CurveScreen(DialogRef dialog, short placement, ST_FilmTableDlgSavePara* save);
  ~QFT_CurveScreen() override;

  int Init(void* data) override;
  int ItemHit(short item, EventRecord* event) override;
  int KeyPress(EventRecord* event) override;
  void Idle() override;
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;

  virtual void ShowHideChannelItems() = 0;
  virtual QMsgBase* GetNewChannelObj() { return nullptr; }
  virtual int SetupChannelMenuObj(short, QMsgBase*, short) { return 0; }
  virtual void GetColorForChannel(short channel, RGBColor* color) = 0;
  virtual QFT_CurveScreenCurveControl* GetNewCurveObject(short bits) = 0;
  virtual int SetupCurveObject(short item, QFT_CurveScreenCurveControl* control) = 0;
  virtual void SetupScreenForMethod();
  virtual void SetupCurveForChannelMethod(short method, short previousChannel);
  // Runs the save dialog on the control's record: its result (0 stored).
  virtual SInt32 SaveCurve();

  const FTB_CurveData& Data() const { return mData; }
  QFT_CurveScreenCurveControl* CurveControl() const { return mCurve; }
  short CurrentToolItem() const { return mData.tool; }

  // The curve control's tool number of a tool item (10 handles, 11 zoom,
  // 12 pan): 1 edit, 3 zoom, 2 pan.
  static SInt16 ToolNumberForItem(short item);
  // The channel menu's item of a channel: 1 for the master (and none),
  // else the channel + 2.
  static SInt16 ChannelToMenuItem(short channel) { return channel <= 0 ? 1 : SInt16(channel + 2); }

 protected:
  void ChooseChannel(short channel);
  // The note under the curves: why the last drag step was taken back, or
  // nothing.
  void ShowPointHeld(bool held);
  void ChooseTool(short item);
  // A click on dialog item `item`: 1 when it is one of the screen's.
  int TakeItemHit(short item);
  void Activate(short item, bool on);
  void SetValueOf(short item, SInt32 value);

  short mChannelMenuItem = kFTChannelMenuItem;
  ST_FilmTableDlgSavePara* mSave;
  FTB_CurveData mData = {};
  QMsgButton* mSaveButton = nullptr;
  QFT_CurveScreenCurveControl* mCurve = nullptr;
};

class QFT_QCurveScreenRGB : public QFT_CurveScreen {
 public:
  using QFT_CurveScreen::QFT_CurveScreen;

  void ShowHideChannelItems() override;
  QMsgBase* GetNewChannelObj() override;
  int SetupChannelMenuObj(short item, QMsgBase* object, short value) override;
  void GetColorForChannel(short channel, RGBColor* color) override;
  QFT_CurveScreenCurveControl* GetNewCurveObject(short bits) override;
  int SetupCurveObject(short item, QFT_CurveScreenCurveControl* control) override;
};
