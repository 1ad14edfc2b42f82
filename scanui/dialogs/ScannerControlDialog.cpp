// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner control dialog and the calibration progress dialog. The
// dialog edits copies of the lamp-off switch and time and of the
// calibration choices, which OK writes to the parameter block (and the
// lamp-off to the scanner); the lamp button and Calibrate Now act on the
// scanner at once. A calibration runs inside the engine, which keeps its
// progress dialog alive through a yield callback.
#include <glimmerset/ScannerControl.h>

#include "DialogSupport.h"

#include <glimmerset/ScannerDialogs.h>

#include <servicore/EngineCalls.h>
#include <servicore/EngineInterface.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/UIPB.h>

#include <toolbox/Menus.h>
#include <toolbox/Resources.h>
#include <toolbox/Sound.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
namespace scanctl {

constexpr SInt16 kControlDialog = 3500, kPagesItems = 3601, kProgressDialog = 3602, kTexts = 3501;
enum : SInt16 {
  kOKItem = 1, kCancelItem, kHelpItem, kTabItem, kAutoOffItem, kMinutesItem, kAutoOffWordsItem, kWarmUpItem,
  kLampLabelItem, kLampStateItem, kLampButtonItem, kMinutesPopupItem, kFirstCalibrationItem,
  kPrescanNoItem = 14, kPrescanYesItem, kFinalNoItem = 17, kFinalYesItem, kCalibrateItem, kLampNoteItem,
  kCalibrationNote1, kCalibrationNote2
};
enum : SInt16 {
  kTitleOff = 1, kTitleOn, kStateOn, kStateOff, kLampTab, kCalibrationTab, kCalibrationFailed, kMinutesName,
  kMinutesUnit
};
enum : SInt16 { kProgressOK = 1, kProgressCancel, kProgressBar, kDoneText, kWorkingText };
constexpr SInt16 kHelpIndex = 10;
constexpr SInt16 kNotReadyErr = -16402, kNoPagesErr = -16401;
// A value typed out of its field's range (the framework's text).
constexpr SInt16 kOutOfRangeErr = -19;
constexpr long kOpenReadyTicks = 60, kCalibrateReadyTicks = 300;
constexpr SInt16 kShortestSeconds = 360;
constexpr UInt16 kCalibratePrescan = 0x2, kCalibrateFinal = 0x1;
constexpr UInt32 kFullCalibration = 0x8000;
constexpr SInt16 kTabHeight = 22;

// gScnControlData: the controls the handler reads and the values edited.
struct ControlData {
  ControlRef autoOff = nullptr, minutes = nullptr, popup = nullptr, lampButton = nullptr;
  MenuRef popupMenu = nullptr;
  SInt16 editSwitch = 0, editTime = 0, warmUpTime = 0;
  std::array<SInt32, 3> autoOffCap{};  // the second: the longest time in seconds
  std::array<SInt32, 3> lampCap{};
};
ControlData gScnControlData;

// The handler's record.
struct SCDlgRecord {
  DialogRef dialog = nullptr;
  bool noAutoOff = false, noLamp = false, noCalibration = false;
  std::uint16_t autoOff[2] = {};
  std::uint16_t lamp[2] = {};
  UIPB* uipb = nullptr;
  SInt16 status = 0;
  // The page of each tab (1 lamp, 2 calibration), tab 1 first.
  std::array<SInt16, 2> tabPage{};
  std::array<std::string, 2> tabTitle;
};

QKvsaHelpMgr gSCDHelpMgr(nullptr, kHelpButtons);
DialogRef gCalibProgrDlg = nullptr;
ModalFilterUPP gEventFilterUPP = nullptr;

ControlRef Item(DialogRef dialog, SInt16 item) {
  ControlRef control = nullptr;
  GetDialogItemAsControl(dialog, item, &control);
  return control;
}

void SetActive(DialogRef dialog, SInt16 item, bool active) {
  if (ControlRef c = Item(dialog, item)) active ? ActivateControl(c) : DeactivateControl(c);
}

std::string IndText(SInt16 index) {
  Str255 text{};
  GetIndString(text, kTexts, index);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

Handle ItemHandle(DialogRef dialog, SInt16 item) {
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect box{};
  GetDialogItem(dialog, item, &type, &handle, &box);
  return handle;
}

void SetText(DialogRef dialog, SInt16 item, const std::string& text) {
  Str255 p{};
  p[0] = UInt8(std::min<std::size_t>(text.size(), 255));
  std::memcpy(p + 1, text.data(), p[0]);
  SetDialogItemText(ItemHandle(dialog, item), p);
}

std::string Text(DialogRef dialog, SInt16 item) {
  Str255 p{};
  GetDialogItemText(ItemHandle(dialog, item), p);
  return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

// The number at the start of a text (0 when none).
SInt16 WholeNumber(const std::string& text) { return SInt16(std::atoi(text.c_str())); }

SInt32 LongestSeconds() { return gScnControlData.autoOffCap[1]; }
bool TimeInRange(SInt32 seconds) { return seconds >= kShortestSeconds && seconds <= LongestSeconds(); }

// The minutes field in red, or in the foreground colour.
void ShowMinutesInRed(bool red) {
  ControlFontStyleRec style{};
  if (red) {
    style.flags = kControlUseForeColorMask;
    style.foreColor = RGBColor{65535, 0, 0};
  }
  SetControlFontStyle(gScnControlData.minutes, &style);
  Draw1Control(gScnControlData.minutes);
}

// The pop-up shows the item whose number equals the minutes; the last item
// (the field's own) is never matched, and no match leaves it at 0.
void SelectMinutesItem(SInt16 minutes) {
  ControlRef popup = gScnControlData.popup;
  MenuRef menu = gScnControlData.popupMenu;
  if (!popup) return;
  SetControlMinimum(popup, 0);
  SetControlValue(popup, 0);
  const UInt16 count = menu ? CountMenuItems(menu) : 0;
  for (UInt16 i = 1; i < count; ++i) {
    Str255 text{};
    GetMenuItemText(menu, MenuItemIndex(i), text);
    if (WholeNumber(std::string(reinterpret_cast<const char*>(text + 1), text[0])) == minutes) {
      SetControlValue(popup, SInt16(i));
      break;
    }
  }
}

void SetMinutesText(DialogRef dialog, SInt16 seconds) { SetText(dialog, kMinutesItem, std::to_string(seconds / 60)); }

// The lamp's state: 151 names the light source, 131 is the older form.
bool ReadLamp(std::uint16_t words[2], SInt16* code) {
  SInt16 status = 0;
  SEGet(kSECmdMaterial, 0, SEData(words), &status);
  *code = kSECmdMaterial;
  if (status == kSEStatusOK) return true;
  SEGet(kSECmdLampControl, 0, SEData(words), &status);
  *code = kSECmdLampControl;
  return status == kSEStatusOK;
}

void ShowLamp(DialogRef dialog, bool on) {
  const std::string title = IndText(on ? kTitleOn : kTitleOff);
  Str255 p{};
  p[0] = UInt8(std::min<std::size_t>(title.size(), 255));
  std::memcpy(p + 1, title.data(), p[0]);
  if (gScnControlData.lampButton) SetControlTitle(gScnControlData.lampButton, p);
  SetText(dialog, kLampStateItem, IndText(on ? kStateOn : kStateOff));
}

void ShowPage(SCDlgRecord* r, SInt16 page) {
  DialogRef d = r->dialog;
  const bool lamp = page == 1;
  for (SInt16 i = kAutoOffItem; i <= kMinutesPopupItem; ++i) lamp ? ShowDialogItem(d, i) : HideDialogItem(d, i);
  for (SInt16 i = kFirstCalibrationItem; i <= kCalibrateItem; ++i) lamp ? HideDialogItem(d, i) : ShowDialogItem(d, i);
  lamp ? ShowDialogItem(d, kLampNoteItem) : HideDialogItem(d, kLampNoteItem);
  for (SInt16 i : {kCalibrationNote1, kCalibrationNote2}) lamp ? HideDialogItem(d, i) : ShowDialogItem(d, i);
  // The field is live only while the automatic lamp-off is on.
  SetActive(d, kMinutesItem, lamp && !r->noAutoOff && gScnControlData.editSwitch);
}

// ---- The tabs: a pane over the page area with one tab per page ------------

SCDlgRecord* RecordOfTabs(ControlRef tabs) { return reinterpret_cast<SCDlgRecord*>(GetControlReference(tabs)); }

Rect TabRect(ControlRef tabs, SInt16 tab) {
  Rect bounds{};
  GetControlBounds(tabs, &bounds);
  const SInt16 width = 110;
  const SInt16 left = SInt16(bounds.left + 8 + (tab - 1) * (width + 2));
  return Rect{bounds.top, left, SInt16(bounds.top + kTabHeight), SInt16(left + width)};
}

void DrawTabs(ControlRef tabs, SInt16) {
  SCDlgRecord* r = RecordOfTabs(tabs);
  Rect bounds{};
  GetControlBounds(tabs, &bounds);
  // The pane lies under the page's items and is drawn after them: it draws
  // the tab strip and the page's frame only.
  Rect strip{bounds.top, bounds.left, SInt16(bounds.top + kTabHeight - 1), bounds.right};
  Rect page{SInt16(bounds.top + kTabHeight - 1), bounds.left, bounds.bottom, bounds.right};
  EraseRect(&strip);
  FrameRect(&page);
  for (SInt16 tab = 1; r && tab <= GetControlMaximum(tabs); ++tab) {
    Rect t = TabRect(tabs, tab);
    const bool chosen = tab == GetControlValue(tabs);
    const RGBColor fill = chosen ? RGBColor{0xFFFF, 0xFFFF, 0xFFFF} : RGBColor{0xD800, 0xD800, 0xD800};
    RGBForeColor(&fill);
    PaintRect(&t);
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    FrameRect(&t);
    if (chosen) {
      // The chosen tab opens into its page.
      const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
      RGBForeColor(&white);
      MoveTo(SInt16(t.left + 1), SInt16(t.bottom - 1));
      LineTo(SInt16(t.right - 2), SInt16(t.bottom - 1));
      RGBForeColor(&black);
    }
    const std::string& title = r->tabTitle[std::size_t(tab - 1)];
    MoveTo(SInt16(t.left + 10), SInt16(t.top + 15));
    DrawText(title.data(), 0, SInt16(title.size()));
  }
}

SInt16 TabAt(ControlRef tabs, Point where) {
  for (SInt16 tab = 1; tab <= GetControlMaximum(tabs); ++tab) {
    const Rect t = TabRect(tabs, tab);
    if (PtInRect(where, &t)) return tab;
  }
  return 0;
}

ControlPartCode HitTabs(ControlRef tabs, Point where) {
  return TabAt(tabs, where) ? kControlButtonPart : kControlNoPart;
}

// A click on a tab chooses it; the dialog then shows its page (command 4).
ControlPartCode TrackTabs(ControlRef tabs, Point start, ControlActionUPP) {
  const SInt16 tab = TabAt(tabs, start);
  if (!tab) return kControlNoPart;
  SetControlValue(tabs, tab);
  return kControlButtonPart;
}

// Puts the tab pane in the place of item 4.
bool MakeTabs(SCDlgRecord* r) {
  ControlRef tabs = NewPaneInItemPlace(r->dialog, kTabItem, DrawTabs, HitTabs, TrackTabs, r);
  if (!tabs) return false;
  SInt16 count = 0;
  if (!r->noAutoOff || !r->noLamp) {
    r->tabPage[std::size_t(count)] = 1;
    r->tabTitle[std::size_t(count++)] = IndText(kLampTab);
  }
  if (!r->noCalibration) {
    r->tabPage[std::size_t(count)] = 2;
    r->tabTitle[std::size_t(count++)] = IndText(kCalibrationTab);
  }
  SetControlMinimum(tabs, 1);
  SetControlMaximum(tabs, std::max<SInt16>(count, 1));
  SetControlValue(tabs, 1);
  return true;
}

SInt16 PageOfTab(SCDlgRecord* r) {
  const SInt16 tab = GetControlValue(Item(r->dialog, kTabItem));
  return tab >= 1 && tab <= 2 && r->tabPage[std::size_t(tab - 1)] ? r->tabPage[std::size_t(tab - 1)] : SInt16(1);
}

// ---- Commands ------------------------------------------------------------------

void WriteCalibrationFlags(SCDlgRecord* r) {
  UInt16 flags = UInt16(r->uipb->s16(uipb::kScannerControl));
  flags = UInt16(flags & ~(kCalibratePrescan | kCalibrateFinal));
  if (GetControlValue(Item(r->dialog, kPrescanYesItem))) flags |= kCalibratePrescan;
  if (GetControlValue(Item(r->dialog, kFinalYesItem))) flags |= kCalibrateFinal;
  r->uipb->setS16(uipb::kScannerControl, SInt16(flags));
}

// OK: the lamp-off is taken only within its range; the calibration choices
// are written when the dialog closes.
void PressOK(SCDlgRecord* r) {
  bool accepted = true;
  if (!r->noAutoOff) {
    ControlData& d = gScnControlData;
    d.editTime = SInt16(std::clamp<SInt32>(SInt32(WholeNumber(Text(r->dialog, kMinutesItem))) * 60, 0, 0x7FFF));
    const SInt16 storedSwitch = r->uipb->s16(uipb::kLampSetting) != 0 ? 1 : 0;
    if (d.editSwitch != storedSwitch || d.editTime != r->uipb->s16(uipb::kLampTime)) {
      accepted = TimeInRange(d.editTime);
      if (accepted) {
        r->uipb->setS16(uipb::kLampSetting, d.editSwitch);
        r->uipb->setS16(uipb::kLampTime, d.editTime);
        r->autoOff[0] = std::uint16_t(d.editSwitch);
        r->autoOff[1] = std::uint16_t(d.editTime);
        SESet(kSECmdAutoLamp, SEData(r->autoOff), 0, &r->status);
      }
    }
  }
  if (accepted) {
    WriteCalibrationFlags(r);
    QuitAppModalLoopForWindow(GetDialogWindow(r->dialog));
    return;
  }
  // The time out of range: the person is told the range and corrects it,
  // on the lamp's page (the first tab, as the time is there to edit).
  if (ControlRef tabs = Item(r->dialog, kTabItem); tabs && PageOfTab(r) != 1) {
    SetControlValue(tabs, 1);
    Draw1Control(tabs);
    ShowPage(r, 1);
  }
  ShowMinutesInRed(true);
  const std::string unit = " " + IndText(kMinutesUnit);
  RangeErrorMessage(FourCC("SCTL"), 2, 1, kOutOfRangeErr, IndText(kMinutesName),
                    std::to_string(kShortestSeconds / 60) + unit, std::to_string(LongestSeconds() / 60) + unit,
                    Text(r->dialog, kMinutesItem));
  SelectDialogItemText(r->dialog, kMinutesItem, 0, 32767);
}

void ToggleAutoOff(SCDlgRecord* r) {
  ControlData& d = gScnControlData;
  SetControlValue(d.autoOff, GetControlValue(d.autoOff) ? 0 : 1);
  d.editSwitch = d.editSwitch ? 0 : 1;
  SetActive(r->dialog, kMinutesPopupItem, d.editSwitch);
  SetActive(r->dialog, kMinutesItem, d.editSwitch);
}

void MinutesTyped(SCDlgRecord* r) {
  ControlData& d = gScnControlData;
  d.editTime = SInt16(std::clamp<SInt32>(SInt32(WholeNumber(Text(r->dialog, kMinutesItem))) * 60, 0, 0x7FFF));
  ShowMinutesInRed(!TimeInRange(d.editTime));
  SetMinutesText(r->dialog, d.editTime);
  SelectMinutesItem(SInt16(d.editTime / 60));
}

// An item that is no number (the field's own) leaves the minutes as typed.
void MinutesChosen(SCDlgRecord* r) {
  ControlData& d = gScnControlData;
  const SInt16 item = GetControlValue(d.popup);
  if (item < 1 || !d.popupMenu) return;
  Str255 text{};
  GetMenuItemText(d.popupMenu, MenuItemIndex(item), text);
  const SInt16 minutes = WholeNumber(std::string(reinterpret_cast<const char*>(text + 1), text[0]));
  if (minutes <= 0) {
    SelectDialogItemText(r->dialog, kMinutesItem, 0, 32767);
    return;
  }
  SetText(r->dialog, kMinutesItem, std::to_string(minutes));
  ShowMinutesInRed(false);
  d.editTime = SInt16(minutes * 60);
}

void SwitchLamp(SCDlgRecord* r) {
  std::uint16_t defaults[2] = {};
  SInt16 status = 0;
  SEGetDefault(kSECmdMaterial, 0, SEData(defaults), &status);
  if (status != kSEStatusOK) SEGetDefault(kSECmdLampControl, 0, SEData(defaults), &status);
  gScnControlData.warmUpTime = SInt16(defaults[1]);
  std::uint16_t lamp[2] = {};
  SInt16 code = 0;
  if (!ReadLamp(lamp, &code)) return;
  const bool on = lamp[0] == 0;
  if (on) {
    const std::uint16_t onState = code == kSECmdMaterial && r->uipb->s16(uipb::kMaterial) != 0 ? 2 : 1;
    r->lamp[0] = onState;
    r->lamp[1] = std::uint16_t(gScnControlData.warmUpTime);
  } else {
    r->lamp[0] = 0;
    r->lamp[1] = 1;
  }
  SESet(code, SEData(r->lamp), 0, &r->status);
  ShowLamp(r->dialog, on);
}

// Whether the scanner takes the dialog's commands now; if not, said so. A
// scanner a Stop left busy answers every one of them busy at once (nothing
// waits for it until the next Preview or Scan): said busy, not unready.
bool ScannerTakesCommands(long ticks) {
  if (SEScannerLeftBusy()) {
    ErrorMessage(FourCC("SCDL"), 1, 1, kSEErrBusy, 0);
    return false;
  }
  if (SEMTestFuncReady(ticks, nullptr, 0, 0, 0) == 1) return true;
  ErrorMessage(FourCC("SCDL"), 1, 1, kNotReadyErr, 0);
  return false;
}

// Calibrate Now, with the dialogs' resource file open: once the scanner is
// ready, the lamp's warm-up and the calibration with its progress dialog.
SInt16 RunCalibration();
SInt16 Calibrate(UIPB* uipb) {
  if (!ScannerTakesCommands(kCalibrateReadyTicks)) return 0;
  return DoScannerWarmUpDialog(uipb) ? RunCalibration() : SInt16(0);
}

// Calibrate Now: the items wait while the lamp warms up and the scanner
// calibrates, then come back as they were.
void CalibrateNow(SCDlgRecord* r) {
  std::array<bool, kCalibrateItem + 1> active{};
  for (SInt16 i = 1; i <= kCalibrateItem; ++i) {
    ControlRef c = Item(r->dialog, i);
    active[std::size_t(i)] = c && IsControlActive(c);
    SetActive(r->dialog, i, false);
  }
  Calibrate(r->uipb);
  for (SInt16 i = 1; i <= kCalibrateItem; ++i)
    if (active[std::size_t(i)]) SetActive(r->dialog, i, true);
}

OSStatus SCDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* r = static_cast<SCDlgRecord*>(data);
  const UInt32 command = CommandOf(event);
  switch (command) {
    case kOKItem: PressOK(r); break;
    case kCancelItem: QuitAppModalLoopForWindow(GetDialogWindow(r->dialog)); break;
    case kHelpItem: gSCDHelpMgr.doBtnHelp(kHelpIndex, 0); break;
    case kTabItem: ShowPage(r, PageOfTab(r)); break;
    case kAutoOffItem: ToggleAutoOff(r); break;
    case kMinutesItem: MinutesTyped(r); break;
    case kLampButtonItem: SwitchLamp(r); break;
    case kMinutesPopupItem: MinutesChosen(r); break;
    case kPrescanNoItem:
    case kPrescanYesItem:
    case kFinalNoItem:
    case kFinalYesItem: {
      // The clicked button and its partner change places.
      const SInt16 partner = command == kPrescanNoItem ? kPrescanYesItem
                             : command == kPrescanYesItem ? kPrescanNoItem
                             : command == kFinalNoItem    ? kFinalYesItem
                                                          : kFinalNoItem;
      ControlRef clicked = Item(r->dialog, SInt16(command));
      ControlRef other = Item(r->dialog, partner);
      SetControlValue(clicked, GetControlValue(clicked) ? 0 : 1);
      SetControlValue(other, GetControlValue(other) ? 0 : 1);
      break;
    }
    case kCalibrateItem: CalibrateNow(r); break;
    default: return eventNotHandledErr;
  }
  return noErr;
}

// The minutes field takes at most two digits and the editing keys.
ControlKeyFilterResult numericFilter(ControlRef control, SInt16*, SInt16* charCode, EventModifiers*) {
  const UInt8 c = UInt8(*charCode);
  if (c == 3 || c == 8 || c == 13 || c == 32) return kControlKeyFilterPassKey;
  if (c == 27) return kControlKeyFilterBlockKey;
  if (c >= '0' && c <= '9') {
    Str255 text{};
    GetDialogItemText(reinterpret_cast<Handle>(control), text);
    ControlEditTextSelectionRec selection{};
    GetControlData(control, 0, kControlEditTextSelectionTag, sizeof selection, &selection, nullptr);
    if (text[0] - (selection.selEnd - selection.selStart) + 1 <= 2) return kControlKeyFilterPassKey;
  }
  SysBeep(1);
  return kControlKeyFilterBlockKey;
}

// Steps 3 to 12 of the opening, with the dialog made; false when the
// pages could not be appended.
bool SetUp(SCDlgRecord* r) {
  DialogRef d = r->dialog;
  ControlData& data = gScnControlData;
  data = ControlData{};
  SInt16 status = 0;
  SECapAvail(kSECmdAutoLamp, 0, SEData(data.autoOffCap.data()), &status);
  r->noAutoOff = status != kSEStatusOK;
  SECapAvail(kSECmdMaterial, 0, SEData(data.lampCap.data()), &status);
  if (status != kSEStatusOK) SECapAvail(kSECmdLampControl, 0, SEData(data.lampCap.data()), &status);
  r->noLamp = status != kSEStatusOK;
  r->noCalibration = !ScannerCanCalibrate();
  Handle pages = GetResource(FourCC("DITL"), kPagesItems);
  if (!pages) return false;
  AppendDITL(d, pages, overlayDITL);
  ReleaseResource(pages);
  if (!MakeTabs(r)) return false;
  data.autoOff = Item(d, kAutoOffItem);
  data.minutes = Item(d, kMinutesItem);
  data.popup = Item(d, kMinutesPopupItem);
  data.lampButton = Item(d, kLampButtonItem);
  if (data.popup)
    GetControlData(data.popup, 0, kControlPopupButtonMenuHandleTag, sizeof data.popupMenu, &data.popupMenu, nullptr);

  if (r->noAutoOff) {
    for (SInt16 i : {kAutoOffItem, kMinutesItem, kMinutesPopupItem, kAutoOffWordsItem}) SetActive(d, i, false);
    SelectMinutesItem(-1);
  } else {
    data.editSwitch = r->uipb->s16(uipb::kLampSetting) != 0 ? 1 : 0;
    SetControlValue(data.autoOff, data.editSwitch);
    SetActive(d, kMinutesPopupItem, data.editSwitch);
    SetActive(d, kMinutesItem, data.editSwitch);
    data.editTime = SInt16(std::clamp<SInt32>(r->uipb->s16(uipb::kLampTime), kShortestSeconds,
                                              std::max<SInt32>(LongestSeconds(), kShortestSeconds)));
    SetMinutesText(d, data.editTime);
    SelectMinutesItem(SInt16(data.editTime / 60));
  }
  SetActive(d, kWarmUpItem, false);
  std::uint16_t lamp[2] = {};
  SInt16 code = 0;
  if (ReadLamp(lamp, &code))
    ShowLamp(d, lamp[0] != 0);
  else
    SetActive(d, kLampButtonItem, false);
  if (r->noAutoOff && r->noLamp) {
    SetActive(d, kLampLabelItem, false);
    SetActive(d, kOKItem, false);
  } else {
    SetDialogDefaultItem(d, kOKItem);
  }
  SetDialogCancelItem(d, kCancelItem);
  SetUpHelpButton(d, kHelpItem, gSCDHelpMgr, kHelpIndex);
  const UInt16 flags = UInt16(r->uipb->s16(uipb::kScannerControl));
  SetControlValue(Item(d, kPrescanYesItem), (flags & kCalibratePrescan) ? 1 : 0);
  SetControlValue(Item(d, kPrescanNoItem), (flags & kCalibratePrescan) ? 0 : 1);
  SetControlValue(Item(d, kFinalYesItem), (flags & kCalibrateFinal) ? 1 : 0);
  SetControlValue(Item(d, kFinalNoItem), (flags & kCalibrateFinal) ? 0 : 1);
  ShowPage(r, r->tabPage[0] ? r->tabPage[0] : SInt16(1));
  SetItemCommands(d, {kTabItem, kOKItem, kCancelItem, kAutoOffItem, kMinutesItem, kLampButtonItem,
                      kMinutesPopupItem, kPrescanYesItem, kPrescanNoItem, kFinalYesItem, kFinalNoItem,
                      kCalibrateItem});
  ControlKeyFilterUPP filter = numericFilter;
  if (data.minutes) SetControlData(data.minutes, 0, kControlEditTextKeyFilterTag, sizeof filter, &filter);
  return true;
}

// The pop-ups' menus come from the dialog's file and are not the
// controls' to dispose of.
void DisposeDialogAndMenus(DialogRef dialog) {
  std::array<MenuRef, 2> menus{};
  for (std::size_t i = 0; i < menus.size(); ++i)
    if (ControlRef popup = Item(dialog, i == 0 ? kMinutesPopupItem : kWarmUpItem))
      GetControlData(popup, 0, kControlPopupButtonMenuHandleTag, sizeof menus[i], &menus[i], nullptr);
  DisposeDialog(dialog);
  for (MenuRef menu : menus)
    if (menu) DisposeMenu(menu);
}

// ---- Calibration progress ------------------------------------------------------------

// One pass of the progress dialog's events: idle time lets the bar move and
// ends the pass.
Boolean CalibrationProcessEventFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit) {
  if (event->what != nullEvent) return StdFilterProc(dialog, event, itemHit);
  IdleControls(GetDialogWindow(dialog));
  *itemHit = 0;
  return true;
}

// The engine's yield while it calibrates: 0 stops it.
std::int32_t CalibrationYieldProc(std::int16_t, std::int32_t) {
  if (!gCalibProgrDlg) return 0;
  DialogItemIndex item = 0;
  ModalDialog(gEventFilterUPP, &item);
  if (item != kProgressCancel) return 1;
  DisposeDialog(gCalibProgrDlg);
  gCalibProgrDlg = nullptr;
  return 0;
}

OSStatus SCPDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  if (CommandOf(event) != kProgressOK) return eventNotHandledErr;
  QuitAppModalLoopForWindow(GetDialogWindow(static_cast<DialogRef>(data)));
  return noErr;
}

SInt16 RunCalibration() {
  gCalibProgrDlg = NewFrameworkDialog(kProgressDialog);
  if (!gCalibProgrDlg) return 0;
  DialogRef d = gCalibProgrDlg;
  HideDialogItem(d, kProgressOK);
  HideDialogItem(d, kDoneText);
  SetDialogCancelItem(d, kProgressCancel);
  if (ControlRef bar = Item(d, kProgressBar)) {
    const Boolean indeterminate = true;
    SetControlData(bar, 0, kControlProgressBarIndeterminateTag, sizeof indeterminate, &indeterminate);
  }
  gEventFilterUPP = NewModalFilterUPP(CalibrationProcessEventFilter);
  ShowWindow(GetDialogWindow(d));
  BringToFront(GetDialogWindow(d));
  SInt16 status = 0;
  const SInt16 result = SECall(kSECmdCalibrationMode, kSEOpSet, kFullCalibration,
                               reinterpret_cast<std::uintptr_t>(&CalibrationYieldProc), &status);
  if (gCalibProgrDlg && result != 0) {
    // A finished calibration says so; one the scanner failed says why (the
    // engine's answer, or the command's status).
    if (result != kSEStatusOK || status != kSEStatusOK) {
      const SInt16 error = result != kSEStatusOK ? result : status;
      SetText(d, kDoneText, IndText(kCalibrationFailed) + std::to_string(error) + ".");
    }
    for (SInt16 i : {kProgressCancel, kProgressBar, kWorkingText}) HideDialogItem(d, i);
    SetDialogDefaultItem(d, kProgressOK);
    SysBeep(1);
    ShowDialogItem(d, kProgressOK);
    ShowDialogItem(d, kDoneText);
    SetItemCommands(d, {kProgressOK});
    RunDialogModally(d, SCPDlg_EventHandler, d);
  }
  if (gCalibProgrDlg) DisposeDialog(gCalibProgrDlg);
  gCalibProgrDlg = nullptr;
  DisposeModalFilterUPP(gEventFilterUPP);
  gEventFilterUPP = nullptr;
  return 1;
}

SInt16 RunControlDialog(UIPB* uipb) {
  if (!uipb) return 0;
  if (!ScannerTakesCommands(kOpenReadyTicks)) return 0;
  DialogResourceScope file(CFSTR("T3_DLGScannerControl"));
  SCDlgRecord record;
  record.uipb = uipb;
  record.dialog = file.IsOpen() ? NewFrameworkDialog(kControlDialog) : nullptr;
  if (!record.dialog) {
    ErrorMessage(FourCC("SCDL"), 1, 1, kNoPagesErr, 0);
    return 0;
  }
  SetPortWindowPort(GetDialogWindow(record.dialog));
  InitCursor();
  if (!SetUp(&record)) {
    ErrorMessage(FourCC("SCDL"), 1, 1, kNoPagesErr, 0);
    DisposeDialogAndMenus(record.dialog);
    gScnControlData = ControlData{};
    return 0;
  }
  RunDialogModally(record.dialog, SCDlg_EventHandler, &record);
  DisposeDialogAndMenus(record.dialog);
  gScnControlData = ControlData{};
  gSCDHelpMgr.Term();
  return 1;
}

}  // namespace scanctl
}  // namespace

SInt16 DoScannerCalibrationProcessDialog() { return scanctl::RunCalibration(); }

Boolean ScannerCanCalibrate() {
  SInt16 status = 0;
  SECapAvail(kSECmdCalibrationMode, 0, 0, &status);
  return status == kSEStatusOK;
}

SInt16 CalibrateScannerNow(UIPB* uipb) {
  DialogResourceScope file(CFSTR("T3_DLGScannerControl"));
  return file.IsOpen() ? scanctl::Calibrate(uipb) : SInt16(0);
}

SInt16 DoScannerControlDialog(UIPB* uipb) { return scanctl::RunControlDialog(uipb); }
