// SPDX-License-Identifier: GPL-3.0-or-later
// The resolution popup's stored values: presets, the resolutions the user
// scanned with most recently (at most six), and the scanner's optical
// resolution appended for the session.
#include <glimmerset/SettingsMenus.h>

#include "SettingsMenuCommon.h"

#include <servicore/EngineCalls.h>
#include <servicore/EngineInterface.h>

#include <widgetry/ResourceMenus.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

namespace {
namespace resolutionmenu {

constexpr SInt16 kMostRecent = 5;  // the user block is cut to this before adding
constexpr SInt16 kOpticalResolutionCap = 99;

// The record hangs on the popup as its control reference and stays there until
// SWTermAllImageSizeMenus frees it. A new one is zeroed, so both counts start at 0.
SettingsMenuInfo** RecordOf(ControlRef popup, bool create) {
  SettingsMenuInfo** info = MenuInfoOf(popup);
  if (!info && create && popup) {
    info = reinterpret_cast<SettingsMenuInfo**>(NewHandleClear(sizeof(SettingsMenuInfo)));
    if (info) {
      (*info)->resourceType = kResolutionResType;
      SetControlReference(popup, reinterpret_cast<long>(info));
    }
  }
  return info;
}

// Loads one file's values after `after`; false when no manager could be opened.
bool LoadValues(ControlRef popup, FSSpec* file, SInt16 after, SInt16 kind) {
  long id = NewRMMID(file, GetMenuFromControl(popup), 0);
  if (!id) return false;
  SInt16 count = 0;
  // A failed insertion counts as an empty file. The result is false just when the manager could
  // not be opened.
  if (RMMInsertAllItemsFromFileToMenu(id, kResolutionResType, after, &count, kRMMSortByID, nullptr, 0) != noErr)
    count = 0;
  // The kind tells which block grew: callers here pass 3 for presets and 1 for the user's values,
  // while 2 goes with removals.
  if (count > 0) SWUpdateSettingsMenuData(popup, kind, count);
  DisposeRMMID(id);
  return true;
}

}  // namespace resolutionmenu
}  // namespace

ControlRef SWSMIMIndexToMenuControl(SInt16 index) {
  const SettingsMenuHooks& h = GetSettingsMenuHooks();
  return index == kImageSizeResolution && h.popup ? h.popup(kImageSizeResolution) : nullptr;
}

// Returns 0 on success and also when the window is not ready, otherwise an error code. Presets are
// loaded before the user block is looked up, because inserting them moves that block: three
// presets push it down three items.
SInt16 SWInitAllImageSizeMenus() {
  using namespace resolutionmenu;
  const SettingsMenuHooks& h = GetSettingsMenuHooks();
  if (!h.windowReady || !h.windowReady()) return 0;
  FSSpec preset{}, user{};
  OSErr presetErr = noErr, userErr = noErr;
  if (OSErr err = SWGetSettingsMenuFSSpecs(&preset, &presetErr, &user, &userErr, true)) return err;
  ControlRef popup = SWSMIMIndexToMenuControl(kImageSizeResolution);
  SettingsMenuInfo** info = RecordOf(popup, true);
  MenuRef menu = GetMenuFromControl(popup);
  if (!info || !menu) return memFullErr;
  const SInt16 saved = CurResFile();
  (*info)->presetCount = 0;
  (*info)->presetItem = SWFindPresetItem(menu);
  // A preset file that is reported missing is passed over without failing the set-up. The user
  // file has no such exception.
  const bool presets = presetErr != noErr || LoadValues(popup, &preset, SInt16((*info)->presetItem - 1), 3);
  // Opening the value files can change the current resource file, so the caller's is put back
  // after each load, before the errors are looked at.
  UseResFile(saved);
  if (!presets) return memFullErr;
  (*info)->userCount = 0;
  (*info)->userItem = SWFindUserItem(menu);
  const bool users = LoadValues(popup, &user, SInt16((*info)->userItem - 1), 1);
  UseResFile(saved);
  return users ? 0 : memFullErr;
}

// Returns 1 when the value was added, 0 when there was nothing to do or the menu already has it,
// and an error code otherwise. The modifier keys held at the call decide between the preset and
// the user block.
SInt16 SWIMAddNewValueToImageSizeMenu(Handle job, const UIPB*, SInt16 index) {
  ControlRef popup = SWSMIMIndexToMenuControl(index);
  SettingsMenuInfo** info = MenuInfoOf(popup);
  MenuRef menu = GetMenuFromControl(popup);
  if (!job || !info || !menu) return 0;
  const bool preset = CheckForPresetKeys();
  const SInt32 resolution = reinterpret_cast<UISB*>(*job)->s32(uisb::kResolution);
  if (CheckValueWithMenu(resolution, menu)) return 0;
  const SInt16 saved = CurResFile();
  FSSpec file{};
  OSErr fileErr = noErr;
  // Makes room before adding: six user values are cut to five, and the new one brings them back to
  // six. Presets are not limited.
  if (!preset && (*info)->userCount > resolutionmenu::kMostRecent &&
      SWGetSettingsMenuFSSpecs(nullptr, nullptr, &file, &fileErr, false) == noErr) {
    long id = NewRMMID(&file, menu, 0);
    // Works from the end of the block: with userItem 12 and six values the first to go is item 17.
    // The count has to drop after each removal, or the loop would aim at the wrong item. The first
    // failure ends it.
    while (id && (*info)->userCount > resolutionmenu::kMostRecent &&
           RMMRemoveItemFromFileAndMenu(id, kResolutionResType,
                                        SInt16((*info)->userItem + (*info)->userCount - 1)) == noErr)
      SWUpdateSettingsMenuData(popup, 2, 1);
    DisposeRMMID(id);
    UseResFile(saved);
  }
  // One file is asked for, the one that matches the block, and null stands in for the other.
  OSErr err = SWGetSettingsMenuFSSpecs(preset ? &file : nullptr, &fileErr, preset ? nullptr : &file, &fileErr, true);
  if (err != noErr) return err;
  Str255 name;
  ResolutionToText(name, resolution);
  char value[4];
  // The stored form is big-endian on any processor: 300 becomes the bytes 00 00 01 2C.
  be::Put32(value, UInt32(resolution));
  const SInt16 item = preset ? (*info)->presetItem : (*info)->userItem;
  long id = NewRMMID(&file, menu, 0);
  err = id ? RMMInsertNewItemToMenuAndFile(id, value, sizeof value, kResolutionResType, name, item, 0)
           : OSErr(memFullErr);
  DisposeRMMID(id);
  UseResFile(saved);
  if (err != noErr) return err;
  // The count grows after the file and menu took the item, so a failed insertion leaves the record
  // as it was.
  SWUpdateSettingsMenuData(popup, preset ? 3 : 1, 1);
  return 1;
}

// Changes the menu without touching the value files. Returns 1 if an item was added, and 0 if the
// scanner gives no value or the menu has it already.
SInt16 SWIMAddOpticalResToResolutionMenu() {
  ControlRef popup = SWSMIMIndexToMenuControl(kImageSizeResolution);
  MenuRef menu = GetMenuFromControl(popup);
  if (!menu) return 0;
  UInt32 optical = 0;
  SInt16 status = 0;
  if (SECapAvail(resolutionmenu::kOpticalResolutionCap, 0, SEData(&optical), &status) != 1 ||
      status != kSEStatusOK || optical == 0 || CheckValueWithMenu(SInt32(optical), menu))
    return 0;
  Str255 text;
  ResolutionToText(text, SInt32(optical));
  // The fixed items rise; the optical resolution takes its place among them
  // (after them when it is the largest), and the stored blocks behind move
  // down one item.
  SettingsMenuInfo** info = MenuInfoOf(popup);
  // Without a record there are no known blocks, so the whole menu counts as fixed.
  const MenuItemIndex fixedEnd = info ? MenuItemIndex((*info)->presetItem - 1) : CountMenuItems(menu);
  MenuItemIndex after = 0;
  while (after < fixedEnd && MenuItemToInteger(menu, SInt16(after + 1)) < SInt32(UInt16(optical))) ++after;
  // With no larger fixed item the value goes to the very end, behind the stored blocks, and their
  // starts stay valid.
  if (after == fixedEnd) after = CountMenuItems(menu);
  InsertMenuItem(menu, reinterpret_cast<ConstStr255Param>("\1X"), after);  // no meta-characters read
  SetMenuItemText(menu, MenuItemIndex(after + 1), text);
  // With fixed items 150, 300 and 600 and presetItem 4, an optical 400 gives after = 2: it becomes
  // item 3 and presetItem becomes 5.
  if (info && after < fixedEnd) {
    ++(*info)->presetItem;
    ++(*info)->userItem;
  }
  // The maximum is raised first, because a control limits its value to its maximum and the next
  // line may need the new last number.
  SetControl32BitMaximum(popup, CountMenuItems(menu));
  // Keeps the same resolution chosen: with after = 2 a value of 5 becomes 6, while 1 and 2 stay.
  if (GetControl32BitValue(popup) > SInt32(after)) SetControl32BitValue(popup, GetControl32BitValue(popup) + 1);
  return 1;
}

void SWTermAllImageSizeMenus() {
  ControlRef popup = SWSMIMIndexToMenuControl(kImageSizeResolution);
  if (SettingsMenuInfo** info = MenuInfoOf(popup)) {
    // The reference is cleared before the record is freed, so a later lookup finds none and a
    // second call does nothing.
    SetControlReference(popup, 0);
    DisposeHandle(reinterpret_cast<Handle>(info));
  }
}
