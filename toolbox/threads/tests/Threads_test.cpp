// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/Threads.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// A failed creation is recorded with EXPECT, since gtest's ASSERT macros need a function that
// returns void; the caller then carries on with whatever ID it got.
ThreadID Spawn(ThreadEntryProcPtr entry, void* param, void** result = nullptr, ThreadOptions options = 0) {
  ThreadID id = kNoThreadID;
  EXPECT_EQ(NewThread(kCooperativeThread, NewThreadEntryUPP(entry), param, 32000, options, result, &id), noErr);
  EXPECT_NE(id, kNoThreadID);
  return id;
}

ThreadState StateOf(ThreadID id) {
  // 0xFFFF is none of the three thread states, so a call that leaves the variable untouched can't
  // be mistaken for a real answer.
  ThreadState state = 0xFFFF;
  EXPECT_EQ(GetThreadState(id, &state), noErr);
  return state;
}

// A thread that appends its letter to a shared log three times, yielding
// after each.
struct Writer {
  std::string* log;
  char letter;
};

// Each turn adds one letter and then yields, so a thread needs a fourth turn to leave the loop and
// end. It returns its own Writer so the test can tell whose result landed in which slot.
void* WriteThrice(void* p) {
  auto* w = static_cast<Writer*>(p);
  for (int i = 0; i < 3; ++i) {
    *w->log += w->letter;
    YieldToAnyThread();
  }
  return w;
}

TEST(CooperativeThreads, TakeTurnsInCreationOrder) {
  std::string log;
  Writer a{&log, 'A'}, b{&log, 'B'}, c{&log, 'C'};
  void* results[3] = {};
  Spawn(WriteThrice, &a, &results[0]);
  Spawn(WriteThrice, &b, &results[1]);
  Spawn(WriteThrice, &c, &results[2]);
  EXPECT_EQ(log, "");  // making a thread does not run it
  log += 'M';
  // The application thread joins the queue behind A, B and C, so this single yield gives each of
  // them one turn before it returns: the log goes from "M" to "MABC". After the second 'M', the
  // two remaining rounds add "ABCABC".
  ASSERT_EQ(YieldToAnyThread(), noErr);
  log += 'M';
  ASSERT_EQ(TBRunThreadsUntilIdle(), noErr);
  EXPECT_EQ(log, "MABCMABCABC");
  EXPECT_EQ(results[0], &a);
  EXPECT_EQ(results[1], &b);
  EXPECT_EQ(results[2], &c);
}

// Each thread reads the counter, dawdles, writes it back plus one, and
// yields now and then. Were two threads ever running at once, the
// unsynchronised updates would collide.
struct Shared {
  // Four threads of 300 rounds each must bring this to 1200; an update lost between a read and its
  // write-back would leave it lower.
  int counter = 0;
  int inside = 0;
  int maxInside = 0;
};

void* IncrementUnlocked(void* p) {
  auto* s = static_cast<Shared*>(p);
  for (int i = 0; i < 300; ++i) {
    ++s->inside;
    if (s->inside > s->maxInside) s->maxInside = s->inside;
    const int v = s->counter;
    // Volatile keeps the compiler from dropping the loop, which widens the gap between reading the
    // counter and writing it back.
    volatile int dawdle = 0;
    while (dawdle < 200) dawdle = dawdle + 1;
    s->counter = v + 1;
    --s->inside;
    // The yield comes after inside has been lowered again, so a thread that gives up its turn is
    // never counted as inside and maxInside stays at 1.
    if (i % 3 == 0) YieldToAnyThread();
  }
  return nullptr;
}

TEST(CooperativeThreads, OnlyOneRunsAtATime) {
  Shared shared;
  for (int i = 0; i < 4; ++i) Spawn(IncrementUnlocked, &shared);
  ASSERT_EQ(TBRunThreadsUntilIdle(), noErr);
  EXPECT_EQ(shared.counter, 1200);
  EXPECT_EQ(shared.maxInside, 1);
}

void* ReturnParam(void* p) { return p; }

TEST(CooperativeThreads, EndedThreadsAreForgotten) {
  int marker = 0;
  void* result = nullptr;
  const ThreadID id = Spawn(ReturnParam, &marker, &result);
  EXPECT_EQ(StateOf(id), kReadyThreadState);
  ASSERT_EQ(TBRunThreadsUntilIdle(), noErr);
  EXPECT_EQ(result, &marker);
  ThreadState state;
  EXPECT_EQ(GetThreadState(id, &state), threadNotFoundErr);
  EXPECT_EQ(DisposeThread(id, nullptr, false), threadNotFoundErr);
  EXPECT_EQ(YieldToThread(id), threadNotFoundErr);
  // A new thread never gets an old thread's ID.
  EXPECT_NE(Spawn(ReturnParam, nullptr), id);
  // Lets the second thread end here; left in the ready queue, it would take a turn at the next
  // yield of a later test in the same process.
  ASSERT_EQ(TBRunThreadsUntilIdle(), noErr);
}

void* StopHalfway(void* p) {
  auto* log = static_cast<std::string*>(p);
  *log += '1';
  // The call returns only after another thread has made this one ready and its turn has come, so
  // '2' in the log proves that it resumed where it stopped.
  EXPECT_EQ(SetThreadState(kCurrentThreadID, kStoppedThreadState, kNoThreadID), noErr);
  *log += '2';
  return nullptr;
}

TEST(CooperativeThreads, StoppedThreadWaitsUntilMadeReady) {
  std::string log;
  const ThreadID id = Spawn(StopHalfway, &log);
  // A stopped thread doesn't count as ready, so this returns although the thread is still alive
  // halfway through its entry.
  ASSERT_EQ(TBRunThreadsUntilIdle(), noErr);
  EXPECT_EQ(log, "1");
  EXPECT_EQ(StateOf(id), kStoppedThreadState);
  EXPECT_EQ(YieldToThread(id), threadProtocolErr);

  ASSERT_EQ(SetThreadState(id, kReadyThreadState, kNoThreadID), noErr);
  EXPECT_EQ(StateOf(id), kReadyThreadState);
  EXPECT_EQ(log, "1");  // readied, not yet run
  ASSERT_EQ(TBRunThreadsUntilIdle(), noErr);
  EXPECT_EQ(log, "12");
}

TEST(CooperativeThreads, SuspendedThreadRunsWhenSetRunning) {
  std::string log;
  const ThreadID id = Spawn(StopHalfway, &log, nullptr, kNewSuspend);
  ASSERT_EQ(TBRunThreadsUntilIdle(), noErr);
  EXPECT_EQ(log, "");
  EXPECT_EQ(StateOf(id), kStoppedThreadState);
  // Running it yields to it at once; control comes back when it stops.
  ASSERT_EQ(SetThreadState(id, kRunningThreadState, kNoThreadID), noErr);
  EXPECT_EQ(log, "1");
  // The thread has to be set running twice because it stops twice: first through kNewSuspend, then
  // by its own call after writing '1'. This second run writes '2' and ends the thread.
  ASSERT_EQ(SetThreadState(id, kRunningThreadState, kNoThreadID), noErr);
  EXPECT_EQ(log, "12");
}

void* WriteOnce(void* p) {
  auto* w = static_cast<Writer*>(p);
  *w->log += w->letter;
  return nullptr;
}

TEST(CooperativeThreads, YieldToThreadRunsThatThreadFirst) {
  std::string log;
  Writer a{&log, 'A'}, b{&log, 'B'}, c{&log, 'C'};
  Spawn(WriteOnce, &a);
  Spawn(WriteOnce, &b);
  const ThreadID idC = Spawn(WriteOnce, &c);
  // C runs ahead of A and B, which keep their places in the queue with the application thread
  // behind them. As WriteOnce ends without yielding, all three have finished when this one call
  // returns.
  ASSERT_EQ(YieldToThread(idC), noErr);
  EXPECT_EQ(log, "CAB");
}

// Placed on a thread's stack, it shows that the stack was unwound. The flag it points to must
// outlive the thread.
struct Unwound {
  bool* flag;
  ~Unwound() { *flag = true; }
};

// Together the flags tell apart a thread that never started, one unwound from its wait and one
// that ran on to its end.
struct Victim {
  bool destructorRan = false;
  bool reachedEnd = false;
  bool started = false;
};

void* StopForever(void* p) {
  auto* v = static_cast<Victim*>(p);
  Unwound guard{&v->destructorRan};
  v->started = true;
  // When the thread is disposed during this wait, the call doesn't return: the guard built above
  // is destroyed and the next line is skipped.
  SetThreadState(kCurrentThreadID, kStoppedThreadState, kNoThreadID);
  v->reachedEnd = true;
  return nullptr;
}

TEST(CooperativeThreads, DisposingAWaitingThreadUnwindsIt) {
  Victim v;
  void* result = nullptr;
  const ThreadID id = Spawn(StopForever, &v, &result);
  ASSERT_EQ(TBRunThreadsUntilIdle(), noErr);
  ASSERT_TRUE(v.started);
  // Only the address matters. The entry never returns a value in this test, so the slot can hold
  // this pointer only if DisposeThread stored it.
  int token = 0;
  ASSERT_EQ(DisposeThread(id, &token, false), noErr);
  EXPECT_TRUE(v.destructorRan);
  EXPECT_FALSE(v.reachedEnd);
  EXPECT_EQ(result, &token);
  ThreadState state;
  EXPECT_EQ(GetThreadState(id, &state), threadNotFoundErr);
}

TEST(CooperativeThreads, DisposingAThreadThatNeverRanSkipsItsEntry) {
  Victim v;
  void* result = nullptr;
  const ThreadID id = Spawn(StopForever, &v, &result);
  int token = 0;
  // The thread is ready but hasn't had a turn, so there is no entry to unwind; its result slot is
  // filled all the same.
  ASSERT_EQ(DisposeThread(id, &token, true), noErr);
  EXPECT_FALSE(v.started);
  EXPECT_EQ(result, &token);
  ASSERT_EQ(TBRunThreadsUntilIdle(), noErr);
  EXPECT_FALSE(v.started);
}

// The loop has no exit of its own, so the thread stays ready until a disposal unwinds it from
// inside the yield.
void* SpinForever(void* p) {
  Unwound guard{static_cast<bool*>(p)};
  for (;;) YieldToAnyThread();
}

struct Killer {
  ThreadID victim;
  std::string* log;
};

void* DisposeOther(void* p) {
  auto* k = static_cast<Killer*>(p);
  YieldToAnyThread();  // let the victim start spinning
  *k->log += "kill;";
  EXPECT_EQ(DisposeThread(k->victim, nullptr, false), noErr);
  *k->log += "after;";
  return nullptr;
}

TEST(CooperativeThreads, ThreadCanDisposeAnother) {
  bool unwound = false;
  std::string log;
  // The spinner is made first and therefore runs before the killer, so its guard exists by the
  // time it is disposed.
  Killer k{Spawn(SpinForever, &unwound), &log};
  Spawn(DisposeOther, &k);
  ASSERT_EQ(TBRunThreadsUntilIdle(), noErr);  // ends only once the spinner is gone
  EXPECT_TRUE(unwound);
  EXPECT_EQ(log, "kill;after;");
}

// A thread that owns a helper thread and disposes of it when it goes out of
// scope, as an object owning a thread does in its destructor.
struct Owner {
  ThreadID helper;
  bool unwound = false;
  // Starts at a value other than noErr, so that success can only have been written by the
  // destructor below.
  OSErr helperDisposed = 1;
};

struct DisposeHelperOnExit {
  Owner* owner;
  ~DisposeHelperOnExit() { owner->helperDisposed = DisposeThread(owner->helper, nullptr, false); }
};

void* OwnHelperAndStop(void* p) {
  auto* o = static_cast<Owner*>(p);
  // Locals are destroyed in reverse order: guard sets its flag first, then disposer ends the
  // helper while this thread is itself still being unwound.
  DisposeHelperOnExit disposer{o};
  Unwound guard{&o->unwound};
  SetThreadState(kCurrentThreadID, kStoppedThreadState, kNoThreadID);
  return nullptr;
}

TEST(CooperativeThreads, ADisposedThreadMayDisposeAnotherWhileItUnwinds) {
  Victim helper;
  Owner owner{Spawn(StopForever, &helper)};
  void* result = nullptr;
  const ThreadID ownerID = Spawn(OwnHelperAndStop, &owner, &result);
  ASSERT_EQ(TBRunThreadsUntilIdle(), noErr);
  ASSERT_TRUE(helper.started);

  int token = 0;
  // One call ends both threads: unwinding the owner runs the nested DisposeThread on the helper,
  // and both IDs are gone on return. The nested call passes a null result, which must not replace
  // the token in the owner's slot.
  ASSERT_EQ(DisposeThread(ownerID, &token, false), noErr);
  EXPECT_TRUE(owner.unwound);
  EXPECT_EQ(owner.helperDisposed, noErr);
  EXPECT_TRUE(helper.destructorRan);
  EXPECT_FALSE(helper.reachedEnd);
  EXPECT_EQ(result, &token);
  ThreadState state;
  EXPECT_EQ(GetThreadState(ownerID, &state), threadNotFoundErr);
  EXPECT_EQ(GetThreadState(owner.helper, &state), threadNotFoundErr);
  EXPECT_EQ(TBRunThreadsUntilIdle(), noErr);
}

void* DisposeSelf(void* p) {
  auto* v = static_cast<Victim*>(p);
  Unwound guard{&v->destructorRan};
  v->started = true;
  // Disposing of the calling thread doesn't return, yet guard's destructor still runs. The 42 is
  // only compared as a pointer value and never dereferenced.
  DisposeThread(kCurrentThreadID, reinterpret_cast<void*>(42), false);
  v->reachedEnd = true;
  return nullptr;
}

TEST(CooperativeThreads, ThreadCanDisposeItself) {
  Victim v;
  void* result = nullptr;
  Spawn(DisposeSelf, &v, &result);
  ASSERT_EQ(TBRunThreadsUntilIdle(), noErr);
  EXPECT_TRUE(v.started);
  EXPECT_TRUE(v.destructorRan);
  EXPECT_FALSE(v.reachedEnd);
  EXPECT_EQ(result, reinterpret_cast<void*>(42));
}

void* ReportOwnID(void* p) {
  ThreadID* out = static_cast<ThreadID*>(p);
  EXPECT_EQ(GetCurrentThread(out), noErr);
  ThreadState state = 0xFFFF;
  EXPECT_EQ(GetThreadState(kCurrentThreadID, &state), noErr);
  EXPECT_EQ(state, kRunningThreadState);
  // The application thread is waiting for its turn inside TBRunThreadsUntilIdle, so it counts as
  // ready while this thread is the running one.
  EXPECT_EQ(StateOf(kApplicationThreadID), kReadyThreadState);
  return nullptr;
}

TEST(CooperativeThreads, CurrentThreadAndStates) {
  ThreadID seen = kNoThreadID;
  const ThreadID id = Spawn(ReportOwnID, &seen);
  ASSERT_EQ(TBRunThreadsUntilIdle(), noErr);
  EXPECT_EQ(seen, id);
  ThreadID self = kNoThreadID;
  ASSERT_EQ(GetCurrentThread(&self), noErr);
  EXPECT_EQ(self, kApplicationThreadID);
}

TEST(CooperativeThreads, CriticalSectionKeepsControl) {
  std::string log;
  Writer a{&log, 'A'};
  Spawn(WriteOnce, &a);
  ASSERT_EQ(ThreadBeginCritical(), noErr);
  ASSERT_EQ(ThreadBeginCritical(), noErr);
  // noErr alone doesn't show whether control passed; the log does, and it stays empty until both
  // sections are left.
  EXPECT_EQ(YieldToAnyThread(), noErr);
  EXPECT_EQ(SetThreadState(kCurrentThreadID, kStoppedThreadState, kNoThreadID), threadProtocolErr);
  // A is still ready and can't get a turn inside the section, so the idle state could never be
  // reached and the request is refused.
  EXPECT_EQ(TBRunThreadsUntilIdle(), threadProtocolErr);
  EXPECT_EQ(ThreadEndCritical(), noErr);
  EXPECT_EQ(YieldToAnyThread(), noErr);
  EXPECT_EQ(log, "");  // still inside the outer section
  EXPECT_EQ(ThreadEndCritical(), noErr);
  // The two sections begun above are both closed by now, so a third end has nothing to match.
  EXPECT_EQ(ThreadEndCritical(), threadProtocolErr);
  EXPECT_EQ(YieldToAnyThread(), noErr);
  EXPECT_EQ(log, "A");
}

TEST(CooperativeThreads, ApplicationThreadStoppingItselfAloneKeepsRunning) {
  // Nothing else is ready here, so the application thread is readied again and the call comes back
  // with it running.
  EXPECT_EQ(SetThreadState(kCurrentThreadID, kStoppedThreadState, kNoThreadID), noErr);
  EXPECT_EQ(StateOf(kCurrentThreadID), kRunningThreadState);
}

TEST(CooperativeThreads, RefusesBadRequests) {
  ThreadID id = kNoThreadID;
  ThreadState state;
  EXPECT_EQ(NewThread(kCooperativeThread, nullptr, nullptr, 0, 0, nullptr, &id), paramErr);
  EXPECT_EQ(NewThread(kPreemptiveThread, ReturnParam, nullptr, 0, 0, nullptr, &id), paramErr);
  EXPECT_EQ(NewThread(kCooperativeThread, ReturnParam, nullptr, -1, 0, nullptr, &id), paramErr);
  EXPECT_EQ(DisposeThread(kApplicationThreadID, nullptr, false), threadProtocolErr);
  EXPECT_EQ(DisposeThread(kCurrentThreadID, nullptr, false), threadProtocolErr);
  EXPECT_EQ(GetThreadState(0x7FFFFFF0u, &state), threadNotFoundErr);
  EXPECT_EQ(GetThreadState(kCurrentThreadID, nullptr), paramErr);
  // 7 is outside the three defined states.
  EXPECT_EQ(SetThreadState(kCurrentThreadID, 7, kNoThreadID), paramErr);
  EXPECT_EQ(SetThreadState(0x7FFFFFF0u, kReadyThreadState, kNoThreadID), threadNotFoundErr);
  EXPECT_EQ(GetCurrentThread(nullptr), paramErr);
}

TEST(CooperativeThreads, ForeignThreadsAreRefused) {
  std::vector<OSErr> results;
  std::thread foreign([&] {
    ThreadID id;
    results.push_back(GetCurrentThread(&id));
    results.push_back(YieldToAnyThread());
    results.push_back(NewThread(kCooperativeThread, ReturnParam, nullptr, 0, 0, nullptr, &id));
    results.push_back(TBRunThreadsUntilIdle());
  });
  // The join comes before the results are read, so the vector needs no lock.
  foreign.join();
  EXPECT_EQ(results, std::vector<OSErr>(4, threadProtocolErr));
}

// Writes to stderr because a death test matches its pattern against what the child process prints
// there.
struct Announce {
  ~Announce() { std::fputs("thread unwound at exit\n", stderr); }
};

void* HoldAndStop(void*) {
  Announce announce;
  SetThreadState(kCurrentThreadID, kStoppedThreadState, kNoThreadID);
  return nullptr;
}

TEST(CooperativeThreadsDeathTest, ThreadsLeftAtExitAreUnwound) {
  // The threadsafe style runs the test binary afresh for the child instead of carrying on from a
  // plain fork, which matters in a process that has made threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child runs its threads until both are stopped before it exits, because a thread that never
  // had a turn would have no Announce to destroy. The message is expected twice, once for each
  // thread.
  EXPECT_EXIT(
      {
        Spawn(HoldAndStop, nullptr);
        Spawn(HoldAndStop, nullptr);
        TBRunThreadsUntilIdle();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "thread unwound at exit\nthread unwound at exit");
}

void* YieldForever(void*) {
  for (;;) YieldToAnyThread();
}

// Another thread may end the process while the cooperative threads keep
// passing the baton: the scheduler outlives the exit.
TEST(CooperativeThreadsDeathTest, ExitFromAnotherThreadLeavesTheSchedulerUsable) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Spawn(YieldForever, nullptr);
        std::thread([] {
          // The pause lets the application thread and the spinner get into passing control back
          // and forth before the process exits under them.
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          std::exit(0);
        }).detach();
        for (;;) YieldToAnyThread();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
