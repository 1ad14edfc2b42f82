// The picker's cursors and readings, the automatic density range and its
// bounds, and the bridge to image-filter plug-ins' own dialogs.
#include "ToolDialogParts.h"

#include "FilterUI.h"

#include <glimmerset/PreviewDisplay.h>

#include <servicore/DensityTables.h>
#include <servicore/JobDatabase.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/FilterRecord.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/DensityCorrection.h>
#include <pixelmill/DensityRange.h>

#include <toolbox/QuickDraw.h>

#include <cstring>

namespace {

AICMainDlg* gTempAIC = nullptr;

constexpr SInt16 kExposureCapability = 80;
constexpr UInt32 kDMinProbe = 400000;

SInt16 CursorOf(long picker) {
  switch (picker) {
    case qmsg_DRangeDMaxDropper: case qmsg_WBPointsShadowDropper: case qmsg_ColorCorrNeutralizeDropper:
    case qmsg_ThresholdScreenDropper: case qmsg_LCHWBPointsShadowDropper: case qmsg_GradSatLoDropper:
    case qmsg_LCHCCNeutralizeDropper:
      return 146;
    case qmsg_DRangeDMinDropper: case qmsg_WBPointsHiliteDropper: case qmsg_LCHWBPointsHiliteDropper:
    case qmsg_GradSatHiDropper:
      return 147;
    case qmsg_SCSColorWedgeDropper: return 150;
    case qmsg_SCSColorWedgeDropperRemove: return 151;
    case qmsg_SCSColorDropperFrom: return 152;
    case qmsg_SCSColorDropperTo: return 153;
    default: return 0;
  }
}

}  // namespace

// The level the scanner's answer to the DMin probe stands for, at the
// preview depth; 0 (no answer) when the engine left the probe as it was or
// its answer would divide by zero.
UInt16 DMinProbeLevel(UInt32 answer, SInt16 previewDepth) {
  if (answer == kDMinProbe || SInt64(SInt32(answer)) + 100 == 0 || previewDepth < 1 || previewDepth > 16) return 0;
  const UInt16 level = UInt16(SInt64(6553500) / (SInt64(SInt32(answer)) + 100));
  return UInt16(level >> (16 - previewDepth));
}

// The filter module's two resolutions on a thumbnail: the preview's scaled
// to the thumbnail and the job's output resolution over its frame, each
// rounded; 0 (none) for a size of 0.
std::pair<UInt16, UInt16> ThumbnailFilterResolutions(UInt32 previewResolution, SInt32 thumbnailWidth,
                                                     SInt32 previewWidth, UInt32 outputResolution,
                                                     SInt32 outputWidth, SInt32 frameWidth) {
  auto ratio = [](SInt64 a, SInt64 b) { return b > 0 && a >= 0 ? UInt16(std::min<SInt64>((a + b / 2) / b, 65535)) : UInt16(0); };
  return {ratio(SInt64(previewResolution) * thumbnailWidth, previewWidth),
          ratio(SInt64(outputResolution) * outputWidth, frameWidth)};
}

SInt16 AICMainDlg::SetupAICDropperCursor() {
  const SInt16 id = CursorOf(mDropperItem);
  if (id == 0) return 0;
  if (id != mDropperCursorID) {
    if (mDropperCursor) ReleaseResource(reinterpret_cast<Handle>(mDropperCursor));
    mDropperCursor = GetCursor(id);
    mDropperCursorID = id;
  }
  return mDropperCursor ? 1 : 0;
}

SInt16 AICMainDlg::HandleDropperClick(EventRecord* event) {
  const bool density = mScreenNumber == kAICDRangeScreen;
  const Pick& pick = density ? mDensityPick : mLevelPick;
  if (pick.channels == 0 || !mScreen) return 0;
  DropperReading reading{pick.channels, pick.depth, density ? SInt16(1) : pick.format,
                         SInt16(event ? event->modifiers : 0), {}};
  std::memcpy(reading.values, pick.values, sizeof reading.values);
  SendCommandToScreen(qcmd_SetDropperValue, &reading);
  return 1;
}

SInt16 AICMainDlg::DoAutoDynamicRange() {
  if (!PreviewHoldsImage() || !mUISB) return 0;
  return DoADRForAJob(reinterpret_cast<UISB**>(mUISB));
}

UInt16 AICMainDlg::GetMaximumDMax(const UISB*, const UIPB* params) {
  return params && params->s16(uipb::kMaterial) != 0 ? 40000 : 30000;
}

SInt16 AICMainDlg::GetDMinRanges(UInt16 out[4]) const {
  if (!out) return 0;
  std::fill(out, out + 4, UInt16(0));
  const UInt16 level = DMinProbeLevel(SEMAdjustValue(kExposureCapability, kDMinProbe), mPreviewDepth);
  if (level == 0) return 1;
  const DCRef correction = DCTMGetCurrentDensityCorrectionRef();
  out[0] = IP2_CorrectedMasterLevel2MasterDensity(mPreviewDepth, level, correction, 1);
  static constexpr SInt16 kCodes[3] = {1, 2, 4};
  for (int k = 0; k < 3; ++k) out[k + 1] = IP2_CorrectedLevel2Density(mPreviewDepth, level, kCodes[k], correction);
  return 1;
}

// ---- Filter plug-ins ----------------------------------------------------------------------

void aicFilterHostProcCallback(SInt16 selector, SInt32* data) {
  if (selector != kFilterSelectorParameters) return;  // only this one hands over the parameters
  FilterHostProcCallback(selector, data);
}

void aicFilterProcessEventCallback(void* event) { FilterProcessEventCallback(event); }

SInt16 aicFilterDisplayPixelsProcCallback(const void*, const VRect*, SInt32, SInt32, void*) {
  if (gTempAIC) gTempAIC->UpdateThumbnail(1, 1);
  return 0;
}

namespace {
FilterCallbackBlock gAICCallbacks{aicFilterHostProcCallback, aicFilterProcessEventCallback,
                                  aicFilterDisplayPixelsProcCallback};
}  // namespace

void AICMainDlg::FilterSetAICObject(AICMainDlg* dialog) { gTempAIC = dialog; }
void AICMainDlg::FilterSetupAICCallbacks() { T3_WMFUI_SetDefaultFilterCallbackSet(&gAICCallbacks); }
void AICMainDlg::FilterUnsetupAICCallbacks() { T3_WMFUI_ResetDefaultFilterCallbackSet(); }

SInt16 AICMainDlg::DoFilterSelection(SInt16 filterIndex) {
  FilterSetAICObject(this);
  const SInt16 result =
      T3_WMFUI_DoFilterSelection(reinterpret_cast<UISB**>(mUISB), mUIPB, filterIndex, &gAICCallbacks);
  FilterSetAICObject(nullptr);
  return result;
}
