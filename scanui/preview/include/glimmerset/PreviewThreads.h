// SPDX-License-Identifier: GPL-3.0-or-later
// The overview and the prescans run on cooperative threads so that the
// windows keep working while the scanner reads. Each thread runs one
// preview sequence, reports its result on the bus and deletes itself.
// Prescans are chained: a prescan that ends well makes the thread of the
// next marked job and asks the preview to start it (message 188), until no
// marked job is left. Progress bars come from a callback object that knows
// in which window the bar belongs.
#pragma once

#include <glimmerset/OverviewSetupThread.h>

#include <servicore/MThread.h>
#include <servicore/PreviewImage.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/LongRectType.h>
#include <toolbox/MacTypes.h>

// ---- Progress-bar callbacks ---------------------------------------------------
class ProgBarCallBackBase {
 public:
  virtual long CreateProgBar(SInt16 arg) = 0;
  // Nothing for a null pointer or a null reference; else the bar is
  // destroyed and the reference cleared.
  virtual void DisposeProgBar(long* bar) = 0;
  virtual ~ProgBarCallBackBase() = default;
};

class OverviewPBCallback : public ProgBarCallBackBase {
 public:
  explicit OverviewPBCallback(SInt16 style) : fStyle(style) {}
  long CreateProgBar(SInt16) override;
  void DisposeProgBar(long* bar) override;
  SInt16 fStyle;
};

class PrescanPBCallback : public ProgBarCallBackBase {
 public:
  explicit PrescanPBCallback(SInt16 style) : fStyle(style) {}
  // A scan-job window bar when inScanJobWindow is non-zero, else a preview
  // window bar; the place is remembered.
  long CreateProgBar(SInt16 inScanJobWindow) override;
  void DisposeProgBar(long* bar) override;
  SInt16 fStyle;
  SInt16 fPlace = 0;
};

// ---- Threads ------------------------------------------------------------------------
class MOverviewThread : public MThread {
 public:
  MOverviewThread(long bufRef, const Rect& display, const Rect* jobRect)
      : fBufferRef(bufRef), fDisplayRect(display), fJobRect(jobRect) {}
  virtual ~MOverviewThread() = default;
  // Posts 189 with the result, clears the window's progress object. 1.
  virtual SInt16 completion();
  long fBufferRef;
  Rect fDisplayRect;
  const Rect* fJobRect;  // null: the whole bed
};

// A prescan's result when its job was deleted before its turn.
enum : SInt16 { kPrescanJobGoneErr = -18002 };

class MPrescanThread : public MThread {
 public:
  MPrescanThread() = default;
  virtual ~MPrescanThread() = default;
  // Posts 190 with the result and the job; on success hands the chain to
  // the next marked job (1). At the end of the chain, or on a failure,
  // releases what the chain shares (0).
  virtual SInt16 completion();
  long fBufferRef = 0;
  Handle fMarkedJobs = nullptr;  // shared by the chain
  Rect fDisplayRect{};
  Rect fBounds{};
  LONGRECT fFrame{};
  UInt32 fJob = 0;
  UInt16 fResolution = 0;
  UInt16 fPreviewResolution = 0;
  SInt16 fPlace = 0;  // 0 progress in the preview window, 1 in the scan-job window
  PREVIEWIMAGE fImage{};
  long fValue = 0;
  PrescanPBCallback* fCallback = nullptr;  // shared by the chain
  UInt32* fFlagWord = nullptr;
};

// What message 188 carries: the thread to start and the job before it.
struct PrescanHandOver {
  MPrescanThread* thread;
  UInt32 previousJob;
};

void* OverviewThreadEntry(void* thread);
void* PrescanThreadEntry(void* thread);
void* OverviewSetupThreadEntry(void* thread);
void* NFCOverviewSetupThreadEntry(void* thread);

// Bit of the preview image's flag word: the switch to a prescanned job
// waits until the main windows are active.
constexpr UInt32 kPVViewSwitchPending = 0x1000000;
