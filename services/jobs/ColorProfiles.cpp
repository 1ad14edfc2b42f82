// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-profile manager: the services' front to the colour layer.
#include <servicore/ColorProfiles.h>
#include <servicore/UIStrings.h>

#include "ProfileFiles.h"

#include <pixelmill/PString.h>
#include <pixelmill/ProfileEnum.h>
#include <toolbox/ColorSync.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>

#include <cstdio>
#include <cstring>
#include <string>

using profilefiles::Resolve;
using profilefiles::SetPString;

namespace {

// Film flag of the scanner-profile calls: 0 reflective, 1 film.
SInt16 FilmFlag(SInt16 material) { return material == 1 ? 0 : 1; }

// Two hex digits up to 255 and at least three above: 47 gives "2F", 300 gives "12C". A negative
// model takes the two-digit branch with its low byte, so -1 gives "FF". The longest result,
// "7FFF", fits the buffer.
std::string ModelDigits(SInt16 model) {
  char digits[8];
  if (model > 255)
    std::snprintf(digits, sizeof digits, "%03X", unsigned(model));
  else
    std::snprintf(digits, sizeof digits, "%02X", unsigned(UInt8(model)));
  return digits;
}

// The file named by a user-interface string in the profiles folder.
bool DefaultProfileFile(const FSSpec& folder, SInt16 string, FSSpec* out) {
  SInt16 length = 0, found = 0;
  const unsigned char* name = UISM_GetUIString(string, 0, &length, &found, 0);
  // The lookup must report exactly one string, and an empty one is refused, since without a leaf
  // name the spec would no longer point at a file in the folder.
  if (!name || found != 1 || name[0] == 0) return false;
  // The folder's directory ID sits in parID, so putting a leaf name into the copy is enough to
  // address a child of it.
  FSSpec spec = folder;
  std::memcpy(spec.name, name, name[0] + 1u);
  return Resolve(&spec, out);
}

// A profile file in the folder given by volume and directory.
OSErr FindBeside(const FSSpec& folder, ConstStr255Param name, FSSpec* out) {
  // The name stored in `folder` is ignored; the search is in directory parID itself. A missing
  // file comes back as fnfErr, which CMSM_PleasantProfileExist uses as its answer.
  return FSMakeFSSpec(folder.vRefNum, folder.parID, name, out);
}

}  // namespace

// The colour layer is started with the profiles folder, so it is not started when that folder
// cannot be found. Returns 1 when both steps succeed, otherwise 0.
SInt16 CMSM_Init(long*) {
  FSSpec folder;
  return SInt16(CMSM_GetSystemProfilesFolder(&folder) == 1 && CM_Initialize(&folder) == 1);
}

void CMSM_Term() { CM_Terminate(); }

// The manager object belongs to the registry entry and callers hold just the reference. It lives
// until CMSM_Unsetup is called with that reference; 0 means that Init failed and nothing was
// registered.
PSGroupRef CMSM_Setup(long) {
  auto* manager = new PSGroupMgr;
  if (manager->Init() != 1) {
    delete manager;
    return 0;
  }
  return PSGroupRegister(manager);
}

void CMSM_Unsetup(PSGroupRef ref) {
  PSGroupMgr* manager = PSGroupFind(ref);
  if (!manager) return;
  // The order matters: the manager shuts down while it is still registered, and its memory goes
  // last, once the reference no longer leads to it. An unknown reference is ignored.
  manager->Term();
  PSGroupUnregister(ref);
  delete manager;
}

// On success the folder's own directory ID is in parID and the name is empty, ready for a child's
// name to be filled in. On failure a non-null output is left blank.
SInt16 CMSM_GetSystemProfilesFolder(FSSpec* folder) {
  if (!folder) return 0;
  *folder = FSSpec{};
  SInt16 volume = 0;
  SInt32 directory = 0;
  // The `false` asks for the folder without creating it. Directory ID 0 counts as not found even
  // when the call succeeds, because a spec with parID 0 would not name this folder.
  if (CMGetColorSyncFolderSpec(kOnSystemDisk, false, &volume, &directory) != noErr || directory == 0) return 0;
  folder->vRefNum = volume;
  folder->parID = directory;
  return 1;
}

// A null output is skipped, so a caller can ask for the display profile alone, which does not need
// the profiles folder. The first missing profile ends the call with 0, and outputs filled before
// it keep their new values.
SInt16 CMSM_GetDefaultProfiles(FSSpec* rgb, FSSpec* cmyk, FSSpec* display) {
  FSSpec folder, spec;
  // Without the folder a bare name would resolve in the working directory.
  const bool haveFolder = CMSM_GetSystemProfilesFolder(&folder) == 1;
  if (rgb) {
    if (!haveFolder || !DefaultProfileFile(folder, kUIStrDefaultRGBProfile, &spec)) return 0;
    *rgb = spec;
  }
  if (cmyk) {
    if (!haveFolder || !DefaultProfileFile(folder, kUIStrDefaultCMYKProfile, &spec)) return 0;
    *cmyk = spec;
  }
  if (display && !profilefiles::DefaultDisplayProfile(display)) return 0;
  return 1;
}

// Kinds are 1 scanner, 2 display, 3 RGB output and 4 CMYK output, a different numbering from
// CMSM_IsRightProfile. A profile is valid if the colour layer's setter for that kind takes it, so
// validating also runs that setter. `out` is written on success only.
SInt16 CMSM_ValidateProfile(SInt16 kind, FSSpec* profile, FSSpec* out) {
  if (!profile) return 0;
  FSSpec found;
  // A spec that does not resolve where it points gets a second chance by its bare name in the
  // profiles folder, which finds a profile whose stored location has gone stale.
  if (!Resolve(profile, &found) && !profilefiles::FindInProfilesFolder(profile->name, &found)) return 0;
  SInt32 loaded = -1;
  switch (kind) {
    case 1: loaded = CM_SetScannerProfile(&found); break;
    case 2: loaded = CM_SetDisplayProfile(&found); break;
    case 3: loaded = CM_SetRGBOutputProfile(&found); break;
    case 4: loaded = CM_SetCMYKOutputProfile(&found); break;
    default: return 0;
  }
  if (loaded != 0) return 0;
  if (out) *out = found;
  return 1;
}

// Model 47, material 1, variant 1 gives "VG2FRK.PF"; model 0 gives "VGGenRK.PF". Material 3 has
// one name per variant for all models, such as "VGNEGRK.PF". Material and variant must both be 1
// to 3, or the result is 0. A null `name` just checks the arguments.
SInt16 CMSM_GetDefaultScannerFileName(SInt16 model, SInt16 material, SInt16 variant, unsigned char* name) {
  std::string specific = "VG" + ModelDigits(model), generic = "VGGen";
  switch (material) {
    case 1: specific += "R", generic += "R"; break;
    case 2: specific += "T", generic += "T"; break;
    case 3: specific = generic = "VGNEGR"; break;
    default: return 0;
  }
  static constexpr const char* kVariants[] = {"K", "F", "A"};
  if (variant < 1 || variant > 3) return 0;
  specific += std::string(kVariants[variant - 1]) + ".PF";
  generic += std::string(kVariants[variant - 1]) + ".PF";
  if (name) SetPString(name, model != 0 ? specific : generic);
  return 1;
}

// Model 47 with material 1 gives "VG2FRK_Present.PF", and a model of 0 or less gives
// "VGGenRK_Present.PF". Materials other than 1 and 2 add no letters, as in "VG2F_Present.PF".
// Material counts from 1 here, so callers holding a 0-based one must convert it first.
SInt16 CMSM_GetPleasantScannerProfileName(SInt16 model, SInt16 material, unsigned char* name) {
  std::string text = "VG" + (model > 0 ? ModelDigits(model) : std::string("Gen"));
  if (material == 1) text += "RK";
  if (material == 2) text += "TK";
  if (name) SetPString(name, text + "_Present.PF");
  return 1;
}

// The enumeration's own result is not passed on: 1 comes back in either case, and callers have to
// judge by the list.
SInt16 CMSM_GetDisplayProfileList(FSSpec* folder, CMSProfilesDesc*** list) {
  if (list) CM_EnumDisplayProfile(list, folder, 0, 0);
  return 1;
}

SInt16 CMSM_GetRGBProfileList(FSSpec* folder, CMSProfilesDesc*** list) {
  if (list) CM_EnumRGBOutputProfile(list, folder, 0, 0);
  return 1;
}

SInt16 CMSM_GetCMYKProfileList(FSSpec* folder, CMSProfilesDesc*** list) {
  if (list) CM_EnumCMYKOutputProfile(list, folder, 0, 0);
  return 1;
}

SInt16 CMSM_GetScannerProfileList(FSSpec* folder, CMSProfilesDesc*** list, SInt16 model, SInt16 material,
                                  SInt16 variant) {
  if (material < 1 || material > 3) return 0;
  if (!list) return 1;
  // Materials 2 and 3 both become film flag 1, so the colour layer is asked the same question for
  // both; the material itself still decides which presentation profile is taken out afterwards.
  CM_EnumScannerProfile(list, folder, 0, model, FilmFlag(material), variant);
  CMSM_RemovePleasantProfileFromList(list, model, material);
  return 1;
}

// Takes out the first record whose file name matches and closes the gap in place. The handle keeps
// its size; the count drops by one. A null at any of the three pointer levels means there is
// nothing to do.
void CMSM_RemovePleasantProfileFromList(CMSProfilesDesc*** list, SInt16 model, SInt16 material) {
  if (!list || !*list || !**list) return;
  Str255 pleasant;
  CMSM_GetPleasantScannerProfileName(model, material, pleasant);
  CMSProfilesDesc** h = *list;
  // A count claiming more records than the block holds is read as far as it holds.
  const Size room = (GetHandleSize(Handle(h)) - kCMSProfilesHead) / Size(sizeof(PROFILE_INFO));
  const Size count = std::min<Size>((*h)->count, room);
  for (Size i = 0; i < count; ++i) {
    if (PstrcmpCase(CMSProfileAt(*h, i)->file.name, pleasant, 0) != 0) continue;
    // With 5 records and a match at index 1, records 2 to 4 move down by one. The ranges overlap,
    // hence memmove; a match in the last record moves zero bytes.
    std::memmove(CMSProfileAt(*h, i), CMSProfileAt(*h, i + 1), Size(count - i - 1) * sizeof(PROFILE_INFO));
    // The last slot still holds a duplicate after the move, so it is cleared before the count
    // excludes it.
    std::memset(CMSProfileAt(*h, count - 1), 0, sizeof(PROFILE_INFO));
    (*h)->count = SInt16(count - 1);
    return;
  }
}

SInt16 CMSM_GetProfileInfo(FSSpec* profile, PROFILE_INFO* info) {
  // The colour layer reports success as 0; the services report it as 1.
  return SInt16(CM_GetProfileInfo(profile, info) == 0);
}

// Classes are 1 display, 2 RGB output, 3 CMYK output and 4 scanner. Model and material matter for
// class 4 only.
SInt16 CMSM_IsRightProfile(FSSpec* profile, SInt16 profileClass, SInt16 model, SInt16 material) {
  if (!profile) return 0;
  switch (profileClass) {
    case 1: return SInt16(CM_IsDisplayProfile(profile));
    case 2: return SInt16(CM_IsRGBOutputProfile(profile));
    case 3: return SInt16(CM_IsCMYKOutputProfile(profile));
    case 4:
      if (material < 1 || material > 3) return 0;
      return SInt16(CM_IsScannerProfile(profile, model, FilmFlag(material)));
    default: return 0;
  }
}

// Length of the data fork in bytes. 0 stands for an empty file as well as for one that cannot be
// found, opened or measured.
SInt32 CMSM_GetProfileDataSize(FSSpec* profile) {
  FSSpec file;
  SInt16 ref = 0;
  if (!Resolve(profile, &file) || FSpOpenDF(&file, fsRdPerm, &ref) != noErr) return 0;
  long length = 0;
  if (GetEOF(ref, &length) != noErr) length = 0;
  FSClose(ref);
  return SInt32(length);
}

// Returns the number of bytes read, or 0. With null `data` or a null handle in it, nothing is read
// and the file's length is returned if it is between 1 and `largest`, so a caller can size the
// handle first.
SInt32 CMSM_LoadProfileData(FSSpec* profile, char*** data, SInt32 largest) {
  FSSpec file;
  SInt16 ref = 0;
  if (!Resolve(profile, &file) || FSpOpenDF(&file, fsRdPerm, &ref) != noErr) return 0;
  long length = 0;
  SInt32 result = 0;
  if (GetEOF(ref, &length) == noErr && length > 0 && length <= largest) result = SInt32(length);
  Handle h = data ? reinterpret_cast<Handle>(*data) : nullptr;
  // The handle is not resized: a file longer than it holds is not read.
  if (result > 0 && h && GetHandleSize(h) < result) result = 0;
  if (result > 0 && h) {
    const SignedByte state = HGetState(h);
    // FSRead writes through the dereferenced handle, so the block must not move meanwhile. The
    // saved state is put back afterwards, which leaves a handle the caller had locked still
    // locked.
    HLock(h);
    long count = result;
    if (FSRead(ref, &count, *h) != noErr || count != result) result = 0;
    HSetState(h, state);
  }
  FSClose(ref);
  return result;
}

PSRef CMSM_NewProfilesSet(PSGroupRef manager, FSSpec* scanner, FSSpec* rgb, FSSpec* cmyk, FSSpec* display) {
  PSGroupMgr* m = PSGroupFind(manager);
  // The manager takes display second, while this call has it last. The four pointers share one
  // type, so the compiler cannot catch a mix-up; CMSM_GetProfilesSet reorders them in the same
  // way.
  return m ? m->NewPSRecord(scanner, display, rgb, cmyk) : -1;
}

SInt16 CMSM_GetProfilesSet(PSGroupRef manager, PSRef set, FSSpec* scanner, FSSpec* rgb, FSSpec* cmyk,
                           FSSpec* display) {
  // Zero references give -1, but a nonzero manager reference that is not registered gives 0.
  if (manager == 0 || set == 0) return -1;
  PSGroupMgr* m = PSGroupFind(manager);
  return m ? m->GetPSRecordData(set, scanner, display, rgb, cmyk) : 0;
}

void CMSM_DisposeProfilesSet(PSGroupRef manager, PSRef set) {
  if (PSGroupMgr* m = set ? PSGroupFind(manager) : nullptr) m->DisposePSRecord(set);
}

CMXformRef CMSM_GetXformRef(PSGroupRef manager, PSRef set, SInt16 index) {
  PSGroupMgr* m = set ? PSGroupFind(manager) : nullptr;
  return m ? m->GetXformRef(set, index) : 0;
}

SInt16 CMSM_FlushAllProfilesSet(PSGroupRef manager) {
  PSGroupMgr* m = PSGroupFind(manager);
  if (!m) return -1;
  m->FlushAllPSRecords();
  return 1;
}

SInt32 CMSM_Start(CMXformRef xform) { return CM_Start(xform); }
SInt32 CMSM_Continue(CMXformRef xform, IMAGEBUF* in, IMAGEBUF* out) { return CM_Continue(xform, in, out); }
SInt32 CMSM_ContinueExact(CMXformRef xform, IMAGEBUF* in, IMAGEBUF* out) { return CM_ContinueExact(xform, in, out); }
void CMSM_Finish(CMXformRef xform) { CM_Finish(xform); }

OSErr CMSM_PleasantProfileExist(FSSpec* folder, SInt16 model, SInt16 material) {
  if (!folder) return paramErr;
  // Callers count material from 0 here: 0 becomes 1 and 1 becomes 2, while other values pass
  // unchanged, so 1 and 2 ask for the same name.
  const SInt16 cmsMaterial = material == 0 ? 1 : material == 1 ? 2 : material;
  Str255 name;
  FSSpec found;
  CMSM_GetPleasantScannerProfileName(model, cmsMaterial, name);
  const OSErr specific = FindBeside(*folder, name, &found);
  if (specific == noErr) return specific;
  // Model 0 selects the generic name, so a model without a presentation profile of its own still
  // succeeds if the generic one is in the folder.
  CMSM_GetPleasantScannerProfileName(0, cmsMaterial, name);
  return FindBeside(*folder, name, &found);
}

PSRef CMSM_GetPleasantScannerProfileSetupRef(UISB* settings, UIPB* parameters) {
  if (!settings || !parameters) return 0;
  const SInt16 material = parameters->s16(uipb::kMaterial);
  if (material != 0 && material != 1) return 0;
  const FSSpec jobProfile = settings->fsspec(uisb::kScannerProfile);
  Str255 name;
  // The candidate starts as the job's scanner profile and just its name is replaced, so the
  // presentation profile is looked for beside the profile the job uses.
  FSSpec pleasant, candidate = jobProfile;
  CMSM_GetPleasantScannerProfileName(parameters->s16(uipb::kModelCode), SInt16(material + 1), name);
  std::memcpy(candidate.name, name, name[0] + 1u);
  // The model's own file is tried first, then the generic one. With neither present the result is
  // 0 and no set is made.
  if (!Resolve(&candidate, &pleasant)) {
    CMSM_GetPleasantScannerProfileName(0, SInt16(material + 1), name);
    std::memcpy(candidate.name, name, name[0] + 1u);
    if (!Resolve(&candidate, &pleasant)) return 0;
  }
  FSSpec display{};
  // The result is not checked: a missing display profile does not stop the set from being
  // requested.
  CMSM_GetDefaultProfiles(nullptr, nullptr, &display);
  // For image type 3 with bit 0x80 set in the flags, the job's own scanner profile spec takes the
  // place of the RGB profile from the parameters.
  const bool ownRGB = settings->s16(uisb::kImageType) == 3 && (parameters->u16(uipb::kCMSFlags) & 0x80);
  FSSpec rgb = ownRGB ? jobProfile : parameters->fsspec(uipb::kRGBProfile);
  FSSpec cmyk = parameters->fsspec(uipb::kCMYKProfile);
  return CMSM_NewProfilesSet(parameters->u32(uipb::kGroupManager), &pleasant, &rgb, &cmyk, &display);
}
