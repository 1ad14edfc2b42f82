// SPDX-License-Identifier: GPL-3.0-or-later
// Event-loop timers on the toolbox clock, and the turn every wait takes: a
// yield to the cooperative threads and the timers that are due.

#include "EventInternals.h"
#include "HelpInternals.h"

#include <toolbox/Threads.h>
#include <toolbox/Time.h>
#include <toolbox/UITestDriver.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace {

constexpr EventTime kNever = std::numeric_limits<EventTime>::infinity();
// A timer is due a microsecond early: waits round the clock to whole
// nanoseconds, and sums of intervals drift by less than that.
constexpr EventTime kSlack = 1e-6;

}  // namespace

struct OpaqueEventLoopTimerRef {
  EventLoopTimerUPP proc = nullptr;
  void* userData = nullptr;
  EventTime fireTime = kNever;
  EventTimerInterval interval = 0;
  bool removed = false;
  bool firing = false;
};

// Quits asked for and not yet taken, by the thread whose waits take them:
// a modal loop's goes to the thread that runs it, the main loop's to the
// application thread, so that a wait on another thread never takes a quit
// meant for a loop it does not run.
struct OpaqueEventLoopRef {
  std::mutex lock;
  std::vector<ThreadID> quitRequested;
};

namespace {

struct TimerState {
  std::vector<EventLoopTimerRef> timers;  // in install order
  int firingDepth = 0;
};

TimerState& T() {
  static TimerState* t = new TimerState;  // never destroyed: exit handlers may still wait
  return *t;
}

bool IsTimer(EventLoopTimerRef t) {
  const auto& v = T().timers;
  return t && !t->removed && std::find(v.begin(), v.end(), t) != v.end();
}

void FreeRemoved() {
  TimerState& s = T();
  if (s.firingDepth > 0) return;
  auto& v = s.timers;
  auto dead = std::stable_partition(v.begin(), v.end(), [](EventLoopTimerRef t) { return !t->removed; });
  for (auto it = dead; it != v.end(); ++it) delete *it;
  v.erase(dead, v.end());
}

// The next due timer that is not firing already (earliest first, then the
// older one); null when none is due.
EventLoopTimerRef NextDue(EventTime now) {
  EventLoopTimerRef best = nullptr;
  for (EventLoopTimerRef t : T().timers) {
    if (t->removed || t->firing || t->fireTime > now + kSlack) continue;
    if (!best || t->fireTime < best->fireTime) best = t;
  }
  return best;
}

}  // namespace

namespace evt {

EventTime Now() { return double(AbsoluteToNanoseconds(UpTime())) / 1e9; }

void WaitUntil(EventTime when) {
  const double ns = std::ceil(when * 1e9);
  TBClockWaitUntil(NanosecondsToAbsolute(Nanoseconds(ns)));
}

bool NextTimerTime(EventTime* when) {
  EventTime best = kNever;
  for (EventLoopTimerRef t : T().timers) {
    if (!t->removed && !t->firing) best = std::min(best, t->fireTime);
  }
  if (best == kNever) return false;
  *when = best;
  return true;
}

void RunTimersAndThreads() {
  PollInput();
  hm::TrackPointer();
  YieldToAnyThread();
  TimerState& s = T();
  const EventTime now = Now();
  ++s.firingDepth;
  while (EventLoopTimerRef t = NextDue(now)) {
    // A timer that fell behind fires once and keeps its rhythm.
    if (t->interval > 0) {
      const double missed = std::floor((now - t->fireTime) / t->interval);
      t->fireTime += std::max(missed, 0.0) * t->interval;
      while (t->fireTime <= now + kSlack) t->fireTime += t->interval;
    } else {
      t->fireTime = kNever;
    }
    t->firing = true;
    t->proc(t, t->userData);
    t->firing = false;
  }
  --s.firingDepth;
  FreeRemoved();
}

bool RunIdleActionAndTimers() {
  if (!TBUITestRunIdleAction()) return false;
  RunTimersAndThreads();
  return true;
}

ThreadID CurrentThread() {
  ThreadID self = kNoThreadID;
  return GetCurrentThread(&self) == noErr ? self : kNoThreadID;
}

void RequestQuit(ThreadID thread) {
  EventLoopRef loop = GetMainEventLoop();
  std::lock_guard<std::mutex> guard(loop->lock);
  auto& asked = loop->quitRequested;
  if (std::find(asked.begin(), asked.end(), thread) == asked.end()) asked.push_back(thread);
}

bool QuitRequestedFor(ThreadID thread) {
  EventLoopRef loop = GetMainEventLoop();
  std::lock_guard<std::mutex> guard(loop->lock);
  const auto& asked = loop->quitRequested;
  return std::find(asked.begin(), asked.end(), thread) != asked.end();
}

bool TakeQuitRequest() {
  const ThreadID self = CurrentThread();
  EventLoopRef loop = GetMainEventLoop();
  std::lock_guard<std::mutex> guard(loop->lock);
  auto& asked = loop->quitRequested;
  const auto it = std::find(asked.begin(), asked.end(), self);
  if (it == asked.end()) return false;
  asked.erase(it);
  return true;
}

void ForgetQuitRequests() {
  EventLoopRef loop = GetMainEventLoop();
  std::lock_guard<std::mutex> guard(loop->lock);
  loop->quitRequested.clear();
}

}  // namespace evt

using namespace evt;

EventLoopRef GetMainEventLoop() {
  static EventLoopRef loop = new OpaqueEventLoopRef;  // never destroyed: window teardown at exit still waits
  return loop;
}

EventLoopRef GetCurrentEventLoop() { return GetMainEventLoop(); }

OSStatus QuitEventLoop(EventLoopRef inEventLoop) {
  if (inEventLoop != GetMainEventLoop()) return paramErr;
  RequestQuit(kApplicationThreadID);
  return noErr;
}

OSStatus InstallEventLoopTimer(EventLoopRef inEventLoop, EventTimerInterval inFireDelay,
                               EventTimerInterval inInterval, EventLoopTimerUPP inTimerProc, void* inTimerData,
                               EventLoopTimerRef* outTimer) {
  if (inEventLoop != GetMainEventLoop() || !inTimerProc || inInterval < 0 || std::isnan(inFireDelay)) {
    return paramErr;
  }
  auto* t = new OpaqueEventLoopTimerRef;
  t->proc = inTimerProc;
  t->userData = inTimerData;
  t->interval = inInterval;
  t->fireTime = inFireDelay < 0 ? kNever : Now() + inFireDelay;
  T().timers.push_back(t);
  if (outTimer) *outTimer = t;
  return noErr;
}

OSStatus RemoveEventLoopTimer(EventLoopTimerRef inTimer) {
  if (!IsTimer(inTimer)) return paramErr;
  inTimer->removed = true;
  FreeRemoved();
  return noErr;
}

OSStatus SetEventLoopTimerNextFireTime(EventLoopTimerRef inTimer, EventTimerInterval inNextFire) {
  if (!IsTimer(inTimer)) return paramErr;
  inTimer->fireTime = inNextFire < 0 ? kNever : Now() + inNextFire;
  return noErr;
}
