// The progress object of background prescans reported in the scan-job
// window: it drives the preview's status area and grows the prescanned
// job's thumbnail band by band.
#include <glimmerset/JobThumbnails.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/ScanJobProgress.h>

#include <servicore/MThread.h>
#include <servicore/ScannerList.h>

#include <toolbox/Memory.h>

#include <algorithm>
#include <cstdint>

T3_WMSJWProgBar::T3_WMSJWProgBar(SInt16 statusMode) : fStatusMode(statusMode) { resetData(); }

// A bar deleted while open still frees its work memory.
T3_WMSJWProgBar::~T3_WMSJWProgBar() { WMSJWCreateThumbnailProgress_Finish(&fWork); }

void T3_WMSJWProgBar::resetData() {
  fTotalWeight = 0;
  fProcessedWeight = 0;
  fFlags = 0;
  fModalFilter = nullptr;
  fThumbnail = IMAGEBUF{};
  WMSJWCreateThumbnailProgress_Finish(&fWork);  // a bar opened again starts afresh
  fProgress = Rect{};
  fReceived = 0;
}

UInt32 T3_WMSJWProgBar::update(UInt32 amount, LONGRECT* band, IMAGEBUF* image) {
  fProcessedWeight = UInt32(std::min<std::uint64_t>(std::uint64_t(fProcessedWeight) + amount, fTotalWeight));
  drawProgressBar(fProcessedWeight, fTotalWeight, band, image);
  MThreadYieldCPU();
  return fProcessedWeight;
}

OSErr T3_WMSJWProgBar::openDialog(SInt16, ConstStr255Param, ConstStr255Param, ConstStr255Param, ConstStr255Param) {
  resetData();
  WMPWSetPreviewStatusMode(fStatusMode);
  WMSJWCreateThumbnailProgress_Start(&fWork);
  return 0;
}

OSErr T3_WMSJWProgBar::drawProgressBar(UInt32 processed, UInt32, LONGRECT* band, IMAGEBUF* image) {
  if (processed != 0) WMPWActivatePBCancelButton(1);
  if (fWork && band && image)
    WMSJWCreateThumbnailProgress_Continue(*band, image, &fProgress, &fThumbnail, fWork, &fReceived);
  return 0;
}

OSErr T3_WMSJWProgBar::closeDialog() {
  WMPWSetPreviewStatusMode(kPWStatusIdle);
  WMSJWCreateThumbnailProgress_Finish(&fWork);
  const SInt16 model = GetCurrentModelCode();
  if (model == 53 || model == 65) DrawPreviewStatusBar(0);
  return 0;
}
