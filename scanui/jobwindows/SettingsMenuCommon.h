// SPDX-License-Identifier: GPL-3.0-or-later
// What the stored-settings units share inside the folder: the user-interface
// strings they read, the current job, the popup's record and the item found
// by its exact text.
#pragma once

#include <glimmerset/SettingsMenus.h>

#include "BodyCalls.h"
#include "InputUtils.h"

#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>

// User-interface strings of list 10000.
enum : SInt16 {
  kUIStrCustom = 21,
  kUIStrPresetPlaceholder = 22,
  kUIStrUserPlaceholder = 23,
  kUIStrAdd = 37,
  kUIStrRemove = 38,
  kUIStrNamePrompt = 113,
  kUIStrNewSettingName = 130,
  kUIStrResolutionSuffix = 153,
};
// The settings window's tool mode in the parameter block (1: LCH tools).
constexpr std::size_t kUIPBToolMode = 1082;
// Stored settings are named with at most 31 characters.
constexpr SInt16 kStoredNameLength = 31;
// The settings window's change message and target.
constexpr SInt16 kSettingsChangedMessage = 178;
constexpr SInt16 kSettingsWindowTarget = 2;

// The first item whose text equals text exactly (case counts); 0 when none.
SInt16 TextToMenuItemExact(MenuRef menu, const unsigned char* text);
// The popup's record; null for a control without one.
SettingsMenuInfo** MenuInfoOf(ControlRef control);
// The popup on its custom item, the job's name field saying so.
inline void ShowCustomItem(ControlRef popup) {
  SWSMSetSettingsMenuCustomItem(popup);
  if (SettingsMenuInfo** info = MenuInfoOf(popup)) SetControlValue(popup, (*info)->customItem);
}
// The other tone-curve popup (they share one record), or null.
ControlRef OtherToneCurvePopup(ControlRef control);

// Asks for the name of a new stored setting in the name dialog (proposal
// string 130, prompt 113, unique within the menu); true when one was given.
bool AskNewSettingName(MenuRef menu, Str255 name);
// Adds the stored setting (a resource of the type holding data, named name)
// to the preset or the user file, its item in the place of `item`. 0 or the
// file's or the resource manager's error.
OSErr StoreNewSetting(bool preset, MenuRef menu, OSType type, Ptr data, UInt32 size, const unsigned char* name,
                      SInt16 item);
// Runs the remove dialog over the `count` items from `first` and removes the
// rows the user removed from the preset or the user file and the menu, up to
// the first failure. *previous (may be null) follows the removals: one lower
// for each removed item ahead of it; `previousGone` when it was removed.
struct RemovedItems {
  SInt16 count = 0;
  bool previousGone = false;
};
RemovedItems RemoveChosenItems(bool preset, MenuRef menu, OSType type, SInt16 first, SInt16 count,
                               SInt16* previous);
