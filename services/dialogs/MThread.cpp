// SPDX-License-Identifier: GPL-3.0-or-later
// Cooperative worker threads over the Thread Manager, and the suite's one
// yield point.

#include <servicore/MThread.h>
#include <servicore/ProgBar.h>

#include <toolbox/Gestalt.h>

namespace {

// Runs work in cooperative threads. MThreadInit must come first: it sets the default stack size
// and finds out whether the Thread Manager is there, and until then MThreadYieldCPU does nothing.
// makeThread starts a thread with the MThread object as its argument, completion hands over the
// result, and disposeThread ends the thread.
constexpr UInt32 kThreadMgrAvailable = 1;
constexpr long kDefaultStackSize = 32000;
constexpr OSErr kNoEntryErr = -8000;

}  // namespace

UInt32 MThread::ClassFlags = 0;
long MThread::StackSize = 0;

SInt16 MThread::MThreadInit() {
  ClassFlags = 0;
  StackSize = kDefaultStackSize;
  SInt32 answer = 0;
  if (Gestalt(gestaltThreadMgrAttr, &answer) == noErr && (answer & (1 << gestaltThreadMgrPresent)))
    ClassFlags |= kThreadMgrAvailable;
  return IsThreadMgrAvail() ? 1 : 0;
}

void MThread::MThreadTerm() {}

bool MThread::IsThreadMgrAvail() { return ClassFlags & kThreadMgrAvailable; }

void MThread::SetStackSize(long bytes) {
  if (bytes) StackSize = bytes;
}

long MThread::GetStackSize() { return StackSize; }

MThread::MThread() = default;

MThread::~MThread() {
  if (fEntry) DisposeThreadEntryUPP(fEntry);
}

OSErr MThread::makeThread(ThreadEntryProcPtr entry, long progress, void* ownerRef, SInt16* resultDest) {
  return makeThread(entry, 0, progress, ownerRef, resultDest);
}

OSErr MThread::makeThread(ThreadEntryProcPtr entry, long stackSize, long progress, void* ownerRef,
                          SInt16* resultDest) {
  if (!entry) return kNoEntryErr;
  // The long carries a ProgBase pointer; completion closes and deletes it, so the object belongs
  // to this MThread from here on.
  fProgress = reinterpret_cast<ProgBase*>(progress);
  fResult = 1;
  fOwnerRef = ownerRef;
  fResultDest = resultDest;
  if (fEntry) DisposeThreadEntryUPP(fEntry);
  fEntry = NewThreadEntryUPP(entry);
  OSErr err = NewThread(kCooperativeThread, fEntry, this, stackSize ? stackSize : StackSize, kCreateIfNeeded,
                        nullptr, &fThreadID);
  // The new thread gets the processor at once, so its entry may already have run when makeThread
  // returns.
  if (err == noErr) YieldToThread(fThreadID);
  return err;
}

OSErr MThread::disposeThread() {
  if (fThreadID == kNoThreadID) return noErr;
  ThreadID id = fThreadID;
  // The ID is cleared first, so a second call finds no thread and returns noErr.
  fThreadID = kNoThreadID;
  return DisposeThread(id, nullptr, true);
}

SInt16 MThread::completion() {
  if (fProgress) {
    fProgress->closeDialog();
    delete fProgress;
    fProgress = nullptr;
  }
  if (fResultDest) *fResultDest = fResult;
  return 1;
}

void MThreadYieldCPU() {
  if (MThread::IsThreadMgrAvail()) YieldToAnyThread();
}
