// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/FilmTableSaveDialog.h>

#include <glimmerset/FilmMenus.h>
#include <glimmerset/FilmTableSave.h>
#include <glimmerset/NegScanSettings.h>

#include "DialogSupport.h"
#include "CFSupport.h"

#include <servicore/NegFilmProfiles.h>

#include <toolbox/Menus.h>
#include <toolbox/Resources.h>
#include <toolbox/Sound.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <string>

// Runs the modal dialog that asks for a brand, film type and ISO and stores the edited curves
// under them as a user film table. Init builds the dialog and fills it from the settings window,
// so it must succeed before Run, which shows the dialog, blocks in the modal loop and disposes of
// it. Clicks arrive as commands in WinEventHandler and go on to HandleCommandProcess, where Save
// leads through SaveFilmTable to StoreUserFilmTable. Only a successful store or Cancel ends the
// loop there, and save_->saved tells the caller which it was.
void (*CFilmTable_DlgSaveFTB::sRefusalShown)(DialogRef) = nullptr;

namespace {

using negfilm::CFHeld;

constexpr SInt16 kSFTHelpIndex = 24;

// The caller owns the returned string. Null means the control is missing or its text could not be
// read.
CFStringRef CopyFieldText(ControlRef field) {
  char text[256] = {};
  Size size = 0;
  if (!field || GetControlData(field, 0, kControlEditTextTextTag, sizeof text - 1, text, &size) != noErr) return nullptr;
  // The size that comes back is clamped so that the terminator lands inside the buffer: 300 would
  // become 255, the last byte.
  text[std::clamp<Size>(size, 0, Size(sizeof text - 1))] = 0;
  return CFStringCreateWithCString(nullptr, text, kCFStringEncodingMacRoman);
}

void SetFieldText(ControlRef field, CFStringRef text) {
  char buf[256] = {};
  if (text) CFStringGetCString(text, buf, sizeof buf, kCFStringEncodingMacRoman);
  // A null text, or one that does not convert, leaves buf empty and so clears the field.
  SetControlData(field, 0, kControlEditTextTextTag, Size(std::strlen(buf)), buf);
  Draw1Control(field);
}

// Null or unconvertible text counts as 0, and atoi stops at the first character that is no digit,
// so "400" gives 400.
SInt32 IntOf(CFStringRef text) {
  char buf[32] = {};
  return text && CFStringGetCString(text, buf, sizeof buf, kCFStringEncodingMacRoman) ? std::atoi(buf) : 0;
}

// Whatever command arrives closes the refusal, so its only button needs no command number of its
// own here.
OSStatus RefusalHandler(EventHandlerCallRef, EventRef event, void* data) {
  if (GetEventClass(event) != kEventClassCommand) return eventNotHandledErr;
  QuitAppModalLoopForWindow(GetDialogWindow(static_cast<DialogRef>(data)));
  return noErr;
}

}  // namespace

CFilmTable_DlgSaveFTB::CFilmTable_DlgSaveFTB(ST_FilmTableDlgSavePara* save) : save_(save) {
  // Cleared at once, so that a caller whose Init fails still reads "not saved".
  if (save_) save_->saved = 0;
}

CFilmTable_DlgSaveFTB::~CFilmTable_DlgSaveFTB() {
  // The dialog goes before the menus its popups use. After Run dialog_ is null and just the menus
  // are left to free.
  if (dialog_) DisposeDialog(dialog_);
  for (MenuRef menu : menus_)
    if (menu) DisposeMenu(menu);
}

OSStatus CFilmTable_DlgSaveFTB::Init() {
  if (!save_ || !gNegScanSettingWindow) return paramErr;
  {
    DialogResourceScope file(CFSTR("NegScanSetting"));
    if (!file.IsOpen()) return resFNotFound;
    dialog_ = NewFrameworkDialog(kSaveFilmTableDialogID);
    // ResError can be 0 although no dialog came back; resNotFound then keeps Init from reporting
    // success.
    if (!dialog_) return ResError() ? ResError() : OSStatus(resNotFound);
  }
  for (SInt16 id : {kSFTBrandPopup, kSFTBrandField, kSFTTypePopup, kSFTTypeField, kSFTISOPopup, kSFTISOField,
                    kSFTSave, kSFTCancel, kSFTHelp}) {
    ControlRef c = nullptr;
    if (GetDialogItemAsControl(dialog_, id, &c) != noErr || !c) return resNotFound;
    controls_[id] = c;
    const ControlID cid{kSaveFilmTableSignature, id};
    SetControlID(c, &cid);
    // The item number doubles as the command ID, which is why HandleCommandProcess can switch on
    // the same constants.
    SetControlCommandID(c, UInt32(id));
  }
  // Relies on the brand, type and ISO popups having consecutive item numbers. The menus are kept
  // in menus_ for the destructor.
  for (int i = 0; i < 3; ++i)
    menus_[i] = GivePopupMenu(control(SInt16(kSFTBrandPopup + i)), MenuID(kSaveFilmTableDialogID + 1 + i));

  const CWMNegScanSettings& window = *gNegScanSettingWindow;
  const NEGCPF_XML_Rep& catalogue = window.catalogue();
  const FilmPopups& shown = FilmPopups{window.control(kNSSBrand), window.control(kNSSFilmType), window.control(kNSSISO)};
  buildFilmBrandsMenu(control(kSFTBrandPopup), catalogue);
  {
    const CFHeld<CFStringRef> brand(CopySelectedItemText(shown.brand));
    char text[256] = {};
    if (brand.ref) CFStringGetCString(brand.ref, text, sizeof text, kCFStringEncodingMacRoman);
    SetMenuItemByString(control(kSFTBrandPopup), text);
    SetFieldText(control(kSFTBrandField), brand.ref);
  }
  // The type menu is built from the brand popup's selection, so the brand has to be set first.
  buildFilmTypesMenu(control(kSFTTypePopup), control(kSFTBrandPopup), catalogue);
  {
    const CFHeld<CFStringRef> type(CopySelectedItemText(shown.type));
    char text[256] = {};
    if (type.ref) CFStringGetCString(type.ref, text, sizeof text, kCFStringEncodingMacRoman);
    SetMenuItemByString(control(kSFTTypePopup), text);
    // "Color Negative 100" is proposed as "Color Negative 100 Copy", so pressing Save does not aim
    // at the shown profile itself. The suffix takes 5 of the 31 characters NameText allows: a type
    // name over 26 has to be shortened by the user.
    const std::string copy = std::string(text) + " Copy";
    const CFHeld<CFStringRef> proposal(negfilm::NewMacRomanString(copy.c_str()));
    SetFieldText(control(kSFTTypeField), proposal.ref);
  }
  buildFilmConstISOMenu(control(kSFTISOPopup));
  int iso = 0;
  const UISB* job = UISBFromHandle(window.job());
  // When the popup has no item for the profile's ISO, its first item is chosen instead.
  if (job && NEGCFPM_GetFilmProfileInfo(job->s16(uisb::kNegFilmType), nullptr, nullptr, nullptr, &iso, nullptr) == 1 &&
      SetMenuItemByNumber(control(kSFTISOPopup), UInt16(iso)) != 0)
    SetControl32BitValue(control(kSFTISOPopup), 1);
  // SaveFilmTable reads the ISO from the popup, so the text field is not needed.
  HideControl(control(kSFTISOField));
  SetUpHelpButton(dialog_, kSFTHelp, gFilmTableHelpMgr, kSFTHelpIndex);
  return noErr;
}

OSStatus CFilmTable_DlgSaveFTB::Run() {
  if (!dialog_) return paramErr;
  WindowRef window = GetDialogWindow(dialog_);
  SetWindowDefaultButton(window, control(kSFTSave));
  SetWindowCancelButton(window, control(kSFTCancel));
  ShowWindow(window);
  const OSStatus focus = SetKeyboardFocus(window, control(kSFTTypeField), kControlFocusNextPart);
  RunDialogModally(dialog_, WinEventHandler, this);
  DisposeDialog(dialog_);
  dialog_ = nullptr;
  // Reports just whether the keyboard focus could be set; whether a table was stored is in
  // save_->saved. A second Run returns paramErr, since dialog_ is now null.
  return focus;
}

OSStatus CFilmTable_DlgSaveFTB::WinEventHandler(EventHandlerCallRef, EventRef event, void* data) {
  if (GetEventClass(event) != kEventClassCommand) return eventNotHandledErr;
  return static_cast<CFilmTable_DlgSaveFTB*>(data)->HandleCommandProcess(CommandOf(event));
}

SInt32 CFilmTable_DlgSaveFTB::EnableFilmTypePBtn() {
  MenuRef menu = PopupMenuOf(control(kSFTTypePopup));
  if (!menu || CountMenuItems(menu) == 0) return -1;
  ActivateControl(control(kSFTTypePopup));
  return 0;
}

OSStatus CFilmTable_DlgSaveFTB::HandleCommandProcess(UInt32 command) {
  WindowRef window = GetDialogWindow(dialog_);
  switch (command) {
    case kSFTBrandPopup: {
      const CFHeld<CFStringRef> brand(CopySelectedItemText(control(kSFTBrandPopup)));
      SetFieldText(control(kSFTBrandField), brand.ref);
      brandChanged_ = 1;
      // The types offered belong to the brand, so the menu is rebuilt before the popup is
      // activated and redrawn.
      buildFilmTypesMenu(control(kSFTTypePopup), control(kSFTBrandPopup), gNegScanSettingWindow->catalogue());
      EnableFilmTypePBtn();
      Draw1Control(control(kSFTTypePopup));
      return SetKeyboardFocus(window, control(kSFTTypeField), kControlFocusNextPart);
    }
    case kSFTTypePopup: {
      const CFHeld<CFStringRef> type(CopySelectedItemText(control(kSFTTypePopup)));
      SetFieldText(control(kSFTTypeField), type.ref);
      return noErr;
    }
    case kSFTSave:
      // After a failed save the loop goes on, so the user can correct the names and try again.
      if (SaveFilmTable() == 0) {
        save_->saved = 1;
        QuitAppModalLoopForWindow(window);
      }
      return noErr;
    case kSFTCancel:
      save_->saved = 0;
      QuitAppModalLoopForWindow(window);
      return noErr;
    case kSFTHelp: gFilmTableHelpMgr.doBtnHelp(kSFTHelpIndex, 0); return eventNotHandledErr;
    case kSFTBrandField:
      brandChanged_ = 1;
      // A typed brand need not be the one the type menu was built for, so that popup is switched
      // off until a brand is chosen from the brand popup again.
      DeactivateControl(control(kSFTTypePopup));
      return eventNotHandledErr;
    default: return eventNotHandledErr;
  }
}

SInt32 CFilmTable_DlgSaveFTB::SaveFilmTable() {
  const CFHeld<CFStringRef> brand(CopyFieldText(control(kSFTBrandField))),
      type(CopyFieldText(control(kSFTTypeField))), isoText(CopySelectedItemText(control(kSFTISOPopup)));
  SInt32 result = -1;
  if (brand.ref && type.ref && isoText.ref && gNegScanSettingWindow) {
    const UISB* job = UISBFromHandle(gNegScanSettingWindow->job());
    // The job's film type picks the profile whose record is copied for a new table; without a job
    // it is profile 0.
    result = StoreUserFilmTable(save_, gNegScanSettingWindow->catalogue(), job ? job->s16(uisb::kNegFilmType) : 0,
                                brand.ref, type.ref, IntOf(isoText.ref));
    if (result == kFTSaveFactoryProfile) ShowCantOverwriteFactoryFPDlg();
    if (result == kFTSaveNameEmpty || result == kFTSaveNameTooLong || result == kFTSaveNameNotPlain)
      ShowNameProblem(result);
  }
  // Sounds for every failure, also those that bring up no message, such as kFTSaveRefused.
  if (result != 0) SysBeep(30);
  return result;
}

void CFilmTable_DlgSaveFTB::ShowNameProblem(SInt32 problem) {
  Str255 message{}, explanation{};
  {
    DialogResourceScope file(CFSTR("NegScanSetting"));
    if (!file.IsOpen()) return;
    GetIndString(message, kNameProblemStrings, 1);
    // String 1 is the message; the explanations follow from 2. kFTSaveNameEmpty gives 2 and a code
    // one lower gives 3, so the codes and the string list must stay in step.
    GetIndString(explanation, kNameProblemStrings, SInt16(kFTSaveNameEmpty - problem + 2));
  }
  SInt16 hit = 0;
  StandardAlert(kAlertCautionAlert, message, explanation, nullptr, &hit);
}

void CFilmTable_DlgSaveFTB::ShowCantOverwriteFactoryFPDlg() {
  DialogRef refusal = nullptr;
  {
    DialogResourceScope file(CFSTR("NegScanSetting"));
    if (file.IsOpen()) refusal = NewFrameworkDialog(kCantOverwriteFactoryDialogID);
  }
  if (!refusal) return;
  ControlRef ok = nullptr;
  if (GetDialogItemAsControl(refusal, 1, &ok) == noErr && ok) {
    const ControlID cid{kCantOverwriteSignature, 1};
    SetControlID(ok, &cid);
    SetControlCommandID(ok, 1);
    SetWindowDefaultButton(GetDialogWindow(refusal), ok);
  }
  // Has to come before the modal loop, which does not return until the refusal is dismissed.
  if (sRefusalShown) sRefusalShown(refusal);
  RunDialogModally(refusal, RefusalHandler, refusal);
  DisposeDialog(refusal);
}
