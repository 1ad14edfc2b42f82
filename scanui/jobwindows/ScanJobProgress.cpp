// SPDX-License-Identifier: GPL-3.0-or-later
// The progress objects of prescans that grow the prescanned job's
// thumbnail band by band.
#include <devicecodes/ModelCodes.h>

#include <glimmerset/JobThumbnails.h>
#include <glimmerset/PreviewStatus.h>
#include <glimmerset/ScanJobProgress.h>

#include "FamilyLinks.h"
#include "HookTable.h"

#include <servicore/MThread.h>
#include <servicore/ScannerList.h>

#include <algorithm>
#include <cstdint>

namespace {
namespace sjprogress {

// Turns the progress calls of a prescan into a bar position and a thumbnail that grows with the
// bands of image data. Both progress classes hold a ThumbnailBuild: openDialog clears and starts
// it, update counts the weight and passes the band on through drawProgressBar, and closeDialog or
// the destructor ends it. One class reports through the preview status hooks, the other through
// the dialog of its base class.
constexpr SInt16 kPrescanDialog = 16100;

// Counts amount into the processed weight, never past the total (in 64
// bits: no wrap near the top of the range).
UInt32 Count(ProgBase& bar, UInt32 amount) {
  // With a total of 100 and 90 already counted, an amount of 30 gives 120 and is stored as 100.
  // While the total is still 0, every amount is stored as 0.
  bar.fProcessedWeight = UInt32(std::min<std::uint64_t>(std::uint64_t(bar.fProcessedWeight) + amount, bar.fTotalWeight));
  return bar.fProcessedWeight;
}

}  // namespace sjprogress
}  // namespace

// Runs at opening, at closing and in the destructors, so Finish is also reached when no build is
// under way.
void ThumbnailBuild::Reset() {
  WMSJWCreateThumbnailProgress_Finish(&work);
  thumbnail = IMAGEBUF{};
  progress = Rect{};
  received = 0;
}

void ThumbnailBuild::Start() {
  Reset();
  WMSJWCreateThumbnailProgress_Start(&work);
}

void ThumbnailBuild::Add(LONGRECT* band, IMAGEBUF* image) {
  // Steps without a band or image leave the thumbnail alone; progress, thumbnail and received
  // carry the state from one band to the next.
  if (work && band && image) WMSJWCreateThumbnailProgress_Continue(*band, image, &progress, &thumbnail, work, &received);
}

// ---- In the scan-job window ---------------------------------------------------

T3_WMSJWProgBar::T3_WMSJWProgBar(SInt16 statusMode) : fStatusMode(statusMode) { resetData(); }

// A bar deleted while open still frees its work memory.
T3_WMSJWProgBar::~T3_WMSJWProgBar() { fBuild.Reset(); }

void T3_WMSJWProgBar::resetData() {
  fTotalWeight = 0;
  fProcessedWeight = 0;
  fFlags = 0;
  fModalFilter = nullptr;
  fBuild.Reset();
}

UInt32 T3_WMSJWProgBar::update(UInt32 amount, LONGRECT* band, IMAGEBUF* image) {
  sjprogress::Count(*this, amount);
  drawProgressBar(fProcessedWeight, fTotalWeight, band, image);
  MThreadYieldCPU();
  return fProcessedWeight;
}

OSErr T3_WMSJWProgBar::openDialog(SInt16, ConstStr255Param, ConstStr255Param, ConstStr255Param, ConstStr255Param) {
  // This clears the total weight too, so a total set before opening is lost, and Count holds the
  // progress at 0 until a new one is set.
  resetData();
  CallHook(GetFamilyLinks().WMPWSetPreviewStatusMode, fStatusMode);
  fBuild.Start();
  return 0;
}

OSErr T3_WMSJWProgBar::drawProgressBar(UInt32 processed, UInt32, LONGRECT* band, IMAGEBUF* image) {
  // The cancel button is activated once some weight has been counted, not at opening.
  if (processed != 0) CallHook(GetFamilyLinks().WMPWActivatePBCancelButton, 1);
  fBuild.Add(band, image);
  return 0;
}

OSErr T3_WMSJWProgBar::closeDialog() {
  CallHook(GetFamilyLinks().WMPWSetPreviewStatusMode, kPWStatusIdle);
  // The thumbnail is cleared with the build, so it has to be taken before closing.
  fBuild.Reset();
  const SInt16 model = GetCurrentModelCode();
  if (IsDualFrameModel(model)) CallHook(GetFamilyLinks().DrawPreviewStatusBar, 0);
  return 0;
}

// ---- In the progress dialog -----------------------------------------------------

T3_WMPWProgBar_NonBK::T3_WMPWProgBar_NonBK() { resetData(); }

T3_WMPWProgBar_NonBK::~T3_WMPWProgBar_NonBK() { fBuild.Reset(); }

void T3_WMPWProgBar_NonBK::resetData() {
  fDialogID = sjprogress::kPrescanDialog;
  fBarItem = 2;
  fStopItem = 1;
  fJobNameItem = 4;
  fStatusItem = 3;
  fContextItem = 10;
  fTotalWeight = 0;
  fProcessedWeight = 0;
  fBuild.Reset();
}

UInt32 T3_WMPWProgBar_NonBK::update(UInt32 amount, LONGRECT* band, IMAGEBUF* image) {
  sjprogress::Count(*this, amount);
  drawProgressBar(fProcessedWeight, fTotalWeight, band, image);
  MThreadYieldCPU();
  return fProcessedWeight;
}

OSErr T3_WMPWProgBar_NonBK::openDialog(SInt16 deactivateFloaters, ConstStr255Param title, ConstStr255Param jobName,
                                       ConstStr255Param status, ConstStr255Param buttonTitle) {
  resetData();
  const OSErr err = ProgBarPlain::openDialog(deactivateFloaters, title, jobName, status, buttonTitle);
  // The build starts even when the base reports an error, so closeDialog or the destructor has to
  // end it in that case too.
  fBuild.Start();
  return err;
}

OSErr T3_WMPWProgBar_NonBK::closeDialog() {
  const OSErr err = ProgBarPlain::closeDialog();
  fBuild.Reset();
  return err;
}

OSErr T3_WMPWProgBar_NonBK::drawProgressBar(UInt32 processed, UInt32 total, LONGRECT* band, IMAGEBUF* image) {
  const OSErr err = ProgBarPlain::drawProgressBar(processed, total, band, image);
  fBuild.Add(band, image);
  return err;
}
