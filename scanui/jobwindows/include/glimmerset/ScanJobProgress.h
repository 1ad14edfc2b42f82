// SPDX-License-Identifier: GPL-3.0-or-later
// Progress objects of prescans that grow the prescanned job's thumbnail
// band by band: T3_WMSJWProgBar for prescans that run in the background
// with their progress in the scan-job window (no bar of its own: the
// preview's status area in its progress mode with its cancel button), and
// T3_WMPWProgBar_NonBK for the others (the modal progress dialog 16100).
#pragma once

#include <servicore/ProgBar.h>

// The state of one band-by-band thumbnail: its description, the work
// memory holding its pixels, the rows filled by the last band and the
// scanned lines received.
struct ThumbnailBuild {
  IMAGEBUF thumbnail{};
  Handle work = nullptr;
  Rect progress{};
  long received = 0;

  // Frees the work memory and clears the rest.
  void Reset();
  // New work memory (none when memory is short: no thumbnail is built).
  void Start();
  // A band to the thumbnail, when there is work memory, a band and pixels.
  void Add(LONGRECT* band, IMAGEBUF* image);
};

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
  // Weights, flags and the thumbnail back to nothing.
  void resetData();

  SInt16 fStatusMode;
  ThumbnailBuild fBuild;
};

class T3_WMPWProgBar_NonBK : public ProgBarPlain {
 public:
  T3_WMPWProgBar_NonBK();
  ~T3_WMPWProgBar_NonBK() override;

  UInt32 update(UInt32 amount, LONGRECT* band, IMAGEBUF* image) override;
  OSErr openDialog(SInt16 deactivateFloaters, ConstStr255Param title, ConstStr255Param jobName,
                   ConstStr255Param status, ConstStr255Param buttonTitle) override;
  OSErr closeDialog() override;
  // The dialog's bar, then the band to the thumbnail.
  OSErr drawProgressBar(UInt32 processed, UInt32 total, LONGRECT* band, IMAGEBUF* image) override;
  // Dialog 16100 and its items, weights, the thumbnail back to nothing.
  virtual void resetData();

  ThumbnailBuild fBuild;
};
