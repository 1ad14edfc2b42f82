// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog a person answers: the platform's save dialog with the
// scan's options in its custom area (format, numbering and its start
// number, the extension, the application that receives the files), the
// name field kept composed from them, and the start number's alerts.
#include <quasset/PrefDialog.h>
#include <quasset/SaveDialog.h>

#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/Navigation.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr SInt16 kCustomItems = 24200;
constexpr SInt16 kStartNumberAlert = 24100;
constexpr SInt16 kWantedWidth = 400, kWantedHeight = 150;
constexpr SInt16 kAnchorSpan = 319;
constexpr MenuID kFormatMenuID = 24210, kAppMenuID = 24211;

// The custom items, counted from the first custom item F.
enum : SInt16 {
  kFormatPopup = 1,
  kNumbering = 2,
  kStartNumber = 3,
  kArrows = 5,
  kAnchor = 6,
  kWithExtension = 7,
  kExtensionText = 8,
  kSend = 9,
  kAppPopup = 10,
};

// What the dialog works on while it runs.
struct SaveDialogState {
  QSSETHeader* working = nullptr;
  const IEFM_ShowUI* formats = nullptr;
  SaveEventProc eventProc = nullptr;
  SaveDialogAnswer* answer = nullptr;
  SInt16 first = 0;                  // F
  bool customized = false;           // the custom items were added
  SInt16 lastTryWidth = 0, lastTryHeight = 0;
  SInt16 previousNumber = 1;
  SInt16 counter = 1;                // the number the runs reached
  FSSpec last{};                     // the folder and base name of the save before
  SInt16 shown = 1;                  // the number the save takes for the name and folder shown
  bool numberGiven = false;          // the person changed the start number: it no longer follows
  std::vector<SInt16> appEntries;    // the application-list entry of each application item
  MenuRef formatMenu = nullptr;
  MenuRef appMenu = nullptr;
};

ControlRef Item(const NavCBRec* rec, SInt16 n) {
  ControlRef c = nullptr;
  GetDialogItemAsControl(GetDialogFromWindow(rec->window), n, &c);
  return c;
}

ControlRef Custom(const SaveDialogState& s, const NavCBRec* rec, SInt16 n) { return Item(rec, SInt16(s.first + n)); }

void SetText(ControlRef c, const std::string& text) {
  SetControlData(c, kControlEditTextPart, kControlEditTextTextTag, Size(text.size()), text.data());
  Draw1Control(c);
}

std::string GetText(ControlRef c, Size max) {
  char buffer[256] = {};
  Size size = 0;
  GetControlData(c, kControlEditTextPart, kControlEditTextTextTag, std::min<Size>(max, 255), buffer, &size);
  return std::string(buffer, std::size_t(std::min<Size>(size, std::min<Size>(max, 255))));
}

SInt16 NumberIn(ControlRef c) { return SInt16(std::clamp(std::atol(GetText(c, 15).c_str()), -32768L, 32767L)); }

// Inserts an item with a placeholder and then names it, so that no
// character of the name is read as a menu metacharacter.
void AppendLiteral(MenuRef menu, const std::string& name) {
  AppendMenu(menu, reinterpret_cast<ConstStr255Param>("\x01" "x"));
  Str255 text{};
  SetPString(text, name);
  SetMenuItemText(menu, CountMenuItems(menu), text);
}

void AttachMenu(ControlRef popup, MenuRef menu, SInt16 value) {
  SetControlData(popup, kControlMenuPart, kControlPopupButtonMenuHandleTag, sizeof menu, &menu);
  SetControlMaximum(popup, SInt16(CountMenuItems(menu)));
  SetControlValue(popup, value);
  Draw1Control(popup);
}

void ShowExtension(SaveDialogState& s, const NavCBRec* rec, SInt32 format) {
  const std::string extension = FormatExtension(ShowUIName(s.formats, format));
  if (extension.empty()) return;
  QSSETSetExtension(s.working, extension);
  SetText(Custom(s, rec, kExtensionText), extension);
}

// The application menu: the entries in use, a separator and the item that
// opens the preferences dialog; the target application selected.
void BuildAppMenu(SaveDialogState& s, const NavCBRec* rec) {
  if (s.appMenu) DisposeMenu(s.appMenu);
  s.appMenu = NewMenu(kAppMenuID, reinterpret_cast<ConstStr255Param>(""));
  s.appEntries.clear();
  const FSSpec target = s.working->fsspec(qsset::kTargetApp);
  SInt16 selected = 1;
  for (int i = 0; i < qsset::kAppListCount; ++i) {
    if (!QSSETEntryUsed(*s.working, i)) continue;
    const FSSpec entry = s.working->fsspec(qsset::AppEntry(i));
    AppendLiteral(s.appMenu, ApplicationName(entry));
    s.appEntries.push_back(SInt16(i));
    if (SpecName(entry) == SpecName(target)) selected = SInt16(s.appEntries.size());
  }
  AppendMenu(s.appMenu, reinterpret_cast<ConstStr255Param>("\x01" "-"));
  AppendLiteral(s.appMenu, QuassetString(24000, 9));
  AttachMenu(Custom(s, rec, kAppPopup), s.appMenu, selected);
}

// The arrows' range: the start numbers, and the number shown where it is past them.
void SetArrows(const SaveDialogState& s, const NavCBRec* rec, SInt16 number) {
  ControlRef arrows = Custom(s, rec, kArrows);
  const SInt16 highest = std::max(kLastStartNumber, number);
  SetControlMinimum(arrows, 1);
  SetControlMaximum(arrows, highest);
  SetControlValue(arrows, std::clamp<SInt16>(number, 1, highest));
}

void HandleDialogStartUp(SaveDialogState& s, NavCBRec* rec) {
  // The items' controls come from the host's resources too.
  UseQuassetResources resources;
  Handle items = Get1Resource(FourCC("DITL"), kCustomItems);
  if (!items || HandToHand(&items) != noErr) return;
  const OSErr added = NavCustomControl(rec->context, kNavCtlAddControlList, items);
  DisposeHandle(items);
  if (added != noErr || NavCustomControl(rec->context, kNavCtlGetFirstControlID, &s.first) != noErr) return;
  s.customized = true;

  s.formatMenu = NewMenu(kFormatMenuID, reinterpret_cast<ConstStr255Param>(""));
  SInt32 format = 0;
  for (SInt32 i = 0; i < ShowUICount(s.formats); ++i) {
    AppendLiteral(s.formatMenu, ShowUIName(s.formats, i));
    if (format == 0 && ShowUIType(s.formats, i) == s.working->u32(qsset::kExportType)) format = i;
  }
  if (ShowUICount(s.formats) > 0) s.working->set32(qsset::kExportType, ShowUIType(s.formats, format));
  AttachMenu(Custom(s, rec, kFormatPopup), s.formatMenu, SInt16(format + 1));
  ShowExtension(s, rec, format);
  BuildAppMenu(s, rec);

  SetControlValue(Custom(s, rec, kSend), s.working->s16(qsset::kSendToApp) ? 1 : 0);
  const SInt16 start = s.working->s16(qsset::kNextNumber) > 0 ? s.working->s16(qsset::kNextNumber) : SInt16(1);
  s.previousNumber = start;
  s.counter = start;
  s.shown = start;
  s.last = s.working->fsspec(qsset::kSaveSpec);
  SetText(Custom(s, rec, kStartNumber), std::to_string(start));
  // The arrows reach the numbers a save takes: a start number, and the
  // counter where the runs took it past the last start number.
  ControlRef arrows = Custom(s, rec, kArrows);
  SetArrows(s, rec, start);
  SetControlAction(arrows, LittleArrowFunction);
  SetControlReference(arrows, reinterpret_cast<long>(Custom(s, rec, kStartNumber)));
  ControlRef numbering = Custom(s, rec, kNumbering);
  SetControlValue(numbering, QSSETNumbersFiles(*s.working) ? 1 : 0);
  if (s.working->s16(qsset::kJobsInScan) >= 2) DeactivateControl(numbering);
  SetControlValue(Custom(s, rec, kWithExtension), s.working->s16(qsset::kExtensionFlag) ? 1 : 0);
  if (s.working->s16(qsset::kSendToApp)) ActivateControl(Custom(s, rec, kAppPopup));
  else DeactivateControl(Custom(s, rec, kAppPopup));
}

// A start number the person typed or stepped to is theirs from then on.
void NoteNumberGiven(SaveDialogState& s, const NavCBRec* rec) {
  if (GetText(Custom(s, rec, kStartNumber), 15) != std::to_string(s.shown)) s.numberGiven = true;
}

// A name field composed with the number it showed last is composed with
// `number`, its selection kept where the person is typing.
void ShowNumberInName(SaveDialogState& s, NavCBRec* rec, SInt16 number) {
  Str255 field{};
  NavCustomControl(rec->context, kNavCtlGetEditFileName, field);
  const std::string typed(reinterpret_cast<const char*>(field + 1), field[0]);
  const std::string extension = QSSETExtension(*s.working);
  const bool numbering = QSSETNumbersFiles(*s.working), withExtension = s.working->s16(qsset::kExtensionFlag) != 0;
  const std::string base = StripSaveName(typed, extension, s.previousNumber);
  if (!numbering || number == s.previousNumber ||
      typed != ComposeSaveName(base, numbering, s.previousNumber, withExtension, extension))
    return;
  ControlRef focus = nullptr;
  ControlEditTextSelectionRec selection{};
  GetKeyboardFocus(rec->window, &focus);
  const bool inName = focus && focus != Custom(s, rec, kStartNumber) &&
                      GetControlData(focus, kControlEditTextPart, kControlEditTextSelectionTag, sizeof selection,
                                     &selection, nullptr) == noErr;
  SetPString(field, ComposeSaveName(base, numbering, number, withExtension, extension));
  NavCustomControl(rec->context, kNavCtlSetEditFileName, field);
  if (inName) NavCustomControl(rec->context, kNavCtlSelectEditFileName, &selection);
  s.previousNumber = number;
}

// Until the person gives a start number, it follows the name and folder
// shown: it is the number the save takes for them (NumberOfName).
void FollowName(SaveDialogState& s, NavCBRec* rec) {
  if (!s.customized || s.numberGiven) return;
  Str255 field{};
  NavCustomControl(rec->context, kNavCtlGetEditFileName, field);
  const std::string extension = QSSETExtension(*s.working);
  const std::string base =
      StripSaveName(std::string(reinterpret_cast<const char*>(field + 1), field[0]), extension, s.previousNumber);
  AEDesc location{};
  FSSpec folder{};
  std::string path;
  const bool found = NavCustomControl(rec->context, kNavCtlGetLocation, &location) == noErr &&
                     AEGetDescData(&location, &folder, sizeof folder) == noErr && FSSpecToPath(&folder, &path) == noErr;
  AEDisposeDesc(&location);
  FSSpec save{};
  if (!found || !IsValidNameComponent(base)) return;
  if (const OSErr err = PathToFSSpec((path + "/" + ShownBaseName(*s.working, base)).c_str(), &save);
      err != noErr && err != fnfErr)
    return;
  const SInt16 number = NumberOfName(s.last, s.counter, save, s.working->s16(qsset::kJobsInScan),
                                     s.working->s16(qsset::kExtensionFlag) != 0 ? extension : std::string());
  if (number <= 0 || number == s.shown) return;
  ShowNumberInName(s, rec, number);
  s.shown = number;
  SetText(Custom(s, rec, kStartNumber), std::to_string(number));
  SetArrows(s, rec, number);
}

// The name field from the base name in it and the options: "_N" while
// numbering, then the extension; the base name selected. The base name is
// what is left once the number in the field and the number the settings
// held before are taken off (the name shown may carry either: the field
// follows a new name's own numbers without changing the settings).
void UpdateNavEditFileName(SaveDialogState& s, NavCBRec* rec) {
  if (!s.customized) return;
  const SInt16 number = NumberIn(Custom(s, rec, kStartNumber));
  const SInt16 previous = s.working->s16(qsset::kNextNumber);
  s.working->setS16(qsset::kNextNumber, number);
  Str255 field{};
  NavCustomControl(rec->context, kNavCtlGetEditFileName, field);
  const std::string extension = QSSETExtension(*s.working);
  std::string base = StripSaveName(std::string(reinterpret_cast<const char*>(field + 1), field[0]), extension, number);
  base = StripSaveName(base, extension, previous);
  s.previousNumber = number;
  const std::string name = ComposeSaveName(base, QSSETNumbersFiles(*s.working), number,
                                           s.working->s16(qsset::kExtensionFlag) != 0, extension);
  SetPString(field, name);
  NavCustomControl(rec->context, kNavCtlSetEditFileName, field);
  ControlEditTextSelectionRec selection{0, SInt16(std::min<std::size_t>(base.size(), field[0]))};
  NavCustomControl(rec->context, kNavCtlSelectEditFileName, &selection);
}

void MoveItem(ControlRef c, SInt32 h, SInt32 v) { MoveControl(c, SInt16(h), SInt16(v)); }

void HandleSaveDlgUIItemsLayout(SaveDialogState& s, NavCBRec* rec) {
  if (!s.customized) return;
  auto bounds = [&](SInt16 n) {
    Rect r{};
    GetControlBounds(Custom(s, rec, n), &r);
    return r;
  };
  const SInt16 width = SInt16(rec->customRect.right - rec->customRect.left);
  MoveItem(Custom(s, rec, kAnchor), rec->customRect.left + std::abs(width - kAnchorSpan) / 2, bounds(kAnchor).top);
  MoveItem(Custom(s, rec, kFormatPopup), bounds(kAnchor).right, bounds(kFormatPopup).top);
  MoveItem(Custom(s, rec, kNumbering), bounds(kFormatPopup).left - 2, bounds(kNumbering).top);
  MoveItem(Custom(s, rec, kStartNumber), bounds(kNumbering).right, bounds(kNumbering).top + 3);
  MoveItem(Custom(s, rec, kArrows), bounds(kNumbering).right + 49, bounds(kArrows).top);
  MoveItem(Custom(s, rec, kWithExtension), bounds(kNumbering).left, bounds(kWithExtension).top);
  MoveItem(Custom(s, rec, kExtensionText), bounds(kWithExtension).right + 1, bounds(kWithExtension).top + 3);
  MoveItem(Custom(s, rec, kSend), bounds(kWithExtension).left, bounds(kWithExtension).bottom + 8);
  MoveItem(Custom(s, rec, kAppPopup), bounds(kWithExtension).left + 19, bounds(kWithExtension).bottom + 36);
  // While a host-application log names the application, the log decides.
  if (GetHostAppLog(nullptr) == noErr) {
    DeactivateControl(Custom(s, rec, kSend));
    DeactivateControl(Custom(s, rec, kAppPopup));
  }
}

void HandleCustomizeEvent(SaveDialogState& s, NavCBRec* rec) {
  Rect& r = rec->customRect;
  if (r.right == 0 && r.bottom == 0) {
    r.right = SInt16(r.left + kWantedWidth);
    r.bottom = SInt16(r.top + kWantedHeight);
  } else {
    if (r.right - r.left < kWantedWidth && r.right - r.left != s.lastTryWidth) r.right = SInt16(r.left + kWantedWidth);
    if (r.bottom - r.top < kWantedHeight && r.bottom - r.top != s.lastTryHeight) r.bottom = SInt16(r.top + kWantedHeight);
  }
  s.lastTryWidth = SInt16(r.right - r.left);
  s.lastTryHeight = SInt16(r.bottom - r.top);
}

void StartNumberAlert(SInt16 message) {
  UseQuassetResources resources;
  Str255 param{};
  SetPString(param, QuassetMessage(message));
  ParamText(param, nullptr, nullptr, nullptr);
  NoteAlert(kStartNumberAlert, nullptr);
}

void ChooseApplication(SaveDialogState& s, const NavCBRec* rec, SInt16 item) {
  if (item == SInt16(CountMenuItems(s.appMenu))) {
    QuassetPrefDialog dialog(s.working, s.formats);
    if (dialog.acceptChanges()) *s.working = dialog.getQuassetHeader();
    BuildAppMenu(s, rec);
    return;
  }
  if (item >= 1 && item <= SInt16(s.appEntries.size()))
    s.working->setFSSpec(qsset::kTargetApp, s.working->fsspec(qsset::AppEntry(s.appEntries[std::size_t(item - 1)])));
}

void HandleCustomMouseDown(SaveDialogState& s, NavCBRec* rec, const EventRecord& event) {
  Point local = event.where;
  SetPortWindowPort(rec->window);
  GlobalToLocal(&local);
  ControlPartCode part = kControlNoPart;
  ControlRef control = nullptr;
  if (FindControl(local, rec->window, &control) == kControlNoPart || !control) return;
  // A start number typed must leave room for every job's number; the one
  // the save takes for the name, past 999 once the runs went there, is the
  // save's to check.
  const SInt16 number = NumberIn(Custom(s, rec, kStartNumber));
  const SInt16 jobs = std::max<SInt16>(s.working->s16(qsset::kJobsInScan), 1);
  if (number != s.shown && SInt32(number) + jobs - 1 > kLastStartNumber) StartNumberAlert(4);
  else if (number != s.shown && (number < 1 || number > kLastStartNumber)) StartNumberAlert(3);
  SInt16 n = 0;
  for (SInt16 i = 1; i <= kAppPopup && n == 0; ++i)
    if (Custom(s, rec, i) == control) n = i;
  part = HandleControlClick(control, local, event.modifiers, kControlUseOwnAction);
  if (part == kControlNoPart) return;
  switch (n) {
    case kFormatPopup: {
      const SInt32 format = GetControlValue(control) - 1;
      if (format >= 0 && format < ShowUICount(s.formats)) {
        s.working->set32(qsset::kExportType, ShowUIType(s.formats, format));
        ShowExtension(s, rec, format);
      }
      break;
    }
    case kNumbering:
    case kWithExtension:
    case kSend: {
      const SInt16 value = SInt16(1 - GetControlValue(control));
      SetControlValue(control, value);
      const std::size_t field = n == kNumbering ? qsset::kNumbering : n == kWithExtension ? qsset::kExtensionFlag : qsset::kSendToApp;
      s.working->setS16(field, value);
      if (n == kSend) {
        if (value) ActivateControl(Custom(s, rec, kAppPopup));
        else DeactivateControl(Custom(s, rec, kAppPopup));
      }
      break;
    }
    case kAppPopup: ChooseApplication(s, rec, GetControlValue(control)); break;
    default: break;
  }
}

// The record as Save leaves it: its start number the one the field shows.
QSSETHeader Answered(const SaveDialogState& s, const NavCBRec* rec) {
  QSSETHeader answered = *s.working;
  if (s.customized)
    answered.setS16(qsset::kNextNumber,
                    std::clamp<SInt16>(NumberIn(Custom(s, rec, kStartNumber)), 1, kLastFileNumber));
  return answered;
}

// The base name a typed name leaves once Save is answered: its extension
// and the number the start number field shows taken off, as the save
// takes them (Navi_GetSaveFile).
void TakeBaseName(const SaveDialogState& s, const NavCBRec* rec, StringPtr name) {
  SetPString(name, SaveBaseName(Answered(s, rec), std::string(reinterpret_cast<const char*>(name + 1), name[0])));
}

// The file the save writes first for a typed name, which the dialog asks
// about before it is replaced: numbered with the start number the save
// takes (shown once it followed the name typed), with the extension when
// it is added.
void TakeWrittenName(SaveDialogState& s, NavCBRec* rec, StringPtr name) {
  FollowName(s, rec);
  SetPString(name, FirstNameToBeWritten(Answered(s, rec), std::string(reinterpret_cast<const char*>(name + 1), name[0])));
}

// The controls' values into the answer, whichever button ended the dialog;
// cancelled, a number that only followed the name leaves the counter.
void TakeControls(SaveDialogState& s, NavCBRec* rec, bool accepted) {
  if (!s.customized) return;
  SelectWindow(rec->window);
  SaveDialogAnswer& a = *s.answer;
  a.format = s.working->u32(qsset::kExportType);
  a.followsName = !s.numberGiven;
  a.startNumber = accepted || s.numberGiven ? NumberIn(Custom(s, rec, kStartNumber)) : s.counter;
  a.numbering = GetControlValue(Custom(s, rec, kNumbering)) ? 1 : 0;
  a.extensionFlag = GetControlValue(Custom(s, rec, kWithExtension)) ? 1 : 0;
  a.send = s.working->s16(qsset::kSendToApp);
  const SInt16 app = GetControlValue(Custom(s, rec, kAppPopup));
  a.target = app >= 1 && app <= SInt16(s.appEntries.size()) ? s.appEntries[std::size_t(app - 1)] : SInt16(-1);
}

void myCustomEventProc(NavEventCallbackMessage message, NavCBRecPtr rec, void* data) {
  SaveDialogState& s = *static_cast<SaveDialogState*>(data);
  switch (message) {
    case kNavCBStart:
      // (Navi_GetSaveFile took over a host-application log already.)
      HandleDialogStartUp(s, rec);
      FollowName(s, rec);
      UpdateNavEditFileName(s, rec);
      HandleSaveDlgUIItemsLayout(s, rec);
      break;
    case kNavCBCustomize: HandleCustomizeEvent(s, rec); break;
    case kNavCBEvent: {
      EventRecord* event = rec->eventData.eventDataParms.event;
      if (event->what == mouseDown && s.customized) {
        HandleCustomMouseDown(s, rec, *event);
        NoteNumberGiven(s, rec);
        FollowName(s, rec);
        // Composing the name selects the name field; a click into the start
        // number keeps the keys there.
        ControlRef focus = nullptr;
        GetKeyboardFocus(rec->window, &focus);
        UpdateNavEditFileName(s, rec);
        if (focus == Custom(s, rec, kStartNumber)) SetKeyboardFocus(rec->window, focus, kControlEditTextPart);
      } else if ((event->what == keyDown || event->what == autoKey) && s.customized) {
        NoteNumberGiven(s, rec);
        if (s.numberGiven) ShowNumberInName(s, rec, NumberIn(Custom(s, rec, kStartNumber)));
        FollowName(s, rec);
      } else if (event->what == updateEvt) {
        if (s.customized) Draw1Control(Custom(s, rec, kFormatPopup));
        if (s.eventProc && reinterpret_cast<WindowRef>(event->message) != rec->window) s.eventProc(event);
      }
      break;
    }
    case kNavCBNewLocation: FollowName(s, rec); break;
    // The dialog refuses a name whose base stands for a folder.
    case kTBNavCBFileName: TakeBaseName(s, rec, static_cast<StringPtr>(rec->eventData.eventDataParms.param)); break;
    case kTBNavCBWrittenName:
      TakeWrittenName(s, rec, static_cast<StringPtr>(rec->eventData.eventDataParms.param));
      break;
    case kNavCBAdjustRect: HandleSaveDlgUIItemsLayout(s, rec); break;
    case kNavCBAccept:
    case kNavCBCancel: TakeControls(s, rec, message == kNavCBAccept); break;
    case kNavCBTerminate: UpdateNavEditFileName(s, rec); break;
    default: break;
  }
}

}  // namespace

void LittleArrowFunction(ControlRef arrows, ControlPartCode part) {
  auto* field = reinterpret_cast<ControlRef>(GetControlReference(arrows));
  if (!field || (part != kControlUpButtonPart && part != kControlDownButtonPart)) return;
  const bool up = part == kControlUpButtonPart;
  const SInt32 highest = GetControlMaximum(arrows);
  SInt32 number = std::atol(GetText(field, 15).c_str()) + (up ? 1 : -1);
  // Between the last start number and a counter past it no number is
  // taken: a step there goes on to the counter, or back to the last start.
  if (number > kLastStartNumber && number < highest) number = up ? highest : kLastStartNumber;
  const SInt16 value = SInt16(std::clamp<SInt32>(number, GetControlMinimum(arrows), highest));
  SetControlValue(arrows, value);
  SetText(field, std::to_string(value));
}

bool RunSaveDialogWindow(QSSETHeader* working, const IEFM_ShowUI* formats, SaveEventProc eventProc,
                         SaveDialogAnswer* answer) {
  NavDialogOptions options{};
  NavGetDefaultDialogOptions(&options);
  options.dialogOptionFlags = (options.dialogOptionFlags | kNavNoTypePopup | kNavDontAutoTranslate) & ~kNavAllowPreviews;
  SetPString(options.clientName, QuassetString(24000, 2));
  SetPString(options.windowTitle, QuassetString(24000, 7));
  const FSSpec saved = working->fsspec(qsset::kSaveSpec);
  SetPString(options.savedFileName, saved.name[0] ? SpecName(saved) : QuassetString(24000, 4));
  CheckQuassetHeaders(working);

  // The folder the last scan went to while it is there, else Documents.
  AEDesc location{};
  FSSpec folder{};
  SInt16 vRef = 0;
  SInt32 dir = 0;
  if ((saved.parID != 0 && FSMakeFSSpec(saved.vRefNum, saved.parID, nullptr, &folder) == noErr) ||
      (FindFolder(kUserDomain, kDocumentsFolderType, kCreateFolder, &vRef, &dir) == noErr &&
       FSMakeFSSpec(vRef, dir, nullptr, &folder) == noErr))
    AECreateDesc(typeFSS, &folder, sizeof folder, &location);

  SaveDialogState state;
  state.working = working;
  state.formats = formats;
  state.eventProc = eventProc;
  state.answer = answer;
  NavReplyRecord reply{};
  const OSErr err = NavPutFile(location.descriptorType ? &location : nullptr, &reply, &options, myCustomEventProc,
                               FourCC("pref"), FourCC("zrQ5"), &state);
  AEDisposeDesc(&location);
  if (state.formatMenu) DisposeMenu(state.formatMenu);
  if (state.appMenu) DisposeMenu(state.appMenu);
  CheckQuassetHeaders(working);
  answer->save = false;
  if (err == noErr && reply.validRecord) {
    FSSpec chosen{};
    if (AEGetNthPtr(&reply.selection, 1, typeFSS, nullptr, nullptr, &chosen, sizeof chosen, nullptr) == noErr) {
      answer->file = chosen;
      answer->save = true;
      answer->replacing = reply.replacing;
      // Replacing the file named in the dialog was agreed to: its number stands.
      if (reply.replacing) answer->followsName = false;
      NavCompleteSave(&reply, kNavTranslateInPlace);
    }
  }
  NavDisposeReply(&reply);
  return err == noErr || err == userCanceledErr;
}
