// SPDX-License-Identifier: GPL-3.0-or-later
// The white/black-point preferences dialog: three panels (auto clip,
// output levels, markers) over a WBPointValue record, with a live preview
// that hands the values being edited to an update procedure every two
// seconds and at every committed change. WBPointMgr knows only the record;
// T3_WBPointMgr converts between it and the parameter block and writes a
// change into the block before it calls its caller. Main thread only.
#pragma once

#include <servicore/UIPB.h>

#include <widgetry/WBPointFolders.h>

#include <toolbox/CarbonEvents.h>
#include <toolbox/Dialogs.h>

#include <memory>

// Record fields besides the folders' values.
enum : short {
  kWBPEntryPanel = 41,
  kWBPEntryPreview = 42,
  kWBPEntryFocusSkips = 43,
};

class DialogResourceScope;

using WBPointUpdateProc = SInt16 (*)(WBPointValue* values, long userData);
using T3WBPointUpdateProc = SInt16 (*)(UIPB* block, long userData);

class WBPointMgr final {
 public:
  WBPointMgr() = default;
  // Disposes of the dialog this manager made and closes its resource file.
  ~WBPointMgr();
  WBPointMgr(const WBPointMgr&) = delete;
  WBPointMgr& operator=(const WBPointMgr&) = delete;

  virtual void InitializeWBPointValues(WBPointValue* from, WBPointValue* to);
  virtual void SwitchPane(short panel);
  // Runs the dialog until OK or Cancel: 0, -1 when it cannot be made or
  // values is null, or the resource error of its file.
  short DoWBDialog(WBPointUpdateProc update, WBPointValue* values, long userData);

  static DialogRef mDlogP;
  static std::unique_ptr<BaseFolder> mBaseFolderObjectP;
  static WBPointValue mWBPointValue;
  static WBPointValue mWBPointCancelValue;
  static WBPointValue mWBPointDefaultValue;
  static short mCurrentPanel;
  static short mPreviewCheckBoxState;
  static WBPointUpdateProc mUpCBProc;
  static long mUserData;

 private:
  std::unique_ptr<BasePane> pane_;
  std::unique_ptr<DialogResourceScope> file_;  // open while the dialog is
  bool madeDialog_ = false;
};

class T3_WBPointMgr {
 public:
  T3_WBPointMgr() = default;
  ~T3_WBPointMgr() = default;
  T3_WBPointMgr(const T3_WBPointMgr&) = delete;
  T3_WBPointMgr& operator=(const T3_WBPointMgr&) = delete;

  // Runs the dialog on the block: the dialog's answer, -1 without an
  // update procedure. Each commit that changes the block is written into it
  // before update is called.
  short DoT3_WBDialog(T3WBPointUpdateProc update, UIPB* block, long userData);

  static void UIPB_to_WBPointValues(const UIPB* block, WBPointValue* values);
  static void WBPointValues_to_UIPB(const WBPointValue* values, UIPB* block);
  // 1 when fields 0 to 42 are all equal.
  static short compareWBPointValues(const WBPointValue* a, const WBPointValue* b);

 private:
  static SInt16 WBUpdateCallBack(WBPointValue* values, long context);
  std::unique_ptr<WBPointMgr> manager_;
  UIPB* block_ = nullptr;
  long userData_ = 0;
  T3WBPointUpdateProc update_ = nullptr;
};
