// SPDX-License-Identifier: GPL-3.0-or-later
// Saved-settings popups: where the settings files live, the tables that tie
// a popup to its tool, the record hung on each popup, and the items loaded
// for the current job's image type.
#include <glimmerset/NameDialog.h>
#include <glimmerset/SettingFlags.h>
#include <glimmerset/SettingsMenus.h>

#include "SettingsMenuCommon.h"

#include <servicore/FolderUtils.h>
#include <servicore/JobDatabase.h>
#include <servicore/WindowLayers.h>

#include <widgetry/InstructionSets.h>
#include <widgetry/ResourceMenus.h>

#include <toolbox/Endian.h>
#include <toolbox/Events.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
namespace settingsmenus {

// Fills saved-setting popups with the entries of a preset and a user resource file that fit the
// current job's image type, and keeps each popup's record in step with its menu. The popup hook
// turns an index into a control; the control's reference holds the record handle that loading,
// counting and disposal find again. Initialising attaches the record, takes out the placeholder
// items and inserts the accepted resources where they stood; later additions and removals pass
// through the same record. A table by index ties each popup to its resource type, job field and
// flag bits. The hooks must be set first, since without them lookups give null.
constexpr SInt16 kPresetFileName = 110;
constexpr SInt16 kUserFileName = 111;
constexpr SInt16 kMissingPopup = -109;
constexpr SInt16 kOptionKeyCode = 58;
constexpr UInt16 kStartMask = 0x31E;
constexpr std::size_t kBlockMaskOffset = 32;

// One popup's ties: the resource type of its stored settings, its name field in the job, the job
// setting groups it covers and its bit in the window's control flags.
struct MenuRow {
  OSType type;
  SInt16 nameField;
  SInt32 groups;
  UInt32 aicBit;
};
// Rows by menu index 1 to 14.
constexpr MenuRow kRows[14] = {
    {FourCC("smDR"), 1550, 0x10220, 0x40},          {FourCC("smWB"), 1582, 0x8, 0x80},
    {FourCC("smTC"), 1614, 0x10, 0x100},            {FourCC("smBC"), 1646, 0x2, 0x200},
    {FourCC("smCC"), 1678, 0xC00, 0x400},           {FourCC("smFL"), 1710, 0x1000, 0x800},
    {FourCC("smDS"), 1742, 0x8000, 0x1000},         {FourCC("smWb"), 2690, 0x1000000, 0x80000},
    {FourCC("smGD"), 2722, 0x2000000, 0x100000},    {FourCC("smCT"), 2754, 0x8000000, 0x200000},
    {FourCC("smSR"), 2786, 0x4000000, 0x400000},    {FourCC("smSC"), 2818, 0x10000000, 0x800000},
    {FourCC("smIC"), 2850, 0x1F019230, 0x1000000},  {0, 0, 0x20000, 0x2000},
};

// Indexes count from 1, so index 1 reads kRows[0]; outside 1 to 14 the answer is null, which
// callers turn into 0.
const MenuRow* Row(SInt16 index) { return index >= 1 && index <= 14 ? &kRows[index - 1] : nullptr; }

// Without a job the answer is -1, which matches no image type: tests for type 0 fail and
// getAllowedImageTypes falls to its last row.
SInt16 CurrentImageType() {
  Handle job = CurrentJobSettings();
  return job ? reinterpret_cast<UISB*>(*job)->s16(uisb::kImageType) : -1;
}

// The item whose text is string n; 0 when none.
SInt16 FindItemByString(MenuRef menu, SInt16 n) {
  if (!menu) return 0;
  Str255 text;
  CopyUIString(n, text);
  // An empty string is never searched for, because it would match a blank menu item.
  return text[0] ? TextToMenuItemExact(menu, text) : 0;
}

// The placeholder item of string n deleted and its number returned; the
// item count plus 1 without one.
SInt16 TakePlaceholder(MenuRef menu, SInt16 n) {
  if (!menu) return 1;
  // This changes the menu: the placeholder goes and its number becomes the place where the block's
  // first item is inserted. A second call finds no placeholder and answers the end of the menu, so
  // the result has to be kept in the record.
  if (SInt16 item = FindItemByString(menu, n)) {
    DeleteMenuItem(menu, MenuItemIndex(item));
    return item;
  }
  return SInt16(CountMenuItems(menu) + 1);
}

// The file reference of `name` (a user-interface string) in a folder's
// contents; with create a missing resource file is made.
OSErr FileIn(const FSSpec& folder, SInt16 name, FSSpec* spec, Boolean create) {
  Str255 text;
  CopyUIString(name, text);
  // The folder's parID is used as the directory to look in, so the folder spec must already stand
  // for its contents, as SettingsFolder leaves it. With fnfErr the spec is still filled in, which
  // is what lets the file be created from it.
  OSErr err = FSMakeFSSpec(folder.vRefNum, folder.parID, text, spec);
  if (err == fnfErr && create) {
    FSpCreateResFile(spec, kSettingsFileCreator, kSettingsFileType, smSystemScript);
    // FSpCreateResFile returns nothing; its outcome is read from ResError.
    err = ResError();
  }
  return err;
}

// The folder of string 106 in the contents of `maker`, as its contents;
// with create it is made when missing.
OSErr SettingsFolder(FSSpec maker, Boolean create, FSSpec* contents) {
  Str255 text;
  CopyUIString(kUIStrSettingsFolder, text);
  OSErr err = FSMakeFSSpec(maker.vRefNum, maker.parID, text, contents);
  if (err == fnfErr && create) {
    SInt32 dirID = 0;
    err = FSpDirCreate(contents, smSystemScript, &dirID);
  }
  // Turns the spec of the folder itself into one whose parID names the folder's inside, the form
  // FileIn needs.
  if (err == noErr) err = SJFMMakeDirFSSp(contents);
  return err;
}

// Inserts the items of one file after `after` and updates the record.
bool LoadBlock(ControlRef control, const FSSpec& file, OSType type, SInt16 after, SInt16 kind, RMMFilterProc filter,
               long data) {
  // The id joins the file and the menu for the insertion and is disposed before returning. False
  // means only that no id could be made: a file with no fitting items, or one that fails to load,
  // still counts as loaded.
  long id = NewRMMID(const_cast<FSSpec*>(&file), GetMenuFromControl(control), 0);
  if (!id) return false;
  SInt16 count = 0;
  if (RMMInsertAllItemsFromFileToMenu(id, type, after, &count, kRMMSortByID, filter, data) != noErr) count = 0;
  // The record and the control's maximum change only when items went in; a failed insertion was
  // set to 0 above and leaves both alone.
  if (count > 0) SWUpdateSettingsMenuData(control, kind, count);
  DisposeRMMID(id);
  return true;
}

}  // namespace settingsmenus
}  // namespace

// ---- Shared with the other stored-settings units ------------------------------

SettingsMenuHooks& GetSettingsMenuHooks() {
  // Built on first use, so callers need not care about static initialisation order. Resetting
  // assigns an empty set, after which popup lookups give null again.
  static SettingsMenuHooks hooks{};
  return hooks;
}
void ResetSettingsMenuHooks() { GetSettingsMenuHooks() = SettingsMenuHooks{}; }

// Compares the length byte first, then that many characters. With duplicate texts the lowest item
// number wins.
SInt16 TextToMenuItemExact(MenuRef menu, const unsigned char* text) {
  const SInt16 count = SInt16(CountMenuItems(menu));
  for (SInt16 item = 1; item <= count; ++item) {
    Str255 itemText;
    GetMenuItemText(menu, MenuItemIndex(item), itemText);
    if (itemText[0] == text[0] && std::memcmp(itemText + 1, text + 1, text[0]) == 0) return item;
  }
  return 0;
}

// A reference counts as a record only when its handle has exactly the size of SettingsMenuInfo; a
// changed structure must therefore be allocated with the same sizeof, as SWInitSettingsMenu does.
SettingsMenuInfo** MenuInfoOf(ControlRef control) {
  if (!control) return nullptr;
  Handle h = reinterpret_cast<Handle>(GetControlReference(control));
  return h && GetHandleSize(h) == Size(sizeof(SettingsMenuInfo)) ? reinterpret_cast<SettingsMenuInfo**>(h)
                                                                 : nullptr;
}

// Works in both directions, whichever of the two popups is passed. Callers use it to give both
// controls the same reference and maximum.
ControlRef OtherToneCurvePopup(ControlRef control) {
  const SettingsMenuHooks& h = GetSettingsMenuHooks();
  if (!h.popup) return nullptr;
  ControlRef classic = h.popup(kSMToneCurve), lch = h.popup(kLCHToneCurvePopup);
  if (control == classic) return lch;
  if (control == lch) return classic;
  return nullptr;
}

// The name buffer goes in holding the proposal and comes back with the user's text. The menu
// travels as a long because CheckNameWithMenu, the dialog's checking callback, takes it in that
// form.
bool AskNewSettingName(MenuRef menu, Str255 name) {
  CopyUIString(kUIStrNewSettingName, name);
  return T3NUGetNameDialog(name, kStoredNameLength, CheckNameWithMenu, reinterpret_cast<long>(menu),
                           kUIStrNamePrompt) != 0;
}

OSErr StoreNewSetting(bool preset, MenuRef menu, OSType type, Ptr data, UInt32 size, const unsigned char* name,
                      SInt16 item) {
  FSSpec file{};
  OSErr fileErr = noErr;
  // Only one of the two specs is asked for, so the shared error variable is written once. Creating
  // is allowed here, since the first stored setting may need a new file.
  if (OSErr err = SWGetSettingsMenuFSSpecs(preset ? &file : nullptr, &fileErr, preset ? nullptr : &file, &fileErr,
                                           true))
    return err;
  // Working on the settings file can change the current resource file, so it is saved here and put
  // back whether or not the insertion succeeded.
  const SInt16 saved = CurResFile();
  long id = NewRMMID(&file, menu, 0);
  const OSErr err = id ? RMMInsertNewItemToMenuAndFile(id, data, size, type, const_cast<unsigned char*>(name), item, 0)
                       : OSErr(memFullErr);
  DisposeRMMID(id);
  UseResFile(saved);
  return err;
}

// The dialog only marks rows; the removal happens afterwards, one item at a time, from the file
// and the menu together. A failure stops the loop, and the count tells how many really went, which
// may be fewer than the dialog reported.
RemovedItems RemoveChosenItems(bool preset, MenuRef menu, OSType type, SInt16 first, SInt16 count,
                               SInt16* previous) {
  RemovedItems removed;
  // One bit per item, all set; the dialog clears those of the rows removed.
  std::vector<UInt32> bits(std::size_t(std::max<SInt16>(count, 0) + 31) / 32 + 1, 0xFFFFFFFFu);
  const SInt16 saved = CurResFile();
  DeactivateFloatersAndFirstDocumentWindow();
  // The last item is inclusive: first 10 and count 3 give 10 to 12.
  const SInt16 reported = SWRemoveCustomItemDialog(menu, first, SInt16(first + count - 1), bits.data());
  FSSpec file{};
  OSErr err = noErr;
  if (reported > 0 &&
      SWGetSettingsMenuFSSpecs(preset ? &file : nullptr, &err, preset ? nullptr : &file, &err, false) == noErr) {
    long id = NewRMMID(&file, menu, 0);
    // Bit k stands for item first + k as listed; a removal moves the items
    // after it up, so the item at `place` is the next one to look at.
    SInt16 place = first;
    // With first 10, count 3 and the rows of items 10 and 12 removed, k = 0 removes place 10, k =
    // 1 is kept and moves place to 11, and k = 2 removes place 11, the former item 12. If
    // *previous was 12, the first removal lowers it to 11 and the last one then meets it and sets
    // previousGone.
    for (SInt16 k = 0; id && k < count && removed.count < reported; ++k) {
      // Bits run from the top of each word: k = 0 is bit 31 of word 0, k = 33 is bit 30 of word 1.
      // A set bit means the row stays, so place moves on.
      if ((bits[std::size_t(k / 32)] >> (31 - k % 32)) & 1) {
        ++place;
        continue;
      }
      if (RMMRemoveItemFromFileAndMenu(id, type, place) != noErr) break;
      ++removed.count;
      if (previous && place == *previous)
        removed.previousGone = true;
      else if (previous && place < *previous)
        --*previous;
    }
    DisposeRMMID(id);
    UseResFile(saved);
  }
  ActivateFloatersAndFirstDocumentWindow();
  return removed;
}

// ---- Files ----------------------------------------------------------------------

OSErr SWGetSettingsMenuFSSpecs(FSSpec* presetSpec, OSErr* presetErr, FSSpec* userSpec, OSErr* userErr,
                               Boolean create) {
  using namespace settingsmenus;
  // Each half runs only when its spec pointer is given. With both, the result is the user file's
  // error alone, so a preset failure shows only through presetErr; a caller that wants both must
  // look there.
  OSErr last = noErr;
  if (presetSpec) {
    FSSpec maker{}, folder{};
    OSErr err = SJFMGetKorvessaFolder(&maker, 0) == 1 ? OSErr(noErr) : OSErr(fnfErr);
    // A missing preset folder is not made: the presets are shared by all.
    if (err == noErr) err = SettingsFolder(maker, false, &folder);
    if (err == noErr) err = FileIn(folder, kPresetFileName, presetSpec, create);
    if (presetErr) *presetErr = err;
    last = err;
  }
  if (userSpec) {
    FSSpec maker{}, folder{};
    OSErr err = SJFMGetKorvessaPreferencesFolder(&maker, 1) == 1 ? OSErr(noErr) : OSErr(fnfErr);
    // The user's folder is made when missing whatever create says; create decides only about the
    // file inside it.
    if (err == noErr) err = SettingsFolder(maker, true, &folder);
    if (err == noErr) err = FileIn(folder, kUserFileName, userSpec, create);
    if (userErr) *userErr = err;
    last = err;
  }
  return last;
}

// ---- Tables -----------------------------------------------------------------------

SInt16 getAllowedImageTypes(SInt16 imageType, SInt16 menuIndex) {
  enum Column { kDensity, kPoints, kBrightness, kColour, kLCH, kCategory, kOther };
  Column column = kOther;
  switch (menuIndex) {
    case 1: case 6: case 7: column = kDensity; break;
    case 2: case 3: column = kPoints; break;
    case 4: column = kBrightness; break;
    case 5: column = kColour; break;
    case 8: case 9: case 10: case 11: case 12: column = kLCH; break;
    case 13: column = kCategory; break;
    default: break;
  }
  static constexpr UInt16 kTable[7][7] = {
      // 1,6,7  2,3    4      5      8-12   13     other
      {0x3FA, 0x62, 0x62, 0xF2, 0x62, 0x62, 0x62},        // type 0
      {0x3FC, 0x64, 0x64, 0xF4, 0x64, 0x64, 0x64},        // type 1
      {0x3F8, 0xF8, 0xFC, 0xF8, 0x68, 0x68, 0x68},        // type 2
      {0x3F8, 0xF8, 0xFC, 0xF0, 0x3F0, 0x3F8, 0xF0},      // types 3, 4, 7
      {0x3F8, 0x160, 0x1FC, 0x1F0, 0x3F0, 0x3F8, 0x160},  // type 5
      {0x3F8, 0x260, 0x2FC, 0x2F0, 0x3F0, 0x3F8, 0x260},  // type 6
      {0x3F8, 0x60, 0xFC, 0xF0, 0x60, 0x60, 0x60},        // any other
  };
  // Row 6 takes every image type not listed, including the -1 that stands for no job.
  int row = 6;
  switch (imageType) {
    case 0: row = 0; break;
    case 1: row = 1; break;
    case 2: row = 2; break;
    case 3: case 4: case 7: row = 3; break;
    case 5: row = 4; break;
    case 6: row = 5; break;
    default: break;
  }
  return SInt16(kTable[row][column]);
}

// The filter for inserting items: a setting is shown only if all its blocks share at least one
// mask bit with the allowed types. An empty handle, a short header, a wrong magic number, no
// blocks or an incomplete block each keep it out of the menu.
Boolean checkSettingsMenuItemLoad(Handle resource, long allowed) {
  using namespace settingsmenus;
  if (!resource || !*resource) return false;
  const Size size = GetHandleSize(resource);
  if (size < Size(kIPSetHeaderSize)) return false;
  // The pointers taken below lead straight into the handle's block, so it is locked while they are
  // in use, and its earlier state is restored on the way out.
  const SInt8 state = HGetState(resource);
  HLock(resource);
  const UInt8* start = reinterpret_cast<const UInt8*>(*resource);
  const UInt8* end = start + size;
  bool accepted = false;
  const UInt32 blocks = be::Get32(start + 4);
  if (be::Get32(start) == kIPSetMagic && blocks > 0) {
    // Every block must lie whole inside the resource before its mask is read.
    UInt16 mask = kStartMask;
    const UInt8* block = start + kIPSetHeaderSize;
    bool whole = true;
    for (UInt32 i = 0; i < blocks && whole; ++i) {
      const UInt8* next = GetNextIPBlockPtr(block, end);
      if (!next) {
        whole = false;
        break;
      }
      // Masks narrow block by block. Blocks with 0x3F8 and 0xFC take 0x31E to 0x318 and then 0x18;
      // an allowed mask of 0xF8 accepts that, 0x62 does not.
      mask = UInt16(mask & be::Get16(block + kBlockMaskOffset));
      block = next;
    }
    accepted = whole && (mask & UInt16(allowed)) != 0;
  }
  HSetState(resource, state);
  return accepted;
}

OSType SWSMSMIndexToResourceType(SInt16 index) {
  const auto* row = settingsmenus::Row(index);
  return row && index <= kSMCount ? row->type : 0;
}

SInt16 SWSMSMIndexToNameField(SInt16 index) {
  const auto* row = settingsmenus::Row(index);
  return row && index <= kSMCount ? row->nameField : 0;
}

// The tone curve has two controls, and the tool mode chooses which one stands for the index. A
// missing parameter block means the classic one.
ControlRef SWSMSMIndexToMenuControl(SInt16 index) {
  const SettingsMenuHooks& h = GetSettingsMenuHooks();
  if (!h.popup || index < 1 || index > kSMCount) return nullptr;
  const UIPB* pb = BaseGetUIPB();
  if (index == kSMToneCurve && pb && pb->s16(kUIPBToolMode) == 1) return h.popup(kLCHToneCurvePopup);
  return h.popup(index);
}

SInt32 SWSMSMIndexToUISBFlags(SInt16 index) {
  // For image type 0 this popup covers a different pair of groups than its table row says;
  // SWSMSMUISBFlagsToFirstIndex makes the same exception, and the two must stay alike.
  if (index == kSMBrightnessContrast && settingsmenus::CurrentImageType() == 0) return 0x1004;
  if (index < 1 || index > kSMCount) return 0;
  return settingsmenus::Row(index)->groups;
}

// Bounded by the table rather than by kSMCount, so index 14, which has no resource type, still
// gives its bit 0x2000.
UInt32 SWSMSMIndexToSWControlFlags(SInt16 index) {
  const auto* row = settingsmenus::Row(index);
  return row ? row->aicBit : 0;
}

// Finds the first popup in a fixed order that covers one of the groups and hands back the groups
// left over, so a caller can walk the set one popup at a time. Index 13 is not in the order, since
// its groups overlap those of other popups.
SInt16 SWSMSMUISBFlagsToFirstIndex(SInt32 groups, SInt32* rest) {
  const bool lineArt = settingsmenus::CurrentImageType() == 0;
  struct Step {
    SInt16 index;
    SInt32 groups;
  };
  // For image type 0, group 0x1000 answers index 4, because 0x1004 contains it; for other types
  // the same group answers index 6.
  const Step brightness{4, lineArt ? SInt32(0x1004) : SInt32(0x2)};
  const Step order[] = {{1, 0x10220}, {2, 0x8}, {3, 0x10}, brightness, {6, 0x1000}, {5, 0xC00}, {7, 0x8000},
                        {8, 0x1000000}, {9, 0x2000000}, {10, 0x8000000}, {11, 0x4000000}, {12, 0x10000000},
                        {14, 0x20000}};
  for (const Step& step : order) {
    if (lineArt && step.index == 6) continue;  // the filter goes with brightness for line art
    if (groups & step.groups) {
      if (rest) *rest = groups & ~step.groups;
      return step.index;
    }
  }
  if (rest) *rest = groups;
  return 0;
}

UInt32 SWSMSMUISBFlagsToSWControlFlags(SInt32 groups) {
  UInt32 flags = 0;
  // Each pass clears the groups of the popup it found, so the loop ends. For 0x18 it finds index 2
  // with 0x10 left, then index 3 with nothing left: 0x80 | 0x100 = 0x180.
  for (SInt16 index; (index = SWSMSMUISBFlagsToFirstIndex(groups, &groups)) != 0;)
    flags |= SWSMSMIndexToSWControlFlags(index);
  return flags;
}

MenuRef GetMenuFromControl(ControlRef control) {
  if (!control) return nullptr;
  const SettingsMenuHooks& h = GetSettingsMenuHooks();
  if (h.popup) {
    // These three popups take their menus from the menu list by number; other controls are asked
    // for the menu they hold.
    if (control == h.popup(kGMScanFrame)) return GetMenuHandle(16157);
    if (control == h.popup(kGMScaling)) return GetMenuHandle(16156);
    if (control == h.popup(kGMOutput)) return GetMenuHandle(16158);
  }
  // Stays null when the control has no such data, so callers test the result.
  MenuRef menu = nullptr;
  GetControlData(control, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr);
  return menu;
}

// Despite the name, this and the next one delete the placeholder they find, while the three after
// them only look.
SInt16 SWFindPresetItem(MenuRef menu) { return settingsmenus::TakePlaceholder(menu, kUIStrPresetPlaceholder); }
SInt16 SWFindUserItem(MenuRef menu) { return settingsmenus::TakePlaceholder(menu, kUIStrUserPlaceholder); }
SInt16 SWFindCustomItem(MenuRef menu) { return settingsmenus::FindItemByString(menu, kUIStrCustom); }
SInt16 SWFindAddItem(MenuRef menu) { return settingsmenus::FindItemByString(menu, kUIStrAdd); }
SInt16 SWFindRemoveItem(MenuRef menu) { return settingsmenus::FindItemByString(menu, kUIStrRemove); }

// Returns 1 while the name is still taken. With makeUnique the name is rewritten in place, first
// given an index and then counted up, for at most 1000 steps; only a name that stays taken after
// that gives 1. The buffer must have room for 31 characters and the length byte.
SInt16 CheckNameWithMenu(unsigned char* name, long menuRef, SInt16 makeUnique) {
  MenuRef menu = reinterpret_cast<MenuRef>(menuRef);
  if (!name || !menu) return 0;
  bool exists = TextToMenuItemExact(menu, name) != 0;
  if (exists && makeUnique) {
    SInt16 index = 1;
    T3NUIndexName(name, kStoredNameLength, &index, 0);
    for (int guard = 0; guard < 1000 && TextToMenuItemExact(menu, name) != 0; ++guard)
      T3NUIncrementIndexedName(name, kStoredNameLength);
    exists = TextToMenuItemExact(menu, name) != 0;
  }
  return exists ? 1 : 0;
}

Boolean CheckValueWithMenu(SInt32 value, MenuRef menu) {
  if (!menu) return false;
  const SInt16 count = SInt16(CountMenuItems(menu));
  for (SInt16 item = 1; item <= count; ++item)
    if (MenuItemToInteger(menu, item) == value) return true;
  return false;
}

// Only the low 16 bits count, read as unsigned, so 65836 is written as 300 and the number has at
// most 5 digits. If digits and suffix pass 31 characters the suffix is cut, never the number. The
// caller's buffer needs 32 bytes.
void ResolutionToText(unsigned char* text, SInt32 resolution) {
  char digits[16];
  const int n = std::snprintf(digits, sizeof digits, "%u", unsigned(UInt16(resolution)));
  Str255 suffix;
  CopyUIString(kUIStrResolutionSuffix, suffix);
  text[0] = UInt8(std::min<int>(n + suffix[0], kStoredNameLength));
  std::memcpy(text + 1, digits, std::size_t(n));
  std::memcpy(text + 1 + n, suffix + 1, std::size_t(text[0] - n));
}

Boolean CheckForPresetKeys() { return IsPressed(settingsmenus::kOptionKeyCode) != 0; }

// ---- Loading ------------------------------------------------------------------------

SInt16 SWInitAllSettingsMenus() {
  const SettingsMenuHooks& h = GetSettingsMenuHooks();
  // With no window ready there is nothing to fill, and that counts as success.
  if (!h.windowReady || !h.windowReady()) return 0;
  for (SInt16 index = 1; index <= kSMCount; ++index)
    if (SInt16 err = SWInitSettingsMenu(index)) return err;
  return 0;
}

// Can be called again for a popup that already has its record: the record is kept and its fields
// set anew. A missing control gives -109, a failed allocation memFullErr.
SInt16 SWInitSettingsMenu(SInt16 index) {
  ControlRef control = SWSMSMIndexToMenuControl(index);
  if (!control) return settingsmenus::kMissingPopup;
  SetControlMinimum(control, 0);
  SettingsMenuInfo** info = MenuInfoOf(control);
  if (!info) {
    info = reinterpret_cast<SettingsMenuInfo**>(NewHandleClear(sizeof(SettingsMenuInfo)));
    if (!info) return memFullErr;
    SetControlReference(control, reinterpret_cast<long>(info));
    // Both tone-curve popups get the same handle, so a change of tool mode finds the same record;
    // disposal has to clear both references.
    if (index == kSMToneCurve)
      if (ControlRef other = OtherToneCurvePopup(control)) SetControlReference(other, reinterpret_cast<long>(info));
  }
  (*info)->resourceType = SWSMSMIndexToResourceType(index);
  (*info)->menuIndex = index;
  if (Handle job = CurrentJobSettings())
    SWSMLoadSettingMenuItems(control, reinterpret_cast<UISB*>(*job)->s16(uisb::kImageType));
  MenuRef menu = GetMenuFromControl(control);
  (*info)->customItem = SWFindCustomItem(menu);
  // The custom item can be chosen in this popup only while it is already the current one.
  if (index == kSMImageCategory && (*info)->customItem && GetControlValue(control) != (*info)->customItem)
    DisableMenuItem(menu, MenuItemIndex((*info)->customItem));
  return 0;
}

// The order matters: the preset placeholder is replaced and the presets inserted before the user
// placeholder is looked up, so the user's position already counts the presets ahead of it.
SInt16 SWSMLoadSettingMenuItems(ControlRef control, SInt16 imageType) {
  using namespace settingsmenus;
  SettingsMenuInfo** info = MenuInfoOf(control);
  MenuRef menu = GetMenuFromControl(control);
  FSSpec preset{}, user{};
  OSErr presetErr = noErr, userErr = noErr;
  // The combined result is the user file's error, so a missing preset file does not stop the
  // user's settings from loading; presetErr is tested separately below.
  if (!info || !menu || SWGetSettingsMenuFSSpecs(&preset, &presetErr, &user, &userErr, true) != noErr) return 0;
  (*info)->preToolWindowItem = 0;
  (*info)->presetCount = 0;
  (*info)->presetItem = SWFindPresetItem(menu);
  (*info)->allowedImageTypes = getAllowedImageTypes(imageType, (*info)->menuIndex);
  const OSType type = (*info)->resourceType;
  const long allowed = (*info)->allowedImageTypes;
  const SInt16 saved = CurResFile();
  bool loaded = presetErr == noErr &&
                LoadBlock(control, preset, type, SInt16((*info)->presetItem - 1), 3, checkSettingsMenuItemLoad, allowed);
  UseResFile(saved);
  (*info)->userCount = 0;
  (*info)->userItem = SWFindUserItem(menu);
  // LoadBlock stands before the ||, so the user's items are loaded even when the presets already
  // were.
  loaded = LoadBlock(control, user, type, SInt16((*info)->userItem - 1), 1, checkSettingsMenuItemLoad, allowed) ||
           loaded;
  UseResFile(saved);
  return loaded ? 1 : 0;
}

// Kinds 1 and 3 add user and preset items, 2 and 4 remove them; count is passed as a positive
// number. The answer is 0 when the record agreed with the menu, -1 when it had to be corrected and
// -2 for no record or an unknown kind.
SInt16 SWUpdateSettingsMenuData(ControlRef control, SInt16 kind, SInt16 count) {
  SettingsMenuInfo** info = MenuInfoOf(control);
  if (!info || kind < 1 || kind > 4) return -2;
  SettingsMenuInfo& r = **info;
  const SInt16 delta = SInt16((kind == 1 || kind == 3) ? count : -count);
  // Moves a remembered item number only if it lies at or after the start of the changed block; 0
  // means no item and stays 0. With presets starting at 3 and the user block at 6, adding two
  // presets moves the user block to 8.
  auto shift = [&](SInt16& item, SInt16 from) {
    if (item != 0 && item >= from) item = SInt16(item + delta);
  };
  if (kind >= 3) {
    r.presetCount = SInt16(r.presetCount + delta);
    shift(r.userItem, r.presetItem);
    shift(r.customItem, r.presetItem);
    shift(r.preToolWindowItem, r.presetItem);
  } else {
    r.userCount = SInt16(r.userCount + delta);
    shift(r.presetItem, r.userItem);
    shift(r.customItem, r.userItem);
    shift(r.preToolWindowItem, r.userItem);
  }
  SInt16 result = 0;
  MenuRef menu = GetMenuFromControl(control);
  SetControl32BitMaximum(control, GetControl32BitMaximum(control) + delta);
  if (r.customItem != 0 && menu) {
    Str255 text, custom;
    GetMenuItemText(menu, MenuItemIndex(r.customItem), text);
    CopyUIString(kUIStrCustom, custom);
    // Compares the length byte along with the characters. If the shifted number no longer points
    // at the custom item, it is searched for by text, and may become 0.
    if (std::memcmp(text, custom, std::size_t(custom[0]) + 1) != 0) {
      const SInt16 found = SWFindCustomItem(menu);
      if (found != r.customItem) result = -1;
      r.customItem = found;
    }
  }
  // The menu's real count has the last word over the computed maximum.
  if (menu && GetControl32BitMaximum(control) != CountMenuItems(menu)) {
    SetControl32BitMaximum(control, CountMenuItems(menu));
    result = -1;
  }
  if (ControlRef other = OtherToneCurvePopup(control)) SetControl32BitMaximum(other, GetControl32BitMaximum(control));
  return result;
}

// Puts back the menu as its resource defines it, placeholders included, so the settings can be
// loaded afresh. The new menu is fetched before the old one is taken from the menu list and
// disposed, so a failed fetch changes nothing. The answer is 1 in every case.
SInt16 SWSMRestoreSettingsMenuFromResource(ControlRef control) {
  MenuRef menu = GetMenuFromControl(control);
  if (!menu) return 1;
  const MenuID id = GetMenuID(menu);
  MenuRef fresh = GetMenu(id);
  if (!fresh) return 1;  // the menu stays as it is
  DeleteMenu(id);
  DisposeMenu(menu);
  InsertMenu(fresh, kInsertHierarchicalMenu);
  SetControlData(control, 0, kControlPopupButtonMenuHandleTag, sizeof fresh, &fresh);
  SetControl32BitMaximum(control, CountMenuItems(fresh));
  return 1;
}

// With loaded 0 the popups are just filled and their areas redrawn on success. Otherwise each one
// drops its record, gets its original menu back and is filled again, in that order, because
// filling needs the placeholders. The first error ends the loop and leaves later popups untouched.
SInt16 SWSMReloadAllSettingsMenus(SInt16 loaded) {
  if (!loaded) {
    const SInt16 err = SWInitAllSettingsMenus();
    if (err == 0) BodyCall(&WindowBodies::InvalidateSWRects, 0L, long(kAICAllPopups));
    return err;
  }
  for (SInt16 index = 1; index <= kSMCount; ++index) {
    SWSMDisposeSettingsMenuInfo(index);
    SWSMRestoreSettingsMenuFromResource(SWSMSMIndexToMenuControl(index));
    if (SInt16 err = SWInitSettingsMenu(index)) return err;
  }
  return 0;
}

// References are cleared before the handle is disposed, for both tone-curve popups, so neither
// control keeps a pointer to freed memory. Calling it again finds no record and does nothing.
void SWSMDisposeSettingsMenuInfo(SInt16 index) {
  ControlRef control = SWSMSMIndexToMenuControl(index);
  SettingsMenuInfo** info = MenuInfoOf(control);
  if (!info) return;
  SetControlReference(control, 0);
  if (index == kSMToneCurve)
    if (ControlRef other = OtherToneCurvePopup(control)) SetControlReference(other, 0);
  DisposeHandle(reinterpret_cast<Handle>(info));
}

void SWTermAllSettingsMenus() {
  for (SInt16 index = 1; index <= kSMCount; ++index) SWSMDisposeSettingsMenuInfo(index);
}

// Fills in entries of the shared table of window functions; the wrappers convert between its long
// arguments and the SInt16 ones used here.
void InstallSettingsMenuBodies() {
  WindowBodies& b = GetWindowBodies();
  b.SWIMAddOpticalResToResolutionMenu = [] { SWIMAddOpticalResToResolutionMenu(); };
  b.SWSMSavePreAIEValues = [](long first, long last) { SWSMSavePreAIEValues(SInt16(first), SInt16(last)); };
  b.SWSMSMIndexToUISBFlags = [](long index) { return long(SWSMSMIndexToUISBFlags(SInt16(index))); };
}
