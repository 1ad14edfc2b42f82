// SPDX-License-Identifier: GPL-3.0-or-later
// The overview and prescan threads and their progress-bar callbacks.
#include <glimmerset/UIRegistry.h>
#include <glimmerset/PreviewHooks.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/PreviewRuns.h>
#include <glimmerset/PreviewThreads.h>

#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/ProgBar.h>
#include <servicore/SettingsBlocks.h>

#include <toolbox/Memory.h>

#include <new>

namespace {

// The callbacks and event calls carry a bar as a plain long, so the pointer is cast on the way in
// and back here; 0 stands for no bar.
ProgBase* BarOf(long bar) { return reinterpret_cast<ProgBase*>(bar); }

// Zeroes the owner's word without checking what it holds, unlike ReleaseOwner. It reads fOwnerRef
// from the thread, so it has to run before the delete.
void ClearOwner(MThread* t) {
  if (t->fOwnerRef) *static_cast<long*>(t->fOwnerRef) = 0;
}

// An owner's word that names its thread (the windows' running prescan) is
// let go only while it names this one: the next prescan may already have
// taken it while this one ended.
template <class Thread>
void ReleaseOwner(Thread* t) {
  auto** owner = static_cast<Thread**>(t->fOwnerRef);
  if (owner && *owner == t) *owner = nullptr;
}

// The hand-over of message 188 outlives the post: one chain runs at a time.
PrescanHandOver gHandOver{};

// A job of the chain may have gone since the chain began.
bool JobExists(SJDBJobID job) {
  // A job counts as existing only if the lookup succeeds and yields a handle that is neither null
  // nor empty; kSJDBNoJob is turned away before any lookup.
  Handle h = nullptr;
  return job != kSJDBNoJob && SJDBGetUISB(job, nullptr, &h) && h && *h;
}

// The first job of the array after `after` that still exists.
SJDBJobID NextExisting(Handle array, SJDBJobID after) {
  // The search resumes from each deleted job in turn. With 3, 5 and 8 marked and 5 deleted, a call
  // after 3 finds 5, rejects it and returns 8. kSJDBNoJob means that no job is left.
  SJDBJobID job = SJDB_FindNextJobInArray(array, after);
  while (job != kSJDBNoJob && !JobExists(job)) job = SJDB_FindNextJobInArray(array, job);
  return job;
}

}  // namespace

// ---- Progress-bar callbacks --------------------------------------------------------------

long OverviewPBCallback::CreateProgBar(SInt16) {
  return reinterpret_cast<long>(GetPreviewHooks().NewPWProgBar(fStyle));
}

void OverviewPBCallback::DisposeProgBar(long* bar) {
  // A null pointer or a zero word is ignored, and the word is zeroed after the delete, so a second
  // call on the same word does nothing.
  if (!bar || !*bar) return;
  delete BarOf(*bar);
  *bar = 0;
}

long PrescanPBCallback::CreateProgBar(SInt16 inScanJobWindow) {
  // The place is remembered as well as used: nonzero builds the bar with fStyle through
  // NewSJWProgBar, zero takes the NonBK bar, which gets no style.
  fPlace = inScanJobWindow;
  const PreviewHooks& hooks = GetPreviewHooks();
  return reinterpret_cast<long>(inScanJobWindow ? hooks.NewSJWProgBar(fStyle) : hooks.NewPWProgBarNonBK());
}

void PrescanPBCallback::DisposeProgBar(long* bar) {
  if (!bar || !*bar) return;
  delete BarOf(*bar);
  *bar = 0;
}

// ---- Overview ----------------------------------------------------------------------------

SInt16 MOverviewThread::completion() {
  const PreviewHooks& hooks = GetPreviewHooks();
  hooks.CIMEvent(kCIMOverviewDone, kCIMTargetPreview, fResult, 0);
  hooks.PWCall(kCIMSetProgBar, 0, 0, 0);
  MThread::completion();
  hooks.FilmTypeSelectPopup();
  return 1;
}

void* OverviewThreadEntry(void* parameter) {
  // The argument is the MThread part, which follows the table of virtual operations.
  auto* self = static_cast<MOverviewThread*>(static_cast<MThread*>(parameter));
  MThreadYieldCPU();
  self->fRunning = 1;
  GetPreviewHooks().PWCall(kCIMSetProgBar, 0, reinterpret_cast<long>(self->fProgress), 0);
  // The result must be stored before completion(), which sends fResult with the done event.
  self->fResult = PRVMDoPreviewSSEQ(self->fBufferRef, &self->fDisplayRect, self->fJobRect, self->fProgress);
  self->completion();
  ClearOwner(self);
  delete self;
  return nullptr;
}

// ---- Prescans -------------------------------------------------------------------------------

void* PrescanThreadEntry(void* parameter) {
  auto* self = static_cast<MPrescanThread*>(static_cast<MThread*>(parameter));
  const PreviewHooks& hooks = GetPreviewHooks();
  MThreadYieldCPU();
  self->fRunning = 1;
  hooks.PWCall(kCIMSetProgBar, 0, reinterpret_cast<long>(self->fProgress), 0);
  // completion() still runs for a vanished job, since it is what starts the next job of the chain;
  // it only leaves out the done event.
  if (!JobExists(self->fJob)) {
    // Deleted while it waited: nothing of it is saved or scanned.
    self->fResult = kPrescanJobGoneErr;
    self->completion();
    delete self;
    return nullptr;
  }
  FSSpec spec{};
  // The save comes first because it supplies the spec that the copy below uses. That copy and the
  // record backup are made only for a job already prescanned, before the new preview runs.
  SJFMSave1JobFile(self->fJob, &spec);
  if (SJDB_IsJobPrescaned(self->fJob)) {
    SJDBCopyJob2Backup(self->fJob, kWholeRecord);
    SJFMCopyJobFile(&spec);
  }
  // An empty or inverted rectangle, such as left 100 and right 100, is replaced by the preview
  // window's own.
  if (self->fDisplayRect.right <= self->fDisplayRect.left || self->fDisplayRect.bottom <= self->fDisplayRect.top)
    hooks.WM_GetPWDisplayRect(&self->fDisplayRect);
  // The frame worked out here from bounds and resolution is an input to the preview call, so the
  // order matters.
  PRVMGetPrescanFrame(self->fJob, self->fResolution, self->fBounds, nullptr, &self->fFrame);
  self->fResult = PRVMDoBKPreview(0, self->fJob, &self->fDisplayRect, &self->fFrame, &self->fPreviewResolution,
                                  &self->fImage, self->fProgress);
  self->completion();
  delete self;
  return nullptr;
}

// Ends one job and either starts the next, returning 1, or closes the chain, returning 0. Results
// other than 1 and kPrescanJobGoneErr stop the chain at once and go straight to the clean-up. The
// caller deletes the thread in both cases.
SInt16 MPrescanThread::completion() {
  const PreviewHooks& hooks = GetPreviewHooks();
  if (fResult != kPrescanJobGoneErr) hooks.CIMEvent(kCIMPrescanDone, kCIMTargetPreview, fResult, long(fJob));
  hooks.PWCall(kCIMSetProgBar, 0, 0, 0);
  // Copied first, so the tests below see the value from before the base completion ran.
  const SInt16 result = fResult;
  MThread::completion();
  // A job that went while it waited is passed over; the chain goes on.
  if (result == 1 || result == kPrescanJobGoneErr) {
    // The view switches only for the current job at place 1. If the main windows are inactive, a
    // bit in the flag word records the switch as pending instead.
    if (result == 1 && fJob == SJDBGetCur() && fPlace == 1) {
      if (hooks.T3WM_AreMainWindowsActive())
        hooks.WMPWViewSwitch(fJob, -1);
      else if (fFlagWord)
        *fFlagWord |= kPVViewSwitchPending;
    }
    const SJDBJobID next = NextExisting(fMarkedJobs, fJob);
    if (next != kSJDBNoJob) {
      // If the allocation gives null, control drops to the clean-up at the end, so the job list
      // and callback are still freed.
      if (auto* thread = new (std::nothrow) MPrescanThread()) {
        thread->fBufferRef = fBufferRef;
        thread->fMarkedJobs = fMarkedJobs;
        thread->fDisplayRect = fDisplayRect;
        thread->fBounds = fBounds;
        thread->fResolution = fResolution;
        thread->fValue = fValue;
        thread->fPlace = fPlace;
        thread->fCallback = fCallback;
        thread->fFlagWord = fFlagWord;
        thread->fJob = next;
        gHandOver = PrescanHandOver{thread, fJob};
        const long bar = fCallback ? fCallback->CreateProgBar(fPlace) : 0;
        hooks.CIMEvent(kCIMStartPrescan, kCIMTargetPreview, reinterpret_cast<long>(&gHandOver), bar);
        // Returning here skips the clean-up on purpose: the new thread now holds the same
        // fMarkedJobs and fCallback, and freeing them would leave it with dangling pointers.
        return 1;
      }
    } else if (fPlace == 0) {
      AIMSetUIProgBarRef(0);
      // At the end of a place 0 chain the search restarts from the front, so the first marked job
      // that still exists becomes the selected one.
      const SJDBJobID first = NextExisting(fMarkedJobs, kSJDBBeforeFirst);
      if (first != kSJDBNoJob) {
        hooks.CIMEvent(kCIMJobSwitch, kCIMTargetScanJob, long(first), -1);
        SJDB_JobSelect(1, first);
        hooks.CIMEvent(kCIMSelectionChanged, kCIMTargetPreview, 0, 0);
      }
    }
  }
  // Only the last thread of a chain gets here, so the shared callback and job list are freed once.
  delete fCallback;
  fCallback = nullptr;
  ReleaseOwner(this);
  if (fMarkedJobs) DisposeHandle(fMarkedJobs);
  fMarkedJobs = nullptr;
  hooks.FilmTypeSelectPopup();
  return 0;
}

// ---- Overview set-up ----------------------------------------------------------------------

namespace {

void* RunSetup(MOverviewSetupThread* self, long option) {
  MThreadYieldCPU();
  self->fRunning = 1;
  self->fResult = PRVMGetImageSSEQ(self->fBufferRef, self->fSequenceID, self->fSettings, self->fPrefs, self->fModel,
                                   self->fImage, self->fProgress, nullptr, 1, 1, option);
  // The qualified name bypasses virtual dispatch, so just the base completion runs, whatever a
  // derived class overrides.
  self->MThread::completion();
  ClearOwner(self);
  delete self;
  return nullptr;
}

}  // namespace

void* OverviewSetupThreadEntry(void* thread) { return RunSetup(static_cast<MOverviewSetupThread*>(thread), 0); }

// The cast names the derived type first, and the compiler then converts to the base that RunSetup
// expects. The option of 1 is passed through to PRVMGetImageSSEQ, where the plain entry passes 0.
void* NFCOverviewSetupThreadEntry(void* thread) {
  return RunSetup(static_cast<MOverviewSetupThreadwithFlag*>(thread), 1);
}
