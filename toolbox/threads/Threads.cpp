// SPDX-License-Identifier: GPL-3.0-or-later
// Cooperative threads over POSIX threads. One mutex guards the scheduler;
// `running` is the baton: the one thread allowed to run user code. A thread
// passes it by setting `running` to the next thread and waking that thread's
// condition variable, then sleeps on its own until the baton comes back.
#include <toolbox/Threads.h>

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "NativeThread.h"

namespace {

struct ThreadRecord {
  ThreadID id = kNoThreadID;
  ThreadState state = kReadyThreadState;
  std::condition_variable turn;
  ThreadEntryTPP entry = nullptr;
  void* param = nullptr;
  void** resultSlot = nullptr;
  pthread_t native{};
  bool application = false;
  // Disposed: the thread unwinds when it next gets the baton, and from then
  // on never passes it on except to a thread it disposes in turn.
  bool dying = false;
  // Its stack is being unwound: code run by the unwinding (destructors) may
  // still dispose of other threads, but the thread is not ended twice.
  bool unwinding = false;
  void* disposeResult = nullptr;
  // The thread that disposed this one and waits for the baton to come back.
  ThreadID disposer = kNoThreadID;
  int criticalDepth = 0;
};

struct Scheduler {
  std::mutex mu;
  std::unordered_map<ThreadID, std::unique_ptr<ThreadRecord>> threads;
  std::deque<ThreadRecord*> ready;
  ThreadRecord* running = nullptr;
  ThreadRecord* application = nullptr;
  ThreadID lastID = kApplicationThreadID;
  toolbox::EndedThreads ended;
};

void EndThreadsAtExit(Scheduler& s);

// Never destroyed: preemptive tasks and exit handlers may still call the
// Thread Manager while the process exits. At exit the application thread
// ends the other threads in turn.
Scheduler& Sched() {
  static Scheduler* scheduler = new Scheduler;
  static struct AtExit {
    ~AtExit() { EndThreadsAtExit(*scheduler); }
  } atExit;
  return *scheduler;
}

thread_local ThreadRecord* tSelf = nullptr;

using Lock = std::unique_lock<std::mutex>;

// The caller's record, made for the application thread on its first call;
// null for threads the Thread Manager does not run. Caller holds s.mu.
ThreadRecord* Self(Scheduler& s) {
  if (tSelf) return tSelf;
  if (gettid() != getpid()) return nullptr;
  auto rec = std::make_unique<ThreadRecord>();
  rec->id = kApplicationThreadID;
  rec->state = kRunningThreadState;
  rec->application = true;
  tSelf = rec.get();
  s.application = tSelf;
  s.running = tSelf;
  s.threads.emplace(kApplicationThreadID, std::move(rec));
  return tSelf;
}

// A live thread by ID; null for unknown, ended and disposed threads.
ThreadRecord* Resolve(Scheduler& s, ThreadRecord* self, ThreadID id) {
  if (id == kCurrentThreadID) return self;
  auto it = s.threads.find(id);
  if (it == s.threads.end() || it->second->dying) return nullptr;
  return it->second.get();
}

void RemoveFromReady(Scheduler& s, ThreadRecord* rec) {
  auto it = std::find(s.ready.begin(), s.ready.end(), rec);
  if (it != s.ready.end()) s.ready.erase(it);
}

void HandOff(Scheduler& s, ThreadRecord* to) {
  s.running = to;
  to->state = kRunningThreadState;
  to->turn.notify_one();
}

// The head of the ready queue, else the application thread, which is then
// stopped: nothing else could ever wake it.
ThreadRecord* NextToRun(Scheduler& s) {
  if (s.ready.empty()) return s.application;
  ThreadRecord* next = s.ready.front();
  s.ready.pop_front();
  return next;
}

// Ends the calling thread by unwinding its stack; it keeps the baton until
// its entry's frame hands it on.
[[noreturn]] void Unwind(Lock& lock, ThreadRecord* self) {
  self->unwinding = true;
  lock.unlock();
  pthread_exit(nullptr);
}

// Sleeps until the baton comes back; a thread disposed meanwhile unwinds here.
void AwaitTurn(Lock& lock, Scheduler& s, ThreadRecord* self) {
  self->turn.wait(lock, [&] { return s.running == self; });
  if (self->dying && !self->unwinding) Unwind(lock, self);
}

// Puts the caller at the tail of the ready queue and runs target, or the
// head of the queue when target is null.
OSErr YieldLocked(Lock& lock, Scheduler& s, ThreadRecord* self, ThreadRecord* target) {
  if (self->dying || self->criticalDepth > 0) return noErr;
  if (target) {
    RemoveFromReady(s, target);
  } else {
    if (s.ready.empty()) return noErr;
    target = NextToRun(s);
  }
  self->state = kReadyThreadState;
  s.ready.push_back(self);
  HandOff(s, target);
  AwaitTurn(lock, s, self);
  return noErr;
}

// Marks target disposed and gives it the baton to unwind with; returns when
// it has ended and handed the baton back.
void KillLocked(Lock& lock, Scheduler& s, ThreadRecord* self, ThreadRecord* target, void* result) {
  target->dying = true;
  target->disposeResult = result;
  target->disposer = self->id;
  RemoveFromReady(s, target);
  HandOff(s, target);
  AwaitTurn(lock, s, self);
}

// The last act of a thread, with the baton: deliver the result, forget the
// thread, pass the baton on.
void Finish(Lock&, Scheduler& s, ThreadRecord* self, void* result) {
  if (self->resultSlot) *self->resultSlot = result;
  RemoveFromReady(s, self);
  ThreadRecord* next = nullptr;
  if (self->disposer != kNoThreadID) {
    auto it = s.threads.find(self->disposer);
    if (it != s.threads.end()) next = it->second.get();
  }
  s.ended.Add(self->native);
  s.threads.erase(self->id);
  HandOff(s, next ? next : NextToRun(s));
}

void* ThreadMain(void* arg) {
  auto* self = static_cast<ThreadRecord*>(arg);
  tSelf = self;
  Scheduler& s = Sched();
  {
    Lock lock(s.mu);
    self->turn.wait(lock, [&] { return s.running == self; });
    if (self->dying) {
      Finish(lock, s, self, self->disposeResult);
      return nullptr;
    }
  }
  void* result;
  try {
    result = self->entry(self->param);
  } catch (...) {
    // Disposed (or pthread_exit): the stack has been unwound up to here. The
    // forced unwind must go on; anything else ends the process as it would.
    Lock lock(s.mu);
    Finish(lock, s, self, self->disposeResult);
    throw;
  }
  Lock lock(s.mu);
  Finish(lock, s, self, result);
  return nullptr;
}

void EndThreadsAtExit(Scheduler& s) {
  Lock lock(s.mu);
  ThreadRecord* self = tSelf;
  // Only the application thread, holding the baton, can end the others in
  // turn. Exiting from anywhere else leaves them parked on their condition
  // variables, which the scheduler keeps.
  if (!self || !self->application || s.running != self) return;
  for (;;) {
    ThreadRecord* victim = nullptr;
    for (auto& [id, rec] : s.threads)
      if (!rec->application) victim = rec.get();
    if (!victim) break;
    KillLocked(lock, s, self, victim, victim->disposeResult);
  }
  lock.unlock();
  s.ended.JoinAll();
}

}  // namespace

OSErr NewThread(ThreadStyle threadStyle, ThreadEntryTPP threadEntry, void* threadParam, Size stackSize,
                ThreadOptions options, void** threadResult, ThreadID* threadMade) {
  if (threadStyle != kCooperativeThread || !threadEntry || stackSize < 0) return paramErr;
  Scheduler& s = Sched();
  s.ended.JoinAll();
  Lock lock(s.mu);
  if (!Self(s)) return threadProtocolErr;
  auto rec = std::make_unique<ThreadRecord>();
  do {
    ++s.lastID;
  } while (s.lastID <= kApplicationThreadID || s.threads.count(s.lastID));
  rec->id = s.lastID;
  rec->entry = threadEntry;
  rec->param = threadParam;
  rec->resultSlot = threadResult;
  rec->state = (options & kNewSuspend) ? kStoppedThreadState : kReadyThreadState;
  // The new thread waits on s.mu, held here, before it looks at its record.
  if (toolbox::StartNativeThread(ThreadMain, rec.get(), std::size_t(stackSize), &rec->native) != 0)
    return memFullErr;
  if (rec->state == kReadyThreadState) s.ready.push_back(rec.get());
  if (threadMade) *threadMade = rec->id;
  s.threads.emplace(rec->id, std::move(rec));
  return noErr;
}

OSErr DisposeThread(ThreadID threadToDump, void* threadResult, Boolean /*recycleThread*/) {
  Scheduler& s = Sched();
  s.ended.JoinAll();
  Lock lock(s.mu);
  ThreadRecord* self = Self(s);
  if (!self) return threadProtocolErr;
  ThreadRecord* target = Resolve(s, self, threadToDump);
  if (!target) return threadNotFoundErr;
  if (target->application) return threadProtocolErr;
  if (target == self) {
    if (self->dying) return noErr;  // already unwinding
    self->dying = true;
    self->disposeResult = threadResult;
    Unwind(lock, self);
  }
  KillLocked(lock, s, self, target, threadResult);
  return noErr;
}

OSErr YieldToAnyThread() {
  Scheduler& s = Sched();
  s.ended.JoinAll();
  Lock lock(s.mu);
  ThreadRecord* self = Self(s);
  if (!self) return threadProtocolErr;
  return YieldLocked(lock, s, self, nullptr);
}

OSErr YieldToThread(ThreadID suggestedThread) {
  Scheduler& s = Sched();
  s.ended.JoinAll();
  Lock lock(s.mu);
  ThreadRecord* self = Self(s);
  if (!self) return threadProtocolErr;
  ThreadRecord* target = Resolve(s, self, suggestedThread);
  if (!target) return threadNotFoundErr;
  if (target == self) return noErr;
  if (target->state != kReadyThreadState) return threadProtocolErr;
  return YieldLocked(lock, s, self, target);
}

OSErr GetCurrentThread(ThreadID* currentThreadID) {
  if (!currentThreadID) return paramErr;
  Scheduler& s = Sched();
  Lock lock(s.mu);
  ThreadRecord* self = Self(s);
  if (!self) return threadProtocolErr;
  *currentThreadID = self->id;
  return noErr;
}

OSErr GetThreadState(ThreadID threadToGet, ThreadState* threadState) {
  if (!threadState) return paramErr;
  Scheduler& s = Sched();
  Lock lock(s.mu);
  ThreadRecord* self = Self(s);
  if (!self) return threadProtocolErr;
  ThreadRecord* target = Resolve(s, self, threadToGet);
  if (!target) return threadNotFoundErr;
  *threadState = target->state;
  return noErr;
}

OSErr SetThreadState(ThreadID threadToSet, ThreadState newState, ThreadID suggestedThread) {
  if (newState > kRunningThreadState) return paramErr;
  Scheduler& s = Sched();
  s.ended.JoinAll();
  Lock lock(s.mu);
  ThreadRecord* self = Self(s);
  if (!self) return threadProtocolErr;
  ThreadRecord* target = Resolve(s, self, threadToSet);
  if (!target) return threadNotFoundErr;
  ThreadRecord* suggested = Resolve(s, self, suggestedThread);
  if (suggested && suggested->state != kReadyThreadState) suggested = nullptr;

  if (target != self) {
    if (newState == kStoppedThreadState) {
      if (target->state == kReadyThreadState) RemoveFromReady(s, target);
      target->state = kStoppedThreadState;
      return noErr;
    }
    if (target->state == kStoppedThreadState) {
      target->state = kReadyThreadState;
      s.ready.push_back(target);
    }
    return newState == kRunningThreadState ? YieldLocked(lock, s, self, target) : OSErr(noErr);
  }

  switch (newState) {
    case kReadyThreadState:
      return YieldLocked(lock, s, self, suggested);
    case kStoppedThreadState: {
      if (self->criticalDepth > 0) return threadProtocolErr;
      if (self->dying) return noErr;
      if (suggested) RemoveFromReady(s, suggested);
      ThreadRecord* next = suggested ? suggested : NextToRun(s);
      if (next == self) return noErr;  // the application thread, with nothing else ready
      self->state = kStoppedThreadState;
      HandOff(s, next);
      AwaitTurn(lock, s, self);
      return noErr;
    }
    default:
      return noErr;
  }
}

OSErr ThreadBeginCritical() {
  Scheduler& s = Sched();
  Lock lock(s.mu);
  ThreadRecord* self = Self(s);
  if (!self) return threadProtocolErr;
  ++self->criticalDepth;
  return noErr;
}

OSErr ThreadEndCritical() {
  Scheduler& s = Sched();
  Lock lock(s.mu);
  ThreadRecord* self = Self(s);
  if (!self || self->criticalDepth == 0) return threadProtocolErr;
  --self->criticalDepth;
  return noErr;
}

bool TBOtherThreadsReady() {
  Scheduler& s = Sched();
  Lock lock(s.mu);
  ThreadRecord* self = Self(s);
  for (ThreadRecord* t : s.ready) {
    if (t != self) return true;
  }
  return false;
}

OSErr TBRunThreadsUntilIdle() {
  Scheduler& s = Sched();
  {
    Lock lock(s.mu);
    ThreadRecord* self = Self(s);
    if (!self || !self->application || self->criticalDepth > 0) return threadProtocolErr;
    while (!s.ready.empty()) YieldLocked(lock, s, self, nullptr);
  }
  s.ended.JoinAll();
  return noErr;
}
