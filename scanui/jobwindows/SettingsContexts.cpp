// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a settings context into the running state and storing the running
// state into the current context, with the output-profile check that ends
// every load.
#include <glimmerset/SettingsContexts.h>
#include <glimmerset/WindowManager.h>

#include <glimmerset/ColourProfileFlags.h>
#include <glimmerset/WindowBodies.h>

#include "FamilyLinks.h"
#include "HookTable.h"

#include <servicore/BaseGlobals.h>
#include <servicore/ColorProfiles.h>
#include <servicore/Contexts.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/JobProfiles.h>
#include <servicore/JobServiceHooks.h>
#include <servicore/NewJobs.h>
#include <servicore/PreviewFiles.h>
#include <servicore/PreviewImage.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/ScannerList.h>
#include <servicore/SettingsDefaults.h>

#include <utilkit/DisplayUtils.h>

#include <toolbox/QuickDraw.h>

namespace {

// A word of the UIPB that a load never takes from the preference file.
constexpr std::size_t kKeptOverLoad = 1228;
// The alert that a destination profile of the preferences is not valid.
constexpr SInt16 kInvalidDestinationMessage = -20101;
// While this bit is set, cxm_validateUIPBProfiles accepts the RGB profile as it stands; the CMYK
// profile is still checked.
constexpr UInt16 kRGBUnchecked = 0x80;
constexpr long kProfileDialogBase = 0x1;

// Colour-management flags of the UIPB and the profile dialog's option bits.
struct ProfileFlagBit {
  UInt16 uipbFlag;
  long dialogBit;
};
// Read in both directions by cxm_validateUIPBProfiles: UIPB flags 0x9 give the option bits 0x10
// and 0x20, and the dialog's answer goes back the same way. The two columns overlap in value but
// not in meaning, since UIPB 0x40 pairs with dialog 0x80 while UIPB 0x80 pairs with dialog 0x4.
constexpr ProfileFlagBit kProfileFlags[] = {{0x1, 0x10}, {0x8, 0x20}, {0x10, 0x40}, {0x40, 0x80}, {0x80, 0x4}, {0x200, 0x200}};

// The profile as the UIPB holds it; a cleared one when its name is empty.
FSSpec ProfileOrEmpty(const UIPB* uipb, std::size_t at) {
  const FSSpec spec = uipb->fsspec(at);
  return spec.name[0] ? spec : FSSpec{};
}

// Brings the stored job position into the range of the loaded job list, then makes that job
// current. With 3 jobs a stored 5 becomes 2. With no jobs the stored value becomes -1, and the
// walk then takes 0 steps from the first job.
void SetCurrentJobAt(UIPB* uipb, SInt16 count) {
  if (uipb->s16(uipb::kCurrentJob) >= count) uipb->setS16(uipb::kCurrentJob, SInt16(count - 1));
  const SInt16 position = uipb->s16(uipb::kCurrentJob);
  SJDBSetCur(SJDBNext(SJDBFirst(), position < 0 ? 0 : position));
}

// Material and media are copied before the load overwrites the UIPB. Both go into the record
// whatever the flags are; CXMLoadContext looks at the flags to decide which of them to put back.
SInt16 LoadWith(short modelCode, UInt16 flags) {
  CXSwitchData record{};
  CXMInitSwitchData(&record);
  record.switchModelCode = modelCode;
  record.switchFlags = flags;
  if (const UIPB* uipb = BaseGetUIPB()) {
    record.switchMaterial = uipb->s16(uipb::kMaterial);
    record.switchMedia = uipb->s16(uipb::kCurrentMedia);
  }
  return CXMLoadContext(&record);
}

}  // namespace

// Replaces the running state in a fixed order: preferences, values kept from before, job files,
// current job, profile check, preview buffers. Returns 0 on success, kLoadPrefNullErr without a
// UIPB, the negative result of LoadAutoFiles, or the code of a cancelled profile dialog.
SInt16 CXMLoadContext(CXSwitchData* record) {
  UIPB* uipb = BaseGetUIPB();
  if (!uipb) return kLoadPrefNullErr;
  const SInt16 model = record && record->switchModelCode != 0 ? record->switchModelCode : GetCurrentModelCode();
  SInt16 result = 1;
  // Taken before CXMLoadPreference, which fills the same UIPB.
  const FSSpec rgb = ProfileOrEmpty(uipb, uipb::kRGBProfile), cmyk = ProfileOrEmpty(uipb, uipb::kCMYKProfile);
  const UInt32 kept = uipb->u32(kKeptOverLoad);

  CXMLoadPreference(kPrefContext, model, uipb);
  // A profile named by the loaded preferences wins; the former one returns only where the load
  // left the name empty.
  if (!uipb->fsspec(uipb::kRGBProfile).name[0] && rgb.name[0]) uipb->setFSSpec(uipb::kRGBProfile, rgb);
  if (!uipb->fsspec(uipb::kCMYKProfile).name[0] && cmyk.name[0]) uipb->setFSSpec(uipb::kCMYKProfile, cmyk);
  if (record) {
    if (record->switchFlags & kCXSwitchMaterial) uipb->setS16(uipb::kMaterial, record->switchMaterial);
    if (record->switchFlags & kCXSwitchMedia) uipb->setS16(uipb::kCurrentMedia, record->switchMedia);
    // Comes after both values are written, because it is given the UIPB that holds them.
    if (record->switchFlags & (kCXSwitchMaterial | kCXSwitchMedia)) LoadCurrentPreviewFrame(uipb);
  }
  uipb->set32(kKeptOverLoad, kept);
  if (auto scratch = JobHooks().deleteScratchFiles) scratch();

  const SInt16 read = LoadAutoFiles(model);
  if (read < 0) {
    result = read;
  } else {
    // A result of 0 means a job has to be made first, so the total taken on the next line already
    // counts it.
    if (read == 0) CIMCreateOneJob();
    SetCurrentJobAt(uipb, SInt16(SJDBGetTotal()));
    Handle settings = nullptr;
    // Without settings for the current job the profile check is skipped and the result stays 1,
    // which the last line turns into 0.
    if (SJDBGetUISB(SJDBGetCur(), nullptr, &settings) == 1 && settings && *settings)
      result = cxm_validateUIPBProfiles(uipb, reinterpret_cast<UISB**>(settings));
    // These steps run whatever the profile check answered; a cancelled dialog changes the return
    // value but does not stop the setup.
    CallHook(GetFamilyLinks().PRVMSetupOriginalBuffer, model);
    CallHook(GetFamilyLinks().PRVMSetupDisplayBuffer, model);
    T3_InitUIFEForScanner(uipb);
  }
  InitCursor();
  return result == 1 ? 0 : result;
}

// The folder argument is ignored in these three forms; the model code and the switch flag decide
// what is loaded.
SInt16 CXMLoadContext(FSSpec*, short modelCode) { return LoadWith(modelCode, 0); }

SInt16 CXMLoadContextWithSameMaterial(FSSpec*, short modelCode) {
  return LoadWith(modelCode, kCXSwitchMaterial);
}

SInt16 CXMLoadContextWithSameMedia(FSSpec*, short modelCode) {
  return LoadWith(modelCode, kCXSwitchMedia);
}

// Stores the running state, with the preferences saved after the steps that still change the UIPB.
// Returns 0 in every case, so a caller can't learn of a failed step from the result.
SInt16 CXMUpdateContext(short modelCode, UIPB* uipb, short material) {
  if (!uipb) return 0;
  const SInt16 keep = uipb->s16(uipb::kPrescanFlags);
  SJFMSaveCurrentPreview(nullptr);
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  CIMBroadcastToAll(CIM_SaveTagWindows, 0, image ? long(image->job) : 0, modelCode);
  // Bit 0x1 of the prescan flags keeps the overview; bit 0x2 changes the last argument of the
  // prescan deletion from 1 to 0.
  if (!(keep & 0x1)) SJFMDeleteOverview(modelCode, uipb->s16(uipb::kMaterial), 1);
  SJFMDeleteAllPrescan(modelCode, (keep & 0x2) ? 0 : 1);
  SaveAutoFiles(modelCode, material);
  // Has to precede the save loop, since SetCurrentJobAt picks the job by this position after a
  // load. With an empty job list the old position stays.
  if (SJDBGetTotal() > 0) uipb->setS16(uipb::kCurrentJob, SJDBGetPos(SJDBGetCur()));
  CIMBroadcastToAll(CIM_SaveWindowPositions, 0, long(uipb), 0);
  for (SInt16 level : {kPrefGeneral, kPrefModel, kPrefContext}) CXMSavePreference(level, modelCode, uipb);
  FSSpec folder{};
  if (CXMGetCurrentContext(&folder) == noErr && SJFMMakeDirFSSp(&folder) == noErr) {
    // An empty name leaves the volume and directory of the spec in place, so it no longer points
    // at a single file.
    folder.name[0] = 0;
    VSE_WriteCapabilityFile(&folder);
  }
  InitCursor();
  return 0;
}

SInt16 CXMUpdateContext(short modelCode, UIPB* uipb) {
  return uipb ? CXMUpdateContext(modelCode, uipb, uipb->s16(uipb::kMaterial)) : SInt16(0);
}

// Returns 1 when the profiles can be used or there are no job settings to work from, otherwise
// kCXMProfilesCancelled. Along the way it can replace both UIPB profiles and the colour-management
// flags.
SInt16 cxm_validateUIPBProfiles(UIPB* uipb, UISB** job) {
  if (!uipb || !job || !*job) return 1;
  FSSpec scanner = (*job)->fsspec(uisb::kScannerProfile);
  FSSpec rgb = uipb->fsspec(uipb::kRGBProfile), cmyk = uipb->fsspec(uipb::kCMYKProfile);
  const UInt16 flags = uipb->u16(uipb::kCMSFlags);
  const bool rgbValid = (flags & kRGBUnchecked) || CMSM_ValidateProfile(3, &rgb, &rgb) == 1;
  if (rgbValid && CMSM_ValidateProfile(4, &cmyk, &cmyk) == 1) {
    // Each spec was passed to its check as input and output, so what the check left there is
    // stored.
    uipb->setFSSpec(uipb::kRGBProfile, rgb);
    uipb->setFSSpec(uipb::kCMYKProfile, cmyk);
    return 1;
  }
  // Both profiles fall back to the defaults even if only one failed; these become the starting
  // choice of the dialog.
  CMSM_GetDefaultProfiles(&rgb, &cmyk, nullptr);
  ErrorMessage(FourCC("CMSM"), 1, 1, kInvalidDestinationMessage, 0);
  long options = kProfileDialogBase;
  for (const ProfileFlagBit& f : kProfileFlags)
    if (flags & f.uipbFlag) options |= f.dialogBit;
  FSSpec display{};
  CMSM_GetDefaultProfiles(nullptr, nullptr, &display);
  CMSProfilesDesc** rgbList = nullptr;
  CMSProfilesDesc** cmykList = nullptr;
  PFLM_GetProfileLists(nullptr, &rgbList, &cmykList, 1, 0);
  const SInt16 shown = CallHook(GetFamilyLinks().CMSM_GetProfilesDlg, &options, &scanner, &display, &rgb, &cmyk,
                                nullptr, nullptr, rgbList, cmykList, nullptr, 0L, 0L);
  // Our dialog answers 1 for Cancel too; its confirmation bit tells them apart.
  uipb->setFSSpec(uipb::kRGBProfile, rgb);
  // Both specs are stored before the answer is examined, so after Cancel the UIPB has the specs as
  // the dialog left them and not the rejected ones.
  uipb->setFSSpec(uipb::kCMYKProfile, cmyk);
  if (shown != 1 || !(options & kCMSConfirmed)) return kCXMProfilesCancelled;
  UInt16 updated = flags;
  // Flags outside the table pass through unchanged. If the flags were 0x9 and the user clears
  // dialog bit 0x10, the result is 0x8.
  for (const ProfileFlagBit& f : kProfileFlags) updated = (options & f.dialogBit) ? (updated | f.uipbFlag) : (updated & ~f.uipbFlag);
  uipb->set16(uipb::kCMSFlags, updated);
  return 1;
}

void InstallContextBodies() {
  WindowBodies& bodies = GetWindowBodies();
  bodies.CXMUpdateContext = [](SInt16 model, UIPB* uipb, SInt16 material) {
    // A negative material selects the form that takes the material from the UIPB.
    return material < 0 ? CXMUpdateContext(model, uipb) : CXMUpdateContext(model, uipb, material);
  };
  bodies.CXMLoadContext = [](FSSpec* folder, SInt16 model) { return CXMLoadContext(folder, model); };
  bodies.CXMLoadContextWithSameMaterial = [](FSSpec* folder, SInt16 model) {
    return CXMLoadContextWithSameMaterial(folder, model);
  };
}
