// SPDX-License-Identifier: GPL-3.0-or-later
// Cooperative worker threads: MThread starts a Thread Manager thread for a
// piece of background work, carries the work's progress object and result,
// and at the end closes and deletes the progress object and hands the result
// to whoever waits. MThreadYieldCPU is the one yield point of the suite.
//
// The life of a thread, as every entry function carries it out: yield once
// (MThreadYieldCPU), set fRunning to 1, do the work through fProgress,
// store the result in fResult, call completion(), clear *fOwnerRef when it
// is set, then delete the thread object and return 0.
#pragma once

#include <toolbox/MacTypes.h>
#include <toolbox/Threads.h>

class ProgBase;

class MThread {
 public:
  // 1 when the Thread Manager is present (Gestalt 'thds'); resets the
  // default stack size to 32000 bytes. Until it ran, nothing yields.
  static SInt16 MThreadInit();
  static void MThreadTerm();
  static bool IsThreadMgrAvail();
  // 0 keeps the current default.
  static void SetStackSize(long bytes);
  static long GetStackSize();

  MThread();
  // Releases the entry procedure; neither disposes of the thread nor deletes
  // the progress object.
  ~MThread();
  MThread(const MThread&) = delete;
  MThread& operator=(const MThread&) = delete;

  // progress is a ProgBase* (owned from here on), ownerRef the owner's word
  // that the entry clears when it is done, resultDest the variable that
  // completion fills (both may be null). -8000 without an entry; otherwise
  // the creation error, after yielding to the new thread on success.
  OSErr makeThread(ThreadEntryProcPtr entry, long progress, void* ownerRef, SInt16* resultDest);
  OSErr makeThread(ThreadEntryProcPtr entry, long stackSize, long progress, void* ownerRef, SInt16* resultDest);
  // Ends the thread early (owners only); 0 when there was none.
  OSErr disposeThread();
  // Closes and deletes the progress object, delivers the result. 1.
  SInt16 completion();

  ThreadID fThreadID = kNoThreadID;
  ProgBase* fProgress = nullptr;
  SInt16 fResult = 1;
  SInt16* fResultDest = nullptr;
  SInt16 fRunning = 0;
  void* fOwnerRef = nullptr;
  ThreadEntryUPP fEntry = nullptr;

  static UInt32 ClassFlags;
  static long StackSize;
};

// Yields to any other cooperative thread once MThread::MThreadInit found
// the Thread Manager; returns at once otherwise.
void MThreadYieldCPU();
