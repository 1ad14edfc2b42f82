// SPDX-License-Identifier: GPL-3.0-or-later
// The prescan set-up: higher-quality prescans, keeping prescan images,
// showing a job after its prescan, the margin scanned around a job, the
// preview's size after a prescan and the sound played when one ends.
#include "DialogSupport.h"

#include <glimmerset/HelpManager.h>
#include "PrefDialogItems.h"

#include <glimmerset/PreferenceDialogs.h>

#include <servicore/EngineCalls.h>
#include <servicore/EngineInterface.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/ModalDialogs.h>
#include <servicore/WindowLayers.h>

#include <widgetry/AlertSound.h>

#include <toolbox/Memory.h>
#include <toolbox/Menus.h>


// Runs the modal prescan settings dialog on a parameter block. RunPrescanSetup decodes the stored
// words into a PSDlgInfo, sets the items from it and adds the sounds to their pop-up. While the
// dialog runs, the event handler changes only the PSDlgInfo, and Store writes it back only after
// OK, so Cancel leaves the block as it was. The sound list must outlive Store, which looks up the
// chosen sound's number in it.
QKvsaHelpMgr gPSHelpMgr(nullptr, kHelpButtons);

namespace {
namespace prescan {

using namespace prefitems;

constexpr SInt16 kPrescanDialog = 1002;
enum : SInt16 {
  kQualityItem = 3,
  kMarginItem = 5,
  kSizeItem = 6,
  kSoundItem = 9,
  kShowJobItem = 10,
  kKeepItem = 11,
  kHelpItem = 16,
  kSpareBox = 17,
  kSparePopup = 18,
};
// The help button's entry in the button help.
constexpr SInt16 kHelpIndex = 7;
constexpr SInt16 kMarginMenu = 1002, kSizeMenu = 1003, kSoundMenu = 1004, kSpareMenu = 1005;
// Sounds start at this item, so a list entry is the item number less 3: item 3 is entry 0, and
// items 1 and 2 give a negative entry, which Sound answers with null.
constexpr SInt16 kFirstSoundItem = 3;
// Margin items are the stored margins; item 2 is no margin, like every
// stored value but 1, 3, 4 and 5.
constexpr SInt16 kNoMarginItem = 2;

// Holds the dialog's state as item numbers and 0 or 1 flags, not in the stored form. The starting
// soundItem of 1 survives when the stored sound is not in the list.
struct PSDlgInfo {
  SInt16 result = 0;
  SInt16 showAfterPrescan = 0;
  SInt16 highQuality = 0;
  SInt16 keepPrescans = 0;
  SInt16 soundItem = 1;
  SInt16 sizeItem = 2;
  SInt16 marginItem = 3;
  QAlertSound sounds;  // lists the sounds when made
  char** soundList = nullptr;
  SInt16 soundCount = 0;
  DialogRef dialog = nullptr;
};

// Reads the handle's block as an array of entries and bounds the index, so callers may pass an
// item number less 3 without checking it first.
const QAlertEntry* Sound(const PSDlgInfo& info, SInt16 entry) {
  if (!info.soundList || entry < 0 || entry >= info.soundCount) return nullptr;
  return reinterpret_cast<const QAlertEntry*>(*info.soundList) + entry;
}

// Without a scanner the engine is not asked at all. Where this is false the check box is disabled
// but still shows the stored setting, and Store writes that setting back.
bool HighQualityOffered() {
  if (!IsScanner()) return false;
  SInt16 status = 0;
  return SECapAvail(kSECmdScanQuality, 0, 0, &status) == 1 && status == kSEStatusOK;
}

// A stored 4 gives item 4, while 0, 2 or 9 gives item 2.
SInt16 MarginItem(SInt16 stored) { return stored == 1 || (stored >= 3 && stored <= 5) ? stored : kNoMarginItem; }

void FillSounds(PSDlgInfo* info, SInt16 storedSound) {
  info->sounds.getQAlertList(&info->soundCount, &info->soundList);
  MenuRef menu = PopupMenu(info->dialog, kSoundItem);
  if (!menu || !info->soundList) {
    // With a count of 0, Sound returns null for every entry, so nothing plays and Store writes -1.
    info->soundCount = 0;
    return;
  }
  for (SInt16 i = 0; i < info->soundCount; ++i) {
    // The item goes in with a placeholder and gets its name afterwards, because InsertMenuItem
    // gives some characters in its text a special meaning and SetMenuItemText takes them
    // literally. Entry 0 is inserted after item 2 and becomes item 3.
    InsertMenuItem(menu, reinterpret_cast<ConstStr255Param>("\x01x"), MenuItemIndex(i + 2));
    SetMenuItemText(menu, MenuItemIndex(i + kFirstSoundItem), Sound(*info, i)->name);
    EnableMenuItem(menu, MenuItemIndex(i + kFirstSoundItem));
  }
  FollowMenuCount(info->dialog, kSoundItem);
  // The search runs to the end, so if two entries share the number the later one is selected.
  for (SInt16 i = 0; i < info->soundCount; ++i)
    if (Sound(*info, i)->number == storedSound) info->soundItem = SInt16(i + kFirstSoundItem);
}

OSStatus PSDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* info = static_cast<PSDlgInfo*>(data);
  DialogRef dialog = info->dialog;
  switch (const UInt32 command = CommandOf(event)) {
    case kStdOkItemIndex:
    case kStdCancelItemIndex:
      info->result = SInt16(command);
      QuitAppModalLoopForWindow(GetDialogWindow(dialog));
      break;
    case kQualityItem: info->highQuality = MDUToggleCheckBox(dialog, kQualityItem); break;
    case kShowJobItem: info->showAfterPrescan = MDUToggleCheckBox(dialog, kShowJobItem); break;
    case kKeepItem: info->keepPrescans = MDUToggleCheckBox(dialog, kKeepItem); break;
    case kMarginItem: info->marginItem = Value(dialog, kMarginItem); break;
    case kSizeItem: info->sizeItem = Value(dialog, kSizeItem); break;
    case kSoundItem:
      info->soundItem = Value(dialog, kSoundItem);
      // Choosing a sound plays it at once; an item below 3 finds no entry and stays silent.
      if (const QAlertEntry* s = Sound(*info, SInt16(info->soundItem - kFirstSoundItem)))
        info->sounds.playQAlert(s->number);
      break;
    case kSpareBox: Enable(dialog, kSparePopup, MDUToggleCheckBox(dialog, kSpareBox) != 0); break;
    case kHelpItem: gPSHelpMgr.doBtnHelp(kHelpIndex, 0); break;
    default: break;
  }
  return noErr;
}

void Store(const PSDlgInfo& info, UIPB* pb) {
  // Changes only the masked bits and keeps the rest of the word: with mask 0x2, 0x0005 becomes
  // 0x0007 when on, and 0x0007 becomes 0x0005 when off.
  auto bit = [&](std::size_t at, UInt16 mask, bool on) {
    pb->set16(at, on ? UInt16(pb->u16(at) | mask) : UInt16(pb->u16(at) & ~mask));
  };
  bit(uipb::kPreviewMode, 0x2, info.highQuality != 0);
  bit(uipb::kPrescanFlags, 0x2, info.keepPrescans != 0);
  // The item number itself is stored, so after OK an old value such as 0, shown as item 2, is
  // rewritten as 2.
  pb->setS16(uipb::kPrefWord106, info.marginItem);
  // The size takes only the low byte: 0x1203 with item 4 becomes 0x1204.
  pb->set16(uipb::kPrefWord104, UInt16((pb->u16(uipb::kPrefWord104) & 0xFF00) | UInt8(info.sizeItem)));
  pb->setS16(uipb::kPrescanWords, info.showAfterPrescan);
  const QAlertEntry* s = Sound(info, SInt16(info.soundItem - kFirstSoundItem));
  // A stored number that is missing from the list also ends up as -1 after OK, unless the user
  // picks a listed sound.
  pb->setS16(uipb::kPrescanWords + 2, s ? s->number : SInt16(-1));
}

void RunPrescanSetup(UIPB* pb) {
  if (!pb) {
    ErrorMessage(FourCC("PSD0"), 0, 1, kMissingPartErr, 0);
    return;
  }
  DialogResourceScope file(CFSTR("T3_DLGPrescanSetup"));
  if (!file.IsOpen()) return;
  PSDlgInfo info;
  info.dialog = NewFrameworkDialog(kPrescanDialog);
  if (!info.dialog) {
    ErrorMessage(FourCC("PSD2"), 0, 1, kMissingPartErr, 0);
    return;
  }
  DialogRef dialog = info.dialog;
  SetKvsaModalDialogGroup(GetDialogWindow(dialog));
  SelectWindow(GetDialogWindow(dialog));
  SetPortWindowPort(GetDialogWindow(dialog));
  info.highQuality = (pb->u16(uipb::kPreviewMode) & 0x2) ? 1 : 0;
  info.keepPrescans = (pb->u16(uipb::kPrescanFlags) & 0x2) ? 1 : 0;
  info.showAfterPrescan = pb->s16(uipb::kPrescanWords) ? 1 : 0;
  SetValue(dialog, kQualityItem, info.highQuality);
  Enable(dialog, kQualityItem, HighQualityOffered());
  SetValue(dialog, kKeepItem, info.keepPrescans);
  SetValue(dialog, kShowJobItem, info.showAfterPrescan);
  HideDialogItem(dialog, kSpareBox);
  HideDialogItem(dialog, kSparePopup);
  for (SInt16 item : {3, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16}) MDUOffsetDlgItems(dialog, item, item, 0, -12);
  MDUOffsetDlgItems(dialog, kStdOkItemIndex, kStdCancelItemIndex, 0, -7);
  info.marginItem = MarginItem(pb->s16(uipb::kPrefWord106));
  // Only the low byte counts, so 0x1203 gives size 3; a byte outside 1 to 4, such as 0 or 7, falls
  // back to item 2.
  const SInt16 size = SInt16(pb->u16(uipb::kPrefWord104) & 0xFF);
  info.sizeItem = size >= 1 && size <= 4 ? size : 2;
  SetValue(dialog, kMarginItem, info.marginItem);
  SetValue(dialog, kSizeItem, info.sizeItem);
  // This comes before the pop-up's value is set, since it adds the items, raises the maximum and
  // finds the item to select.
  FillSounds(&info, pb->s16(uipb::kPrescanWords + 2));
  SetValue(dialog, kSoundItem, info.soundItem);
  SetDialogDefaultItem(dialog, kStdOkItemIndex);
  SetDialogCancelItem(dialog, kStdCancelItemIndex);
  SetUpHelpButton(dialog, kHelpItem, gPSHelpMgr, kHelpIndex);
  SetItemCommands(dialog, {kStdOkItemIndex, kStdCancelItemIndex, kQualityItem, kShowJobItem, kKeepItem, kMarginItem,
                           kSizeItem, kSoundItem});
  RunDialogModally(dialog, PSDlg_EventHandler, &info);
  // Store reads the sound list, so it must run before the handle is disposed of.
  if (info.result == kStdOkItemIndex) Store(info, pb);
  if (info.soundList) DisposeHandle(info.soundList);
  DisposeDialog(dialog);
  gPSHelpMgr.Term();
  // The pop-ups use these menus until the dialog is disposed of. Removing them also keeps the
  // sound items inserted here from staying behind in a listed menu.
  DisposeMenus({kMarginMenu, kSizeMenu, kSoundMenu, kSpareMenu});
}

}  // namespace prescan
}  // namespace

void PrescanSetupDlg(UIPB* uipb) { prescan::RunPrescanSetup(uipb); }
