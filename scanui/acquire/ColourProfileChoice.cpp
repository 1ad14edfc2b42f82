// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-management profiles dialog as the preferences menu runs it, and
// the callback every colour-profile dialog reports its changes through.
#include <glimmerset/ProfileCallback.h>

#include "CMSDialogFlags.h"

#include <glimmerset/ColourDialogs.h>
#include <glimmerset/MessageBus.h>

#include <servicore/ColorProfiles.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobProfiles.h>
#include <servicore/ScannerList.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <utilkit/HandleStateLock.h>

namespace {

// Applies what the user changes in a colour-profile dialog and tells the interface about it.
// ColourProfilesDialog opens the dialog on copies of the settings, and each change comes back
// through PFLMUpdateProc to PFLM_UpdateCallback. There the job number picks the target: -1 changes
// the parameter block and affects all jobs, another value changes one job. Events are sent only
// for what really changed.
constexpr long kOptionsChanged = 0x800000;     // message 179: colour-management options
constexpr long kProfilesReplaced = 0x1000000;  // message 179: every job's profiles
constexpr long kScannerProfileChanged = 0x100000;  // message 178
// The dialog bit 0x40 has two meanings: for the global settings it stands for block bit 0x10, for
// a single job for 0x20.
constexpr CMSOptionBit kJobOptionBit = {0x20, 0x40};

// The global settings take the options and output profiles; a new output
// profile releases every job's profile set.
long UpdateGlobal(UIPB* uipb, long dialogFlags, FSSpec* rgb, FSSpec* cmyk) {
  long word = 0;
  // The loop does not stop at the first change, because every option must be taken over. With a
  // new output profile as well, the word becomes 0x800000 | 0x1000000 = 0x1800000.
  for (const CMSOptionBit& b : kCMSOptionBits)
    if (UpdateCMSFlags(uipb, SInt16(b.block), dialogFlags, b.dialog)) word = kOptionsChanged;
  if (rgb || cmyk) {
    if (rgb) uipb->setFSSpec(uipb::kRGBProfile, *rgb);
    if (cmyk) uipb->setFSSpec(uipb::kCMYKProfile, *cmyk);
    CMSM_FlushAllProfilesSet(PSGroupRef(uipb->u32(uipb::kGroupManager)));
    PFLM_ResetPFRef2AllJobs();
    word |= kProfilesReplaced;
  }
  return word;
}

// A job takes a scanner profile other than its own, and makes its profile
// set anew.
bool UpdateJobProfile(long job, UIPB* uipb, FSSpec* scanner) {
  Handle h = nullptr;
  // Job 0 stands for the current job.
  const SJDBJobID id = job == 0 ? SJDBGetCur() : SJDBJobID(job);
  if (!scanner || SJDBGetUISB(id, nullptr, &h) != 1 || !h || !*h) return false;
  // settings points into the handle, so the block must stay locked until the function returns.
  const HandleStateLock lock(h);
  auto* settings = reinterpret_cast<UISB*>(*h);
  const FSSpec current = settings->fsspec(uisb::kScannerProfile);
  // An equal profile counts as no change, so the job keeps its profile set and no event is sent.
  if (PFLM_ProfileComp(&current, scanner)) return false;
  settings->setFSSpec(uisb::kScannerProfile, *scanner);
  PFLM_DisposeUISBProfileSet(settings, uipb);
  return true;
}

}  // namespace

SInt16 PFLM_UpdateCallback(long dialogFlags, FSSpec* scannerProfile, FSSpec*, FSSpec* rgbDest, FSSpec* cmykDest,
                           PFLMCallbackParam* param) {
  if (!param || !param->uipb) return 0;
  long options = 0, job = 0;
  if (param->job == -1) {
    options = UpdateGlobal(param->uipb, dialogFlags, rgbDest, cmykDest);
  } else {
    if (UpdateCMSFlags(param->uipb, SInt16(kJobOptionBit.block), dialogFlags, kJobOptionBit.dialog)) options = kOptionsChanged;
    if (UpdateJobProfile(param->job, param->uipb, scannerProfile)) job = kScannerProfileChanged;
  }
  if (options) CIMEvent(CIM_DisplayOptionsChanged, param->targets, options, 0);
  if (job) CIMEvent(CIM_SettingsEdited, param->targets, job, 0);
  return options || job ? 1 : 0;
}

SInt16 PFLMUpdateProc(long dialogFlags, FSSpec* scanner, FSSpec* display, FSSpec* rgb, FSSpec* cmyk, long param) {
  return PFLM_UpdateCallback(dialogFlags, scanner, display, rgb, cmyk, reinterpret_cast<PFLMCallbackParam*>(param));
}

void ColourProfilesDialog(UIPB* uipb) {
  Handle h = nullptr;
  if (!uipb || SJDBGetUISB(SJDBGetCur(), nullptr, &h) != 1 || !h || !*h) return;
  const HandleStateLock lock(h);
  long flags = CMSDialogFlags(*uipb);
  FSSpec scanner = reinterpret_cast<UISB*>(*h)->fsspec(uisb::kScannerProfile);
  FSSpec display{}, rgb = uipb->fsspec(uipb::kRGBProfile), cmyk = uipb->fsspec(uipb::kCMYKProfile);
  CMSM_GetDefaultProfiles(nullptr, nullptr, &display);
  CMSProfilesDesc **rgbList = nullptr, **cmykList = nullptr;
  PFLM_GetProfileLists(nullptr, &rgbList, &cmykList, 1, 0);
  // The -1 sends changes to the global settings, so the callback ignores the scanner profile here.
  // The struct is a local, so its address is good only while this function runs.
  PFLMCallbackParam param{-1, uipb, kCIMSettings};
  // Material goes in the upper 16 bits and model in the lower: material 2 with model 5 gives
  // 0x20005. The UInt16 cast keeps a negative model code from overwriting the material.
  const long modelAndMaterial =
      long(PFLM_UIPBMat2CMSMat(uipb->s16(uipb::kMaterial))) << 16 | UInt16(GetCurrentModelCode());
  // The local flags and profiles are not copied back afterwards; changes reach the parameter block
  // through the callback alone.
  CMSM_GetProfilesDlg(&flags, &scanner, &display, &rgb, &cmyk, nullptr, nullptr, rgbList, cmykList,
                      PFLMUpdateProc, long(&param), modelAndMaterial);
}
