// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/Multiprocessing.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Generous bound for every wait on another task, so a fault fails the test
// instead of hanging it; correct runs never come near it.
constexpr Duration kPatience = 20'000 * kDurationMillisecond;

// Notices carry pointer-width words, so the tests pass small integers through them. Value undoes
// the cast, and negative numbers such as -5 survive the round trip.
void* Word(std::intptr_t v) { return reinterpret_cast<void*>(v); }
std::intptr_t Value(void* p) { return reinterpret_cast<std::intptr_t>(p); }

// A task with its own termination queue.
class TaskRun {
 public:
  // The termination words 11 and 22 are arbitrary but distinct, so Join can tell that both arrive
  // and in the right order.
  TaskRun(TaskProc entry, void* param) {
    EXPECT_EQ(MPCreateQueue(&done_), noErr);
    EXPECT_EQ(MPCreateTask(entry, param, 0, done_, Word(11), Word(22), 0, &id_), noErr);
  }
  // Only the queue is deleted here; nothing waits for the task. A test must call Join before the
  // data it handed to the task goes out of scope.
  ~TaskRun() { MPDeleteQueue(done_); }
  TaskRun(const TaskRun&) = delete;
  TaskRun& operator=(const TaskRun&) = delete;

  // The ID stays readable after the task has ended, which lets a test check that it is then
  // refused.
  MPTaskID id() const { return id_; }
  // Waits for the termination notice; checks its two parameters and
  // returns the task's status.
  OSStatus Join() {
    void *p1 = nullptr, *p2 = nullptr, *p3 = nullptr;
    EXPECT_EQ(MPWaitOnQueue(done_, &p1, &p2, &p3, kPatience), noErr);
    EXPECT_EQ(Value(p1), 11);
    EXPECT_EQ(Value(p2), 22);
    // The status travels as a pointer-width word and is narrowed back to OSStatus, so a negative
    // status such as -4321 comes out unchanged.
    return OSStatus(Value(p3));
  }

 private:
  MPQueueID done_ = kInvalidID;
  MPTaskID id_ = kInvalidID;
};

// Parameters of one stage in a chain of tasks. A stage that only produces leaves in at kInvalidID,
// and count must match between stages or a reader runs into its time-out.
struct Relay {
  MPQueueID in;
  MPQueueID out;
  int count;
};

// The three words are different functions of i, for example 3, 6 and -3 for i = 3, so a swapped,
// lost or reordered notice shows up at the reader.
OSStatus Produce(void* p) {
  auto* r = static_cast<Relay*>(p);
  for (int i = 0; i < r->count; ++i)
    if (MPNotifyQueue(r->out, Word(i), Word(i * 2), Word(-i)) != noErr) return -1;
  return noErr;
}

// The bounded wait turns a missing notice into status -2, distinct from the -1 of Produce, so a
// failed Join tells which stage broke.
OSStatus Forward(void* p) {
  auto* r = static_cast<Relay*>(p);
  for (int i = 0; i < r->count; ++i) {
    void *a, *b, *c;
    if (MPWaitOnQueue(r->in, &a, &b, &c, kPatience) != noErr) return -2;
    MPNotifyQueue(r->out, a, b, c);
  }
  return noErr;
}

// Sends 2000 notices through two queues and two tasks while the test itself reads the far end.
// Each queue has one writer and one reader, so the order of the numbers must survive both hops.
TEST(MPQueues, KeepOrderAcrossTasks) {
  constexpr int kCount = 2000;
  MPQueueID first, second;
  ASSERT_EQ(MPCreateQueue(&first), noErr);
  ASSERT_EQ(MPCreateQueue(&second), noErr);
  Relay producer{kInvalidID, first, kCount};
  Relay forwarder{first, second, kCount};
  TaskRun produce(Produce, &producer);
  TaskRun forward(Forward, &forwarder);
  for (int i = 0; i < kCount; ++i) {
    void *a = nullptr, *b = nullptr, *c = nullptr;
    ASSERT_EQ(MPWaitOnQueue(second, &a, &b, &c, kPatience), noErr);
    ASSERT_EQ(Value(a), i);
    ASSERT_EQ(Value(b), i * 2);
    ASSERT_EQ(Value(c), -i);
  }
  EXPECT_EQ(produce.Join(), noErr);
  EXPECT_EQ(forward.Join(), noErr);
  // Both tasks have ended by now, so nothing more can be posted and an immediate try proves that
  // no notice was duplicated.
  EXPECT_EQ(MPWaitOnQueue(second, nullptr, nullptr, nullptr, kDurationImmediate), kMPTimeoutErr);
  MPDeleteQueue(first);
  MPDeleteQueue(second);
}

TEST(MPWaits, TimeOutWhenNothingArrives) {
  MPQueueID queue;
  MPSemaphoreID sem;
  MPEventID event;
  MPCriticalRegionID region;
  ASSERT_EQ(MPCreateQueue(&queue), noErr);
  ASSERT_EQ(MPCreateSemaphore(1, 0, &sem), noErr);
  ASSERT_EQ(MPCreateEvent(&event), noErr);
  ASSERT_EQ(MPCreateCriticalRegion(&region), noErr);
  // Covers the three finite forms of a Duration: try only, positive milliseconds and negative
  // microseconds.
  const Duration timeouts[] = {kDurationImmediate, 1 * kDurationMillisecond, 200 * kDurationMicrosecond};
  for (Duration t : timeouts) {
    SCOPED_TRACE(t);
    EXPECT_EQ(MPWaitOnQueue(queue, nullptr, nullptr, nullptr, t), kMPTimeoutErr);
    EXPECT_EQ(MPWaitOnSemaphore(sem, t), kMPTimeoutErr);
    // The odd starting value shows that a wait which times out leaves the caller's flags as they
    // were.
    MPEventFlags flags = 0xDEAD;
    EXPECT_EQ(MPWaitForEvent(event, &flags, t), kMPTimeoutErr);
    EXPECT_EQ(flags, 0xDEADu);
  }
  // What is there already is taken without waiting.
  ASSERT_EQ(MPNotifyQueue(queue, Word(5), nullptr, nullptr), noErr);
  void* a = nullptr;
  EXPECT_EQ(MPWaitOnQueue(queue, &a, nullptr, nullptr, kDurationImmediate), noErr);
  EXPECT_EQ(Value(a), 5);
  EXPECT_EQ(MPEnterCriticalRegion(region, kDurationImmediate), noErr);
  EXPECT_EQ(MPExitCriticalRegion(region), noErr);
  MPDeleteQueue(queue);
  MPDeleteSemaphore(sem);
  MPDeleteEvent(event);
  MPDeleteCriticalRegion(region);
}

// Counters touched only inside the region; were two tasks ever inside at
// once, the unsynchronised read-dawdle-write would lose counts.
struct Guarded {
  MPCriticalRegionID region;
  int counter = 0;
  int inside = 0;
  int maxInside = 0;
};

// Each task makes 5000 passes. The fields are plain ints, so the region alone provides the
// ordering between tasks, and every access must stay between the enter and the exit.
OSStatus IncrementInRegion(void* p) {
  auto* g = static_cast<Guarded*>(p);
  for (int i = 0; i < 5000; ++i) {
    if (MPEnterCriticalRegion(g->region, kDurationForever) != noErr) return -1;
    ++g->inside;
    // Records the highest number of tasks seen inside together; anything above 1 means exclusion
    // failed, even if no count happened to be lost.
    if (g->inside > g->maxInside) g->maxInside = g->inside;
    const int v = g->counter;
    // Being volatile, the loop cannot be optimised away. It stretches the gap between reading and
    // writing counter so that an overlap would be likely to show.
    volatile int dawdle = 0;
    while (dawdle < 20) dawdle = dawdle + 1;
    g->counter = v + 1;
    --g->inside;
    if (MPExitCriticalRegion(g->region) != noErr) return -2;
  }
  return noErr;
}

// Four tasks of 5000 increments each must give exactly 20000. All four are joined before the
// counters are read and the region is deleted, so nothing is still using them.
TEST(MPCriticalRegions, ExcludeOtherTasks) {
  Guarded g;
  ASSERT_EQ(MPCreateCriticalRegion(&g.region), noErr);
  {
    TaskRun a(IncrementInRegion, &g), b(IncrementInRegion, &g), c(IncrementInRegion, &g), d(IncrementInRegion, &g);
    EXPECT_EQ(a.Join(), noErr);
    EXPECT_EQ(b.Join(), noErr);
    EXPECT_EQ(c.Join(), noErr);
    EXPECT_EQ(d.Join(), noErr);
  }
  EXPECT_EQ(g.counter, 20000);
  EXPECT_EQ(g.maxInside, 1);
  MPDeleteCriticalRegion(g.region);
}

// Tries the region without waiting and tries to leave it; the two results
// are the task's status, packed.
OSStatus TryRegion(void* p) {
  // The parameter is the region's ID itself, not a pointer to one.
  auto region = static_cast<MPCriticalRegionID>(p);
  const OSStatus entered = MPEnterCriticalRegion(region, kDurationImmediate);
  const OSStatus left = MPExitCriticalRegion(region);
  // Status 1 means both calls succeeded, 2 means the region was held by another thread so that
  // entering timed out and leaving was refused, and -1 is any other mixture.
  return entered == noErr && left == noErr ? 1 : entered == kMPTimeoutErr && left == paramErr ? 2 : -1;
}

// The test thread enters twice, so its hold goes 2, 1, 0. A separate task probes after each step,
// because the owner itself could enter again at any time and would prove nothing.
TEST(MPCriticalRegions, NestForTheirOwnerOnly) {
  MPCriticalRegionID region;
  ASSERT_EQ(MPCreateCriticalRegion(&region), noErr);
  ASSERT_EQ(MPEnterCriticalRegion(region, kDurationImmediate), noErr);
  ASSERT_EQ(MPEnterCriticalRegion(region, kDurationImmediate), noErr);
  {
    TaskRun t(TryRegion, region);
    EXPECT_EQ(t.Join(), 2);  // held by us: no entry, no leaving
  }
  ASSERT_EQ(MPExitCriticalRegion(region), noErr);
  {
    TaskRun t(TryRegion, region);
    EXPECT_EQ(t.Join(), 2);  // still held once
  }
  ASSERT_EQ(MPExitCriticalRegion(region), noErr);
  // With the hold back at 0, even the former owner no longer counts as owner.
  EXPECT_EQ(MPExitCriticalRegion(region), paramErr);
  {
    TaskRun t(TryRegion, region);
    EXPECT_EQ(t.Join(), 1);
  }
  MPDeleteCriticalRegion(region);
}

// A status other than noErr, so a report of zero cannot pass for the entry's result.
OSStatus ReturnSeven(void*) { return 7; }

// Calls itself down from the given depth to 0 and exits there, so the task ends several frames
// below its entry and not from the entry itself.
void ExitDeepInside(int depth) {
  if (depth > 0) return ExitDeepInside(depth - 1);
  MPExit(9);
}

// What a task left behind: unwound is set by a destructor on its stack, reachedEnd only if the
// call that should end the task returned after all.
struct Flags {
  bool unwound = false;
  bool reachedEnd = false;
};

// The destructor also runs on an ordinary return, so unwound alone does not prove an early end;
// the tests check it together with reachedEnd. The flag must outlive the task's stack.
struct SetOnUnwind {
  bool* flag;
  ~SetOnUnwind() { *flag = true; }
};

// If MPExit came back, the task would set reachedEnd and report 0 where the test expects 9.
OSStatus ExitNine(void* p) {
  auto* f = static_cast<Flags*>(p);
  SetOnUnwind guard{&f->unwound};
  ExitDeepInside(3);
  f->reachedEnd = true;
  return 0;
}

// Covers both ways a task ends by itself: returning from its entry, and MPExit from nested calls.
// The flags are read only after Join, once the task has ended and its guard has run.
TEST(MPTasks, ReportTheirStatusWhenTheyEnd) {
  {
    TaskRun t(ReturnSeven, nullptr);
    EXPECT_EQ(t.Join(), 7);
  }
  Flags f;
  TaskRun t(ExitNine, &f);
  EXPECT_EQ(t.Join(), 9);
  EXPECT_TRUE(f.unwound);
  EXPECT_FALSE(f.reachedEnd);
}

// Nothing is ever posted to the queue never, so only termination or deletion of the queue can end
// a wait on it.
struct Blocked {
  MPQueueID never;
  Flags flags;
};

OSStatus WaitForever(void* p) {
  auto* b = static_cast<Blocked*>(p);
  SetOnUnwind guard{&b->flags.unwound};
  // The result is dropped on purpose of the check: whatever the wait returns, getting past it sets
  // reachedEnd and fails the test.
  MPWaitOnQueue(b->never, nullptr, nullptr, nullptr, kDurationForever);
  b->flags.reachedEnd = true;
  return 0;
}

// The loop has no exit of its own, so the guard's destructor can run only when MPYield ends the
// task.
OSStatus YieldForever(void* p) {
  SetOnUnwind guard{static_cast<bool*>(p)};
  for (;;) MPYield();
}

TEST(MPTasks, TerminationEndsABlockedOrYieldingTask) {
  Blocked b;
  ASSERT_EQ(MPCreateQueue(&b.never), noErr);
  TaskRun waiting(WaitForever, &b);
  // The task may not have reached its wait yet. The request stays pending until the next wait or
  // yield, which comes after the guard is built, so both timings give the same result.
  ASSERT_EQ(MPTerminateTask(waiting.id(), -4321), noErr);
  EXPECT_EQ(waiting.Join(), -4321);
  EXPECT_TRUE(b.flags.unwound);
  EXPECT_FALSE(b.flags.reachedEnd);
  // Ended: its ID is refused from now on.
  EXPECT_EQ(MPTerminateTask(waiting.id(), 0), kMPInvalidIDErr);
  EXPECT_FALSE(MPTaskIsPreemptive(waiting.id()));

  bool unwound = false;
  TaskRun yielding(YieldForever, &unwound);
  ASSERT_EQ(MPTerminateTask(yielding.id(), -5), noErr);
  EXPECT_EQ(yielding.Join(), -5);
  EXPECT_TRUE(unwound);
  // The queue goes last: deleting it while the task still waited would end the wait with
  // kMPDeletedErr instead of by termination.
  MPDeleteQueue(b.never);
}

// The two Booleans start as the opposite of what the test expects, so a task that never filled
// them in fails the checks. The test sets application before starting the task.
struct Identity {
  MPTaskID seen = kInvalidID;
  Boolean preemptive = kFalse;
  Boolean applicationIsPreemptive = kTrue;
  MPTaskID application;
};

// Runs on the new task, so the same questions the test asks about itself must get different
// answers here.
OSStatus ReportIdentity(void* p) {
  auto* id = static_cast<Identity*>(p);
  id->seen = MPCurrentTaskID();
  id->preemptive = MPTaskIsPreemptive(kInvalidID);
  id->applicationIsPreemptive = MPTaskIsPreemptive(id->application);
  return noErr;
}

// Compares the task's view of itself with the creator's: the ID seen inside must equal the one
// MPCreateTask handed out and differ from the application task's.
TEST(MPTasks, KnowWhoTheyAre) {
  EXPECT_TRUE(MPLibraryIsLoaded());
  EXPECT_GE(MPProcessors(), 1u);
  Identity id;
  id.application = MPCurrentTaskID();
  EXPECT_NE(id.application, kInvalidID);
  EXPECT_FALSE(MPTaskIsPreemptive(kInvalidID));
  TaskRun t(ReportIdentity, &id);
  EXPECT_EQ(t.Join(), noErr);
  EXPECT_EQ(id.seen, t.id());
  EXPECT_NE(id.seen, id.application);
  EXPECT_TRUE(id.preemptive);
  EXPECT_FALSE(id.applicationIsPreemptive);
  // The application task is no task to end.
  EXPECT_EQ(MPTerminateTask(MPCurrentTaskID(), 0), kMPInvalidIDErr);
  MPExit(1);  // returns at once outside a task
}

// The queue is still valid in the first two calls, so the missing entry and the missing ID pointer
// are the only possible causes of paramErr. Deleting it then makes the notify queue the sole fault
// in the third.
TEST(MPTasks, RefuseBadArguments) {
  MPTaskID task;
  MPQueueID queue;
  ASSERT_EQ(MPCreateQueue(&queue), noErr);
  EXPECT_EQ(MPCreateTask(nullptr, nullptr, 0, queue, nullptr, nullptr, 0, &task), paramErr);
  EXPECT_EQ(MPCreateTask(ReturnSeven, nullptr, 0, queue, nullptr, nullptr, 0, nullptr), paramErr);
  ASSERT_EQ(MPDeleteQueue(queue), noErr);
  EXPECT_EQ(MPCreateTask(ReturnSeven, nullptr, 0, queue, nullptr, nullptr, 0, &task), kMPInvalidIDErr);
}

// Uses each kind of object after deletion, under the wrong type, and as kInvalidID. The waits use
// kDurationImmediate so that an ID wrongly accepted would not block the test.
TEST(MPIDs, StaleAndMismatchedIDsAreRefused) {
  MPQueueID queue;
  MPSemaphoreID sem;
  MPEventID event;
  MPCriticalRegionID region;
  ASSERT_EQ(MPCreateQueue(&queue), noErr);
  ASSERT_EQ(MPCreateSemaphore(3, 0, &sem), noErr);
  ASSERT_EQ(MPCreateEvent(&event), noErr);
  ASSERT_EQ(MPCreateCriticalRegion(&region), noErr);

  // An ID of one kind is no ID of another.
  auto semAsQueue = reinterpret_cast<MPQueueID>(sem);
  EXPECT_EQ(MPNotifyQueue(semAsQueue, nullptr, nullptr, nullptr), kMPInvalidIDErr);
  // The refused call must leave the semaphore alone; its proper deletion further down still has to
  // answer noErr.
  EXPECT_EQ(MPDeleteQueue(semAsQueue), kMPInvalidIDErr);
  EXPECT_EQ(MPSignalSemaphore(reinterpret_cast<MPSemaphoreID>(event)), kMPInvalidIDErr);

  ASSERT_EQ(MPDeleteQueue(queue), noErr);
  ASSERT_EQ(MPDeleteSemaphore(sem), noErr);
  ASSERT_EQ(MPDeleteEvent(event), noErr);
  ASSERT_EQ(MPDeleteCriticalRegion(region), noErr);
  EXPECT_EQ(MPNotifyQueue(queue, nullptr, nullptr, nullptr), kMPInvalidIDErr);
  EXPECT_EQ(MPWaitOnQueue(queue, nullptr, nullptr, nullptr, kDurationImmediate), kMPInvalidIDErr);
  EXPECT_EQ(MPDeleteQueue(queue), kMPInvalidIDErr);
  EXPECT_EQ(MPSignalSemaphore(sem), kMPInvalidIDErr);
  EXPECT_EQ(MPWaitOnSemaphore(sem, kDurationImmediate), kMPInvalidIDErr);
  EXPECT_EQ(MPSetEvent(event, 1), kMPInvalidIDErr);
  EXPECT_EQ(MPWaitForEvent(event, nullptr, kDurationImmediate), kMPInvalidIDErr);
  EXPECT_EQ(MPEnterCriticalRegion(region, kDurationImmediate), kMPInvalidIDErr);
  EXPECT_EQ(MPExitCriticalRegion(region), kMPInvalidIDErr);
  EXPECT_EQ(MPNotifyQueue(kInvalidID, nullptr, nullptr, nullptr), kMPInvalidIDErr);
  EXPECT_EQ(MPTerminateTask(kInvalidID, 0), kMPInvalidIDErr);

  // A new object never takes over an old ID.
  MPQueueID fresh;
  ASSERT_EQ(MPCreateQueue(&fresh), noErr);
  EXPECT_NE(fresh, queue);
  MPDeleteQueue(fresh);
}

// The semaphore the task blocks on, and a queue on which it reports that it is running.
struct WaitTarget {
  MPSemaphoreID sem;
  MPQueueID started;
};

OSStatus WaitOnSemaphoreForever(void* p) {
  auto* w = static_cast<WaitTarget*>(p);
  // The notice precedes the wait, so it tells the test that the task is about to wait, not that it
  // already does.
  MPNotifyQueue(w->started, nullptr, nullptr, nullptr);
  return MPWaitOnSemaphore(w->sem, kDurationForever);
}

// The semaphore starts at 0 and is never signalled, so the task can only come back because of the
// deletion.
TEST(MPIDs, DeletingAnObjectReleasesItsWaiter) {
  WaitTarget w;
  ASSERT_EQ(MPCreateSemaphore(1, 0, &w.sem), noErr);
  ASSERT_EQ(MPCreateQueue(&w.started), noErr);
  TaskRun t(WaitOnSemaphoreForever, &w);
  ASSERT_EQ(MPWaitOnQueue(w.started, nullptr, nullptr, nullptr, kPatience), noErr);
  ASSERT_EQ(MPDeleteSemaphore(w.sem), noErr);
  // Deleted while waiting, or just before the wait looked the ID up.
  const OSStatus status = t.Join();
  EXPECT_TRUE(status == kMPDeletedErr || status == kMPInvalidIDErr) << status;
  MPDeleteQueue(w.started);
}

// The test signals items, the task answers each one through results, and event carries the task's
// final flags.
struct Handshake {
  MPSemaphoreID items;
  MPEventID event;
  MPQueueID results;
};

// Takes one item per pass and answers with its number. The two flags are set in separate calls so
// that the test can see them combined.
OSStatus Consume(void* p) {
  auto* h = static_cast<Handshake*>(p);
  for (int i = 0; i < 3; ++i) {
    if (MPWaitOnSemaphore(h->items, kPatience) != noErr) return -1;
    MPNotifyQueue(h->results, Word(i), nullptr, nullptr);
  }
  MPSetEvent(h->event, 0x1);
  MPSetEvent(h->event, 0x4);
  return noErr;
}

// Starts at 1 of 2. One wait brings it to 0 and the next times out; two signals raise it to 2 and
// a third is refused; two waits empty it again. The last time-out shows that the refused signal
// added nothing.
TEST(MPSemaphores, CountBetweenZeroAndTheirMaximum) {
  MPSemaphoreID sem;
  EXPECT_EQ(MPCreateSemaphore(0, 0, &sem), paramErr);
  EXPECT_EQ(MPCreateSemaphore(1, 2, &sem), paramErr);
  EXPECT_EQ(MPCreateSemaphore(1, 0, nullptr), paramErr);
  ASSERT_EQ(MPCreateSemaphore(2, 1, &sem), noErr);
  EXPECT_EQ(MPWaitOnSemaphore(sem, kDurationImmediate), noErr);
  EXPECT_EQ(MPWaitOnSemaphore(sem, kDurationImmediate), kMPTimeoutErr);
  EXPECT_EQ(MPSignalSemaphore(sem), noErr);
  EXPECT_EQ(MPSignalSemaphore(sem), noErr);
  EXPECT_EQ(MPSignalSemaphore(sem), kMPInsufficientResourcesErr);
  EXPECT_EQ(MPWaitOnSemaphore(sem, kDurationImmediate), noErr);
  EXPECT_EQ(MPWaitOnSemaphore(sem, kDurationImmediate), noErr);
  EXPECT_EQ(MPWaitOnSemaphore(sem, kDurationImmediate), kMPTimeoutErr);
  MPDeleteSemaphore(sem);
}

TEST(MPSemaphores, AndEventsHandOffBetweenTasks) {
  Handshake h;
  ASSERT_EQ(MPCreateSemaphore(3, 0, &h.items), noErr);
  ASSERT_EQ(MPCreateEvent(&h.event), noErr);
  ASSERT_EQ(MPCreateQueue(&h.results), noErr);
  TaskRun t(Consume, &h);
  // Each round waits for the task's answer before the next signal, so the two sides run in step
  // and the answers must be 0, 1 and 2.
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(MPSignalSemaphore(h.items), noErr);
    void* got = nullptr;
    ASSERT_EQ(MPWaitOnQueue(h.results, &got, nullptr, nullptr, kPatience), noErr);
    EXPECT_EQ(Value(got), i);
  }
  EXPECT_EQ(t.Join(), noErr);
  // Both settings happened before the task ended: they are handed out together.
  MPEventFlags flags = 0;
  EXPECT_EQ(MPWaitForEvent(h.event, &flags, kDurationImmediate), noErr);
  // 0x1 and 0x4 combine to 0x5, and the time-out that follows shows that handing them out cleared
  // the group.
  EXPECT_EQ(flags, 0x5u);
  EXPECT_EQ(MPWaitForEvent(h.event, &flags, kDurationImmediate), kMPTimeoutErr);
  MPDeleteSemaphore(h.items);
  MPDeleteEvent(h.event);
  MPDeleteQueue(h.results);
}

// Tries each named alignment code against the boundary it must deliver; plain codes are exponents,
// so 10 means 2^10 = 1024 and 16 means 65536.
TEST(MPMemory, AlignedBlocks) {
  const struct {
    UInt8 code;
    std::uintptr_t alignment;
  } cases[] = {
      {kMPAllocateDefaultAligned, 16},   {kMPAllocate8ByteAligned, 8},       {kMPAllocate16ByteAligned, 16},
      {kMPAllocate32ByteAligned, 32},    {kMPAllocate1024ByteAligned, 1024}, {kMPAllocate4096ByteAligned, 4096},
      {kMPAllocateMaxAlignment, 65536},  {kMPAllocateVMPageAligned, 4096},   {kMPAllocateInterlockAligned, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.code));
    auto* block = static_cast<unsigned char*>(MPAllocateAligned(100, c.code, kMPAllocateClearMask));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % c.alignment, 0u);
    // All 100 bytes must read as zero because the clear option was given.
    EXPECT_EQ(std::vector<unsigned char>(block, block + 100), std::vector<unsigned char>(100, 0));
    MPFree(block);
  }
  // 17 is one above the largest exponent and not one of the two special codes, so it must be
  // refused.
  EXPECT_EQ(MPAllocateAligned(100, 17, 0), nullptr);
  // A request for 0 bytes still has to give a block, which is freed like any other.
  void* empty = MPAllocateAligned(0, kMPAllocateDefaultAligned, 0);
  EXPECT_NE(empty, nullptr);
  MPFree(empty);
  MPFree(nullptr);
}

}  // namespace
