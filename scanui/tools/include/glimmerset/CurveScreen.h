// SPDX-License-Identifier: GPL-3.0-or-later
// The curves screen (screen 13): one tone curve per channel, edited with
// handles or as a gamma, with read-outs of the levels under the mouse and
// of the visible ranges, a zoom and a pane tool, and curve files. One
// subclass per colour mode supplies the channel item, the curve colours
// and the kind of read-outs (levels or percentages).
//
// Items of list 16550 (screen numbering): 2 method menu, 4 RGB channel
// menu, 6 and 8 input and output under the mouse, 9 the curve editor,
// 10 to 13 output high and low, input low and high, 14 to 16 the handle,
// zoom and pane buttons, 17 and 18 the gamma caption and field, 19 save,
// 20 load, 21 grey channel caption, 22 and 23 the zoom caption and
// read-out, 24 CMYK channel menu, 25 Lab channel caption.
#pragma once

#include <initializer_list>

#include <glimmerset/CurveControls.h>
#include <glimmerset/CurveData.h>
#include <glimmerset/ScreenBase.h>

#include <toolbox/Menus.h>

class AICMainDlg;

enum : SInt16 { kCurveItemListID = 16550, kCurveFileStrings = 540 };

// Removes and disposes the pop-up menus that the screen's or its file
// dialogs' pop-up items loaded, once their items are gone.
void DisposeCurvePopupMenus(std::initializer_list<MenuID> ids);

class QCurveScreen : public QScreenBase {
 public:
  enum : short {
    kMethodMenu = 2, kRGBChannelMenu = 4, kInput = 6, kOutput = 8, kCurve = 9, kOutputHigh = 10,
    kOutputLow = 11, kInputLow = 12, kInputHigh = 13, kHandleTool = 14, kZoomTool = 15, kPaneTool = 16,
    kGammaCaption = 17, kGamma = 18, kSave = 19, kLoad = 20, kGreyChannel = 21, kZoomCaption = 22, kZoom = 23,
    kCMYKChannelMenu = 24, kLabChannel = 25,
  };
  enum : SInt16 { kGammaMethod = 3 };

  QCurveScreen(DialogRef dialog, short placement);
  ~QCurveScreen() override;

  int Init(void* record) override;
  int ItemHit(short item, EventRecord* event) override;
  int KeyPress(EventRecord* event) override;
  void Idle() override;
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;
  int UpdateEditTextObject(QMsgIntEditTextCtrl* object) override;

  // What the colour modes supply.
  virtual void ShowHideChannelItems() = 0;
  virtual QMsgBase* GetNewChannelObj() { return nullptr; }
  virtual int SetupChannelMenuObj(short item, QMsgBase* object, SInt16 channel) { return 0; }
  // 1 with the channel's curve colour; 0, writing nothing, for a null
  // colour or a channel the mode lacks.
  virtual int GetColorForChannel(SInt16 channel, RGBColor* colour) = 0;
  virtual CurveScreenCurveControl* GetNewCurveObject(SInt16 depth);
  virtual int SetupCurveObject(short item, CurveScreenCurveControl* curve, SInt16 channel, SInt16 method,
                               SInt16 tool, UPOINT* handles, SInt16 gamma);
  // The read-outs: levels, or percentages of the full range when the mode
  // says so (mPercentReadouts).
  virtual QMsgBase* GetNewInputTextControl();
  virtual QMsgBase* GetNewOutputTextControl();
  virtual QMsgBase* GetNewInputLowTextControl();
  virtual QMsgBase* GetNewOutputLowTextControl();
  virtual QMsgBase* GetNewInputHighTextControl();
  virtual QMsgBase* GetNewOutputHighTextControl();

  virtual void SetupScreenForMethod();
  virtual void SetupCurveForChannelMethod();
  virtual OSErr SaveCurve() { return Navi_SaveCurve(); }
  virtual OSErr LoadCurve() { return Navi_LoadCurve(); }
  // The file dialogs (CurveFileDialogs.cpp): 0 when curves were written or
  // read, or the dialog was cancelled; else the error, curves untouched.
  virtual OSErr Navi_SaveCurve();
  virtual OSErr Navi_LoadCurve();

  // Channel 0 is menu item 1, channel n item n + 2 (item 2 is no channel).
  static short ChannelToMenuItem(SInt16 channel);
  static SInt16 MenuItemToChannel(short item);
  void RadioHandlePaneZoom(short item);

  const CurveData& Record() const { return mRecord; }
  SInt16 FileColorMode() const { return mFileColorMode; }
  short ChannelItem() const { return mChannelItem; }

 protected:
  void PlaceToolButtons();
  void ReportRecord();
  SInt16 ChannelCount() const;

  SInt16 mFileColorMode = 0;
  bool mPercentReadouts = true;
  short mChannelItem = kRGBChannelMenu;
  CurveData mRecord{};
};

class QCurveScreenGray : public QCurveScreen {
 public:
  QCurveScreenGray(DialogRef dialog, short placement);
  void ShowHideChannelItems() override;
  int GetColorForChannel(SInt16 channel, RGBColor* colour) override;
};

class QCurveScreenLAB : public QCurveScreenGray {
 public:
  QCurveScreenLAB(DialogRef dialog, short placement);
  void ShowHideChannelItems() override;
};

class QCurveScreenRGB : public QCurveScreen {
 public:
  QCurveScreenRGB(DialogRef dialog, short placement);
  void ShowHideChannelItems() override;
  QMsgBase* GetNewChannelObj() override;
  int SetupChannelMenuObj(short item, QMsgBase* object, SInt16 channel) override;
  int GetColorForChannel(SInt16 channel, RGBColor* colour) override;
};

class QCurveScreenCMYK : public QCurveScreenRGB {
 public:
  QCurveScreenCMYK(DialogRef dialog, short placement);
  void ShowHideChannelItems() override;
  int GetColorForChannel(SInt16 channel, RGBColor* colour) override;
};

// Registers the curves screen's four classes with the tool dialog.
void AICRegisterCurveScreens();
