// SPDX-License-Identifier: GPL-3.0-or-later
// Thread Manager: cooperative threads.
//
// The application thread (the process's main thread) and every thread made
// by NewThread take turns: exactly one of them runs at a time, and control
// passes only inside YieldToAnyThread, YieldToThread, SetThreadState,
// DisposeThread and when a thread's entry returns. The order is
// deterministic: ready threads wait in one first-in, first-out queue; a
// yielding thread joins its tail and the head runs next, so threads that
// keep yielding take turns round-robin in the order they were made.
//
// Each cooperative thread is a POSIX thread of its own that waits for its
// turn, so sanitizers see ordinary stacks. Calls made from any other thread
// (a Multiprocessing Services task, a foreign thread) are refused with
// threadProtocolErr. Thread IDs are never reused: a disposed or ended
// thread's ID is refused with threadNotFoundErr.
//
// A thread disposed while it waits for its turn is ended where it waits: its
// stack is unwound (destructors run, and may dispose of other threads in
// turn) and its entry never returns. Threads still alive when the process
// exits are disposed that way.
#pragma once

#include <toolbox/MacTypes.h>

using ThreadID = UInt32;
using ThreadState = UInt16;
using ThreadStyle = UInt32;
using ThreadOptions = UInt32;

using ThreadEntryProcPtr = void* (*)(void* threadParam);
// Procedure references are the procedures themselves on this platform.
using ThreadEntryUPP = ThreadEntryProcPtr;
using ThreadEntryTPP = ThreadEntryUPP;

inline ThreadEntryUPP NewThreadEntryUPP(ThreadEntryProcPtr userRoutine) { return userRoutine; }
inline void DisposeThreadEntryUPP(ThreadEntryUPP) {}

enum : ThreadID {
  kNoThreadID = 0,
  kCurrentThreadID = 1,
  kApplicationThreadID = 2,  // also the application thread's own ID
};

enum : ThreadState {
  kReadyThreadState = 0,
  kStoppedThreadState = 1,
  kRunningThreadState = 2,
};

enum : ThreadStyle {
  kCooperativeThread = 1u << 0,
  kPreemptiveThread = 1u << 1,  // not offered: use Multiprocessing Services
};

// Threads are always made afresh here, so the pool options (premade,
// create-if-needed, exact match) are accepted and have nothing to select.
enum : ThreadOptions {
  kNewSuspend = 1u << 0,  // the new thread starts stopped
  kUsePremadeThread = 1u << 1,
  kCreateIfNeeded = 1u << 2,
  kFPUNotNeeded = 1u << 3,
  kExactMatchThread = 1u << 4,
};

// Makes a ready (or, with kNewSuspend, stopped) thread that will run
// threadEntry(threadParam) when its turn comes; the caller keeps running.
// When the thread ends, *threadResult (if given) receives the entry's result,
// or DisposeThread's threadResult. stackSize 0 means the default.
// paramErr: no entry, or a style other than kCooperativeThread.
// memFullErr: no thread could be started.
OSErr NewThread(ThreadStyle threadStyle, ThreadEntryTPP threadEntry, void* threadParam, Size stackSize,
                ThreadOptions options, void** threadResult, ThreadID* threadMade);

// Ends a thread: stores threadResult in its result slot and unwinds it. Of
// the calling thread (kCurrentThreadID or its own ID) it does not return; of
// another thread it returns once that thread has ended. recycleThread is
// accepted; nothing is pooled. The application thread cannot be disposed
// (threadProtocolErr).
OSErr DisposeThread(ThreadID threadToDump, void* threadResult, Boolean recycleThread);

// Passes control to the head of the ready queue; returns at once (noErr)
// when no other thread is ready.
OSErr YieldToAnyThread();
// Passes control to one ready thread; threadProtocolErr when it is stopped.
OSErr YieldToThread(ThreadID suggestedThread);

OSErr GetCurrentThread(ThreadID* currentThreadID);
OSErr GetThreadState(ThreadID threadToGet, ThreadState* threadState);
// Of another thread: stopped takes it out of the ready queue, ready puts a
// stopped one at its tail, running readies it and yields to it.
// Of the calling thread: ready yields; stopped passes control to
// suggestedThread when that is ready, else to the head of the ready queue.
// The application thread is never left stopped with no thread ready to run:
// it is made ready again (it could never be woken otherwise).
OSErr SetThreadState(ThreadID threadToSet, ThreadState newState, ThreadID suggestedThread);

// Critical sections nest. Inside one the calling thread keeps control:
// yields return noErr at once, and stopping itself is refused
// (threadProtocolErr). A thread that ends leaves its critical sections.
OSErr ThreadBeginCritical();
OSErr ThreadEndCritical();

// True when a thread other than the caller waits in the ready queue (the
// event loop does not sleep then).
bool TBOtherThreadsReady();

// Test helper, application thread only: yields until no other thread is
// ready (every thread has ended or is stopped).
OSErr TBRunThreadsUntilIdle();
