// SPDX-License-Identifier: GPL-3.0-or-later
// The per-job profile manager: job profile sets, scanner-profile checks and
// the cached profile lists.
#include <servicore/BaseGlobals.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/JobProfiles.h>
#include <servicore/ModalDialogs.h>
#include <servicore/ServiceHooks.h>

#include "ProfileFiles.h"

#include <toolbox/Dialogs.h>
#include <toolbox/Memory.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>
#include <utilkit/DisplayUtils.h>

#include <cstring>

using profilefiles::Resolve;

namespace {

// Keeps one descriptor each for scanner, RGB and CMYK destination profiles, and ties jobs to
// profile sets. A descriptor owns a block of folders and a purgeable list built from them: the
// setters replace the folders and drop the list, and the getters build it again on demand.
// PFLM_Init has to run first, because everything reaches the descriptors through base pointers
// that are null until then. The job half builds a set from a job's settings and parameters, stores
// its reference in the settings, and later confirms that the set still matches the job.
PFLM_PFListDesc g_ScannerListDesc, g_RGBDestListDesc, g_CMYKDestListDesc;
PFLM_PFListDesc* g_ScannerListDescBase = nullptr;
PFLM_PFListDesc* g_RGBDestListDescBase = nullptr;
PFLM_PFListDesc* g_CMYKDestListDescBase = nullptr;

using Enumerator = SInt16 (*)(FSSpec* folder, CMSProfilesDesc*** list);

// An empty list with room for one entry, purgeable.
CMSProfilesDesc** NewEmptyList() {
  auto list = reinterpret_cast<CMSProfilesDesc**>(NewHandleClear(CMSProfilesDescSize(1)));
  // Purgeable means the Memory Manager may empty the block when memory is short, so each later use
  // has to go through CachedList.
  if (list) HPurge(Handle(list));
  return list;
}

// A purged handle is still a valid handle, but its master pointer is null; a null handle does not
// count as purged.
bool Purged(Handle h) { return h && *h == nullptr; }

// Drops a cached list the Memory Manager purged; true when one is cached.
bool CachedList(PFLM_PFListDesc* desc) {
  if (!desc->list) return false;
  if (Purged(Handle(desc->list))) {
    // The emptied handle still has to be disposed, or its master pointer would leak when a new
    // list replaces it.
    DisposeHandle(Handle(desc->list));
    desc->list = nullptr;
    return false;
  }
  return true;
}

// Model, material and variant are left alone; PFLM_SetScannerFSSpec writes them itself before the
// folders change.
void ClearDesc(PFLM_PFListDesc* desc) {
  if (desc->folders) DisposeHandle(desc->folders);
  if (desc->list) DisposeHandle(Handle(desc->list));
  desc->folders = nullptr;
  desc->list = nullptr;
  desc->folderCount = 0;
}

// Enumerates the first folder of the descriptor into its list (purgeable).
void BuildList(PFLM_PFListDesc* desc, Enumerator enumerate) {
  if (CachedList(desc) || !desc->folders || desc->folderCount <= 0) return;
  const SignedByte state = HGetState(desc->folders);
  // The enumerator gets a raw pointer into the folder block and may allocate memory, so the block
  // must not move during the call. The saved state is put back afterwards instead of a plain
  // unlock, in case the block was already locked.
  HLock(desc->folders);
  CMSProfilesDesc** list = nullptr;
  FSSpec* folder = reinterpret_cast<FSSpec*>(*desc->folders);
  // A null enumerator selects the scanner list, which also depends on model, material and variant.
  if (enumerate)
    enumerate(folder, &list);
  else
    CMSM_GetScannerProfileList(folder, &list, desc->model, desc->material, desc->variant);
  HSetState(desc->folders, state);
  // The list becomes purgeable only once it is complete, so it cannot be emptied through this call
  // while being filled.
  if (list) HPurge(Handle(list));
  desc->list = list;
}

// The descriptor's list, built when needed. With no folder set it keeps an
// empty list, so every list handed out has the descriptor as its one owner;
// an enumeration that finds nothing gives the scanner list an empty list and
// the destination lists none.
CMSProfilesDesc** KeptList(PFLM_PFListDesc* desc, Enumerator enumerate) {
  if (!desc) return nullptr;
  if (desc->folderCount > 0) {
    BuildList(desc, enumerate);
    // Only the destination lists pass an enumerator, so only they can end here with null; the
    // scanner list goes on to the empty list below.
    if (enumerate && !desc->list) return nullptr;
  }
  if (!CachedList(desc)) desc->list = NewEmptyList();
  return desc->list;
}

// The RGB destination a job's set takes.
FSSpec ExpectedRGB(const UISB* settings, const UIPB* parameters) {
  // With image type 3 and flag 0x80 set, the job's own scanner profile doubles as the RGB
  // destination. Flags of 0x0081 take this branch, flags of 0x0001 do not. Settings may be null,
  // parameters may not.
  if (settings && settings->s16(uisb::kImageType) == 3 && (parameters->u16(uipb::kCMSFlags) & 0x80))
    return settings->fsspec(uisb::kScannerProfile);
  return parameters->fsspec(uipb::kRGBProfile);
}

}  // namespace

void PFLM_TellSubstitution(SInt16 errorNumber, const FSSpec& missing, const FSSpec& substitute) {
  TellSubstitutionOnce(FourCC("PFLM"), errorNumber, missing.name, substitute.name);
}

SInt16 PFLM_Init(long*) {
  init_PFLMBase(&g_ScannerListDesc, &g_RGBDestListDesc, &g_CMYKDestListDesc);
  return 1;
}

// Only pointers are stored, so the descriptors passed in must outlive every later call.
void init_PFLMBase(PFLM_PFListDesc* scanner, PFLM_PFListDesc* rgb, PFLM_PFListDesc* cmyk) {
  g_ScannerListDescBase = scanner;
  g_RGBDestListDescBase = rgb;
  g_CMYKDestListDescBase = cmyk;
}

// The kinds 1, 2 and 3 are the ones PFLM_GetProfileLists uses in its table; an unknown kind gives
// null, as does a known one before PFLM_Init.
PFLM_PFListDesc* PFLM_Descriptor(SInt16 kind) {
  switch (kind) {
    case 1: return g_ScannerListDescBase;
    case 2: return g_RGBDestListDescBase;
    case 3: return g_CMYKDestListDescBase;
    default: return nullptr;
  }
}

void PFLM_Term() {
  for (PFLM_PFListDesc* desc : {&g_ScannerListDesc, &g_RGBDestListDesc, &g_CMYKDestListDesc}) ClearDesc(desc);
}

// Stores a copy of the given folders, or the system profiles folder when none are given. The old
// block is disposed first, so the folders passed in must not point into it. The answer is 1 even
// if nothing could be stored: the folder count then stays 0 and the getters hand out an empty
// list.
SInt16 SetupFolderDesc(PFLM_PFListDesc* desc, SInt16 count, FSSpec* folders) {
  ClearDesc(desc);
  if (count > 0 && folders) {
    if (Handle h = NewHandleClear(Size(count) * Size(sizeof(FSSpec)))) {
      std::memcpy(*h, folders, Size(count) * sizeof(FSSpec));
      desc->folders = h;
      desc->folderCount = count;
    }
    return 1;
  }
  FSSpec folder;
  if (CMSM_GetSystemProfilesFolder(&folder) != 1) return 1;
  if (Handle h = NewHandleClear(sizeof(FSSpec))) {
    std::memcpy(*h, &folder, sizeof folder);
    desc->folders = h;
    desc->folderCount = 1;
  }
  return 1;
}

SInt16 PFLM_SetScannerFSSpec(SInt16 model, SInt16 material, SInt16 variant, SInt16 count, FSSpec* folders) {
  PFLM_PFListDesc* desc = g_ScannerListDescBase;
  if (!desc) return 0;
  // The cached list survives when model, material, variant and first folder are unchanged.
  // Comparing the first folder is enough, because BuildList enumerates no other.
  if (desc->folders && desc->model == model && desc->material == material && desc->variant == variant &&
      folders && PFLM_ProfileComp(reinterpret_cast<FSSpec*>(*desc->folders), folders))
    return 1;
  desc->model = model;
  desc->material = material;
  desc->variant = variant;
  return SetupFolderDesc(desc, count, folders);
}

SInt16 PFLM_SetRGBDestFSSpec(SInt16 count, FSSpec* folders) {
  return g_RGBDestListDescBase ? SetupFolderDesc(g_RGBDestListDescBase, count, folders) : 0;
}

SInt16 PFLM_SetCMYKDestFSSpec(SInt16 count, FSSpec* folders) {
  return g_CMYKDestListDescBase ? SetupFolderDesc(g_CMYKDestListDescBase, count, folders) : 0;
}

CMSProfilesDesc** PFLM_GetScannerProfileList() { return KeptList(g_ScannerListDescBase, nullptr); }
CMSProfilesDesc** PFLM_GetRGBDestProfileList() { return KeptList(g_RGBDestListDescBase, CMSM_GetRGBProfileList); }
CMSProfilesDesc** PFLM_GetCMYKDestProfileList() { return KeptList(g_CMYKDestListDescBase, CMSM_GetCMYKProfileList); }

SInt16 PFLM_CheckProfileList(SInt16 kind) {
  PFLM_PFListDesc* desc = PFLM_Descriptor(kind);
  // The folder count is tested because a descriptor without folders may hold the empty placeholder
  // list, which must not pass for an enumerated one. Asking also drops a list that was purged.
  return SInt16(desc && desc->folderCount > 0 && CachedList(desc));
}

// Works in two passes so that the wait dialog appears only when something has to be built. With
// wait set, a cached scanner list and no RGB list, the first pass takes the scanner list and marks
// one missing; the dialog goes up and the second pass builds RGB alone. The answer is 1 even if a
// list stays null, so callers check each list.
SInt16 PFLM_GetProfileLists(CMSProfilesDesc*** scanner, CMSProfilesDesc*** rgb, CMSProfilesDesc*** cmyk,
                            SInt16 wait, long) {
  struct Wanted {
    CMSProfilesDesc*** out;
    SInt16 kind;
    CMSProfilesDesc** (*get)();
  } const wanted[] = {{scanner, 1, PFLM_GetScannerProfileList},
                      {rgb, 2, PFLM_GetRGBDestProfileList},
                      {cmyk, 3, PFLM_GetCMYKDestProfileList}};
  bool missing = false;
  for (const Wanted& w : wanted) {
    // A null output pointer means the caller does not want that list, and it does not count as
    // missing.
    if (!w.out) continue;
    *w.out = nullptr;
    if (wait && PFLM_CheckProfileList(w.kind) == 1)
      *w.out = PFLM_Descriptor(w.kind)->list;
    else
      missing = true;
  }
  DialogRef dialog = nullptr;
  if (wait && missing) {
    dialog = MDUGetNewDialog(kPFLMWaitDialogID, nullptr, kFirstWindowOfClass);
    if (dialog) {
      ShowDialogItem(dialog, 1);
      DrawDialog(dialog);
    }
    KDSP_SetWatchCursor();
  }
  for (const Wanted& w : wanted)
    if (w.out && !*w.out) *w.out = w.get();
  if (wait && missing) {
    // The dialog may have failed to load, but the watch cursor was set anyway and has to be undone
    // in both cases.
    if (dialog) MDUDisposeDialog(dialog);
    InitCursor();
  }
  return 1;
}

SInt16 PFLM_SetProfileSet2Job(UISB* settings, UIPB* parameters) {
  if (!settings || !parameters) return 0;
  // A stored reference is kept without checking it against the current profiles; that check is
  // PFLM_ConfirmProfileRef's. To rebuild a set, dispose of the old one first.
  if (settings->u32(uisb::kProfileSetRef) != 0) return 1;
  FSSpec scanner = settings->fsspec(uisb::kScannerProfile);
  FSSpec rgb = ExpectedRGB(settings, parameters);
  FSSpec cmyk = parameters->fsspec(uipb::kCMYKProfile);
  FSSpec display{};
  CMSM_GetDefaultProfiles(nullptr, nullptr, &display);
  const PSRef set = CMSM_NewProfilesSet(parameters->u32(uipb::kGroupManager), &scanner, &rgb, &cmyk, &display);
  // Zero and negative values are failures; the settings then keep reference 0, which means no set.
  if (set <= 0) return 0;
  settings->set32(uisb::kProfileSetRef, UInt32(set));
  return 1;
}

void PFLM_DisposeUISBProfileSet(UISB* settings, UIPB* parameters) {
  if (!settings) return;
  const PSRef set = PSRef(settings->u32(uisb::kProfileSetRef));
  if (set != 0 && parameters) CMSM_DisposeProfilesSet(parameters->u32(uipb::kGroupManager), set);
  // Clearing the reference is what lets PFLM_SetProfileSet2Job build a new set, since it returns
  // early while one is stored.
  settings->set32(uisb::kProfileSetRef, 0);
}

// Answers 1 only if the set exists, its four files validate and it agrees with whatever job data
// is given. A manager or set of 0 is looked up in the parameters or settings. With neither record
// given, valid files are enough.
SInt16 PFLM_ConfirmProfileRef(PSGroupRef manager, PSRef set, UISB* settings, UIPB* parameters) {
  if (manager == 0 && parameters) manager = parameters->u32(uipb::kGroupManager);
  if (set == 0 && settings) set = PSRef(settings->u32(uisb::kProfileSetRef));
  FSSpec scanner, rgb, cmyk, display;
  if (manager == 0 || set == 0 || CMSM_GetProfilesSet(manager, set, &scanner, &rgb, &cmyk, &display) != 1) return 0;
  // The first argument goes by the sort of profile and not by the set's order: scanner 1, display
  // 2, RGB 3, CMYK 4.
  if (!CMSM_ValidateProfile(1, &scanner, nullptr) || !CMSM_ValidateProfile(3, &rgb, nullptr) ||
      !CMSM_ValidateProfile(4, &cmyk, nullptr) || !CMSM_ValidateProfile(2, &display, nullptr))
    return 0;
  if (!parameters) return 1;
  const FSSpec expectedRGB = ExpectedRGB(settings, parameters), expectedCMYK = parameters->fsspec(uipb::kCMYKProfile);
  FSSpec systemDisplay{};
  // The display profile is compared with the current default, so a set goes stale when the system
  // display profile changes, even if the job did not.
  if (manager != parameters->u32(uipb::kGroupManager) || !PFLM_ProfileComp(&rgb, &expectedRGB) ||
      !PFLM_ProfileComp(&cmyk, &expectedCMYK) || !CMSM_GetDefaultProfiles(nullptr, nullptr, &systemDisplay) ||
      !PFLM_ProfileComp(&display, &systemDisplay))
    return 0;
  if (!settings) return 1;
  const FSSpec jobScanner = settings->fsspec(uisb::kScannerProfile);
  // Equal files are not enough: the job must also store this very reference.
  return SInt16(PSRef(settings->u32(uisb::kProfileSetRef)) == set && PFLM_ProfileComp(&scanner, &jobScanner));
}

SInt16 PFLM_ProfileComp(const FSSpec* a, const FSSpec* b) { return SInt16(profilefiles::SameFile(a, b)); }

// A job visitor that writes refCon as the profile set reference. It answers 0 even for jobs it
// skips, so that one job without usable settings does not end the walk. The size test keeps the
// write inside the block.
SInt16 SetUISBProfileRef(KVsaNode** job, long refCon) {
  Handle settings = nullptr;
  const auto get = Hooks().SJDBGetUISB;
  if (job && get && get(job, nullptr, &settings) == 1 && settings && *settings &&
      GetHandleSize(settings) >= Size(sizeof(UISB)))
    reinterpret_cast<UISB*>(*settings)->set32(uisb::kProfileSetRef, UInt32(refCon));
  return 0;
}

SInt16 PFLM_ResetPFRef2AllJobs() {
  // Passing 0 makes each job look as if it had no set. The sets themselves are not disposed here.
  if (const auto walk = Hooks().SJDBDoAll) walk(SetUISBProfileRef, 0, nullptr);
  return 1;
}

// Looks for a usable scanner profile in falling order: the file as given, the same name in the
// profiles folder, the model's default, then the default of model 0. It gives 1 when found, -1
// when even the last default is absent, and 0 when the search cannot be made. Only the two
// defaults count as substitutions and are reported.
SInt16 PFLM_ScannerPFConfirm(FSSpec* profile, FSSpec* out, SInt16 model, SInt16* alert) {
  if (!profile) return 0;
  FSSpec found;
  if (Resolve(profile, &found)) {
    if (out) *out = found;
    return 1;
  }
  FSSpec folder;
  // The folder itself is not used afterwards; the call only establishes that there is one to
  // search.
  if (CMSM_GetSystemProfilesFolder(&folder) != 1) return 0;
  if (profilefiles::FindInProfilesFolder(profile->name, &found)) {
    if (out) *out = found;
    return 1;
  }
  Str255 name;
  const SInt16 material = SInt16(GetCurrentMaterial() + 1);
  if (CMSM_GetDefaultScannerFileName(model, material, 1, name) != 1) return 0;
  if (!profilefiles::FindInProfilesFolder(name, &found)) {
    CMSM_GetDefaultScannerFileName(0, material, 1, name);
    if (!profilefiles::FindInProfilesFolder(name, &found)) return -1;
  }
  // A null alert reports every time. Otherwise 1 asks for a report and is cleared after it, so a
  // caller passing the same variable for many jobs gets one message.
  if (!alert || *alert == 1) {
    if (alert) *alert = 0;
    PFLM_TellSubstitution(kPFLMProfileSubstitutedErr, *profile, found);
  }
  if (out) *out = found;
  return 1;
}

// Any value other than 1 or 2, including 0, becomes 1.
SInt16 PFLM_UIPBMat2CMSMat(SInt16 material) { return material == 1 ? 2 : material == 2 ? 3 : 1; }

// Sets or clears all bits of the mask together and answers 1 only if the flags changed. With flags
// 0x81, mask 0x80 and the dialog bit off, wanted is 0, the flags become 0x01 and the answer is 1;
// a second call answers 0.
SInt16 UpdateCMSFlags(UIPB* parameters, SInt16 mask, long dialogFlags, long dialogBit) {
  if (!parameters) return 0;
  const UInt16 wanted = (dialogFlags & dialogBit) ? UInt16(mask) : 0;
  const UInt16 flags = parameters->u16(uipb::kCMSFlags);
  if ((flags & UInt16(mask)) == wanted) return 0;
  parameters->set16(uipb::kCMSFlags, UInt16((flags & ~UInt16(mask)) | wanted));
  return 1;
}
