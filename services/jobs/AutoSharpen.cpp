// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic sharpening settings of jobs.
#include <servicore/AutoSharpen.h>
#include <servicore/FolderUtils.h>

#include "ChildSpec.h"

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Longest file name the block's field takes; with the terminating zero it fills 24 bytes, the same
// bound the name builders below give snprintf.
constexpr std::size_t kSettingNameMax = 23;

// Any material other than 1 or 2, 0 included, falls to 'r', so a letter always results.
char MaterialLetter(SInt16 material) { return material == 1 ? 'p' : material == 2 ? 'n' : 'r'; }

// A file of the maker's settings folder, when it exists.
bool SettingsFile(const std::string& name, FSSpec* file) {
  // Succeeds only on noErr, so a spec built for a file that isn't there counts as failure. The
  // name becomes a Pascal string, hence the cap at 255 for its length byte.
  FSSpec folder;
  if (MakerSubFolder(kUIStrSettingsFolder, &folder) != noErr) return false;
  Str255 pname;
  pname[0] = UInt8(std::min<std::size_t>(name.size(), 255));
  std::memcpy(pname + 1, name.data(), pname[0]);
  return FSMakeFSSpec(folder.vRefNum, folder.parID, pname, file) == noErr;
}

// The plug-in's FSSpec: string 105 below the maker's support bundles.
bool FilterPlugin(FSSpec* plugin) {
  FSSpec folder;
  if (SJFMGetSupportBundlesFolder(&folder) != noErr) return false;
  // The one spec serves as parent and then as result, so the lookup below starts from what
  // SJFMMakeDirFSSp leaves in it.
  if (MakeUIStringChildSpec(folder.vRefNum, folder.parID, kUIStrFilterFolder, &folder) != noErr ||
      SJFMMakeDirFSSp(&folder) != noErr)
    return false;
  // The leading \x17 is the Pascal length, 23 characters; it must change along with the name.
  static const unsigned char kName[] = "\x17UnsharpMask.imagefilter";
  return FSMakeFSSpec(folder.vRefNum, folder.parID, kName, plugin) == noErr;
}

// The setting file's name: the model's when it exists, else the generic one.
std::string SettingFileName(SInt16 model, SInt16 material) {
  // The availability check fills the name only when it answers 1; otherwise the generic name is
  // written, without testing that such a file exists.
  char name[32];
  if (UF_IsASESettingFileAvailable(name, model, material) == 1) return name;
  UF_GetASEGenericSettingFilename(name, material);
  return name;
}

// The name is built before the handle is dereferenced, because the file lookups may move memory.
// Clearing the whole field first leaves no tail of a longer earlier name and guarantees the
// terminator.
void StoreSettingFile(Handle block, SInt16 model, SInt16 material) {
  const std::string name = SettingFileName(model, material);
  if (name.size() > kSettingNameMax) return;
  std::memset(*block + kSharpenFile, 0, kSettingNameMax + 1);
  std::memcpy(*block + kSharpenFile, name.c_str(), name.size());
}

// Common gate for the functions that touch an existing block: null settings, no handle, an emptied
// handle or a block that is too small all give null.
Handle SharpenBlock(const UISB* settings) {
  Handle h = settings ? settings->blockHandle(kBlockFilterSettings) : nullptr;
  return h && *h && GetHandleSize(h) >= Size(kSharpenBlockSize) ? h : nullptr;
}

}  // namespace

// Level 3 is the answer whenever the file, the resource or its first two bytes are missing. The
// model's own resource is preferred, with ID 0 as the fallback for all models.
SInt16 UF_GetASEDefaultAutoLevel(SInt16 model, SInt16 material) {
  FSSpec file;
  if (!SettingsFile(std::string("FTMASEDef") + MaterialLetter(material), &file)) return 3;
  const SInt16 previous = CurResFile();
  const SInt16 ref = FSpOpenResFile(&file, fsRdPerm);
  if (ref < 0) return 3;
  UseResFile(ref);
  SInt16 level = 3;
  Handle h = Get1Resource(FourCC("AsEd"), model);
  if (!h) h = Get1Resource(FourCC("AsEd"), 0);
  if (h && GetHandleSize(h) >= 2) level = be::GetS16(*h);
  // The level has been copied out by now; closing the file would dispose of the resource, so the
  // release comes first. The caller's current resource file is restored last.
  if (h) ReleaseResource(h);
  CloseResFile(ref);
  UseResFile(previous);
  return level;
}

SInt16 UF_SetASESettings2Job(UISB* settings, UIPB* parameters, SInt16 level) {
  if (!settings || !parameters) return 1;
  return UF_SetASESettings2Job(settings, parameters->s16(uipb::kModelCode), parameters->s16(uipb::kMaterial), level);
}

SInt16 UF_SetASESettings2Job(UISB* s, SInt16 model, SInt16 material, SInt16 level) {
  if (!s) return 1;
  // Levels above 4 count as 4; 0 and below switch sharpening off by emptying the filter spec and
  // leaving no settings block.
  level = std::min<SInt16>(level, 4);
  if (level <= 0) {
    s->setFSSpec(uisb::kFilterSpec, FSSpec{});
  } else {
    FSSpec plugin;
    if (FilterPlugin(&plugin)) s->setFSSpec(uisb::kFilterSpec, plugin);
  }
  static constexpr const char* kNames[] = {"", "Sharpen Low", "Sharpen Medium", "Sharpen High"};
  // Levels 2, 3 and 4 give Low, Medium and High. Level 1 and anything lower land on index 0, the
  // empty name, though level 1 still gets a block.
  const char* name = kNames[std::max<SInt16>(level, 1) - 1];
  std::memset(s->at(uisb::kNameFilter), 0, kStr31Size);
  s->at(uisb::kNameFilter)[0] = UInt8(std::strlen(name));
  std::memcpy(s->at(uisb::kNameFilter) + 1, name, std::strlen(name));
  // The old handle is disposed of and the entry cleared before the early returns, so the job never
  // keeps a dangling handle when sharpening is off or memory runs out.
  if (Handle old = s->blockHandle(kBlockFilterSettings)) DisposeHandle(old);
  s->clearBlock(kBlockFilterSettings);
  if (level <= 0) return 1;
  Handle block = NewHandleClear(kSharpenBlockSize);
  if (!block) return 1;
  be::Put16(*block, 552);
  (*block)[kSharpenLevel] = char(level);
  StoreSettingFile(block, model, material);
  s->setBlock(kBlockFilterSettings, block, SInt32(GetHandleSize(block)));
  return 1;
}

// Going through UInt8 keeps the stored byte unsigned: 0xFF reads as 255, not -1. A job without a
// usable block also reads 0.
SInt16 UF_GetASEAutoLevelFlag(const UISB* settings) {
  Handle h = SharpenBlock(settings);
  return h ? SInt16(UInt8((*h)[kSharpenLevel])) : 0;
}

// Only the low byte is kept, so 256 would be stored as 0. The result is 1 even when there was no
// block to change.
SInt16 UF_SetASEAutoLevelFlag(UISB* settings, SInt16 value) {
  if (Handle h = SharpenBlock(settings)) (*h)[kSharpenLevel] = char(UInt8(value));
  return 1;
}

SInt16 UF_ClearASEAutoLevelFlag(UISB* settings) { return UF_SetASEAutoLevelFlag(settings, 0); }

// Refreshes only the file name, for a changed model or material; a level of 0 leaves the block
// untouched. The saved handle state is put back so that a handle the caller had locked stays
// locked.
SInt16 UF_SetASESettingFile2Job(UISB* settings, UIPB* parameters) {
  Handle h = SharpenBlock(settings);
  if (!h || !parameters || (*h)[kSharpenLevel] == 0) return 1;
  const SignedByte state = HGetState(h);
  HLock(h);
  StoreSettingFile(h, parameters->s16(uipb::kModelCode), parameters->s16(uipb::kMaterial));
  HSetState(h, state);
  return 1;
}

// A null name just asks whether the file exists; the buffer is written only on success.
SInt16 UF_IsASESettingFileAvailable(char* name, SInt16 model, SInt16 material) {
  char specific[32];
  UF_GetASESettingFilename(specific, model, material);
  FSSpec file;
  if (!SettingsFile(specific, &file)) return 0;
  if (name) std::strcpy(name, specific);
  return 1;
}

SInt16 UF_GetASESettingFilename(char* name, SInt16 model, SInt16 material) {
  if (!name) return 0;
  // Model 0x12 with material 2 gives "FTM0012n". The UInt16 cast keeps a negative model to four
  // digits: -1 becomes FFFF.
  std::snprintf(name, 24, "FTM%04X%c", unsigned(UInt16(model)), MaterialLetter(material));
  return 1;
}

SInt16 UF_GetASEGenericSettingFilename(char* name, SInt16 material) {
  if (!name) return 0;
  std::snprintf(name, 24, "FTMGen%c", MaterialLetter(material));
  return 1;
}
