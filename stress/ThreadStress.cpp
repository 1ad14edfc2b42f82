// thread_stress: the toolbox's thread-safe paths under load from several
// real threads at once, with the answers checked at the end:
//   - handles made, grown, locked, looked up by ID and disposed of by
//     preemptive tasks;
//   - Carbon and classic events posted by tasks while the main thread waits
//     for them and takes them (also through a tracking loop), mouse events
//     moving the input state that the posters read;
//   - MP queues, semaphores and critical regions contended by producers and
//     consumers.
// The test command runs it under AddressSanitizer and, in a build of its
// own, under ThreadSanitizer, which reports any unguarded access.

#include <toolbox/CarbonEvents.h>
#include <toolbox/Events.h>
#include <toolbox/Memory.h>
#include <toolbox/Multiprocessing.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr int kTasks = 4;
constexpr int kRounds = 300;
constexpr UInt32 kStressClass = FourCC("strs");

int gFailures = 0;

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "thread_stress: %s\n", what);
  ++gFailures;
}

// Starts `count` tasks running entry(param) and waits for them all.
void RunTasks(TaskProc entry, void* param, int count = kTasks) {
  MPQueueID ended = nullptr;
  MPCreateQueue(&ended);
  for (int i = 0; i < count; ++i) {
    MPTaskID task = nullptr;
    if (MPCreateTask(entry, param, 0, ended, nullptr, nullptr, 0, &task) != noErr) Check(false, "no task");
  }
  for (int i = 0; i < count; ++i) MPWaitOnQueue(ended, nullptr, nullptr, nullptr, kDurationForever);
  MPDeleteQueue(ended);
}

// ---- Handles ----------------------------------------------------------------

std::atomic<int> gHandleErrors{0};

OSStatus Handles(void*) {
  for (int round = 0; round < kRounds; ++round) {
    Handle h = NewHandle(16 + round % 64);
    if (!h) {
      ++gHandleErrors;
      continue;
    }
    const UInt32 id = HandleToID(h);
    SetHandleSize(h, 256 + round);
    HLock(h);
    (*h)[0] = char(round);
    HUnlock(h);
    Handle copy = h;
    if (HandToHand(&copy) != noErr || GetHandleSize(copy) != GetHandleSize(h) || (*copy)[0] != char(round))
      ++gHandleErrors;
    if (IDToHandle(id) != h || !IsHandleValid(h)) ++gHandleErrors;
    DisposeHandle(copy);
    DisposeHandle(h);
    if (IsHandleValid(h)) ++gHandleErrors;
  }
  return noErr;
}

// ---- Events -----------------------------------------------------------------

OSStatus PostEvents(void*) {
  for (int round = 0; round < kRounds; ++round) {
    EventRef e = nullptr;
    const bool mouse = round % 2 == 0;
    CreateEvent(nullptr, mouse ? kEventClassMouse : kStressClass, mouse ? UInt32(kEventMouseMoved) : 1, 0,
                kEventAttributeNone, &e);
    const Point where{SInt16(round), SInt16(-round)};
    SetEventParameter(e, kEventParamMouseLocation, typeQDPoint, sizeof where, &where);
    PostEventToQueue(GetMainEventQueue(), e, kEventPriorityStandard);
    ReleaseEvent(e);
    // The classic post reads the input state the main thread moves; a full
    // queue refuses it until the main thread has taken some.
    while (PostEvent(diskEvt, static_cast<unsigned long>(round)) == queueFull) std::this_thread::yield();
  }
  return noErr;
}

struct Posting {
  std::atomic<int> running{0};
};

OSStatus PostThenEnd(void* p) {
  PostEvents(nullptr);
  static_cast<Posting*>(p)->running--;
  return noErr;
}

// The main thread waits for events while tasks post them; every event
// posted is taken once.
void EventsWhileWaiting() {
  constexpr int kExpected = kTasks * kRounds * 2;
  Posting posting;
  posting.running = kTasks;
  MPQueueID ended = nullptr;
  MPCreateQueue(&ended);
  for (int i = 0; i < kTasks; ++i) {
    MPTaskID task = nullptr;
    MPCreateTask(PostThenEnd, &posting, 0, ended, nullptr, nullptr, 0, &task);
  }
  int taken = 0;
  for (int turn = 0; taken < kExpected; ++turn) {
    // A tracking step takes the next mouse event as a drag would, moving
    // the input state while the posters read it.
    if (turn % 3 == 0) {
      Point where;
      MouseTrackingResult result = 0;
      TrackMouseLocation(nullptr, &where, &result);
      if (result == kMouseTrackingMouseMoved) ++taken;
      continue;
    }
    EventRef e = nullptr;
    if (ReceiveNextEvent(0, nullptr, 5.0, true, &e) != noErr) break;
    ++taken;
    ReleaseEvent(e);
  }
  for (int i = 0; i < kTasks; ++i) MPWaitOnQueue(ended, nullptr, nullptr, nullptr, kDurationForever);
  MPDeleteQueue(ended);
  if (taken != kExpected) std::fprintf(stderr, "thread_stress: %d of %d events taken\n", taken, kExpected);
  Check(taken == kExpected, "events were lost or the wait gave up");
  Check(GetNumEventsInQueue(GetMainEventQueue()) == 0, "events left in the queue");
}

// ---- MP queues, semaphores, critical regions ----------------------------------

struct Exchange {
  MPQueueID queue = nullptr;
  MPSemaphoreID slots = nullptr;
  MPCriticalRegionID region = nullptr;
  long sum = 0;  // guarded by region
  std::atomic<long> received{0};
};

OSStatus Produce(void* p) {
  auto* x = static_cast<Exchange*>(p);
  for (int i = 1; i <= kRounds; ++i) {
    MPWaitOnSemaphore(x->slots, kDurationForever);
    MPNotifyQueue(x->queue, reinterpret_cast<void*>(std::intptr_t(i)), nullptr, nullptr);
  }
  return noErr;
}

OSStatus Consume(void* p) {
  auto* x = static_cast<Exchange*>(p);
  for (int i = 0; i < kRounds; ++i) {
    void* value = nullptr;
    if (MPWaitOnQueue(x->queue, &value, nullptr, nullptr, kDurationForever) != noErr) return -1;
    MPSignalSemaphore(x->slots);
    MPEnterCriticalRegion(x->region, kDurationForever);
    x->sum += long(reinterpret_cast<std::intptr_t>(value));
    MPExitCriticalRegion(x->region);
    ++x->received;
  }
  return noErr;
}

OSStatus ProduceOrConsume(void* p) {
  static std::atomic<int> next{0};
  return next++ % 2 == 0 ? Produce(p) : Consume(p);
}

void QueuesUnderContention() {
  Exchange x;
  MPCreateQueue(&x.queue);
  MPCreateSemaphore(8, 8, &x.slots);
  MPCreateCriticalRegion(&x.region);
  RunTasks(ProduceOrConsume, &x, 2 * kTasks);
  Check(x.received == long(kTasks) * kRounds, "notices were lost");
  Check(x.sum == long(kTasks) * kRounds * (kRounds + 1) / 2, "notices were changed");
  MPDeleteCriticalRegion(x.region);
  MPDeleteSemaphore(x.slots);
  MPDeleteQueue(x.queue);
}

}  // namespace

int main() {
  RunTasks(Handles, nullptr);
  Check(gHandleErrors == 0, "handles misbehaved under tasks");
  EventsWhileWaiting();
  QueuesUnderContention();
  if (gFailures == 0) std::puts("thread_stress: all checks passed");
  return gFailures == 0 ? 0 : 1;
}
