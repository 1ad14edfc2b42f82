// SPDX-License-Identifier: GPL-3.0-or-later
// Progress objects: what every long operation reports to. The scan sequence
// adds the weight of its modules and reports processed weight as strips
// pass; worker threads poll the object for the user's abort and for their
// turn to yield; the acquisition control shows it as the progress dialog
// (caption, job name, status, settings-context name, a remaining-jobs
// counter on the dock tile).
//
// ProgBase drives a dialog from a dialog resource and the dock tile;
// ProgBar is the standard progress dialog 1070, ProgBarPlain the same with
// a one-event modal filter, ProgBarFaceless no dialog at all (the yield and
// abort controller of worker threads). Owners delete the objects through a
// ProgBase pointer. Texts are length-prefixed; a null text leaves the
// matching text unchanged. Weights are unsigned 32-bit and callers keep
// them at most 41297762 (processed x 104 must fit in 32 bits).
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LongRectType.h>

#include <toolbox/Dialogs.h>
#include <toolbox/MacTypes.h>

class ProgBase {
 public:
  // Flag bits.
  static constexpr UInt32 kAbortFlag = 0x1;
  static constexpr UInt32 kFloatersDeactivatedFlag = 0x10000000;
  static constexpr OSErr kNoDialogErr = -5000;

  ProgBase();
  // interval: ticks between two yields; nextTick: the tick count after which
  // the first yield is granted.
  ProgBase(long interval, long nextTick);
  // Disposes of the dialog when its window is still valid.
  virtual ~ProgBase();
  ProgBase(const ProgBase&) = delete;
  ProgBase& operator=(const ProgBase&) = delete;

  virtual UInt32 add2TotalWeight(UInt32 amount);
  virtual void setTotalWeight(UInt32 total);
  virtual void setProcessedWeight(UInt32 processed);
  // Counts amount (never beyond the total), draws the bar, polls the stop
  // button, dispatches one pending event and yields when a yield is due.
  // The processed weight.
  virtual UInt32 update(UInt32 amount, LONGRECT* area, IMAGEBUF* image);
  // 1 when abort was requested (cleared when clear is non-zero), else 0.
  virtual SInt16 testAbort(SInt16 clear);
  virtual void setAbort();
  virtual void clearAbort();
  // 0, or kNoDialogErr when no dialog could be made.
  virtual OSErr openDialog(SInt16 deactivateFloaters, ConstStr255Param title, ConstStr255Param jobName,
                           ConstStr255Param status, ConstStr255Param buttonTitle);
  // Hides the dialog (kept until the next openDialog or the destructor),
  // remembers where it was and restores the dock tile. 0.
  virtual OSErr closeDialog();
  virtual void moveDialog(Point topLeft);
  virtual void setDialogFilter(ModalFilterUPP filter);
  virtual void setFloaterStuff(SInt16 deactivate);
  virtual void unsetFloaterStuff();
  virtual OSErr drawProgressBar(UInt32 done, UInt32 total, LONGRECT* area, IMAGEBUF* image) = 0;
  virtual void drawStrings(ConstStr255Param title, ConstStr255Param jobName, ConstStr255Param status,
                           ConstStr255Param buttonTitle, ConstStr255Param contextName);
  // The remaining-jobs counter on the dock tile.
  virtual void setUpDockStatus(SInt16 count);
  // True (and the next yield scheduled) when the tick count passed the next
  // yield tick.
  virtual Boolean checkForYield();
  // Gives an indeterminate bar its idle time, polls the stop button and
  // dispatches one pending event; does not yield.
  virtual void animateProgressBar();

  UInt32 fTotalWeight = 0;
  UInt32 fProcessedWeight = 0;
  SInt32 fYieldInterval = 0;
  UInt32 fNextYieldTick = 0;
  DialogRef fDialog = nullptr;
  ModalFilterUPP fModalFilter = nullptr;
  GrafPtr fSavedPort = nullptr;
  UInt32 fFlags = 0;
  SInt16 fDialogID = 0;
  SInt16 fBarItem = 0;
  SInt16 fStopItem = 0;
  SInt16 fJobNameItem = 0;
  SInt16 fStatusItem = 0;
  SInt16 fContextItem = 0;
  SInt16 fProgressTextItem = 0;  // the share done and the time left; 0 none
  // The first progress counted: its tick and weight (the time left is
  // estimated from the rate since then).
  UInt32 fFirstProgressTick = 0;
  UInt32 fFirstProgressWeight = 0;
  bool fProgressStarted = false;
  UInt32 fDockTileFlag = 0;

  // Global top-left of the last progress dialog closed, by any object;
  // a left edge of -10000 means none is remembered.
  static SInt16 xDlogCoord;
  static SInt16 yDlogCoord;

 protected:
  bool HasDialog() const;
  // Tracks the stop button while the mouse button is down over it; a hit
  // stops.
  void PollStopButton();
  // Sets the abort bit and hides the dialog.
  void Stop();
  // Steps shared by update and animateProgressBar: the stop button (when in
  // front and visible), application activation, one pending event.
  void ServiceDialog();
  void SetDialogPort();
  void RestorePort();
};

// The standard progress dialog: 1070, bar item 2, stop item 1, texts 4
// (job name), 3 (status), 10 (settings context) and 7 (the share done and
// the time left). The bar is indeterminate until weight is announced and
// then fills with the work done; the stop button is active throughout.
class ProgBar : public ProgBase {
 public:
  static constexpr SInt16 kDialogID = 1070;
  ProgBar();
  OSErr drawProgressBar(UInt32 done, UInt32 total, LONGRECT* area, IMAGEBUF* image) override;
};

// ProgBar whose modal filter (oneEventFilter) ends a modal call at the
// first idle turn.
class ProgBarPlain : public ProgBar {
 public:
  ProgBarPlain() = default;
  OSErr openDialog(SInt16 deactivateFloaters, ConstStr255Param title, ConstStr255Param jobName,
                   ConstStr255Param status, ConstStr255Param buttonTitle) override;
  OSErr closeDialog() override;
};

// No dialog: update only yields when a yield is due.
class ProgBarFaceless : public ProgBase {
 public:
  ProgBarFaceless() = default;
  ProgBarFaceless(long interval, long nextTick) : ProgBase(interval, nextTick) {}
  UInt32 update(UInt32 amount, LONGRECT* area, IMAGEBUF* image) override;
  OSErr openDialog(SInt16 deactivateFloaters, ConstStr255Param title, ConstStr255Param jobName,
                   ConstStr255Param status, ConstStr255Param buttonTitle) override;
  void setFloaterStuff(SInt16 deactivate) override;
  void unsetFloaterStuff() override;
  OSErr drawProgressBar(UInt32 done, UInt32 total, LONGRECT* area, IMAGEBUF* image) override;
};

// True with item 0 for a null event, false for any other: a modal call
// with it returns at the first idle turn.
Boolean oneEventFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit);
// Matches an application-activated event ('appl', kind 1).
Boolean myEventCompare(EventRef event, void* data);
// True only when the front and the current process can both be had and are
// the same process.
Boolean IsFrontProcess();
// 1 when the system version exceeds 0x102F, else 0.
SInt16 IsThisOSX103();
