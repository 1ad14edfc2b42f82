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

// The current job's settings handle (owned by the job database); null
// without a current job.
Handle CurrentJobSettings();
// The first item whose text equals text exactly (case counts); 0 when none.
SInt16 TextToMenuItemExact(MenuRef menu, const unsigned char* text);
// The popup's record; null for a control without one.
SettingsMenuInfo** MenuInfoOf(ControlRef control);
// The other tone-curve popup (they share one record), or null.
ControlRef OtherToneCurvePopup(ControlRef control);
