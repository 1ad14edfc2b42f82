// SPDX-License-Identifier: GPL-3.0-or-later
// Job options of the settings window that bypass the value update: the
// scanner profile and its popup, the rotation button and its chooser, the
// dust-removal popup; the filter popup's filters, the image category after
// a tool changed by hand, and the window's icons with the lock buttons.
#include <glimmerset/FrameworkBundle.h>
#include <glimmerset/AutoFunctions.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/MultiEdit.h>
#include <glimmerset/SettingFlags.h>
#include <glimmerset/SettingsMenus.h>
#include <glimmerset/SettingsWindow.h>
#include <glimmerset/WindowManager.h>

#include "FamilyLinks.h"
#include "FilterUI.h"
#include "HookTable.h"
#include "SettingsMenuCommon.h"
#include "SettingWindowRecord.h"
#include "SettingWindowSteps.h"
#include "WindowLinks.h"

#include <pixelmill/ColorManagement.h>

#include <servicore/ColorProfiles.h>
#include <servicore/FrameEngine.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobProfiles.h>
#include <servicore/ScannerList.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>
#include <servicore/WindowLayers.h>

#include <toolbox/Dialogs.h>
#include <toolbox/Sound.h>

#include <cstring>

namespace {
namespace swopt {

using R = SettingWindowRecord;
// Moves single job options between their controls and the job's UISB block. The click handlers
// share one order: compare the control with the stored value, call Backup, fetch the block again
// from its handle, write it, announce the change through CIMEvent, then hand it to the jobs edited
// together with CopyToOthers. The menu builders and converters keep item numbers and stored values
// in step, and the icon functions register the faces the lock buttons look up. They share
// gSettingWindow, gMECB and gSWIconsRef; SW() dereferences gSettingWindow without a test, so a
// function checks it before the first use.
R& SW() { return *gSettingWindow; }

constexpr OSType kCreator = FourCC("zrQ5");
constexpr SInt16 kRotateDialogID = 150, kRotateDismissed = 9;
constexpr UInt32 kEscapeChar = 0x1B, kEscapeKey = 0x35;
constexpr long kRotationChanged = 0x200000, kDustChanged = 0x40;
constexpr SInt16 kMsgFrameChanged = 106;
constexpr std::size_t kProfileRecordSize = sizeof(PROFILE_INFO);

struct IconFile {
  const char* name;
  OSType type;
};
// The lock types are the ones WMSWSetupFrameLockButton asks for under kCreator, and the set-up of
// the dust-removal icon asks for "dice"; a type changed here has to change there too.
constexpr IconFile kIcons[] = {{"SW_Lock.icns", FourCC("lock")},
                               {"SW_Unlock.icns", FourCC("unlk")},
                               {"SW_Mixlock.icns", FourCC("mxlk")},
                               {"DigitalICE.icns", FourCC("dice")}};
// Slot i belongs to kIcons[i] and is null where no icon was registered. The size is written out,
// so a new entry in kIcons needs a larger number here.
IconRef gSWIconsRef[4] = {};

// Tests the handle and its master pointer, so a null or emptied handle gives nullptr. The result
// points into a relocatable block, which can move when memory is allocated; that is why the
// handlers call this again after Backup.
UISB* Block(Handle h) { return h && *h ? reinterpret_cast<UISB*>(*h) : nullptr; }

// Both masks start at 0 and are filled by the call; they are then narrowed to the 32 bits
// InvalidateSWRects takes.
void RedrawDiffering() {
  unsigned long sw = 0, aic = 0;
  WMSWMEFindUpdateCtrlFlags(&sw, &aic);
  InvalidateSWRects(UInt32(sw), UInt32(aic));
}

// The handlers call this before they write the job, so that the backup holds the values from
// before the change. It does nothing unless gMECB.active is 1.
void Backup() {
  if (gMECB.active == 1) WMSWMEBackupUISB();
}

// The counterpart of Backup, called once the job has been written; sw and aic name the changed
// settings. When gMECB.active is not 1, it returns without copying or redrawing.
void CopyToOthers(UInt32 sw, UInt32 aic) {
  if (gMECB.active != 1) return;
  WMSWMECopyChanges(sw, aic);
  RedrawDiffering();
}

// A Str255 keeps its length in byte 0 and has room for 255 characters, so longer text is cut: 300
// characters give out[0] = 255. No terminator is written.
void ToPascal(const char* text, Str255 out) {
  const std::size_t n = strnlen(text, 255);
  out[0] = UInt8(n);
  std::memcpy(out + 1, text, n);
}

// The reference points into the job's block and holds only while that block stays where it is.
// Both callers copy the FSSpec into a local before they make further calls.
const FSSpec& JobProfile(const UISB* job) { return *reinterpret_cast<const FSSpec*>(job->at(uisb::kScannerProfile)); }

// The one record kept for a profile that is not in the list, or nullptr when none is held. The
// handle is not locked, so use the pointer at once.
PROFILE_INFO* CustomRecord() {
  Handle h = SW().profileListHandle;
  return h && *h ? reinterpret_cast<PROFILE_INFO*>(*h) : nullptr;
}

}  // namespace swopt
}  // namespace

// ---- Scanner profile ---------------------------------------------------------------

void NoParseInsMenuItem(MenuRef menu, const unsigned char* name, SInt16 afterItem) {
  // InsertMenuItem treats characters such as "/", "(" and ";" in its text as commands, and a
  // profile name may contain them. A blank is therefore inserted first and named by
  // SetMenuItemText, which takes the text as it is. The new item's number is afterItem + 1, so 0
  // puts it at the top.
  static constexpr unsigned char kBlank[] = {1, ' '};
  InsertMenuItem(menu, kBlank, MenuItemIndex(afterItem));
  SetMenuItemText(menu, MenuItemIndex(afterItem + 1), name);
}

// Callers pass the menu's item count as item. A plain menu has the listed profiles and two fixed
// items at its end: 5 profiles make 7 items, and a custom profile with its line makes 9, which is
// above 5 + 2. The custom record must be held as well. A null list is fetched here, and one still
// missing counts as empty.
SInt16 CustomProfileExists(SInt16 item, CMSProfilesDesc** list) {
  using namespace swopt;
  if (!gSettingWindow) return 0;
  if (!list) list = PFLM_GetScannerProfileList();
  const SInt16 count = list && *list ? (*list)->count : SInt16(0);
  return item > count + 2 && swopt::SW().profileListHandle ? 1 : 0;
}

// Starts over: the custom record and all but the last two items go, then the current profiles are
// inserted in front of those two. Gives 0 without a window or menu and 1 otherwise, even for an
// empty list. The control's value is not set here.
SInt16 SWBuildScannerProfileMenu() {
  using namespace swopt;
  if (!gSettingWindow) return 0;
  R& w = swopt::SW();
  MenuRef menu = GetMenuFromControl(w.profileMenu);
  if (!menu) return 0;
  if (w.profileListHandle) DisposeHandle(w.profileListHandle);
  w.profileListHandle = nullptr;
  // Deleting from the back keeps the numbers of the items still to be deleted from shifting. With
  // 9 items, 7 down to 1 go and the last two stay.
  for (SInt16 i = SInt16(CountMenuItems(menu) - 2); i >= 1; --i) DeleteMenuItem(menu, MenuItemIndex(i));
  CMSProfilesDesc** list = PFLM_GetScannerProfileList();
  if (list && *list) {
    const SInt8 state = HGetState(reinterpret_cast<Handle>(list));
    // Inserting items can move memory, so the list stays locked while its records are read. The
    // saved state is put back afterwards, which keeps a list locked that already was.
    HLock(reinterpret_cast<Handle>(list));
    for (SInt16 k = 0; k < (*list)->count; ++k) {
      Str255 name;
      ToPascal(CMSProfileAt(*list, Size(k))->description, name);
      // Inserting after item k makes list entry k menu item k + 1, so the menu keeps the order of
      // the list.
      NoParseInsMenuItem(menu, name, k);
    }
    HSetState(reinterpret_cast<Handle>(list), state);
  }
  SetControlMaximum(w.profileMenu, SInt16(CountMenuItems(menu)));
  return 1;
}

// Finds the item for the job's scanner profile. A listed profile is found by comparing files; one
// that is not listed becomes the custom entry at item 1, so this call can change the menu and
// profileListHandle. Without a window or a job the answer is 1 too.
SInt16 SWUISBToScannerProfileItem(Handle settings) {
  using namespace swopt;
  UISB* job = Block(settings);
  if (!gSettingWindow || !job) return 1;
  R& w = swopt::SW();
  CMSProfilesDesc** list = PFLM_GetScannerProfileList();
  const SInt16 count = list && *list ? (*list)->count : SInt16(0);
  MenuRef menu = GetMenuFromControl(w.profileMenu);
  const SInt16 items = menu ? SInt16(CountMenuItems(menu)) : SInt16(0);
  // The custom profile and its line take items 1 and 2 and push the listed ones down by two: list
  // entry 0 is item 1 without them and item 3 with them.
  const bool extra = items > count + 2;
  FSSpec mine = JobProfile(job);
  for (SInt16 n = 0; n < count; ++n)
    if (PFLM_ProfileComp(&CMSProfileAt(*list, Size(n))->file, &mine)) return SInt16(n + 1 + (extra ? 2 : 0));
  if (PROFILE_INFO* held = CustomRecord(); held && PFLM_ProfileComp(&held->file, &mine)) return 1;
  if (w.profileListHandle) DisposeHandle(w.profileListHandle);
  w.profileListHandle = nullptr;
  // The pair is inserted once; a later custom profile only renames item 1. Both go in after item
  // 0, so the placeholder, inserted second, ends up above the line. The control's maximum must
  // grow by the same two or the last items could not be selected.
  if (menu && !extra) {
    static constexpr unsigned char kLine[] = {1, '-'}, kPlaceholder[] = {2, 'X', 'X'};
    NoParseInsMenuItem(menu, kLine, 0);
    NoParseInsMenuItem(menu, kPlaceholder, 0);
    SetControlMaximum(w.profileMenu, SInt16(GetControlMaximum(w.profileMenu) + 2));
  }
  Str255 name;
  w.profileListHandle = NewHandleClear(kProfileRecordSize);
  // A failed allocation shows up here as a null record, and the item then gets the kUIStrCustom
  // text.
  if (PROFILE_INFO* record = CustomRecord()) {
    // When the profile's information cannot be had, the job's own file goes into the record and
    // the file name becomes the description, cut to leave room for the terminator.
    if (CMSM_GetProfileInfo(&mine, record) != 1) {
      record->file = mine;
      const std::size_t n = std::min<std::size_t>(mine.name[0], sizeof record->description - 1);
      std::memcpy(record->description, mine.name + 1, n);
      record->description[n] = 0;
    }
    ToPascal(record->description, name);
  } else {
    CopyUIString(kUIStrCustom, name);
  }
  if (menu) SetMenuItemText(menu, 1, name);
  return 1;
}

void HandleScannerProfileButton(Handle settings, SInt16) {
  UISB* job = swopt::Block(settings);
  const UIPB* pb = BaseGetUIPB();
  if (!job || !pb) return;
  FSSpec scanner = swopt::JobProfile(job);
  long flags = (pb->u16(uipb::kCMSFlags) & 0x20) ? 0x40 : 0;
  // The material goes into the upper 16 bits and the model code into the lower. The UInt16 cast
  // stops a negative code from filling the upper half with ones: material 2 and code 0x8001 give
  // 0x28001.
  const long code = (long(PFLM_UIPBMat2CMSMat(pb->s16(uipb::kMaterial))) << 16) | UInt16(GetCurrentModelCode());
  CallHook(GetFamilyLinks().CMSM_GetProfilesDlg, &flags, &scanner, nullptr, nullptr, nullptr,
           PFLM_GetScannerProfileList(), nullptr, nullptr, nullptr, nullptr, reinterpret_cast<long>(pb), code);
}

// before is the item the pop-up showed ahead of this choice. The last item opens the profile
// dialog; a profile's item is stored in the job.
void HandleScannerProfileMenu(Handle settings, ControlRef control, SInt16 before) {
  using namespace swopt;
  UISB* job = Block(settings);
  if (!gSettingWindow || !job || !control) return;
  const SInt16 item = GetControlValue(control);
  MenuRef menu = GetMenuFromControl(control);
  if (menu && item == SInt16(CountMenuItems(menu))) {
    // The last item is a command and no profile, so the pop-up returns to the item it showed
    // before.
    SetControlValue(control, before);
    Backup();
    HandleScannerProfileButton(settings, item);
    CopyToOthers(kSWScannerProfile, 0);
    return;
  }
  // Choosing the same item again changes nothing for a single job. With several jobs edited
  // together it goes on, since the others may hold another profile.
  if (item == before && gMECB.active != 1) return;
  CMSProfilesDesc** list = PFLM_GetScannerProfileList();
  const SInt16 count = list && *list ? (*list)->count : SInt16(0);
  const bool extra = CustomProfileExists(SInt16(menu ? CountMenuItems(menu) : 0), list) != 0;
  Backup();
  job = Block(settings);
  const PROFILE_INFO* chosen = nullptr;
  if (extra && item == 1) {
    chosen = CustomRecord();
  } else {
    // With a custom entry, item 5 gives n = 3, which is list entry 2. The line at item 2 gives 0
    // and the last but one item gives count + 1, so neither finds a profile.
    const SInt16 n = SInt16(item - (extra ? 2 : 0));
    if (n >= 1 && n <= count) chosen = CMSProfileAt(*list, Size(n - 1));
  }
  if (!chosen) return;
  std::memcpy(job->at(uisb::kScannerProfile), &chosen->file, sizeof(FSSpec));
  // The set is disposed of and its reference zeroed together, so that the job does not keep a
  // reference to a set that is gone.
  if (const UInt32 set = job->u32(uisb::kProfileSetRef)) {
    const UIPB* pb = BaseGetUIPB();
    CMSM_DisposeProfilesSet(PSGroupRef(pb ? pb->u32(uipb::kGroupManager) : 0), PSRef(set));
    job->set32(uisb::kProfileSetRef, 0);
  }
  CIMEvent(kSettingsChangedMessage, kSettingsWindowTarget, long(kSWScannerProfile), 0);
  CopyToOthers(kSWScannerProfile, 0);
}

// ---- Rotation ------------------------------------------------------------------------

SInt16 WMSWUISBToRotateMenu(const UISB* job, SInt16* item) {
  // Items 1 to 4 are 0, 90, 180 and 270 degrees, 5 to 8 the same mirrored: 180 mirrored is 180 /
  // 90 + 1 + 4 = 7. Another angle leaves *item as it was, so callers give it a value first.
  if (!job || !item) return 0;
  const SInt16 angle = job->s16(uisb::kRotation);
  if (angle == 0 || angle == 90 || angle == 180 || angle == 270)
    *item = SInt16(angle / 90 + 1 + (job->s16(uisb::kMirror) ? 4 : 0));
  return *item;
}

// The reverse of WMSWUISBToRotateMenu: item 7 gives mirrored and (6 % 4) * 90 = 180. An item
// outside 1 to 8 leaves the stored angle as it was.
void WMSWRotateMenuToUISB(UISB* job, SInt16 item) {
  if (!job) return;
  job->setS16(uisb::kMirror, item >= 5 ? 1 : 0);
  if (item >= 1 && item <= 8) job->setS16(uisb::kRotation, SInt16(((item - 1) % 4) * 90));
}

// Makes the button when create is 1, otherwise only sets the value of the one passed in. The
// caller must store the result, which is null when the control could not be made.
ControlRef WMSWSetupRotateMenuButton(ControlRef button, SInt16 value, SInt16 create) {
  if (!gSettingWindow || !gSettingWindow->window) return button;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(gSettingWindow->window);
  if (create == 1) {
    button = GetNewControl(157, gSettingWindow->window);
    if (button) {
      SetControlMinimum(button, 0);  // 0 while the jobs edited together differ
      SetControlMaximum(button, 8);  // four angles, then the same mirrored
    }
  }
  if (button) SetControlValue(button, value);
  SetPort(saved);
  return button;
}

void HandleRotationButtonClick(Handle settings) {
  using namespace swopt;
  UISB* job = Block(settings);
  if (!gSettingWindow || !job || !swopt::SW().rotateButton) return;
  SInt16 item = 1;
  WMSWUISBToRotateMenu(job, &item);
  // The button already has the new value here while the job still holds the old one; the
  // difference between them is what makes this a change.
  const SInt16 value = GetControlValue(swopt::SW().rotateButton);
  if (value == item) return;
  Backup();
  job = Block(settings);
  WMSWRotateMenuToUISB(job, value);
  SetControlValue(swopt::SW().rotateButton, value);
  WMSWInvalidateOutputWidthHeightLabels();
  CIMEvent(kSettingsChangedMessage, kSettingsWindowTarget, kRotationChanged, 0);
  CopyToOthers(kSWRotation, 0);
}

// Ends the chooser on Escape or on a click outside it by reporting kRotateDismissed, a number past
// the eight orientations. Returning false leaves the event to ModalDialog.
Boolean rotateMenuDialogFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit) {
  if (!event || !itemHit) return false;
  // The windows behind redraw while the chooser is up.
  if (event->what == updateEvt && WindowRef(event->message) != GetDialogWindow(dialog)) {
    if (auto update = GetWindowLinks().HandleUpdateEvent) update(event);
    return false;
  }
  // Escape by its character or its key code, whatever keyboard sent it.
  const bool escape = (event->message & charCodeMask) == swopt::kEscapeChar ||
                      ((event->message & keyCodeMask) >> 8) == swopt::kEscapeKey;
  // The escape test reads the message of whatever event came in, and only a key event carries a
  // character there, so the kind of event has to be tested with it.
  bool end = event->what == keyDown && escape;
  if (!end && event->what == mouseDown) {
    Rect bounds{};
    GetWindowBounds(GetDialogWindow(dialog), kWindowContentRgn, &bounds);
    // The click and the content bounds are both in global coordinates and can be compared
    // directly.
    end = !PtInRect(event->where, &bounds);
  }
  if (!end) return false;
  *itemHit = swopt::kRotateDismissed;
  return true;
}

// Returns 1 to 8 for the orientation clicked, 9 when dismissed and 0 when the chooser could not be
// shown. Job and button are left alone; applying the answer is up to the caller.
SInt16 SWRotateMenuDialog(SInt16 item) {
  using namespace swopt;
  if (!gSettingWindow || !swopt::SW().rotateButton) return 0;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  // Each way out after this call has to activate the windows again, the failed dialog included.
  DeactivateFloatersAndFirstDocumentWindow();
  DialogRef dialog = GetNewDialog(kRotateDialogID, nullptr, WindowRef(-1));
  if (!dialog) {
    ActivateFloatersAndFirstDocumentWindow();
    SysBeep(1);
    return 0;
  }
  WindowRef window = GetDialogWindow(dialog);
  Rect button{};
  GetControlBounds(swopt::SW().rotateButton, &button);
  // LocalToGlobal converts by the current port, so the settings window's port must be set before
  // the corner is converted.
  SetPortWindowPort(swopt::SW().window);
  Point corner{button.bottom, button.right};
  LocalToGlobal(&corner);
  Rect port{};
  GetWindowPortBounds(window, &port);
  OffsetRect(&port, SInt16(corner.h - port.left), SInt16(corner.v - port.top));
  Rect placed = port;
  WMUTGetNearestPositionScreenRect(GetWindowPort(swopt::SW().window), &port, &placed);
  MoveWindow(window, SInt16(placed.left + 6), SInt16(placed.top + 6), false);
  ShowWindow(window);
  BringToFront(window);
  ControlRef chosen = nullptr;
  // An item outside 1 to 8, such as the 0 of jobs that differ, leaves all choices unmarked.
  if (item >= 1 && item <= 8 && GetDialogItemAsControl(dialog, item, &chosen) == noErr && chosen)
    SetControlValue(chosen, 1);
  DialogItemIndex hit = 0;
  ModalDialog(NewModalFilterUPP(rotateMenuDialogFilter), &hit);
  DisposeDialog(dialog);
  SetPort(saved);
  ActivateFloatersAndFirstDocumentWindow();
  return SInt16(hit);
}

// ---- Dust removal --------------------------------------------------------------------

void HandleDICEControlClick(Handle settings) {
  using namespace swopt;
  UISB* job = Block(settings);
  if (!gSettingWindow || !job || !swopt::SW().diceMenu) return;
  // Menu items count from 1 and stored modes from 0, so item 3 is mode 2.
  const SInt16 mode = SInt16(GetControlValue(swopt::SW().diceMenu) - 1);
  if (mode == job->s16(uisb::kDustRemoval)) return;
  Backup();
  job = Block(settings);
  job->setS16(uisb::kDustRemoval, mode);
  const UIPB* pb = BaseGetUIPB();
  // The frame is loaded from the changed job before the messages go out and read back into it
  // after them. CopyToOthers comes last, so the other jobs receive the values as they stand after
  // that round.
  FEFrameFromUI(job, pb ? pb->s16(uipb::kRulerUnit) : 0);
  CIMCallSelf(kMsgFrameChanged, kCIMSettings, kDustChanged, 0);
  CIMEvent(kSettingsChangedMessage, kSettingsWindowTarget, kDustChanged, 0);
  FEUIFromFrame(Block(settings));
  CopyToOthers(kSWDigitalICE, 0);
}

// ---- Filters and the image category ------------------------------------------------

SInt16 SWBuildFilterMenu(ControlRef control) {
  MenuRef menu = GetMenuFromControl(control);
  if (!menu) return 0;
  constexpr SInt16 kSlot = 32;
  Handle names = T3_WMFUI_BuildFilterNamesList(kSlot);
  if (!names) return 1;
  const SInt16 count = T3_WMFUI_NumFilters();
  const SInt8 state = HGetState(names);
  HLock(names);
  // Stops at the filter count or at the last whole slot, whichever comes first: 100 bytes hold
  // three slots of 32, so a fourth name is not read.
  for (SInt16 i = 0; i < count && Size(i + 1) * kSlot <= GetHandleSize(names); ++i) {
    const unsigned char* name = reinterpret_cast<const unsigned char*>(*names) + i * kSlot;
    Str255 text{};
    // A slot is a length byte and up to 31 characters; the cap keeps the copy inside the slot.
    text[0] = std::min<UInt8>(name[0], kSlot - 1);
    std::memcpy(text + 1, name + 1, text[0]);
    // Inserting after i + 1 leaves item 1 in place, so the first filter becomes item 2.
    NoParseInsMenuItem(menu, text, SInt16(i + 1));
  }
  HSetState(names, state);
  DisposeHandle(names);
  return 1;
}

SInt16 SWResetImageCatForAICChanges(UISB* settings) {
  if (!settings) return 1;
  ControlRef category = SWSMSMIndexToMenuControl(kSMImageCategory);
  // The pop-up goes to its custom item only if it is not on item 1 and
  // SWSMResetOneMenuForDefaultValues returned 0. The flag and the four values below are reset in
  // any case, even without the control.
  if (category && GetControlValue(category) != 1 && !SWSMResetOneMenuForDefaultValues(settings, nullptr, kSMImageCategory)) {
    ShowCustomItem(category);
    if (SettingsMenuInfo** info = MenuInfoOf(category))
      if (MenuRef menu = GetMenuFromControl(category)) EnableMenuItem(menu, MenuItemIndex((*info)->customItem));
  }
  AUTMClearAutoFlagsUisb(settings, 0x1000000);
  settings->setS16(uisb::kLchShadowAutoValue, 100);
  settings->setS16(uisb::kLchShadowAutoValue + 2, 100);
  settings->setS16(uisb::kLchShadowAutoValue + 4, 0);
  settings->setS16(uisb::kLchShadowAutoValue + 6, 0);
  return 1;
}

// ---- Icons and lock buttons ------------------------------------------------------------

SInt16 WMSWInitIcons() {
  using namespace swopt;
  FSSpec folder{};
  // The folder comes as a reference to the directory itself (1 when found).
  if (GetBundleResourceFolderFSSpec(&folder) != 1) return 1;
  for (std::size_t i = 0; i < std::size(kIcons); ++i) {
    Str255 name;
    ToPascal(kIcons[i].name, name);
    FSSpec file{};
    // A file that is missing or cannot be registered leaves its slot null and the loop goes on;
    // WMSWTermIcons passes over null slots.
    if (FSMakeFSSpec(folder.vRefNum, folder.parID, name, &file) == noErr)
      RegisterIconRefFromIconFile(kCreator, kIcons[i].type, &file, &gSWIconsRef[i]);
  }
  return 1;
}

SInt16 WMSWTermIcons() {
  using namespace swopt;
  // Each slot holds the one reference its registration handed out; the
  // registration's own goes with the unregistering. Releasing every owner
  // here would free the icon under the registry and under the buttons that
  // still hold theirs.
  for (IconRef& ref : gSWIconsRef) {
    if (ref) ReleaseIconRef(ref);
    ref = nullptr;
  }
  for (const IconFile& icon : kIcons) UnregisterIconRef(kCreator, icon.type);
  return 1;
}

// Makes the button when control is null, otherwise gives the existing one a new face and redraws
// it. States 0, 1 and 2 are unlocked, locked and mixed; another state sets no new face.
ControlRef WMSWSetupFrameLockButton(ControlRef control, SInt16 id, SInt16 state, IconRef* iconSlot) {
  using namespace swopt;
  const bool existed = control != nullptr;
  if (!control) {
    if (!gSettingWindow || !swopt::SW().window) return nullptr;
    control = GetNewControl(id, swopt::SW().window);
    if (!control) return nullptr;
  }
  static constexpr OSType kFaces[] = {FourCC("unlk"), FourCC("lock"), FourCC("mxlk")};
  IconRef icon = nullptr;
  if (state >= 0 && state <= 2 && GetIconRef(kOnSystemDisk, kCreator, kFaces[state], &icon) == noErr && icon) {
    ControlButtonContentInfo content{};
    content.contentType = kControlContentIconRef;
    content.u.iconRef = icon;
    SetControlData(control, 0, kControlBevelButtonContentTag, sizeof content, &content);
  }
  ControlFontStyleRec style{};
  style.flags = kControlUseSizeMask;
  style.size = 11;
  SetControlFontStyle(control, &style);
  if (existed) Draw1Control(control);
  // The reference from GetIconRef needs one owner. With a slot it replaces the former reference,
  // which is released only after the control has its new face; without a slot it is released here.
  if (iconSlot) {
    if (*iconSlot) ReleaseIconRef(*iconSlot);
    *iconSlot = icon;
  } else if (icon) {
    ReleaseIconRef(icon);
  }
  return control;
}
