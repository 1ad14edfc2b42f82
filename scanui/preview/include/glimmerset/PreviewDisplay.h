// SPDX-License-Identifier: GPL-3.0-or-later
// The display buffer of the preview, recomputed piece by piece: each job's
// frame area through that job's preview sequence (taken from the preview's
// cache of built sequences), the bed outside every frame copied as
// scanned. An update request becomes a list of disjoint pieces, each tied
// to the job whose frame holds it, worked off on one cooperative thread;
// a new request stops the running thread, waits for it (within a time
// limit) and takes over the pieces it had not done.
#pragma once

#include <glimmerset/LongRectList.h>

#include <servicore/MThread.h>
#include <servicore/ScanSequence.h>
#include <servicore/SequenceSelection.h>
#include <servicore/UISB.h>

#include <pixelmill/LongRectType.h>
#include <toolbox/MacTypes.h>

class ProgBase;

// The update thread did not end within that time.
enum : SInt16 { kUpdateThreadStuckErr = -18011 };

// ---- The cache of preview sequences -----------------------------------------
// 1, or 0 when the cache could not be made (an existing cache is kept).
SInt16 InitPreviewScenarioList();
// Stops the update thread, then disposes of the cache and its sequences.
void TermPreviewScenarioList();
// The sequence to run for these keys, bound to the preview buffers; null
// when none can be built, its initialisation failed or it cannot be bound
// to the buffers: such a sequence is never run.
SSEQ* GetPreviewScenario(SQSC_ColorSpace space, SQSC_Action action, SQSC_ImageType imageType, SQSC_Depth depth);
// Stops the update thread and empties the cache: 1, 0 without a cache, or
// kUpdateThreadStuckErr (nothing disposed) when the thread does not end.
SInt16 FlushPreviewScenarioCache();

// ---- The automatic density range ---------------------------------------------------
// Finds the job's density range on its frame's area of the preview image;
// when found (a non-zero answer) the job's request for it (bit 0x2 of its
// automatic-range word) is cleared. The answer of FindAutoDRange, 0 without
// a preview image or when the frame lies outside it.
SInt16 DoADRForAJob(UISB** job);
// Every job of the view whose request is pending (in a prescan the current
// job alone): each analysed, its request cleared when found and message 178
// posted with 0x10000. With a list, the other jobs' frames are appended and
// the current job's goes in front unless the list holds it already. The
// answers OR-ed; 0 without an overview or prescan.
SInt16 DoADRForAllJobs(LongRectNode** list);

// ---- Update lists --------------------------------------------------------------
LongRectNode* NewLongRectUpdateList(const LONGRECT* rects, SInt16 count);
void DisposeLongRectUpdateList(LongRectNode* list);
// Recomputes the display buffer for every piece from `list` on, advancing
// *next past each piece worked on (a failed one included; one the user's
// stop interrupted is left for whoever takes over); stops after the first
// negative result, which it returns (else the last result).
SInt16 UpdateLongRectList(LongRectNode* list, ProgBase* progress, LongRectNode** next);

// ---- The update thread -------------------------------------------------------------
class MUpdatePWThread : public MThread {
 public:
  // Copies the rectangles (none, or a copy that cannot be made: the whole
  // preview) and builds the update list.
  MUpdatePWThread(const LONGRECT* rects, SInt16 count);
  ~MUpdatePWThread();
  // Reports a failure other than a stop, refreshes the window, then the
  // thread's own completion.
  SInt16 completion();

  SInt16 fRequestedCount = 0;
  LONGRECT* fRequested = nullptr;
  LongRectNode* fList = nullptr;
  LongRectNode* fNext = nullptr;
  long fValue = 0;
};
void* MUpdatePWThreadEntry(void* thread);

// The running update thread (null when none).
MUpdatePWThread* PRVMGetUpdateThread();
// 1 while a display update runs.
SInt16 IsPreviewUpdateActive();
// Asks the running update thread to stop and yields until it has ended,
// for at most kUpdateThreadWaitTicks. 1, or kUpdateThreadStuckErr.
SInt16 StopPreviewUpdateThread();
// Lets the running update thread finish its work, yielding to it for at
// most kUpdateThreadWaitTicks. 1, or kUpdateThreadStuckErr.
SInt16 WaitPreviewUpdateThread();
// 1 when the preview shows the current job's prescan turned or mirrored
// otherwise than the job's settings say, else 0.
SInt16 WMPWDoRotationCheck();
// Requests an update of the rectangles (all when none): stops the running
// thread, takes over its unfinished pieces when both name rectangles, and
// starts a new thread whose progress object yields every `delay` ticks.
// When the current job's prescan shows turned otherwise than the job, the
// running thread is stopped and the preview asked to turn the image
// (message 198) in place of an update.
// 1, 0 while updates are disabled, kUpdateThreadStuckErr when the running
// thread does not end, or a thread error.
SInt16 PrepareDisplayBufferWithThread(const LONGRECT* rects, SInt16 count, long delay, long start);
// The display update's delay in ticks: the first long of resource 'dmpT' 128,
// 15 without it.
SInt32 DisplayUpdateDelay();
// PrepareDisplayBufferWithThread with that delay.
SInt16 PrepareDisplayBuffer(const LONGRECT* rects, SInt16 count);
