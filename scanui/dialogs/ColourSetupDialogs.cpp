// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-management set-up dialogs: the scanner profile alone, or the
// output profiles with the display profile and the options, and the
// profile-information dialog.
#include "DialogSupport.h"

#include <glimmerset/HelpManager.h>
#include "PrefDialogItems.h"

#include <glimmerset/ColourDialogs.h>

#include <servicore/ColorProfiles.h>
#include <servicore/FolderUtils.h>
#include <servicore/ModalDialogs.h>
#include <servicore/ScannerList.h>
#include <servicore/UIStrings.h>

#include <pixelmill/PString.h>

#include <toolbox/Memory.h>
#include <toolbox/Menus.h>
#include <toolbox/Resources.h>

#include <cstring>
#include <string>

// One help manager per dialog, kept at file level because both the dialog function and its event
// handler need it: the function passes it to SetUpHelpButton, the handler calls doBtnHelp, and
// Term follows once the dialog is disposed of.
QKvsaHelpMgr gCMSMSetUpHelpMgr(nullptr, kHelpButtons);
QKvsaHelpMgr gCMSMInfoHelpMgr(nullptr, kHelpButtons);
QKvsaHelpMgr gCMSMScrProfileHelpMgr(nullptr, kHelpButtons);

namespace {
namespace colour {

using namespace prefitems;

constexpr SInt16 kSelectDialog = 2230, kSetupDialog = 2201, kInfoDialog = 3000, kInfoItems = 2510;
// Fixed entries at the head of a profile pop-up. Item 1 stands for a profile from outside the list
// and is enabled only while such a profile is chosen; item 3 exists as a follow-the-scanner choice
// in the RGB pop-up alone.
enum : SInt16 { kLoadedItem = 1, kFollowItem = 3 };
enum : SInt16 { kDisplayKind = 1, kRGBKind = 2, kCMYKKind = 3, kScannerKind = 4 };
// Select-scanner dialog.
enum : SInt16 { kScannerPopup = 3, kLoadScanner = 4, kFirstDescription = 10, kScannerLive = 14, kScannerHelp = 16 };
// Set-up dialog.
enum : SInt16 {
  kInfoButton = 3,
  kMatchingBox = 7,
  kRGBPopup = 8,
  kCMYKPopup = 9,
  kLoadRGB = 10,
  kLoadCMYK = 11,
  kSetupLive = 13,
  kDisplayText = 15,
  kOptionBox = 16,
  kSetupHelp = 17,
  kPleasantBox = 22,
};
// Information dialog.
enum : SInt16 { kKindPopup = 2, kInfoHelp = 3, kFirstInfoText = 9 };
// Button-help entries of the select-scanner, set-up and information dialogs.
constexpr SInt16 kScannerHelpIndex = 14, kSetupHelpIndex = 2, kInfoHelpIndex = 16;
constexpr SInt16 kLoadedText = 20107, kFollowText = 20108, kFirstKindTitle = 20104;
constexpr SInt16 kPleasantFolderString = 106;
constexpr UInt32 kShowWindowCommand = FourCC("swin");

// Set by ShowSelectScannerDialog from its packed argument. SetUpPleasant later reads G_material,
// so the set-up dialog works with the material of the last select-scanner call, or 0 if there was
// none.
SInt16 G_modelCode = 0, G_material = 0;

std::string UIText(SInt16 n) {
  SInt16 length = 0, found = 0;
  const unsigned char* s = UISM_GetUIString(n, 0, &length, &found, 0);
  return s ? std::string(reinterpret_cast<const char*>(s + 1), s[0]) : std::string();
}

void SetMenuText(MenuRef menu, MenuItemIndex item, const std::string& text) {
  Str255 p{};
  p[0] = UInt8(std::min<std::size_t>(text.size(), 255));
  std::memcpy(p + 1, text.data(), p[0]);
  SetMenuItemText(menu, item, p);
}

SInt16 PopupOf(SInt16 kind) {
  return kind == kRGBKind ? SInt16(kRGBPopup) : kind == kCMYKKind ? SInt16(kCMYKPopup) : SInt16(kScannerPopup);
}
// Menu position of the first list entry. RGB starts at 5 because its menu has four fixed items;
// the other pop-ups have two. EntryOf and DLG_SetupPFMenu both count from here and must agree with
// the menu resources.
SInt16 BaseOf(SInt16 kind) { return kind == kRGBKind ? 5 : 3; }

// The same spec is input and output, so a successful check also leaves the caller's spec in the
// form the File Manager resolved. A missing file gives an error and counts as false.
bool Exists(FSSpec* spec) { return FSMakeFSSpec(spec->vRefNum, spec->parID, spec->name, spec) == noErr; }

// Shows a loaded profile (one from outside the list) as item 1, chosen.
void ShowLoaded(DialogRef dialog, SInt16 popup, const PROFILE_INFO& info) {
  MenuRef menu = PopupMenu(dialog, popup);
  if (!menu) return;
  SetMenuText(menu, kLoadedItem, info.description);
  EnableMenuItem(menu, kLoadedItem);
  SetValue(dialog, popup, kLoadedItem);
}

// Fills four consecutive items from first on: with first = 10 these are items 10 to 13. A null
// spec or an unreadable profile blanks them, so the details of an earlier profile do not linger.
void SetDescriptionTexts(DialogRef dialog, SInt16 first, FSSpec* spec) {
  PROFILE_INFO info{};
  const bool read = spec && CM_GetProfileInfo(spec, &info) == 0;
  const char* texts[4] = {info.description, info.colorSpace, info.version, info.date};
  for (SInt16 i = 0; i < 4; ++i) SetText(dialog, SInt16(first + i), read ? texts[i] : "");
}

void Call(CMSUpdateProc callback, long flags, FSSpec* scanner, FSSpec* display, FSSpec* rgb, FSSpec* cmyk, long user) {
  if (callback) callback(flags, scanner, display, rgb, cmyk, user);
}

// The list entry a pop-up value names (null for none), after the kind's
// fixed items.
FSSpec* EntryOf(CMSProfilesDesc** list, SInt16 kind, SInt16 value) {
  if (!list || !*list || (*list)->count <= 0) return nullptr;
  // For RGB, value 7 gives index 2, the third entry. The fixed items and an unset value of 0 give
  // a negative index and so no entry: the follow item, 3, gives -2.
  const SInt16 index = SInt16(value - BaseOf(kind));
  if (index < 0 || index >= (*list)->count) return nullptr;
  return &CMSProfileAt(*list, Size(index))->file;
}

// Working copies for one run of the select-scanner dialog. The handler changes current and flags
// here, and the caller's own values are written after the modal loop ends, which is what makes
// Cancel possible.
struct SelectState {
  SInt16 command;
  DialogRef dialog;
  CMSProfilesDesc** list;
  FSSpec current;
  CMSUpdateProc callback;
  long flags;
  long userData;
  long modelAndMaterial;
};

// Commands carry the dialog's item numbers, so the cases below are item constants. Anything else
// is returned as not handled and goes on to the next handler.
OSStatus CMSMScrPrf_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* s = static_cast<SelectState*>(data);
  DialogRef dialog = s->dialog;
  switch (CommandOf(event)) {
    case kStdOkItemIndex:
    case kStdCancelItemIndex:
      s->command = SInt16(CommandOf(event));
      QuitAppModalLoopForWindow(GetDialogWindow(dialog));
      break;
    case kScannerPopup: {
      FSSpec* named = EntryOf(s->list, kScannerKind, Value(dialog, kScannerPopup));
      // FSSpecCompare gives 1 for the same file and 0 both for different files and for one that
      // cannot be resolved, so choosing the current entry again does nothing, while an
      // unresolvable spec counts as a change.
      if (named && FSSpecCompare(named, &s->current) != 1) {
        if (MenuRef menu = PopupMenu(dialog, kScannerPopup)) {
          // The loaded profile is no longer the chosen one, so item 1 goes back to its standard
          // title and cannot be picked until another profile is loaded.
          SetMenuText(menu, kLoadedItem, UIText(kLoadedText));
          DisableMenuItem(menu, kLoadedItem);
        }
        s->current = *named;
        SetDescriptionTexts(dialog, kFirstDescription, &s->current);
        if (s->flags & kCMSLiveUpdate) Call(s->callback, s->flags, &s->current, nullptr, nullptr, nullptr, s->userData);
      }
      break;
    }
    case kLoadScanner: {
      PROFILE_INFO info{};
      // The packed value holds the model in its low 16 bits and the material above them:
      // 0x00020145 is split into model 0x0145 and material 2.
      if (DLG_NaviCustomLoadProfile(kScannerKind, &info, SInt16(s->modelAndMaterial & 0xFFFF),
                                    SInt16(s->modelAndMaterial >> 16)) == 1) {
        s->current = info.file;
        ShowLoaded(dialog, kScannerPopup, info);
        SetDescriptionTexts(dialog, kFirstDescription, &s->current);
        if (s->flags & kCMSLiveUpdate) Call(s->callback, s->flags, &s->current, nullptr, nullptr, nullptr, s->userData);
      }
      break;
    }
    case kScannerLive:
      s->flags ^= kCMSLiveUpdate;
      SetValue(dialog, kScannerLive, (s->flags & kCMSLiveUpdate) ? 1 : 0);
      // Switching live update on sends the current profile at once, so the receiver catches up
      // with choices made while it was off; switching it off sends nothing.
      if (s->flags & kCMSLiveUpdate) Call(s->callback, s->flags, &s->current, nullptr, nullptr, nullptr, s->userData);
      break;
    case kScannerHelp: gCMSMScrProfileHelpMgr.doBtnHelp(kScannerHelpIndex, 0); break;
    default: return eventNotHandledErr;
  }
  return noErr;
}

// With kCMSCancelDimmed the button is disabled and is not registered as the cancel item either, so
// Escape is not tied to it.
void SetUpCancel(DialogRef dialog, long flags) {
  if (flags & kCMSCancelDimmed) Enable(dialog, kStdCancelItemIndex, false);
  else SetDialogCancelItem(dialog, kStdCancelItemIndex);
}

// State of one run of the set-up dialog. rgb, cmyk and flags are copies that reach the caller
// after the loop; scanner and display are the caller's own specs, so refreshing the display
// profile writes straight into the caller's variable.
struct SetupState {
  SInt16 command;
  DialogRef dialog;
  FSSpec* scanner;
  FSSpec* display;
  FSSpec rgb;
  FSSpec cmyk;
  CMSUpdateProc callback;
  long flags;
  long userData;
  CMSProfilesDesc** rgbList;
  CMSProfilesDesc** cmykList;
};

// The scanner is passed as null here because this dialog cannot change it; the closing call in
// ShowCMSSetupDialog does pass it.
void LiveCall(SetupState* s) {
  if (s->flags & kCMSLiveUpdate) Call(s->callback, s->flags, nullptr, s->display, &s->rgb, &s->cmyk, s->userData);
}

void PopupChosen(SetupState* s, SInt16 popup) {
  DialogRef dialog = s->dialog;
  const bool rgb = popup == kRGBPopup;
  CMSProfilesDesc** list = rgb ? s->rgbList : s->cmykList;
  const SInt16 value = Value(dialog, popup);
  // Picking from the RGB pop-up first drops the follow bit, and the follow item sets it again
  // below. This happens before the file comparison, so the bit is right even when the file stays
  // the same and the function returns early.
  if (rgb) s->flags &= ~kCMSRGBFollowsScanner;
  FSSpec* named = EntryOf(list, rgb ? kRGBKind : kCMYKKind, value);
  if (rgb && value == kFollowItem) {
    s->flags |= kCMSRGBFollowsScanner;
    // EntryOf finds no list entry for the follow item, so the scanner profile itself becomes the
    // RGB profile.
    named = s->scanner;
  }
  FSSpec& current = rgb ? s->rgb : s->cmyk;
  // Item 1 names no list entry and ends here, leaving the loaded profile in place. The same goes
  // for an entry that is already current: no live call is made.
  if (!named || FSSpecCompare(named, &current) == 1) return;
  if (MenuRef menu = PopupMenu(dialog, popup)) {
    SetMenuText(menu, kLoadedItem, UIText(kLoadedText));
    DisableMenuItem(menu, kLoadedItem);
  }
  current = *named;
  LiveCall(s);
}

void LoadInto(SetupState* s, SInt16 kind) {
  PROFILE_INFO info{};
  // Any result but 1 leaves the profile, the pop-up and the receiver untouched.
  if (DLG_NaviCustomLoadProfile(kind, &info, 0, 0) != 1) return;
  (kind == kRGBKind ? s->rgb : s->cmyk) = info.file;
  ShowLoaded(s->dialog, PopupOf(kind), info);
  LiveCall(s);
}

void ShowDisplayProfile(DialogRef dialog, FSSpec* display) {
  PROFILE_INFO info{};
  if (display && CM_GetProfileInfo(display, &info) == 0) SetText(dialog, kDisplayText, info.description);
}

OSStatus CMSMSetUp_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* s = static_cast<SetupState*>(data);
  DialogRef dialog = s->dialog;
  // The flag word is the truth and the box merely mirrors it: the bit is flipped first and the
  // control is then set from the result.
  auto toggle = [&](SInt16 item, long bit) {
    s->flags ^= bit;
    SetValue(dialog, item, (s->flags & bit) ? 1 : 0);
  };
  switch (const UInt32 command = CommandOf(event)) {
    case kStdOkItemIndex:
    case kStdCancelItemIndex:
      s->command = SInt16(command);
      QuitAppModalLoopForWindow(GetDialogWindow(dialog));
      break;
    // Passes the working copies, so the information dialog shows the profiles chosen so far and
    // not those the caller came in with.
    case kInfoButton: DLG_ShowCMSInfoDlg(s->display, &s->rgb, &s->cmyk, 0); break;
    case kMatchingBox:
      toggle(kMatchingBox, kCMSMatching);
      LiveCall(s);
      break;
    case kRGBPopup:
    case kCMYKPopup: PopupChosen(s, SInt16(command)); break;
    case kLoadRGB: LoadInto(s, kRGBKind); break;
    case kLoadCMYK: LoadInto(s, kCMYKKind); break;
    case kSetupLive:
      toggle(kSetupLive, kCMSLiveUpdate);
      LiveCall(s);
      break;
    case kOptionBox:
      toggle(kOptionBox, kCMSOption16);
      // Turning this option on calls back whether or not live update is on; turning it off sends
      // nothing.
      if (s->flags & kCMSOption16) Call(s->callback, s->flags, nullptr, s->display, &s->rgb, &s->cmyk, s->userData);
      break;
    case kPleasantBox:
      toggle(kPleasantBox, kCMSPleasant);
      LiveCall(s);
      break;
    case kShowWindowCommand:
      if (s->display) {
        // Asks for the default display profile alone and shows it again, so the text follows a
        // change made while the dialog is open.
        CMSM_GetDefaultProfiles(nullptr, nullptr, s->display);
        ShowDisplayProfile(dialog, s->display);
      }
      break;
    case kSetupHelp: gCMSMSetUpHelpMgr.doBtnHelp(kSetupHelpIndex, 0); break;
    default: return eventNotHandledErr;
  }
  return noErr;
}

// Item 22: disabled without the model's pleasant profile beside the
// scanner profile, checked and disabled when the model forces it.
void SetUpPleasant(DialogRef dialog, FSSpec* scanner, long flags) {
  const SInt16 model = GetCurrentModelCode();
  // Existence is tested first, so a forced model without the profile still ends up with a disabled
  // box that is not ticked here.
  if (CMSM_PleasantProfileExist(scanner, model, G_material) != noErr) {
    Enable(dialog, kPleasantBox, false);
  } else if (cmsIsACEForced2BeON(model)) {
    SetValue(dialog, kPleasantBox, 1);
    Enable(dialog, kPleasantBox, false);
  } else {
    SetValue(dialog, kPleasantBox, (flags & kCMSPleasant) ? 1 : 0);
  }
}

struct InfoState {
  SInt16 command;
  DialogRef dialog;
  // Ordered by kind, starting with kDisplayKind = 1, so kind 2 (RGB) is specs[1].
  FSSpec* specs[3];
};

SInt16 DLG_SetupCMSInfoItemText(DialogRef dialog, SInt16 kind, FSSpec* spec) {
  PROFILE_INFO info{};
  // This read is a test: on failure the item texts stay as they are and the result is 0, whereas
  // SetDescriptionTexts would blank them.
  if (!spec || kind < kDisplayKind || kind > kCMYKKind || CM_GetProfileInfo(spec, &info) != 0) return 0;
  // The kind is shown by the pop-up: the help button keeps its own title.
  SetDescriptionTexts(dialog, kFirstInfoText, spec);
  return 1;
}

void AppendInfoItems(DialogRef dialog) {
  if (Handle items = GetResource(FourCC("DITL"), kInfoItems)) AppendDITL(dialog, items, overlayDITL);
}

OSStatus CMSMInfo_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* s = static_cast<InfoState*>(data);
  switch (CommandOf(event)) {
    case kStdOkItemIndex:
      s->command = 1;
      QuitAppModalLoopForWindow(GetDialogWindow(s->dialog));
      break;
    case kKindPopup: {
      const SInt16 kind = Value(s->dialog, kKindPopup);
      if (kind < kDisplayKind || kind > kCMYKKind) break;
      // Keeps items 1 to 3 and drops the appended ones; of 12 items, 9 go. Appending the list
      // afresh gives the same item numbers again, and an unreadable profile then shows the
      // resource's own texts instead of those of the previous kind.
      ShortenDITL(s->dialog, SInt16(CountDITL(s->dialog) - 3));
      AppendInfoItems(s->dialog);
      DLG_SetupCMSInfoItemText(s->dialog, kind, s->specs[kind - 1]);
      break;
    }
    case kInfoHelp: gCMSMInfoHelpMgr.doBtnHelp(kInfoHelpIndex, 0); break;
    default: return eventNotHandledErr;
  }
  return noErr;
}

}  // namespace colour
}  // namespace

SInt16 FSSpecCompare(FSSpec* a, FSSpec* b) {
  if (!a || !b) return 0;
  // Both specs are resolved afresh, so two forms of the same location, such as a default volume
  // number and the real one, compare as equal. If either file is missing the answer is 0, which
  // callers must read as "not known to be the same".
  FSSpec x{}, y{};
  if (FSMakeFSSpec(a->vRefNum, a->parID, a->name, &x) != noErr) return 0;
  if (FSMakeFSSpec(b->vRefNum, b->parID, b->name, &y) != noErr) return 0;
  return x.vRefNum == y.vRefNum && x.parID == y.parID && PstrcmpCase(x.name, y.name, 0) == 0 ? 1 : 0;
}

SInt16 cmsIsACEForced2BeON(SInt16 modelCode) {
  FSSpec maker{};
  if (SJFMGetKorvessaFolder(&maker, 0) != 1) return 0;
  std::string path;
  if (FSSpecToPath(&maker, &path) != noErr) return 0;
  const std::string folder = colour::UIText(colour::kPleasantFolderString);
  FSSpec file{};
  if (PathToFSSpec((path + "/" + folder + "/CFGData").c_str(), &file) != noErr) return 0;
  // Opening a resource file makes it current, so the caller's file is noted here and selected
  // again after the close.
  const SInt16 saved = CurResFile();
  const SInt16 ref = FSpOpenResFile(&file, fsRdPerm);
  if (ref <= 0) return 0;
  UseResFile(ref);
  SInt16 answer = 0;
  // Get1Resource searches the current file alone, so a resource with the same type and number in
  // another open file cannot answer.
  if (Handle h = Get1Resource(FourCC("aCEx"), modelCode)) {
    // Joins the first two bytes high byte first, whatever the processor's byte order: 00 01 gives
    // 1. SetUpPleasant takes a non-zero answer as forced.
    if (GetHandleSize(h) >= 2) answer = SInt16((UInt8((*h)[0]) << 8) | UInt8((*h)[1]));
    ReleaseResource(h);
  }
  CloseResFile(ref);
  UseResFile(saved);
  return answer;
}

// Fills a pop-up and picks its value: the follow item if its flag is set, else the list entry
// matching current, else a readable profile from outside the list, else the first entry. The menu
// must arrive with exactly its fixed items, or the numbers counted from base would name the wrong
// ones.
SInt16 DLG_SetupPFMenu(DialogRef dialog, SInt16 kind, CMSProfilesDesc** list, FSSpec* current, long flags) {
  using namespace colour;
  const SInt16 popup = PopupOf(kind), base = BaseOf(kind);
  MenuRef menu = PopupMenu(dialog, popup);
  if (!menu) return 0;
  SetMenuText(menu, kLoadedItem, UIText(kLoadedText));
  if (kind == kRGBKind) SetMenuText(menu, kFollowItem, UIText(kFollowText));
  const bool exists = current && Exists(current);
  SInt16 selection = 0;
  const SInt16 count = list && *list ? (*list)->count : 0;
  for (SInt16 k = 0; k < count; ++k) {
    PROFILE_INFO* entry = CMSProfileAt(*list, Size(k));
    // AppendMenu treats characters such as ; ( and / as commands, so a placeholder is added and
    // the description is then set as plain text.
    AppendMenu(menu, reinterpret_cast<ConstStr255Param>("\x01X"));
    SetMenuText(menu, MenuItemIndex(base + k), entry->description);
    if (exists && FSSpecCompare(current, &entry->file) == 1) selection = SInt16(base + k);
  }
  if (kind == kRGBKind && (flags & kCMSRGBFollowsScanner)) selection = kFollowItem;
  PROFILE_INFO outside{};
  if (selection == 0 && exists && CM_GetProfileInfo(current, &outside) == 0) {
    SetMenuText(menu, kLoadedItem, outside.description);
    selection = kLoadedItem;
  }
  if (selection == 0 && count > 0) {
    selection = base;
    // The spec has to follow the fallback, or the dialog would show the first entry while still
    // holding another file.
    if (current) *current = CMSProfileAt(*list, 0)->file;
  }
  FollowMenuCount(dialog, popup);
  if (selection != kLoadedItem) DisableMenuItem(menu, kLoadedItem);
  else EnableMenuItem(menu, kLoadedItem);
  if (selection) SetValue(dialog, popup, selection);
  return 1;
}

// Returns 0 when the dialog cannot be opened, -1 when its pop-up cannot be filled, and 1 once it
// has run. OK and Cancel both give 1; kCMSConfirmed in *flags tells them apart.
SInt16 ShowSelectScannerDialog(long* flags, FSSpec* scanner, CMSProfilesDesc** list, CMSUpdateProc callback,
                               long userData, long modelAndMaterial) {
  using namespace colour;
  G_modelCode = SInt16(modelAndMaterial & 0xFFFF);
  G_material = SInt16(modelAndMaterial >> 16);
  if (G_modelCode == 0 || !flags || !scanner) return 0;
  DialogResourceScope file(CFSTR("CMSM_UI"));
  SelectState s{0, file.IsOpen() ? NewFrameworkDialog(kSelectDialog) : nullptr, list, *scanner, callback, *flags,
                userData, modelAndMaterial};
  if (!s.dialog) return 0;
  SetPortWindowPort(GetDialogWindow(s.dialog));
  if (DLG_SetupPFMenu(s.dialog, kScannerKind, list, &s.current, s.flags) != 1) {
    DisposeDialog(s.dialog);
    return -1;
  }
  SetDescriptionTexts(s.dialog, kFirstDescription, &s.current);
  SetValue(s.dialog, kScannerLive, (s.flags & kCMSLiveUpdate) ? 1 : 0);
  SetDialogDefaultItem(s.dialog, kStdOkItemIndex);
  SetUpCancel(s.dialog, s.flags);
  SetUpHelpButton(s.dialog, kScannerHelp, gCMSMScrProfileHelpMgr, kScannerHelpIndex);
  SetItemCommands(s.dialog, {kStdOkItemIndex, kStdCancelItemIndex, kLoadScanner, kScannerLive, kScannerPopup});
  RunDialogModally(s.dialog, CMSMScrPrf_EventHandler, &s);
  if (s.command == kStdOkItemIndex) {
    *scanner = s.current;
    *flags = s.flags | kCMSConfirmed;
  } else {
    *flags &= ~kCMSConfirmed;
  }
  // Called after Cancel too: *scanner then still holds the profile passed in, so the receiver is
  // taken back from what live updates had sent.
  Call(callback, *flags, scanner, nullptr, nullptr, nullptr, userData);
  DisposeDialog(s.dialog);
  gCMSMScrProfileHelpMgr.Term();
  DisposeMenus({kSelectDialog});
  return 1;
}

SInt16 ShowCMSSetupDialog(long* flags, FSSpec* scanner, FSSpec* display, FSSpec* rgb, FSSpec* cmyk,
                          CMSProfilesDesc** rgbList, CMSProfilesDesc** cmykList, CMSUpdateProc callback,
                          long userData, long) {
  using namespace colour;
  if (!flags || !scanner || !display || !rgb || !cmyk) return 0;
  const FSSpec incomingRGB = *rgb, incomingCMYK = *cmyk;
  const long incomingFlags = *flags;
  // When RGB follows the scanner, the working RGB profile starts as the scanner's, whatever *rgb
  // holds.
  SetupState s{0, nullptr, scanner, display, (*flags & kCMSRGBFollowsScanner) ? *scanner : *rgb, *cmyk, callback,
               *flags, userData, rgbList, cmykList};
  DialogResourceScope file(CFSTR("CMS_SetupDlg"));
  s.dialog = file.IsOpen() ? NewFrameworkDialog(kSetupDialog) : nullptr;
  if (!s.dialog) return 0;
  DialogRef dialog = s.dialog;
  SetPortWindowPort(GetDialogWindow(dialog));
  for (SInt16 item : {14, 4, 20}) HideDialogItem(dialog, item);
  if (s.flags & kCMSHideMatching) HideDialogItem(dialog, kMatchingBox);
  InitCursor();
  if (DLG_SetupPFMenu(dialog, kRGBKind, rgbList, &s.rgb, s.flags) != 1 ||
      DLG_SetupPFMenu(dialog, kCMYKKind, cmykList, &s.cmyk, s.flags) != 1) {
    DisposeDialog(dialog);
    return -1;
  }
  ShowDisplayProfile(dialog, display);
  // The mode is a field within the flags, so it is masked out and compared as a whole. In this
  // mode the box is ticked and locked, but the kCMSMatching bit is not changed.
  if ((s.flags & kCMSModeField) == kCMSLCHMode) {
    SetValue(dialog, kMatchingBox, 1);
    Enable(dialog, kMatchingBox, false);
  } else {
    SetValue(dialog, kMatchingBox, (s.flags & kCMSMatching) ? 1 : 0);
  }
  SetValue(dialog, kSetupLive, (s.flags & kCMSLiveUpdate) ? 1 : 0);
  SetValue(dialog, kOptionBox, (s.flags & kCMSOption16) ? 1 : 0);
  SetUpPleasant(dialog, scanner, s.flags);
  SetDialogDefaultItem(dialog, kStdOkItemIndex);
  SetUpCancel(dialog, s.flags);
  SetUpHelpButton(dialog, kSetupHelp, gCMSMSetUpHelpMgr, kSetupHelpIndex);
  SetItemCommands(dialog, {kStdOkItemIndex, kStdCancelItemIndex, kInfoButton, kMatchingBox, kOptionBox, kSetupLive,
                           kLoadRGB, kLoadCMYK, kPleasantBox, kRGBPopup, kCMYKPopup});
  RunDialogModally(dialog, CMSMSetUp_EventHandler, &s);
  if (s.command == kStdOkItemIndex) {
    // The callback gets the working specs before they are copied out, so changes it makes to them
    // reach the caller.
    Call(callback, s.flags, scanner, display, &s.rgb, &s.cmyk, userData);
    *rgb = s.rgb;
    *cmyk = s.cmyk;
    *flags = s.flags | kCMSConfirmed;
  } else {
    // Cancel hands the callback copies of the incoming profiles with the incoming flags, which
    // undoes live updates; what it does to the copies does not reach the caller.
    FSSpec r = incomingRGB, c = incomingCMYK;
    Call(callback, incomingFlags, scanner, display, &r, &c, userData);
    *rgb = incomingRGB;
    *cmyk = incomingCMYK;
    *flags = incomingFlags & ~kCMSConfirmed;
  }
  DisposeDialog(dialog);
  gCMSMSetUpHelpMgr.Term();
  DisposeMenus({kSetupDialog, SInt16(kSetupDialog + 1)});
  return 1;
}

// Null specs are accepted: their kind shows the resource's texts. The dialog opens on the display
// profile and changes none of the three.
SInt16 DLG_ShowCMSInfoDlg(FSSpec* display, FSSpec* rgb, FSSpec* cmyk, long) {
  using namespace colour;
  DialogResourceScope file(CFSTR("CMS_SetupDlg"));
  InfoState s{0, file.IsOpen() ? NewFrameworkDialog(kInfoDialog) : nullptr, {display, rgb, cmyk}};
  if (!s.dialog) return 0;
  SetPortWindowPort(GetDialogWindow(s.dialog));
  AppendInfoItems(s.dialog);
  DLG_SetupCMSInfoItemText(s.dialog, kDisplayKind, display);
  SetDialogDefaultItem(s.dialog, kStdOkItemIndex);
  SetItemCommands(s.dialog, {kStdOkItemIndex, kKindPopup});
  SetUpHelpButton(s.dialog, kInfoHelp, gCMSMInfoHelpMgr, kInfoHelpIndex);
  RunDialogModally(s.dialog, CMSMInfo_EventHandler, &s);
  DisposeDialog(s.dialog);
  gCMSMInfoHelpMgr.Term();
  DisposeMenus({kInfoDialog});
  return 1;
}

SInt16 CMSM_GetProfilesDlg(long* flags, FSSpec* scanner, FSSpec* display, FSSpec* rgb, FSSpec* cmyk,
                           CMSProfilesDesc** scannerList, CMSProfilesDesc**, CMSProfilesDesc** rgbList,
                           CMSProfilesDesc** cmykList, CMSUpdateProc callback, long userData, long modelAndMaterial) {
  // The set-up dialog needs all four profiles. A scanner with one of the others missing gets the
  // select-scanner dialog, and no scanner gives 0.
  if (scanner && display && rgb && cmyk)
    return ShowCMSSetupDialog(flags, scanner, display, rgb, cmyk, rgbList, cmykList, callback, userData,
                              modelAndMaterial);
  if (scanner) return ShowSelectScannerDialog(flags, scanner, scannerList, callback, userData, modelAndMaterial);
  return 0;
}
