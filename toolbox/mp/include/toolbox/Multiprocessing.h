// SPDX-License-Identifier: GPL-3.0-or-later
// Multiprocessing Services: preemptive tasks, message queues, critical
// regions, semaphores and event groups.
//
// Tasks are real POSIX threads and run alongside everything else. IDs are
// opaque tokens looked up in a registry, never dereferenced, and never
// reused: a deleted object's or an ended task's ID is refused with
// kMPInvalidIDErr. A wait that is under way when its object is deleted ends
// with kMPDeletedErr.
//
// Time-outs are Durations (Time.h) measured on the system's monotonic clock,
// also when the toolbox clock is manual: kDurationImmediate only tries,
// kDurationForever waits without limit, a positive value waits that many
// milliseconds, a negative one that many microseconds.
//
// Code that is not a task (the application thread, cooperative threads)
// belongs to the application task: MPCurrentTaskID answers its ID, and it may
// wait and signal like any task. A wait blocks only the calling thread, so a
// cooperative thread that waits keeps the baton and the other cooperative
// threads wait with it.
#pragma once

#include <toolbox/MacTypes.h>
#include <toolbox/Time.h>

using MPTaskID = struct OpaqueMPTaskID*;
using MPQueueID = struct OpaqueMPQueueID*;
using MPCriticalRegionID = struct OpaqueMPCriticalRegionID*;
using MPSemaphoreID = struct OpaqueMPSemaphoreID*;
using MPEventID = struct OpaqueMPEventID*;
using MPOpaqueID = struct OpaqueMPOpaqueID*;

inline constexpr std::nullptr_t kInvalidID = nullptr;

using OptionBits = UInt32;
using ItemCount = unsigned long;
using ByteCount = unsigned long;
using LogicalAddress = void*;
using MPTaskOptions = OptionBits;
using MPSemaphoreCount = ItemCount;
using MPEventFlags = UInt32;

using TaskProc = OSStatus (*)(void* parameter);

inline Boolean MPLibraryIsLoaded() { return kTrue; }
// Processors the tasks may run on.
ItemCount MPProcessors();

// ---- Tasks --------------------------------------------------------------
// Starts entry(parameter) on a new task. When the task ends, notifyQueue
// (kInvalidID for none) receives terminationParameter1, terminationParameter2
// and the task's status as its third parameter (cast to void*): the entry's
// result, MPExit's status, or MPTerminateTask's. The task's ID is refused
// from the moment it has ended, before the notice is posted. stackSize 0 is
// the default; no task options are defined here and options is ignored.
// paramErr: no entry or no ID out. kMPInvalidIDErr: notifyQueue is not a
// queue. kMPInsufficientResourcesErr: no thread could be started.
OSStatus MPCreateTask(TaskProc entryPoint, void* parameter, ByteCount stackSize, MPQueueID notifyQueue,
                      void* terminationParameter1, void* terminationParameter2, MPTaskOptions options,
                      MPTaskID* task);
// Ends a task with terminationStatus. A task cannot be stopped safely at an
// arbitrary instruction, so another task ends at its next MPYield or its next
// wait (a wait under way is woken): its stack is unwound and its entry does
// not return. A task that returns first is reported with terminationStatus
// all the same. Called by the task on itself it does not return.
// kMPInvalidIDErr: not a live task (the application task cannot be ended).
OSStatus MPTerminateTask(MPTaskID task, OSStatus terminationStatus);
// Ends the calling task with status; does not return. The application task
// cannot exit: it returns at once.
void MPExit(OSStatus status);
// Lets other threads run; a task asked to terminate ends here.
void MPYield();
MPTaskID MPCurrentTaskID();
// True for a live task made by MPCreateTask; kInvalidID asks about the caller.
Boolean MPTaskIsPreemptive(MPTaskID taskID);

// ---- Message queues -----------------------------------------------------
// First in, first out; a notice is three pointer-width words. Unlimited.
OSStatus MPCreateQueue(MPQueueID* queue);
OSStatus MPDeleteQueue(MPQueueID queue);
OSStatus MPNotifyQueue(MPQueueID queue, void* param1, void* param2, void* param3);
// Takes the oldest notice; null out-parameters skip their word.
OSStatus MPWaitOnQueue(MPQueueID queue, void** param1, void** param2, void** param3, Duration timeout);

// ---- Critical regions ---------------------------------------------------
// Owned by one thread at a time; the owner may enter again and must exit as
// often as it entered. paramErr: exiting a region the caller does not own.
OSStatus MPCreateCriticalRegion(MPCriticalRegionID* criticalRegion);
OSStatus MPDeleteCriticalRegion(MPCriticalRegionID criticalRegion);
OSStatus MPEnterCriticalRegion(MPCriticalRegionID criticalRegion, Duration timeout);
OSStatus MPExitCriticalRegion(MPCriticalRegionID criticalRegion);

// ---- Semaphores --------------------------------------------------------
// paramErr: a maximum of 0 or an initial value above it.
OSStatus MPCreateSemaphore(MPSemaphoreCount maximumValue, MPSemaphoreCount initialValue,
                           MPSemaphoreID* semaphore);
OSStatus MPDeleteSemaphore(MPSemaphoreID semaphore);
// kMPInsufficientResourcesErr: the value is already at its maximum.
OSStatus MPSignalSemaphore(MPSemaphoreID semaphore);
OSStatus MPWaitOnSemaphore(MPSemaphoreID semaphore, Duration timeout);

// ---- Event groups ------------------------------------------------------
OSStatus MPCreateEvent(MPEventID* event);
OSStatus MPDeleteEvent(MPEventID event);
// Adds flags to the group (bitwise or).
OSStatus MPSetEvent(MPEventID event, MPEventFlags flags);
// Waits until some flag is set, then hands all set flags out (flags may be
// null) and clears them.
OSStatus MPWaitForEvent(MPEventID event, MPEventFlags* flags, Duration timeout);

// ---- Memory ------------------------------------------------------------
// Alignment codes are powers of two (k8ByteAligned is 2^3) up to
// kMPAllocateMaxAlignment, or the two named special values.
enum : UInt8 {
  kMPAllocateDefaultAligned = 0,  // 16 bytes here
  kMPAllocate8ByteAligned = 3,
  kMPAllocate16ByteAligned = 4,
  kMPAllocate32ByteAligned = 5,
  kMPAllocate1024ByteAligned = 10,
  kMPAllocate4096ByteAligned = 12,
  kMPAllocateMaxAlignment = 16,
  kMPAllocateVMPageAligned = 254,
  kMPAllocateInterlockAligned = 255,  // 16 bytes here
};
// Other option bits (global, resident, no growth) mean nothing here.
enum : OptionBits {
  kMPAllocateClearMask = 0x0001,
};
// Null for an unknown alignment code or when memory is short. Thread-safe.
LogicalAddress MPAllocateAligned(ByteCount size, UInt8 alignment, OptionBits options);
void MPFree(LogicalAddress object);
