// SPDX-License-Identifier: GPL-3.0-or-later
// The further preferences: the tool set, scan quality, resolution
// adjustment, the frame-tool option, the calibration reminder, the automatic
// focus of two models, and the working folder, chosen from the folders
// used in this run or through the folder chooser.
#include "DialogSupport.h"

#include <devicecodes/ModelCodes.h>

#include <glimmerset/HelpManager.h>
#include "PrefDialogItems.h"

#include <glimmerset/CalibrationAlert.h>
#include <glimmerset/PreferenceDialogs.h>

#include <servicore/ErrorAlerts.h>
#include <servicore/ModalDialogs.h>
#include <servicore/ScannerList.h>

#include <pixelmill/PString.h>

#include <toolbox/Files.h>
#include <toolbox/Gestalt.h>
#include <toolbox/Menus.h>
#include <toolbox/Navigation.h>
#include <toolbox/Sound.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

// Runs one modal dialog that edits preferences held in a UIPB. RunMoreDialog loads the controls
// from the block, hands a MoreRun to the event handler as its data pointer and calls Store after
// the loop if OK ended it, so Cancel leaves the block as it was. The folder menu, itemPaths and
// workingDir describe the same choice and have to change together: menu item n belongs to
// itemPaths[n - 1]. MPWorkingDir outlives the dialog and is updated while it is open, whichever
// button closes it.
QKvsaHelpMgr gMorePrefHelpMgr(nullptr, kHelpButtons);

namespace {
namespace moreprefs {

using namespace prefitems;

constexpr SInt16 kMoreDialog = 1100;
enum : SInt16 {
  kFrameToolItem = 3,
  kToolSetItem = 4,
  kQualityItem = 5,
  kResampleItem = 6,
  kUnreadItem = 7,
  kFolderItem = 8,
  kHelpItem = 12,
  kQualityPartner = 18,
  kReminderItem = 19,
  kFocusItem = 20,
  kFocusPartner = 21,
};
// The help button's entry in the button help.
constexpr SInt16 kHelpIndex = 5;
constexpr SInt16 kFolderMenu = 1120;
constexpr SInt16 kNoteList = 5591;
constexpr SInt16 kMaxFolderItems = 14;
constexpr SInt16 kPlainShift = 12;
// The block keeps the focus option in two words, one for reflective material and one for the rest;
// loading and Store must choose between them by the same test.
constexpr std::size_t kFocusReflective = 1310, kFocusFilm = 1312;
constexpr SInt16 kNoChooserErr = -1001;

// The folders used in this run, kept while the framework stays loaded.
constexpr std::size_t kRememberedFolders = 4;
std::array<std::string, kRememberedFolders> MPWorkingDir;

bool FocusModel() {
  return IsDualFrameModel(GetCurrentModelCode());
}

// Compares byte by byte through kvsatoupper. The sizes are compared first, which also keeps
// std::equal from reading past the end of b.
bool SamePath(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return kvsatoupper(UInt8(x)) == kvsatoupper(UInt8(y));
         });
}

// Menu texts are at most 255 characters; the path itself stays whole.
void SetItemPath(MenuRef menu, MenuItemIndex item, const std::string& path) {
  Str255 text{};
  const std::size_t n = std::min<std::size_t>(path.size(), 255);
  text[0] = UInt8(n);
  std::memcpy(text + 1, path.data(), n);
  SetMenuItemText(menu, item, text);
}

// Inserts the path before the menu's last two items: its item.
MenuItemIndex InsertPath(MenuRef menu, const std::string& path) {
  // With two fixed items and three folders the count is 5, so the path goes in after item 3 and
  // becomes item 4.
  const MenuItemIndex after = MenuItemIndex(CountMenuItems(menu) - 2);
  // The item goes in as a plain x and gets its path afterwards: the Menu Manager reads characters
  // such as the slash in inserted text as item attributes, while SetMenuItemText takes them
  // literally.
  InsertMenuItem(menu, reinterpret_cast<ConstStr255Param>("\x01x"), after);
  SetItemPath(menu, MenuItemIndex(after + 1), path);
  EnableMenuItem(menu, MenuItemIndex(after + 1));
  return MenuItemIndex(after + 1);
}

struct MoreRun {
  DialogRef dialog;
  MenuRef folderMenu;
  std::string workingDir;   // the folder being edited, whole
  SInt16 selected;          // the folder menu's selected item
  // The path of each folder item, whole (index: menu item - 1).
  std::array<std::string, kMaxFolderItems> itemPaths;
  bool ok;
};

// Fills the menu from the remembered folders and returns the item of the working folder. A working
// folder not among them goes in as item 1 and takes the first remembered slot.
MenuItemIndex SetMPDirectoryMenu(MoreRun* run) {
  if (run->workingDir.empty()) {
    // With no folder from the block, the process's current directory is used. getcwd allocates the
    // buffer itself when given null, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> here(getcwd(nullptr, 0), &std::free);
    if (here) run->workingDir = here.get();
  }
  MenuItemIndex selection = 0;
  for (const std::string& path : MPWorkingDir) {
    if (path.empty()) continue;
    const MenuItemIndex item = InsertPath(run->folderMenu, path);
    run->itemPaths[item - 1] = path;
    if (selection == 0 && SamePath(path, run->workingDir)) selection = item;
  }
  if (selection == 0) {
    MPWorkingDir[0] = run->workingDir;
    InsertMenuItem(run->folderMenu, reinterpret_cast<ConstStr255Param>("\x01x"), 0);
    SetItemPath(run->folderMenu, 1, run->workingDir);
    // Inserting at the top pushed each menu item down by one, so the paths follow. Moving from the
    // back copies each path before it is overwritten: A, B becomes A, A, B, and the first place
    // then takes the new folder.
    std::move_backward(run->itemPaths.begin(), run->itemPaths.end() - 1, run->itemPaths.end());
    run->itemPaths[0] = run->workingDir;
    selection = 1;
  }
  return selection;
}

// Gives the first selected item as a resolved path, or an empty string when a step fails or the
// item is not a directory.
std::string ChosenFolder(NavReplyRecord* reply) {
  FSSpec chosen{};
  std::string path;
  if (AEGetNthPtr(&reply->selection, 1, typeFSS, nullptr, nullptr, &chosen, sizeof chosen, nullptr) != noErr ||
      FSSpecToPath(&chosen, &path) != noErr)
    return {};
  std::string resolved;
  struct stat st {};
  return TBResolvePath(path.c_str(), false, &resolved) == noErr && TBStatItem(resolved.c_str(), true, &st) == noErr &&
                 S_ISDIR(st.st_mode)
             ? resolved
             : std::string();
}

void Navi_handleDirMenuClick(MoreRun* run) {
  NavDialogOptions options{};
  NavGetDefaultDialogOptions(&options);
  NavReplyRecord reply{};
  std::string path;
  if (NavChooseFolder(nullptr, &reply, &options, nullptr, nullptr, nullptr) == noErr && reply.validRecord)
    path = ChosenFolder(&reply);
  NavDisposeReply(&reply);
  if (path.empty()) {
    // Picking the last menu item has already changed the pop-up's value; it goes back to the
    // selected folder so that the menu and workingDir still agree.
    SetValue(run->dialog, kFolderItem, run->selected);
    return;
  }
  MenuItemIndex item = 0;
  const SInt16 folders = SInt16(CountMenuItems(run->folderMenu) - 2);
  for (SInt16 i = 1; i <= folders; ++i)
    if (SamePath(run->itemPaths[i - 1], path)) item = MenuItemIndex(i);
  if (item == 0) {
    // Up to three folders plus the two fixed items make a count of 5, and the new path is added as
    // a further item. From four folders on, item 4 is given the new path instead, so the menu does
    // not grow.
    if (CountMenuItems(run->folderMenu) <= 5) {
      item = InsertPath(run->folderMenu, path);
    } else {
      item = MenuItemIndex(std::min<SInt16>(folders, SInt16(kRememberedFolders)));
      SetItemPath(run->folderMenu, item, path);
    }
    // The remembered slot of the item's place; the last one when the list is full.
    MPWorkingDir[std::min<std::size_t>(item - 1, kRememberedFolders - 1)] = path;
    run->itemPaths[item - 1] = path;
  }
  SetValue(run->dialog, kFolderItem, SInt16(item));
  run->selected = SInt16(item);
  run->workingDir = path;
}

// The last item opens the folder chooser. Another item counts only if it has a path in itemPaths,
// so the other fixed item changes nothing.
void handleDirMenuClick(MoreRun* run) {
  const SInt16 value = Value(run->dialog, kFolderItem);
  if (value == CountMenuItems(run->folderMenu)) {
    Navi_handleDirMenuClick(run);
  } else if (value >= 1 && value <= kMaxFolderItems && !run->itemPaths[value - 1].empty()) {
    run->selected = value;
    run->workingDir = run->itemPaths[value - 1];
  }
}

void ShowFocusNote() {
  Str255 note{};
  GetIndString(note, kNoteList, 1);
  SInt16 hit = 0;
  StandardAlert(kAlertNoteAlert, note, nullptr, nullptr, &hit);
}

OSStatus MorePrefDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* run = static_cast<MoreRun*>(data);
  switch (CommandOf(event)) {
    case kStdOkItemIndex:
    case kStdCancelItemIndex:
      // Set before the loop is told to quit, because RunMoreDialog reads it as soon as the loop
      // returns.
      run->ok = CommandOf(event) == kStdOkItemIndex;
      QuitAppModalLoopForWindow(GetDialogWindow(run->dialog));
      break;
    case kFrameToolItem:
    case kReminderItem: {
      const SInt16 item = SInt16(CommandOf(event));
      SetValue(run->dialog, item, SInt16(1 - Value(run->dialog, item)));
      break;
    }
    case kFocusItem: {
      const SInt16 on = SInt16(1 - Value(run->dialog, kFocusItem));
      SetValue(run->dialog, kFocusItem, on);
      if (on) ShowFocusNote();
      Enable(run->dialog, kFocusPartner, on != 0);
      break;
    }
    case kFolderItem: handleDirMenuClick(run); break;
    case kHelpItem: gMorePrefHelpMgr.doBtnHelp(kHelpIndex, 0); break;
    default: SysBeep(1); break;
  }
  return noErr;
}

// The menu's order differs from the stored numbers: 0, 1 and 2 are items 1, 3 and 2. Any other
// number shows as item 2 and is saved as 2. QualityValue is the inverse and must change with it.
SInt16 QualityItem(SInt16 stored) { return stored == 0 ? 1 : stored == 1 ? 3 : 2; }
SInt16 QualityValue(SInt16 item) { return item == 1 ? 0 : item == 3 ? 1 : 2; }

// Reads the controls, so it has to run while the dialog still exists. A working folder that cannot
// be turned into an FSSpec leaves the block's old one in place.
void Store(const MoreRun& run, UIPB* pb, SInt16 toolSetAtOpening) {
  FSSpec folder{};
  if (PathToFSSpec(run.workingDir.c_str(), &folder) == noErr) pb->setFSSpec(uipb::kScratchFolder, folder);
  if (FocusModel())
    pb->setS16(pb->s16(uipb::kMaterial) == kMaterialReflective ? kFocusReflective : kFocusFilm, Value(run.dialog, kFocusItem));
  pb->setS16(uipb::kFrameToolWord, Value(run.dialog, kFrameToolItem));
  const SInt16 remind = Value(run.dialog, kReminderItem);
  // The block's state is the reverse of the check box: checked stores 0 with an interval of 14,
  // unchecked stores 1 with an interval of 0.
  pb->setS32(uipb::kCalReminder, 1 - remind);
  pb->set8(uipb::kCalInterval, UInt8(remind * 14));
  QVRCalibrationAlertPref pref{};
  // Loaded before it is changed, so that saving keeps the record's other fields.
  LoadCalibrationDiaolgPref(&pref);
  pref.setS32(calpref::kState, 1 - remind);
  pref.set8(calpref::kInterval, 14);
  SaveCalibrationDiaolgPref(&pref);
  pb->setS16(uipb::kScanQuality, QualityValue(Value(run.dialog, kQualityItem)));
  pb->setS16(uipb::kInterpolationPref, SInt16(Value(run.dialog, kResampleItem) - 1));
  const SInt16 toolSet = Value(run.dialog, kToolSetItem);
  // Written only after a change: a stored mode of 2, for example, shows as item 1 and would
  // otherwise be turned into 0 by a plain OK.
  if (toolSet != toolSetAtOpening) pb->setS16(uipb::kAutoCorrectionMode, toolSet == 2 ? 1 : 0);
}

void RunMoreDialog(UIPB* pb) {
  if (!pb) {
    ErrorMessage(FourCC("MPD0"), 0, 1, kMissingPartErr, 0);
    return;
  }
  SInt32 folders = 0;
  // Only the error counts here; the attributes returned are not looked at.
  if (Gestalt(FourCC("fold"), &folders) != noErr) {
    ErrorMessage(FourCC("MPD1"), 2, 2, kNoChooserErr, 0);
    return;
  }
  DialogResourceScope file(CFSTR("T3_DLGMorePrefs"));
  MoreRun run{file.IsOpen() ? NewFrameworkDialog(kMoreDialog) : nullptr, nullptr, {}, 0, {}, false};
  if (!run.dialog) {
    ErrorMessage(FourCC("MPD2"), 0, 1, kMissingPartErr, 0);
    return;
  }
  SetPortWindowPort(GetDialogWindow(run.dialog));
  run.folderMenu = PopupMenu(run.dialog, kFolderItem);
  if (run.folderMenu) {
    const FSSpec folder = pb->fsspec(uipb::kScratchFolder);
    std::string path;
    if (FSSpecToPath(&folder, &path) == noErr) run.workingDir = path;
    const MenuItemIndex selection = SetMPDirectoryMenu(&run);
    FollowMenuCount(run.dialog, kFolderItem);
    SetValue(run.dialog, kFolderItem, SInt16(selection));
    run.selected = SInt16(selection);
  }
  if (FocusModel()) {
    const SInt16 m = pb->s16(uipb::kMaterial);
    SetValue(run.dialog, kFocusItem, pb->s16(m == kMaterialReflective ? kFocusReflective : kFocusFilm));
    HideDialogItem(run.dialog, kFocusPartner);
  } else {
    HideDialogItem(run.dialog, kFocusItem);
    HideDialogItem(run.dialog, kFocusPartner);
    // With both focus items hidden, these items are shifted by 12 to take up the room.
    for (SInt16 item : {3, 19, 9, 14, 5, 15, 6, 10, 16, 8}) MDUOffsetDlgItems(run.dialog, item, item, 0, -kPlainShift);
  }
  SetValue(run.dialog, kFrameToolItem, pb->s16(uipb::kFrameToolWord) != 0);
  const SInt32 reminder = pb->s32(uipb::kCalReminder);
  // Both 0 and -1 count as switched on; Store writes 0 for either.
  SetValue(run.dialog, kReminderItem, reminder == 0 || reminder == -1 ? 1 : 0);
  SetValue(run.dialog, kQualityItem, QualityItem(pb->s16(uipb::kScanQuality)));
  SetValue(run.dialog, kResampleItem, SInt16(pb->s16(uipb::kInterpolationPref) + 1));
  const SInt16 toolSet = pb->s16(uipb::kAutoCorrectionMode) == 1 ? 2 : 1;
  SetValue(run.dialog, kToolSetItem, toolSet);
  SetValue(run.dialog, kUnreadItem, 1);
  SetValue(run.dialog, kQualityPartner, 1);
  Enable(run.dialog, kQualityPartner, false);
  SetDialogDefaultItem(run.dialog, kStdOkItemIndex);
  SetDialogCancelItem(run.dialog, kStdCancelItemIndex);
  SetUpHelpButton(run.dialog, kHelpItem, gMorePrefHelpMgr, kHelpIndex);
  SetItemCommands(run.dialog, {kStdOkItemIndex, kStdCancelItemIndex, kFrameToolItem, kReminderItem, kFolderItem});
  if (FocusModel()) SetItemCommands(run.dialog, {kFocusItem});
  RunDialogModally(run.dialog, MorePrefDlg_EventHandler, &run);
  // Has to come before DisposeDialog, since Store takes its values from the controls.
  if (run.ok) Store(run, pb, toolSet);
  DisposeDialog(run.dialog);
  gMorePrefHelpMgr.Term();
  // SetMPDirectoryMenu inserts the remembered folders at each opening, so a folder menu still
  // holding the last run's items would list them twice.
  DisposeMenus({kFolderMenu, 1101, 1102, 1103, 1104});
}

}  // namespace moreprefs
}  // namespace

void MPDialog(UIPB* uipb) { moreprefs::RunMoreDialog(uipb); }
