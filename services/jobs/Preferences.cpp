// SPDX-License-Identifier: GPL-3.0-or-later
// Preference files: the global parameter block written raw, at the
// general, per-model and per-context levels, with the cascade of defaults
// when a level's file is missing.
#include <servicore/Contexts.h>

#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobFiles.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/SettingsFiles.h>

#include "ProfileFiles.h"

#include <toolbox/Errors.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr SInt16 kUIStrPreferenceFile = 82;

SInt16 useDefalutForLevel2 = 0;
SInt16 useDefalutForLevel3 = 0;

// Words of the block that hold values of this run (the profile-set group
// manager); a file never supplies them and stores them as 0.
constexpr std::size_t kRunTimeWords[] = {uipb::kGroupManager};

struct RunTimeWords {
  UInt32 value[std::size(kRunTimeWords)];
};

RunTimeWords SaveRunTime(const UIPB& uipb) {
  RunTimeWords words{};
  for (std::size_t i = 0; i < std::size(kRunTimeWords); ++i) words.value[i] = uipb.u32(kRunTimeWords[i]);
  return words;
}

void RestoreRunTime(UIPB* uipb, const RunTimeWords& words) {
  for (std::size_t i = 0; i < std::size(kRunTimeWords); ++i) uipb->set32(kRunTimeWords[i], words.value[i]);
}

// The defaults, keeping the block's run-time words.
void Defaults(UIPB* uipb) {
  const RunTimeWords kept = SaveRunTime(*uipb);
  GetDefaultUIPB(uipb);
  RestoreRunTime(uipb, kept);
}

OSErr LevelFolder(SInt16 level, FSSpec* folder) {
  switch (level) {
    case kPrefGeneral:
    case kPrefModel:
      return SJFMGetKorvessaPreferencesFolder(folder, 1) == 1 ? OSErr(noErr) : OSErr(dirNFErr);
    case kPrefContext: {
      if (const OSErr err = CXMGetCurrentContext(folder); err != noErr) return err;
      return SJFMMakeDirFSSp(folder);
    }
    default:
      return paramErr;
  }
}

}  // namespace

OSErr getPrefFileInfo(SInt16 level, SInt16 model, FSSpec* spec, StringPtr path, StringPtr name) {
  FSSpec folder{}, file{};
  OSErr err = LevelFolder(level, &folder);
  Str255 fileName{};
  if (err == noErr) {
    std::memcpy(fileName, GetUIString(kUIStrPreferenceFile, 0, nullptr, nullptr), sizeof fileName);
    const SInt16 code = level == kPrefGeneral ? 0 : model;
    char digits[8];
    const int n = code >= 0 && code <= 255 ? std::snprintf(digits, sizeof digits, " %02X", unsigned(code & 0xFF))
                                           : std::snprintf(digits, sizeof digits, " %03X", unsigned(UInt16(code)));
    if (fileName[0] + n <= 255) {
      std::memcpy(fileName + 1 + fileName[0], digits, std::size_t(n));
      fileName[0] = UInt8(fileName[0] + n);
    }
    err = NSJMakeFileSpec(&folder, fileName, &file);
  }
  if (err != noErr && err != fnfErr) {
    if (spec) *spec = FSSpec{};
    if (path) path[0] = 0;
    if (name) name[0] = 0;
    return err;
  }
  if (spec) *spec = file;
  if (path) {
    path[0] = 0;
    MDUT3_GetFullPath(&file, path);
  }
  if (name) std::memcpy(name, fileName, std::size_t(fileName[0]) + 1);
  return err;
}

// The destination profiles the file names, found again: as stored, else by
// name in the running install's profiles folder (the file of another
// install, or of a folder that is gone), so that the next save names the
// one in use. One not found at all stays for the colour set-up to replace
// with the default, and say so.
void FindProfilesAgain(UIPB* uipb) {
  for (std::size_t at : {uipb::kRGBProfile, uipb::kCMYKProfile}) {
    FSSpec stored = uipb->fsspec(at), found;
    if (stored.name[0] &&
        (profilefiles::Resolve(&stored, &found) || profilefiles::FindInProfilesFolder(stored.name, &found)))
      uipb->setFSSpec(at, found);
  }
}

// Fields that choose a record, a menu item or a panel by number: a stored
// value outside their range (a damaged file) takes the default.
void KeepFieldsInRange(const UIPB& defaults, UIPB* uipb) {
  const struct {
    std::size_t at;
    SInt16 low, high;
  } fields[] = {{uipb::kMaterial, 0, 2}, {uipb::kDropperSize, 1, 5}, {uipb::kRulerUnit, -1, 4}, {uipb::kWBPanel, 1, 3}};
  for (const auto& f : fields) {
    const SInt16 v = uipb->s16(f.at);
    if (v < f.low || v > f.high) uipb->setS16(f.at, defaults.s16(f.at));
  }
}

OSErr readPreferenceFile(const FSSpec* file, UIPB* uipb) {
  if (!file || !uipb) return fnfErr;
  FInfo info{};
  if (FSpGetFInfo(file, &info) != noErr || info.fdType != kPrefFileType || info.fdCreator != kSuiteCreator)
    return fnfErr;
  SInt16 ref = 0;
  if (const OSErr err = FSpOpenDF(file, fsRdPerm, &ref); err != noErr) return err;
  Defaults(uipb);
  const UIPB fallback = *uipb;
  UIPB stored;
  long count = kUIPBSize;
  const OSErr readErr = FSRead(ref, &count, stored.bytes);
  FSClose(ref);
  // A short file, another size or another version leaves the defaults.
  if (readErr != noErr || count != long(kUIPBSize) || stored.s16(uipb::kSize) != SInt16(kUIPBSize) ||
      stored.s32(uipb::kVersion) != kUIPBVersion)
    return fnfErr;
  const RunTimeWords kept = SaveRunTime(*uipb);
  std::memcpy(uipb->bytes + 8, stored.bytes + 8, kUIPBSize - 8);
  RestoreRunTime(uipb, kept);
  KeepFieldsInRange(fallback, uipb);
  FindProfilesAgain(uipb);
  uipb->setS16(uipb::kSize, SInt16(kUIPBSize));
  uipb->setS32(uipb::kVersion, kUIPBVersion);
  return noErr;
}

OSErr writePreferenceFile(const FSSpec* file, SInt16 model, UIPB* uipb) {
  if (!file || !uipb) return fnfErr;
  FSSpec found;
  OSErr err = FSMakeFSSpec(file->vRefNum, file->parID, file->name, &found);
  if (err == fnfErr) {
    if ((err = FSpCreate(file, kSuiteCreator, kPrefFileType, smSystemScript)) != noErr) return err;
  } else if (err == noErr) {
    FInfo info{};
    FSpGetFInfo(file, &info);
    info.fdType = kPrefFileType;
    info.fdCreator = kSuiteCreator;
    FSpSetFInfo(file, &info);
  } else {
    return err;
  }
  uipb->setS16(uipb::kSize, SInt16(kUIPBSize));
  uipb->setS32(uipb::kVersion, kUIPBVersion);
  uipb->setS16(uipb::kModelCode, model);
  UIPB stored;
  std::memcpy(stored.bytes, uipb->bytes, kUIPBSize);
  RestoreRunTime(&stored, RunTimeWords{});
  std::string path;
  if ((err = FSSpecToPath(file, &path)) != noErr) return err;
  return TBReplaceFile(path.c_str(), stored.bytes, kUIPBSize);
}

OSErr CXMLoadPreference(SInt16 level, SInt16 model, UIPB* uipb) {
  if (!uipb) return kLoadPrefNullErr;
  SInt16* useDefaults = level == kPrefModel ? &useDefalutForLevel2 : level == kPrefContext ? &useDefalutForLevel3 : nullptr;
  if (useDefaults && *useDefaults) {
    Defaults(uipb);
    *useDefaults = 0;
    return 1;
  }
  FSSpec file{};
  OSErr err = getPrefFileInfo(level, model, &file, nullptr, nullptr);
  if (err == noErr) {
    err = readPreferenceFile(&file, uipb);
    GetQAFlags(uipb);
  }
  if (err == noErr) return noErr;
  Defaults(uipb);
  if (level == kPrefGeneral) useDefalutForLevel2 = useDefalutForLevel3 = 1;
  if (level == kPrefModel) useDefalutForLevel3 = 1;
  return 1;
}

OSErr CXMSavePreference(SInt16 level, SInt16 model, UIPB* uipb) {
  if (!uipb) return kSavePrefNullErr;
  FSSpec file{};
  const OSErr err = getPrefFileInfo(level, model, &file, nullptr, nullptr);
  if (err != noErr && err != fnfErr) return err;
  return writePreferenceFile(&file, model, uipb);
}
