// SPDX-License-Identifier: GPL-3.0-or-later
// Overview command and the prescan check.
#include <glimmerset/UIRegistry.h>
#include <glimmerset/FilmHolderCheck.h>
#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewCommands.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewHooks.h>
#include <glimmerset/PreviewWindow.h>

#include <servicore/BaseGlobals.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/JobDatabase.h>
#include <servicore/PreviewImage.h>
#include <servicore/ProgBar.h>
#include <servicore/ScannerCapabilities.h>

#include <pixelmill/Fill.h>
#include <toolbox/Sound.h>
#include <utilkit/HandleStateLock.h>

namespace {

constexpr long kReadyTicks = 1200;
// The question whether an overview may replace the prescans.
constexpr SInt16 kOverviewAskMessage = -18004;
constexpr UInt32 kWarnBeforeOverview = 0x20;

// The display area handed with message 187 outlives the post.
Rect gOverviewArea{};

// Fills a preview buffer with one value a channel (white unless given).
void Clear(BufferType type, UInt16 value) {
  IMAGEBUF image{};
  if (!PRVMLockPreviewBuffer(type, &image)) return;
  const LONGRECT all{0, 0, image.width, image.height};
  IP2_IPFillBuffer(value, value, value, 0, &image, &all);
  PRVMUnlockPreviewBuffer(type);
}

}  // namespace

SInt16 isThereAnyPrescanedJob() {
  SJDBJobID found = kSJDBNoJob;
  return SJDBDoAll([](SJDBJobID job, long) -> SInt16 { return SJDB_IsJobPrescaned(job); }, 0, &found) == 0 ? 1 : 0;
}

SInt16 HandleOverviewClick(SInt16 force) {
  const PreviewHooks& hooks = GetPreviewHooks();
  if (hooks.WMPWIsBusy()) return 0;
  UIPB* prefs = BaseGetUIPB();
  const SInt16 material = prefs ? prefs->s16(uipb::kMaterial) : SInt16(kMaterialReflective);
  if (SEMTestFuncReady(kReadyTicks, nullptr, 0, 0, 0) != 1) {
    hooks.WMPWSetupMaterialMenuButton(material);
    return SInt16(ErrorMessage(FourCC("PW02"), 2, 1, kPWEngineNotReadyErr, 1));
  }
  if (!force && prefs && (prefs->u32(uipb::kPrefFlags) & kWarnBeforeOverview) && isThereAnyPrescanedJob() == 1) {
    const SInt16 answer = SInt16(ErrorMessage(FourCC("PWOV"), 1, 2, kOverviewAskMessage, 1));
    if (answer != 1) return answer;
  }
  // A warm-up cancelled leaves the preview as it was.
  if (hooks.DoScannerWarmUpDialog(prefs) == 0) return 0;
  hooks.InvalPreviewWindow();
  UInt16 resolution = 0;
  PRVMGetPreviewInfo(&resolution, nullptr, nullptr, nullptr, nullptr);
  hooks.DrawPreviewResolution(1, resolution);
  Clear(kPreviewDisplayBuffer, 255);
  if (prefs && prefs->s16(uipb::kFrameToolWord) == 1) Clear(kPreviewImageBuffer, material == kMaterialNegative ? 0 : 255);
  ProgBase* bar = hooks.NewPWProgBar(2);
  AIMSetUIProgBarRef(reinterpret_cast<long>(bar));
  hooks.GetDisplayArea(&gOverviewArea);
  return hooks.CIMEvent(kCIMStartOverview, kCIMTargetPreview, reinterpret_cast<long>(&gOverviewArea),
                        reinterpret_cast<long>(bar));
}

namespace {

// The film scanner's dust removal depends on its holder, which the overview
// just taken shows: the current job's dust removal is kept or switched off.
void CheckFilmHolder() {
  const PREVIEWIMAGE* record = PRVMGetPreviewImage();
  if (!record || record->model != kFilmHolderModel || (record->flags & kPVKindMask) != kPVKindOverview) return;
  Handle h = nullptr;
  const SJDBJobID current = SJDBGetCur();
  if (current == kSJDBNoJob || !SJDBGetUISB(current, nullptr, &h) || !h || !*h) return;
  IMAGEBUF image{};
  if (!PRVMLockPreviewBuffer(kPreviewImageBuffer, &image)) return;
  HandleStateLock lock(h);
  DoAutoFunctionForVGw67TICE(reinterpret_cast<UISB*>(*h), &image);
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
}

}  // namespace

SInt16 HandlePostOverviewClick() {
  const PreviewHooks& hooks = GetPreviewHooks();
  CheckFilmHolder();
  // The display of the new overview is made before it is shown: the update
  // thread runs to its end here, whoever else yields to it.
  if (PrepareDisplayBuffer(nullptr, 0) == 1) WaitPreviewUpdateThread();
  hooks.HandleDisplayAfterOverview();
  UInt16 resolution = 0;
  PRVMGetPreviewInfo(&resolution, nullptr, nullptr, nullptr, nullptr);
  hooks.DrawPreviewResolution(0, resolution);
  return 0;
}

SInt16 ValidatePrescanImageByScanFrame(UInt32 job) {
  if (job == 0) job = SJDBGetCur();
  UInt32 reference = 0;
  if (!SJDBGetJobRefCon(job, &reference)) return 1;
  const UInt32 state = reference & kPVStateMask;
  if (state == kPVStateDiscarded || state == 0) return 1;
  LONGRECT bounds{};
  Handle h = nullptr;
  if (!SJDBGetPvBounds(job, &bounds) || !SJDBGetUISB(job, nullptr, &h) || !h || !*h) return 1;
  const LONGRECT frame = reinterpret_cast<UISB*>(*h)->rect(uisb::kScanFrame);
  if (frame.top < bounds.top || frame.left < bounds.left || frame.bottom > bounds.bottom || frame.right > bounds.right) {
    SysBeep(10);
    GetPreviewHooks().CIMEvent(kCIMPrescanOutdated, kCIMTargetPreview, long(job), 0);
    GetPreviewHooks().ReBuildViewMenu();
  }
  return 1;
}
