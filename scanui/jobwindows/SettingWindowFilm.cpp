// SPDX-License-Identifier: GPL-3.0-or-later
// The negative film type of the settings window: the film-type popup (the
// job's film, choosing a film, the favourites and each favourite), its
// commands, and the numbering of the filter popup's items.
#include <glimmerset/MessageBus.h>
#include <glimmerset/NameDialog.h>
#include <glimmerset/NegScanSettingsDialogs.h>
#include <glimmerset/SettingFlags.h>
#include <glimmerset/SettingsMenus.h>
#include <glimmerset/SettingsWindow.h>

#include "BodyCalls.h"
#include "FamilyLinks.h"
#include "FilterUI.h"
#include "HookTable.h"
#include "SettingsMenuCommon.h"
#include "SettingWindowRecord.h"

#include <servicore/FolderUtils.h>
#include <servicore/JobDatabase.h>
#include <servicore/NegFilmProfiles.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>
#include <servicore/WindowLayers.h>

#include <pixelmill/PString.h>

#include <toolbox/CoreFoundation.h>
#include <toolbox/Endian.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
namespace swfilm {

using R = SettingWindowRecord;
R& SW() { return *gSettingWindow; }

constexpr SInt16 kUIStrChooseFilm = 208, kUIStrFavoritesFile = 218, kUIStrEditFavorites = 219;
constexpr MenuCommand kChooseFilm = FourCC("fsel"), kEditFavorites = FourCC("acsv"), kFavorite = FourCC("scsv");
// The favourites follow the job's film, a separator, the two commands and
// another separator.
constexpr SInt16 kFirstFavoriteItem = 6;
// The film-type popup item the job last showed (0: none recorded).
constexpr std::size_t kFilmTypeItem = 2892;
constexpr long kFilmTypeChange = 0x2000, kFilmTypeFlag = 0x20000;

UISB* Block(Handle h) { return h && *h ? reinterpret_cast<UISB*>(*h) : nullptr; }

void Append(MenuRef menu, const unsigned char* text, MenuCommand command) {
  // Set literally: names may hold menu metacharacters.
  static constexpr unsigned char kBlank[] = {1, ' '};
  AppendMenu(menu, kBlank);
  const MenuItemIndex item = MenuItemIndex(CountMenuItems(menu));
  SetMenuItemText(menu, item, text);
  if (command) SetMenuItemCommandID(menu, item, command);
}

void Separator(MenuRef menu) {
  static constexpr unsigned char kLine[] = {2, '(', '-'};
  AppendMenu(menu, kLine);
}

// The favourites' names in their order (null when there are none).
struct Names {
  CFArrayRef array = nullptr;
  ~Names() {
    if (array) CFRelease(array);
  }
  CFIndex count() const { return array ? CFArrayGetCount(array) : 0; }
  CFStringRef at(CFIndex i) const { return static_cast<CFStringRef>(CFArrayGetValueAtIndex(array, i)); }
};

void ToPascal(CFStringRef text, Str255 out) {
  out[0] = 0;
  if (text && CFStringGetPascalString(text, out, 256, kCFStringEncodingMacRoman)) return;
  out[0] = 0;
}

// The job's film as "brand - film type", a space without one.
void FilmName(const UISB* job, Str255 out) {
  out[0] = 1;
  out[1] = ' ';
  if (!job) return;
  unsigned char brand[90]{}, type[90]{};
  if (NEGCFPM_GetFilmProfileInfo(job->s16(uisb::kNegFilmType), brand, type, nullptr, nullptr, nullptr) != 1) return;
  char text[256];
  const int n = std::snprintf(text, sizeof text, "%s - %s", reinterpret_cast<const char*>(brand),
                              reinterpret_cast<const char*>(type));
  out[0] = UInt8(std::min(n, 255));
  std::memcpy(out + 1, text, out[0]);
}

// The item the pop-up ticks: the favourite the job was last given while
// that favourite still names the job's film and color temperature (another
// window may have changed either since), else the job's film.
SInt16 ShownItem(const UISB* job, MenuRef menu, const FSRef& favorites) {
  const SInt16 recorded = job ? job->s16(kFilmTypeItem) : SInt16(0);
  if (recorded < kFirstFavoriteItem || recorded > SInt16(CountMenuItems(menu))) return 1;
  Str255 text{};
  GetMenuItemText(menu, MenuItemIndex(recorded), text);
  CFStringRef name = CFStringCreateWithPascalString(nullptr, text, kCFStringEncodingMacRoman);
  SInt32 profile = -1, temperature = -1;
  CallHook(GetFamilyLinks().GetFavSetting, &favorites, name, &profile, &temperature);
  if (name) CFRelease(name);
  return profile == job->s16(uisb::kNegFilmType) && temperature == job->s16(uisb::kColorTemperature) ? recorded
                                                                                                    : SInt16(1);
}

// The film and colour temperature chosen, and the film-type item that
// shows them (0 the job's film), given to the job and every other selected
// job: a film is known by its names across runs, which follow, and no
// preset of the negative scan settings window names what was chosen here.
void GiveFilm(Handle current, SInt16 profile, SInt16 temperature, SInt16 item) {
  const auto give = [&](UISB* job) {
    if (!job || NEGCFPM_GiveFilmToJob(job, profile) != 1) return;
    job->setS16(uisb::kColorTemperature, temperature);
    job->setS16(kFilmTypeItem, item);
    std::memset(job->at(uisb::kNamePreset), 0, kStr31Size);
  };
  for (SJDBJobID j = SJDB_FindNextSelectedJob(kSJDBBeforeFirst); j; j = SJDB_FindNextSelectedJob(j)) {
    Handle other = nullptr;
    if (SJDBGetUISB(j, nullptr, &other) == 1 && other != current) give(Block(other));
  }
  give(Block(current));
}

}  // namespace swfilm
}  // namespace

SInt16 swMenuItemToFilterIndex(SInt16 item) { return SInt16(item - 1); }
SInt16 swFilterIndexToMenuItem(SInt16 index) { return SInt16(index + 1); }

SInt16 SWUISBToFilterItem(const UISB* job) {
  if (!job) return 1;
  return swFilterIndexToMenuItem(
      T3_WMFUI_FilterIndexFromSettingBlocks(reinterpret_cast<char*>(const_cast<UISB*>(job)), nullptr));
}

SInt16 SWUISBToFilmTypeItem(const UISB* job) {
  const SInt16 item = job ? SInt16(job->s16(uisb::kNegFilmType) + 1) : SInt16(0);
  return item > 0 ? item : SInt16(-1);
}

OSErr getNegProfileFavoritesSettingsFSRef(FSRef* out) {
  FSSpec folder{};
  if (!out) return paramErr;
  OSErr err = SJFMGetUserWorkFolder(&folder.vRefNum, &folder.parID, true);
  if (err != noErr) return err;
  Str255 name;
  CopyUIString(swfilm::kUIStrFavoritesFile, name);
  FSSpec file{};
  err = FSMakeFSSpec(folder.vRefNum, folder.parID, name, &file);
  if (err == fnfErr) {
    // Earlier versions kept the favourites in the preferences folder: they
    // move over once.
    FSSpec old{}, oldFile{};
    if (SJFMGetKorvessaPreferencesFolder(&old, 0) == 1 && SJFMMakeDirFSSp(&old) == noErr &&
        FSMakeFSSpec(old.vRefNum, old.parID, name, &oldFile) == noErr)
      FSpCatMove(&oldFile, &folder);
    err = FSMakeFSSpec(folder.vRefNum, folder.parID, name, &file);
  }
  if (err == fnfErr) err = FSpCreate(&file, kSettingsFileCreator, FourCC("TEXT"), smSystemScript);
  if (err == noErr) err = FSpMakeFSRef(&file, out);
  return err;
}

void SWInstallNegScanSettingsDialogs() {
  NegScanSettingsDialogs dialogs{};
  dialogs.GetName = [](unsigned char* name, SInt16 maxLength, long reference, SInt16 prompt) -> SInt16 {
    // The name dialog takes one character less than the length it is given.
    return T3NUGetNameDialog(name, SInt16(maxLength + 1), nullptr, reference, prompt);
  };
  dialogs.RemoveItems = [](MenuRef menu, SInt16 first, SInt16 count, char* bits) -> SInt16 {
    std::vector<UInt32> keep(std::size_t(std::max<SInt16>(count, 0) + 31) / 32, 0xFFFFFFFFu);
    const SInt16 removed = SWRemoveCustomItemDialog(menu, first, SInt16(first + count - 1), keep.data());
    for (std::size_t w = 0; w < keep.size(); ++w) be::Put32(reinterpret_cast<unsigned char*>(bits) + 4 * w, keep[w]);
    return removed;
  };
  dialogs.OtherDialogOpen = []() {
    return CallHook(GetFamilyLinks().ToolDialogPtr) != nullptr ||
           BodyCall(&WindowBodies::FilmTableWindow, WindowRef(nullptr)) != nullptr;
  };
  CallHook(GetFamilyLinks().SetNegScanSettingsDialogs, &dialogs);
}

void SWSMRebuildFilmTypeMenu() {
  using namespace swfilm;
  if (!gSettingWindow) return;
  R& w = swfilm::SW();
  const UIPB* pb = BaseGetUIPB();
  const bool film = pb && pb->s16(uipb::kMaterial) == 2;
  // Another material keeps the profile's row as it stands, unless the film
  // type still holds it from a negative before.
  if (!film && !(w.filmTypeMenu && IsControlVisible(w.filmTypeMenu))) return;
  // The film type shows instead of the scanner profile, on its row.
  for (ControlRef c : {w.profileMenu, w.profileCaption})
    if (c) film ? HideControl(c) : ShowControl(c);
  for (ControlRef c : {w.filmTypeMenu, w.filmTypeButton})
    if (c) film ? ShowControl(c) : HideControl(c);
  if (!film) {
    MySetControlState(w.profileMenu, 1);
    MySetControlState(w.profileCaption, 1);
    return;
  }
  MySetControlState(w.profileMenu, 0);
  MySetControlState(w.profileCaption, 0);
  MenuRef menu = GetMenuFromControl(w.filmTypeMenu);
  if (!menu) return;
  FSRef file{};
  Names names;
  if (getNegProfileFavoritesSettingsFSRef(&file) == noErr)
    CallHook(GetFamilyLinks().GetFavSettingsName, &file, &names.array);

  const UISB* job = Block(CurrentJobSettings());
  while (CountMenuItems(menu) > 0) DeleteMenuItem(menu, 1);
  SetControlMinimum(w.filmTypeMenu, 0);
  Str255 text;
  FilmName(job, text);
  Append(menu, text, 0);
  Separator(menu);
  CopyUIString(kUIStrChooseFilm, text);
  Append(menu, text, kChooseFilm);
  CopyUIString(kUIStrEditFavorites, text);
  Append(menu, text, kEditFavorites);
  if (names.count() > 0) {
    Separator(menu);
    for (CFIndex i = 0; i < names.count(); ++i) {
      ToPascal(names.at(i), text);
      Append(menu, text, kFavorite);
    }
  }
  SetControlMaximum(w.filmTypeMenu, SInt16(CountMenuItems(menu)));
  SetControlValue(w.filmTypeMenu, ShownItem(job, menu, file));
  Draw1Control(w.filmTypeMenu);
}

void SWSMShowJobsFilm() {
  const UIPB* pb = BaseGetUIPB();
  if (!gSettingWindow || !pb || pb->s16(uipb::kMaterial) != 2) return;
  MenuRef menu = GetMenuFromControl(swfilm::SW().filmTypeMenu);
  if (!menu) return;
  Str255 shown{}, film{};
  GetMenuItemText(menu, 1, shown);
  const UISB* job = swfilm::Block(CurrentJobSettings());
  swfilm::FilmName(job, film);
  FSRef file{};
  const SInt16 value = GetControlValue(swfilm::SW().filmTypeMenu);
  if (Pstrcmp(shown, film) != 0 ||
      (value != 1 && (getNegProfileFavoritesSettingsFSRef(&file) != noErr || swfilm::ShownItem(job, menu, file) != value)))
    SWSMRebuildFilmTypeMenu();
}

void HandleNegFilmTypeSelection(UInt32 command, ControlRef control, SInt32 previousItem) {
  using namespace swfilm;
  Handle settings = CurrentJobSettings();
  UISB* job = Block(settings);
  if (!gSettingWindow || !job) return;
  FSRef file{};
  const bool haveFile = getNegProfileFavoritesSettingsFSRef(&file) == noErr;
  const SInt16 chosen = control ? GetControlValue(control) : SInt16(0);
  if (command == kChooseFilm) {
    if (control) SetControlValue(control, SInt16(previousItem));
    DeactivateFloatersAndFirstDocumentWindow();
    const SInt16 profile = job->s16(uisb::kNegFilmType), item = job->s16(kFilmTypeItem);
    SInt16 picked = 0;
    const bool accepted =
        CallHook(GetFamilyLinks().NegFilmTypeDialog, settings, profile, haveFile ? &file : nullptr, &picked);
    job = Block(settings);
    if (accepted) {
      GiveFilm(settings, picked, job->s16(uisb::kColorTemperature), 0);
    } else {
      job->setS16(uisb::kNegFilmType, profile);
      job->setS16(kFilmTypeItem, item);
    }
    ActivateFloatersAndFirstDocumentWindow();
  } else if (command == kEditFavorites) {
    if (control) SetControlValue(control, SInt16(previousItem));
    DeactivateFloatersAndFirstDocumentWindow();
    // The dialog starts from the film shown before: the job's film, or the
    // favourite that was chosen.
    SInt32 profile = job->s16(uisb::kNegFilmType), temperature = job->s16(uisb::kColorTemperature);
    if (previousItem >= kFirstFavoriteItem && haveFile && control) {
      Str255 text{};
      GetMenuItemText(GetMenuFromControl(control), MenuItemIndex(previousItem), text);
      CFStringRef name = CFStringCreateWithPascalString(nullptr, text, kCFStringEncodingMacRoman);
      CallHook(GetFamilyLinks().GetFavSetting, &file, name, &profile, &temperature);
      if (name) CFRelease(name);
    }
    SInt32 number = 0, favProfile = -1, favTemperature = 0;
    if (CallHook(GetFamilyLinks().AddRmvFavoritesDialog, profile, temperature, haveFile ? &file : nullptr, &number,
                 &favProfile, &favTemperature)) {
      GiveFilm(settings, SInt16(favProfile), SInt16(favTemperature), SInt16(number + kFirstFavoriteItem - 1));
    } else {
      int standard = 0;
      NEGCFPM_GetFilmProfileInfo(0, nullptr, nullptr, nullptr, nullptr, &standard);
      job->setS16(uisb::kColorTemperature, SInt16(standard));
      job->setS16(kFilmTypeItem, 0);
      if (control) SetControlValue(control, 1);
    }
    ActivateFloatersAndFirstDocumentWindow();
  } else if (command == kFavorite && control && haveFile) {
    Str255 text{};
    GetMenuItemText(GetMenuFromControl(control), MenuItemIndex(chosen), text);
    CFStringRef name = CFStringCreateWithPascalString(nullptr, text, kCFStringEncodingMacRoman);
    SInt32 profile = job->s16(uisb::kNegFilmType), temperature = job->s16(uisb::kColorTemperature);
    CallHook(GetFamilyLinks().GetFavSetting, &file, name, &profile, &temperature);
    if (name) CFRelease(name);
    GiveFilm(settings, SInt16(profile), SInt16(temperature), chosen);
  }
  SWSMRebuildFilmTypeMenu();
}

void HandleFilmTypeMenu(ControlRef control, SInt16 previousItem) {
  using namespace swfilm;
  MenuRef menu = GetMenuFromControl(control);
  MenuCommand command = 0;
  if (menu) GetMenuItemCommandID(menu, MenuItemIndex(GetControlValue(control)), &command);
  if (command == kChooseFilm || command == kEditFavorites || command == kFavorite)
    HandleNegFilmTypeSelection(command, control, previousItem);
  SWSMRebuildFilmTypeMenu();
  UpdateSettingValue(0, 0, 0, kFilmTypeChange);
  CIMEvent(kSettingsChangedMessage, kSettingsWindowTarget, kFilmTypeFlag, 0);
}
