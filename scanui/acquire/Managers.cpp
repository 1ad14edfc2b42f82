// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shut-down of the service managers, by settings and mask.
#include <glimmerset/Managers.h>

#include "CMSDialogFlags.h"
#include "AcquireFields.h"

#include <glimmerset/AcquireHooks.h>
#include <glimmerset/SettingsContexts.h>

#include <servicore/ColorProfiles.h>
#include <servicore/DensityTables.h>
#include <servicore/DescreenEngine.h>
#include <servicore/EngineCalls.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/FrameEngine.h>
#include <servicore/ImageFilters.h>
#include <servicore/JobProfiles.h>
#include <servicore/LchBuffers.h>
#include <servicore/MThread.h>
#include <servicore/NegFilmProfiles.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>

#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>

#include <cstring>
#include <utility>

namespace {

// Starts and stops the filter, colour, descreening and density managers that the job settings call
// for, plus two that run regardless. The choice is worked out once into a set of flags, which the
// start, the colour set-up and the shut-down all consult, so shut-down follows the same choice as
// start-up. The colour set-up also checks the stored destination profiles and asks the user when
// one is missing. Start-up answers 1 for success, and its first failure keeps the remaining
// optional managers from starting.
SInt32 gInitFlags = 0;

// Colour and density are on by default; filters and descreening follow the job, and image type 0
// is never descreened.
SInt32 FlagsFor(const UISB* s, const SInt32* mask) {
  SInt32 flags = kMgrColour | kMgrDensity;
  if (s->u8(uisb::kFilterExtra)) flags |= kMgrFilters;
  if (s->s16(uisb::kImageType) != 0 && s->s16(uisb::kDescreen) != 0) flags |= kMgrDescreen;
  if (mask) {
    for (SInt32 bit : {kMgrFilters, kMgrColour, kMgrDescreen, kMgrDensity}) {
      // The mask holds two bits per manager: the one above the manager's own says "override", the
      // manager's own bit gives the value. With bit b, a mask of 2b switches the manager off, 3b
      // switches it on, and without 2b the settings' choice stands.
      if (*mask & (bit << 1)) flags = (flags & ~bit) | (*mask & bit);
    }
  }
  return flags;
}

SInt16 StartFilters() {
  FSSpec maker{};
  // A missing folder counts as success, so the managers after this one still start.
  if (SJFMGetKorvessaFolder(&maker, 0) != 1) return 1;
  SInt16 length = 0, found = 0;
  FSSpec folder{};
  FSMakeFSSpec(maker.vRefNum, maker.parID, GetUIString(105, 0, &length, &found), &folder);
  if (!FM2_Init(nullptr)) return kMgrFiltersFailed;
  FM2_AddFiltersInDirectory(&folder, 1, nullptr, 0, nullptr);
  return 1;
}

// The set-up dialog is always asked.
constexpr long kDialogAlways = 0x1;

// The descreening blur lives below the maker's folder; without that folder
// descreening stays off and nothing fails.
SInt16 StartDescreening() {
  FSSpec maker{};
  if (SJFMGetKorvessaFolder(&maker, 0) != 1) return 1;
  SInt16 length = 0, found = 0;
  // The zero fill and the one-byte-short copy keep the name terminated, cut to 255 characters if
  // need be; with no string it stays empty.
  char library[256] = {};
  if (const unsigned char* name = GetUIString(112, 1, &length, &found))
    std::strncpy(library, reinterpret_cast<const char*>(name), sizeof library - 1);
  return DSCRN_Init(&maker, library) ? SInt16(1) : SInt16(kMgrDescreeningFailed);
}

}  // namespace

SInt32 T3GetInitFlags() { return gInitFlags; }

// Either settings block may be null; defaults then stand in for the length of the call and are
// freed at the end, while the caller's blocks are left to the caller.
SInt16 T3InitMgrs(SInt16 model, UIPB* uipb, UISB* uisb, const SInt32* mask, void (*refresh)()) {
  UIPB* defaultPB = nullptr;
  UISB* defaultSB = nullptr;
  if (!uipb) {
    defaultPB = reinterpret_cast<UIPB*>(NewPtrClear(kUIPBSize));
    if (!defaultPB) return memFullErr;
    GetDefaultUIPB(defaultPB);
    uipb = defaultPB;
  }
  if (!uisb) {
    defaultSB = NewUISBPtrClear();
    if (!defaultSB) {
      DisposePtr(Ptr(defaultPB));
      return memFullErr;
    }
    GetDefaultUISB(defaultSB, model, 0);
    uisb = defaultSB;
  }
  // Must be set before the colour set-up is called, which reads its own flag from here.
  gInitFlags = FlagsFor(uisb, mask);
  SInt16 result = 1;
  if (gInitFlags & kMgrFilters) result = StartFilters();
  // Runs whatever the filters answered, as does the thread start below; only the steps that test
  // the result are skipped after a failure.
  NEGCFPM_Init(uipb->s16(uipb::kMaterial), model);
  if (result == 1 && (gInitFlags & kMgrDescreen)) result = StartDescreening();
  if (result == 1) result = T3_CMSInitStuff(model, uipb, uisb, refresh);
  if (result == 1 && (gInitFlags & kMgrDensity)) {
    // The second density start runs only if the first succeeded; a failure of the first gives 0,
    // which is not the success value 1.
    result = DCTMInit(nullptr) ? SInt16(T3_DCTMInit(nullptr)) : SInt16(0);
  }
  MThread::MThreadInit();
  if (defaultSB) DisposeSettingBlocks(defaultSB, nullptr);
  if (defaultPB) DisposePtr(Ptr(defaultPB));
  return result;
}

void T3TermMgrs(UIPB* uipb, UISB*) {
  if (gInitFlags & kMgrFilters) FM2_Term();
  NEGCFPM_Term();
  if (gInitFlags & kMgrDescreen) DSCRN_Term();
  T3_CMSTermStuff(uipb);
  if (gInitFlags & kMgrDensity) {
    DCTMTerm();
    T3_DCTMTerm();
  }
  MThread::MThreadTerm();
  // Cleared last, because the colour shut-down above still tests its flag.
  gInitFlags = 0;
}

// Answers 1 at once when colour is switched off. Otherwise it stores the group reference in the
// preferences, where the shut-down finds it, and returns 1 without a dialog if both destinations
// were found.
SInt16 T3_CMSInitStuff(SInt16 model, UIPB* uipb, UISB* uisb, void (*refresh)()) {
  if (!(gInitFlags & kMgrColour)) return 1;
  if (CMSM_Init(nullptr) != 1 || PFLM_Init(nullptr) != 1 || !T3_LCH2LABInit(nullptr)) return kMgrColourFailed;
  const PSGroupRef ref = CMSM_Setup(0);
  if (!ref) return kMgrColourFailed;
  uipb->set32(uipb::kGroupManager, ref);
  // The preferences keep each destination as found, perhaps by its name in
  // the running install; one that went missing falls back to its default,
  // the user is told which took its place and may choose again.
  bool missing = false;
  // Kind 3 is the RGB destination and kind 4 the CMYK one; a found profile replaces the stored
  // record, since it may have been located elsewhere.
  for (const auto& [at, kind] : {std::pair{uipb::kRGBProfile, SInt16(3)}, std::pair{uipb::kCMYKProfile, SInt16(4)}}) {
    FSSpec stored = uipb->fsspec(at), found{};
    if (CMSM_ValidateProfile(kind, &stored, &found)) {
      uipb->setFSSpec(at, found);
      continue;
    }
    missing = true;
    // Without the default either the stored one stays: a job's profile set
    // then cannot be made, which its start says in words.
    if (!CMSM_GetDefaultProfiles(kind == 3 ? &found : nullptr, kind == 4 ? &found : nullptr, nullptr)) continue;
    uipb->setFSSpec(at, found);
    // An empty stored name has nothing to report as replaced, so no message appears, but the
    // dialog below is still shown.
    if (stored.name[0]) PFLM_TellSubstitution(kPFLMOutputProfileSubstitutedErr, stored, found);
  }
  if (!missing) return 1;
  // Read after the loop, so the dialog opens with the defaults already put in place of missing
  // profiles.
  FSSpec rgb = uipb->fsspec(uipb::kRGBProfile);
  FSSpec cmyk = uipb->fsspec(uipb::kCMYKProfile);
  if (refresh) refresh();
  const SInt16 material = uipb->s16(uipb::kMaterial);
  PFLM_SetScannerFSSpec(model, SInt16(material + 1), 1, 0, nullptr);
  PFLM_SetRGBDestFSSpec(0, nullptr);
  PFLM_SetCMYKDestFSSpec(0, nullptr);
  long options = kDialogAlways | CMSDialogFlags(*uipb);
  FSSpec display{};
  CMSM_GetDefaultProfiles(nullptr, nullptr, &display);
  CMSProfilesDesc** rgbList = nullptr;
  CMSProfilesDesc** cmykList = nullptr;
  PFLM_GetProfileLists(nullptr, &rgbList, &cmykList, 1, 0);
  FSSpec jobProfile = uisb ? uisb->fsspec(uisb::kScannerProfile) : FSSpec{};
  const AcquireHooks& hooks = GetAcquireHooks();
  // With no dialog installed the choice counts as accepted, and the profiles stay as the loop left
  // them.
  const SInt16 accepted =
      hooks.profilesDialog ? hooks.profilesDialog(&options, &jobProfile, &display, &rgb, &cmyk, rgbList, cmykList) : 1;
  // Options and profiles chosen in the dialog are written back only on acceptance. After a cancel
  // the defaults set by the loop remain, and the caller gets the cancelled code.
  if (accepted == 1) {
    for (const CMSOptionBit& b : kCMSOptionBits) UpdateCMSFlags(uipb, SInt16(b.block), options, b.dialog);
    uipb->setFSSpec(uipb::kRGBProfile, rgb);
    uipb->setFSSpec(uipb::kCMYKProfile, cmyk);
  }
  if (refresh) refresh();
  return accepted == 1 ? SInt16(1) : SInt16(kCXMProfilesCancelled);
}

// The profile sets are flushed before their group is given up, and the stored reference is zeroed
// so that it cannot be used again. The jobs' references are reset while the profile manager is
// still running.
void T3_CMSTermStuff(UIPB* uipb) {
  if (!(gInitFlags & kMgrColour)) return;
  if (const PSGroupRef ref = uipb->u32(uipb::kGroupManager)) {
    CMSM_FlushAllProfilesSet(ref);
    CMSM_Unsetup(ref);
  }
  uipb->set32(uipb::kGroupManager, 0);
  PFLM_ResetPFRef2AllJobs();
  CMSM_Term();
  PFLM_Term();
  T3_LCH2LABTerm();
}

// Looks up the folder's parent and its name, then makes the record from those two. The first error
// skips the remaining steps and is returned, so the output is not touched if either lookup fails.
OSErr GetFolderFSSpecfromFolderID(SInt16 vRefNum, SInt32 dirID, FSSpec* out) {
  SInt32 parent = 0;
  OSErr err = GetParentID(vRefNum, dirID, nullptr, &parent);
  Str255 name{};
  if (err == noErr) err = GetDirName(vRefNum, dirID, name);
  if (err == noErr) err = FSMakeFSSpec(vRefNum, parent, name, out);
  return err;
}
