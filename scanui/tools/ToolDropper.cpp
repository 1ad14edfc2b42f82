// SPDX-License-Identifier: GPL-3.0-or-later
// The picker's cursors and readings, the automatic density range and its
// bounds, and the bridge to image-filter plug-ins' own dialogs.
#include "ToolDialogParts.h"

#include "FamilyLinks.h"
#include "FilterUI.h"
#include "HookTable.h"

#include <glimmerset/DropperUtils.h>
#include <glimmerset/MessageBus.h>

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

// Follows the mouse while a picker is on and turns a click into a reading for the current screen.
// AICDropperEventFilter finds the image point and fills the density and level picks, and
// HandleDropperClick, called next for the same click, sends one of them on. Apart from that, the
// scanner's answer to a probe is converted to densities, and plug-in callbacks, which carry no
// dialog argument, reach the dialog through this pointer.
AICMainDlg* gTempAIC = nullptr;

constexpr SInt16 kExposureCapability = 80;
// The value sent as the probe and the value the answer is compared with must be the same, since an
// unchanged answer is read as no answer.
constexpr UInt32 kDMinProbe = 400000;

// Maps a picker's message number to its cursor resource. 0 means that the number has no cursor,
// and SetupAICDropperCursor then leaves the cursor alone.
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
  // An answer of 900 gives 6553500 / 1000 = 6553 on the 16-bit scale, and the shift by 8 makes it
  // 25 at a depth of 8. An answer of 0 gives the top level, 65535 or 255.
  const UInt16 level = UInt16(SInt64(6553500) / (SInt64(SInt32(answer)) + 100));
  return UInt16(level >> (16 - previewDepth));
}

// The filter module's two resolutions on a thumbnail: the preview's scaled
// to the thumbnail and the job's output resolution over its frame, each
// rounded; 0 (none) for a size of 0.
std::pair<UInt16, UInt16> ThumbnailFilterResolutions(UInt32 previewResolution, SInt32 thumbnailWidth,
                                                     SInt32 previewWidth, UInt32 outputResolution,
                                                     SInt32 outputWidth, SInt32 frameWidth) {
  // Adding half the divisor rounds to nearest: 75 x 100 over 400 is 18.75 and gives 19. The
  // products are 64 bits wide so that they do not overflow, and results above 65535 are held
  // there.
  auto ratio = [](SInt64 a, SInt64 b) { return b > 0 && a >= 0 ? UInt16(std::min<SInt64>((a + b / 2) / b, 65535)) : UInt16(0); };
  return {ratio(SInt64(previewResolution) * thumbnailWidth, previewWidth),
          ratio(SInt64(outputResolution) * outputWidth, frameWidth)};
}

SInt16 AICMainDlg::SetupAICDropperCursor() {
  const SInt16 id = CursorOf(mDropperItem);
  if (id == 0) return 0;
  // The resource is exchanged only when the ID changes, as this runs at each null event over an
  // image. The ID is noted even if the load fails, so a missing cursor is not looked for again
  // until another picker is chosen.
  if (id != mDropperCursorID) {
    if (mDropperCursor) ReleaseResource(reinterpret_cast<Handle>(mDropperCursor));
    mDropperCursor = GetCursor(id);
    mDropperCursorID = id;
  }
  return mDropperCursor ? 1 : 0;
}

// The preview-buffer point under the mouse of a null event or a click:
// over the preview window's image (the preview window answers), or over
// either thumbnail's image. False elsewhere.
bool AICMainDlg::DropperPointUnderMouse(const EventRecord& event, LPoint* point) const {
  WindowRef under = nullptr;
  FindWindow(event.where, &under);
  WindowRef window = GetDialogWindow(mDialog);
  if (under != window) {
    if (!under) return false;
    Point global = event.where;
    // The bus carries plain longs, so the addresses of the point and of the answer are passed as
    // numbers. The answer starts at -1, which lets a reply that left it unfilled count as no
    // point.
    long answer[2] = {-1, -1};
    if (CIMEvent(CIM_GetPreviewPoint, kCIMToolDialog, long(&global), long(answer)) == 0 || answer[0] < 0 ||
        answer[1] < 0)
      return false;
    *point = LPoint{SInt32(answer[0]), SInt32(answer[1])};
    return true;
  }
  // Within the dialog only items 9 and 10 count as images. The thumbnail converts the window point
  // to the original image, and its 0 for a point it cannot convert makes the result false.
  Point local = event.where;
  GlobalToLocal(&local);
  Rect port{};
  GetWindowPortBounds(window, &port);
  if (!PtInRect(local, &port)) return false;
  ControlRef control = FindControlUnderMouse(local, window, nullptr);
  if (!control || (control != ItemControl(9) && control != ItemControl(10))) return false;
  auto* thumbnail = dynamic_cast<AICThumbnail*>(QMsgBase::FromControl(control));
  return thumbnail && thumbnail->ThumbPoint2OrigPoint(&local, point) != 0;
}

// The shared screen number is saved when a picker goes on from none and restored when the last
// goes off. Changing straight from one picker to another does neither, so the number from before
// the first is the one that comes back.
SInt16 AICMainDlg::SetAICDropperItem(long item) {
  if (item && !mDropperItem) {
    SaveDropperScreen();
    SetAICDropperScreen(mScreenNumber);
  } else if (!item && mDropperItem) {
    RestroreDropperScreen();
  }
  mDropperItem = item;
  return 1;
}

// Screens past the dropper's range (the LCH saturation and selective
// colour) leave its number as it was.
SInt16 AICMainDlg::SetAICDropperScreen(SInt16 screen) {
  return T3DU_SetAICScreen(ScreenNumberToSCSQScreenNumber(ToolMode(), screen));
}

void AICMainDlg::SaveDropperScreen() { mSavedDropperScreen = T3DU_GetAICScreen(); }

void AICMainDlg::RestroreDropperScreen() { T3DU_SetAICScreen(mSavedDropperScreen); }

// Returns 1 when a null event lies over an image with a picker on, which tells the caller to leave
// the cursor alone, and kAICDropperPicked when a click gave values. Other cases return 0, even if
// the colour meter was updated. The caller's port is restored at the end.
SInt16 AICMainDlg::AICDropperEventFilter(EventRecord* event) {
  if (!event || !mDialog || (event->what != nullEvent && event->what != mouseDown)) return 0;
  GrafPtr port = nullptr;
  GetPort(&port);
  SetPortWindowPort(GetDialogWindow(mDialog));
  LPoint point{-1, -1};
  const bool inside = DropperPointUnderMouse(*event, &point);
  SInt16 result = 0;
  if (event->what == nullEvent) {
    if (!inside) {
      // The point -1, -1 stands for no position and is sent whenever the mouse is off the images,
      // so the meter does not keep showing the last pixel.
      CallHook(GetFamilyLinks().DrawColorMeterBufferPoint, LPoint{-1, -1});
    } else {
      if (mDropperItem) {
        // The selective colour's wedge picker removes while Option is held.
        if (mDropperItem == qmsg_SCSColorWedgeDropper || mDropperItem == qmsg_SCSColorWedgeDropperRemove)
          mDropperItem = (event->modifiers & optionKey) ? qmsg_SCSColorWedgeDropperRemove : qmsg_SCSColorWedgeDropper;
        if (SetupAICDropperCursor()) SetCursor(*mDropperCursor);
        result = 1;
      }
      // The meter is not given a new point while the preview is being updated; the next null event
      // after that brings it up to date.
      if (!CallHook(GetFamilyLinks().IsPreviewUpdateActive)) CallHook(GetFamilyLinks().DrawColorMeterBufferPoint, point);
    }
  } else if (inside && mDropperItem && mUISB) {
    // The job is passed below as a plain pointer, so its handle is locked to keep the block from
    // moving during the call. The earlier state is restored instead of simply unlocking, in case
    // the handle was already locked.
    const SInt8 state = HGetState(mUISB);
    HLock(mUISB);
    const Point at{SInt16(point.v), SInt16(point.h)};
    Rect image{}, averaging{};
    if (T3DU_GetImageAndAveragingRectForBufferPoint(nullptr, &image, &averaging, &at,
                                                    mUIPB->s16(uipb::kDropperSize)) == 1) {
      // Depth and format are reset first, so that values from an earlier click cannot pass for
      // this one's.
      mLevelPick.depth = -1;
      mLevelPick.format = -1;
      DropperRequest request;
      request.input = DropperGroup{&mDensityPick.channels, mDensityPick.values, &mDensityPick.depth, nullptr};
      request.before = DropperGroup{&mLevelPick.channels, mLevelPick.values, &mLevelPick.depth, &mLevelPick.format};
      if (T3DU_GetValuesFromDropper(Job(), mUIPB, mUIPB->s16(uipb::kModelCode),
                                    ScreenNumberToSCSQScreenNumber(ToolMode(), mScreenNumber), &image, &averaging,
                                    &request) == 1)
        result = kAICDropperPicked;
    }
    HSetState(mUISB, state);
  }
  SetPort(port);
  return result;
}

// Uses the picks left by the event filter, so it must follow a filter call that returned
// kAICDropperPicked. The density screen takes the density pick with a fixed format of 1, and other
// screens take the level pick with its own.
SInt16 AICMainDlg::HandleDropperClick(EventRecord* event) {
  const bool density = mScreenNumber == kAICDRangeScreen;
  const Pick& pick = density ? mDensityPick : mLevelPick;
  if (pick.channels == 0 || !mScreen) return 0;
  DropperReading reading{pick.channels, pick.depth, density ? SInt16(1) : pick.format,
                         SInt16(event ? event->modifiers : 0), {}};
  // The length comes from the destination, so the pick's array must be at least as large as the
  // reading's.
  std::memcpy(reading.values, pick.values, sizeof reading.values);
  SendCommandToScreen(qcmd_SetDropperValue, &reading);
  return 1;
}

SInt16 AICMainDlg::DoAutoDynamicRange() {
  if (!PreviewHoldsImage() || !mUISB) return 0;
  return CallHook(GetFamilyLinks().DoADRForAJob, reinterpret_cast<UISB**>(mUISB));
}

UInt16 AICMainDlg::GetMaximumDMax(const UISB*, const UIPB* params) {
  return params && params->s16(uipb::kMaterial) != 0 ? 40000 : 30000;
}

// Fills the master value first and then one for each of the codes 1, 2 and 4. Without a usable
// answer from the scanner it still returns 1 with all four at 0, so a caller has to test the
// values and not just the result.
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

// The pixels handed over are ignored; the call serves as a signal to redraw the thumbnail with the
// present settings. Without a dialog set it does nothing and still returns 0.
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

// The pointer is set just for the length of the plug-in's dialog and cleared afterwards, so a late
// callback finds null and not a dialog that may be gone.
SInt16 AICMainDlg::DoFilterSelection(SInt16 filterIndex) {
  FilterSetAICObject(this);
  const SInt16 result =
      T3_WMFUI_DoFilterSelection(reinterpret_cast<UISB**>(mUISB), mUIPB, filterIndex, &gAICCallbacks);
  FilterSetAICObject(nullptr);
  return result;
}
