// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog of the film-table editor: the user names a brand (popup or
// typed), a film type (popup or typed) and an ISO speed, and the edited film
// table is stored as that user film profile (FilmTableSave.h); a factory
// profile's name brings up the refusal dialog, a name that cannot be stored
// an alert saying what is wrong with it. Application-modal; both
// windows are dialogs of the "NegScanSetting" resource file, their controls
// carry the IDs ('SFTB', n) and ('CNSF', 1) and commands n.
#pragma once

#include <glimmerset/FilmTableRecords.h>

#include <toolbox/CarbonEvents.h>
#include <toolbox/Dialogs.h>

constexpr SInt16 kSaveFilmTableDialogID = 16720;
constexpr SInt16 kCantOverwriteFactoryDialogID = 16730;
// The alert's texts when a name cannot be stored (STR#).
constexpr SInt16 kNameProblemStrings = 16731;
constexpr OSType kSaveFilmTableSignature = FourCC("SFTB");
constexpr OSType kCantOverwriteSignature = FourCC("CNSF");

enum : SInt16 {
  kSFTBrandPopup = 1,
  kSFTTypePopup = 2,
  kSFTISOPopup = 3,
  kSFTSave = 4,
  kSFTCancel = 5,
  kSFTHelp = 6,
  kSFTBrandField = 7,
  kSFTTypeField = 8,
  kSFTISOField = 9,
  kSFTControlCount = 9,
};

class CFilmTable_DlgSaveFTB {
 public:
  // Keeps the record and clears its saved flag.
  explicit CFilmTable_DlgSaveFTB(ST_FilmTableDlgSavePara* save);
  ~CFilmTable_DlgSaveFTB();
  CFilmTable_DlgSaveFTB(const CFilmTable_DlgSaveFTB&) = delete;
  CFilmTable_DlgSaveFTB& operator=(const CFilmTable_DlgSaveFTB&) = delete;

  // 0 when the dialog is built (over the negative scan settings window's
  // catalogue and job), else the error.
  OSStatus Init();
  // Shows it with the film type field focused and runs it until Save
  // stored the table or Cancel: 0.
  OSStatus Run();
  OSStatus HandleCommandProcess(UInt32 command);
  // 0 stored (the saved flag is then set by the Save command), else
  // nonzero after a beep.
  SInt32 SaveFilmTable();
  void ShowCantOverwriteFactoryFPDlg();
  // The alert saying what is wrong with the name (a kFTSaveName... code).
  void ShowNameProblem(SInt32 problem);
  // -1 when the film type popup has no items, else 0 (it is activated).
  SInt32 EnableFilmTypePBtn();

  ControlRef control(SInt16 id) const { return id >= 1 && id <= kSFTControlCount ? controls_[id] : nullptr; }
  DialogRef dialog() const { return dialog_; }
  // The refusal dialog's test hook: called with it while it is up.
  static void (*sRefusalShown)(DialogRef refusal);

 private:
  static OSStatus WinEventHandler(EventHandlerCallRef call, EventRef event, void* data);

  DialogRef dialog_ = nullptr;
  ST_FilmTableDlgSavePara* save_;
  SInt16 brandChanged_ = 0;
  ControlRef controls_[kSFTControlCount + 1] = {};
  MenuRef menus_[3] = {};
};
