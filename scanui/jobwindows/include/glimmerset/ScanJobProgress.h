// The progress object of a prescan that runs in the background with its
// progress in the scan-job window: no bar of its own, the preview's status
// area in its progress mode with its cancel button, and every scanned band
// fed to the prescanned job's thumbnail, which grows in the job list.
#pragma once

#include <servicore/ProgBar.h>

class T3_WMSJWProgBar : public ProgBarFaceless {
 public:
  explicit T3_WMSJWProgBar(SInt16 statusMode);
  ~T3_WMSJWProgBar() override;

  // Counts amount, never past the total weight, draws and yields.
  UInt32 update(UInt32 amount, LONGRECT* band, IMAGEBUF* image) override;
  OSErr openDialog(SInt16, ConstStr255Param, ConstStr255Param, ConstStr255Param, ConstStr255Param) override;
  OSErr closeDialog() override;
  // The preview's cancel button once anything was processed; the band to
  // the thumbnail.
  OSErr drawProgressBar(UInt32 processed, UInt32 total, LONGRECT* band, IMAGEBUF* image) override;
  // Weights, flags, the thumbnail and its work memory back to nothing.
  void resetData();

  SInt16 fStatusMode;
  IMAGEBUF fThumbnail{};
  Handle fWork = nullptr;
  Rect fProgress{};
  long fReceived = 0;  // scanned lines received
};
