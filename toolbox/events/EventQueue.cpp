// SPDX-License-Identifier: GPL-3.0-or-later
// The event queue and the calls that take events from it: WaitNextEvent and
// its classic companions, and ReceiveNextEvent with the queue calls of
// Carbon events.

#include "EventInternals.h"
#include "MPInternals.h"
#include "WindowInternals.h"

#include <toolbox/Time.h>
#include <toolbox/UITestDriver.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>

namespace {

// PostEvent returns queueFull at this length. PostEventToQueue doesn't check it, so the queue can
// grow longer.
constexpr size_t kMaxQueued = 2000;
// Consecutive null events on a standing manual clock after which a test is
// taken to wait for input that it never provides.
constexpr long kStallLimit = 2000000;
// A wait with nothing but a post to end it looks this often (seconds)
// whether a task that could post is still running.
constexpr EventTime kPosterCheckInterval = 0.25;

// The front of `events` is delivered first, and the queue owns one reference to each event in it.
// Whoever removes an event either releases that reference or passes it on to the caller.
struct QueueState {
  std::vector<EventRef> events;
  // Recursive because locked sections nest: TakeNextEvent holds the lock while ApplyInputState
  // takes it again through LockQueue.
  std::recursive_mutex lock;
  // Every post counts and wakes a waiting WaitForEvents.
  std::condition_variable_any posted;
  // Only counts up, and ResetQueue leaves it alone, so a waiter can compare it with an earlier
  // reading and notice a post made in between.
  std::uint64_t posts = 0;
  // PostEvent refuses kinds outside this mask, and WaitNextEvent does not
  // hand them back (key-ups, by default).
  EventMask systemMask = EventMask(everyEvent & ~keyUpMask);
  // Null events in a row while the manual clock stood at idleTicks. A delivered event, a moved
  // clock or ResetQueue sets it back to 0.
  long idleNulls = 0;
  UInt32 idleTicks = 0;
};

// Never destroyed, like the rest of the event state: other threads may post
// and exit handlers dispose of windows while the process exits.
QueueState& Q() {
  static QueueState* q = new QueueState;
  return *q;
}

// Only the address of an object of this type matters: it serves as the handle of the main queue
// and is never read through.
struct OpaqueQueueMarker {};

bool InList(EventRef e, UInt32 n, const EventTypeSpec* list) {
  // An empty list accepts any type; FlushEventQueue relies on this to empty the queue.
  if (n == 0) return true;
  for (UInt32 i = 0; i < n; ++i) {
    if (list[i].eventClass == e->eventClass && list[i].eventKind == e->kind) return true;
  }
  return false;
}

bool InClassicMask(EventRef e, EventMask mask) {
  // ReceiveNextEvent passes 0 to switch this filter off.
  if (mask == 0) return true;
  EventKind kind = evt::ClassicKind(e);
  // An event with nullEvent as its classic kind passes any mask, so WaitNextEvent still takes it
  // and dispatches it to handlers.
  return kind == nullEvent || (evt::MaskOf(kind) & mask) != 0;
}

// The event is made on demand and never enters the queue. The caller owns its reference and must
// release it or pass it on.
EventRef WindowEvent(UInt32 kind, WindowRef w) {
  EventRef e = evt::NewEvent(kEventClassWindow, kind);
  evt::SetParam(e, kEventParamDirectObject, typeWindowRef, w);
  return e;
}

bool Matches(EventRef e, UInt32 n, const EventTypeSpec* list, EventMask mask) {
  return InList(e, n, list) && InClassicMask(e, mask);
}

void NullEvent(EventRecord* ev) {
  *ev = EventRecord{};
  ev->what = nullEvent;
  ev->when = TickCount();
  ev->where = evt::Input().mouse;
  ev->modifiers = evt::ClassicModifiers();
}

// Caller holds the queue's lock.
void Enqueue(QueueState& q, EventRef e, bool front) {
  // PostEventToQueue refuses an event with this flag set, so each path that takes an event out of
  // the queue must clear it.
  e->queued = true;
  // The queue takes over the caller's reference here and adds none of its own.
  q.events.insert(front ? q.events.begin() : q.events.end(), e);
  ++q.posts;
  q.posted.notify_all();
  // A thread asleep in the display does not wait on `posted`, so it needs a wake of its own.
  evt::WakeInputWait();
}

void NoteIdle() {
  QueueState& q = Q();
  // On a running clock, or at a new tick, the count starts over. The first null at a tick sets it
  // to 0, and the 2000001st after that one aborts.
  if (!TBClockIsManual() || TickCount() != q.idleTicks) {
    q.idleTicks = TickCount();
    q.idleNulls = 0;
    return;
  }
  if (++q.idleNulls > kStallLimit) {
    std::fprintf(stderr,
                 "WaitNextEvent: the program keeps waiting for events that no test queues, "
                 "on a clock that no test moves\n");
    std::abort();
  }
}

}  // namespace

namespace evt {

// The same lock guards changes to the mouse and keyboard state, as in ApplyInputState, so input
// state and queue can change in one step.
std::unique_lock<std::recursive_mutex> LockQueue() { return std::unique_lock<std::recursive_mutex>(Q().lock); }

std::uint64_t PostsSoFar() {
  std::lock_guard<std::recursive_mutex> guard(Q().lock);
  return Q().posts;
}

// Returns once the post count differs from seenPosts or `when` is reached. The caller reads
// seenPosts before it looks for events, and must not hold the queue's lock: the wait gives up only
// one level of the recursive lock, so posters would stay blocked.
void WaitForEvents(std::uint64_t seenPosts, EventTime when) {
  if (TBClockIsManual()) {
    WaitUntil(when);
    return;
  }
  QueueState& q = Q();
  std::unique_lock<std::recursive_mutex> lock(q.lock);
  while (q.posts == seenPosts) {
    const EventTime left = when - Now();
    if (!(left > 0)) return;
    // Sleeps at most 0.25 seconds at a time: with 1 second left it wakes about four times and
    // rechecks. The cap also keeps an infinite `when` out of the duration.
    q.posted.wait_for(lock, std::chrono::duration<double>(std::min(left, kPosterCheckInterval)));
  }
}

bool PostsMayCome() { return !TBClockIsManual() && mp::RunningTasks() > 0; }

// The result is borrowed: it stays queued and gains no reference, so a caller that removes it must
// retain it first. `match` runs with the queue locked.
EventRef FindQueued(const std::function<bool(EventRef)>& match) {
  QueueState& q = Q();
  std::lock_guard<std::recursive_mutex> guard(q.lock);
  for (EventRef e : q.events) {
    if (match(e)) return e;
  }
  return nullptr;
}

EventMask MaskOf(EventKind kind) {
  if (kind == kHighLevelEvent) return highLevelEventMask;
  // For example, keyDown is 3 and gives 1 << 3 = 8. Other kinds from 16 up give 0, which no mask
  // accepts, so PostEvent refuses them with evtNotEnb.
  return kind < 16 ? EventMask(1u << kind) : EventMask(0);
}

// Runs when an event leaves the queue, not when it is posted, so the input state follows the order
// in which the program takes events.
void ApplyInputState(EventRef e) {
  // A posted event says what happened without being the hand that did it.
  if (e->posted) return;
  auto lock = LockQueue();
  InputState& in = Input();
  UInt32 mods = 0;
  bool hasMods = GetParam(e, kEventParamKeyModifiers, typeUInt32, &mods);
  // Without a modifiers parameter the earlier modifiers stay in force.
  if (hasMods) in.modifiers = EventModifiers(mods & (cmdKey | shiftKey | alphaLock | optionKey | controlKey));
  if (e->eventClass == kEventClassMouse) {
    GetParam(e, kEventParamMouseLocation, typeQDPoint, &in.mouse);
    if (e->kind == kEventMouseDown) {
      in.button = true;
      // Stands as the count when the event carries no click count.
      in.clickCount = 1;
      GetParam(e, kEventParamClickCount, typeUInt32, &in.clickCount);
    }
    if (e->kind == kEventMouseUp) in.button = false;
  } else if (e->eventClass == kEventClassKeyboard) {
    UInt32 code = 0;
    GetParam(e, kEventParamKeyCode, typeUInt32, &code);
    if (e->kind == kEventRawKeyDown || e->kind == kEventRawKeyRepeat) in.keyDown = UInt16(code);
    // 0xFFFF stands for no key; GetKeys reports only codes below 128.
    if (e->kind == kEventRawKeyUp) in.keyDown = 0xFFFF;
  }
}

bool IsPersonsInput(EventRef e) {
  return e->eventClass == kEventClassMouse || e->eventClass == kEventClassKeyboard ||
         e->eventClass == kEventClassTextInput;
}

// When true, the event loops let the other threads run and look again instead of sleeping, since
// this thread may not take that input.
bool InputQueuedForOtherThread() {
  return InputWaitsForOtherThread() && FindQueued(IsPersonsInput) != nullptr;
}

UpdatesTaken::~UpdatesTaken() {
  for (const Left& l : left_)
    if (l.region) DisposeRgn(l.region);
}

// Tells whether an update of this window must not be offered again within the same WaitNextEvent
// call.
bool UpdatesTaken::PassOver(WindowRef w) const {
  const auto it = std::find_if(left_.begin(), left_.end(), [w](const Left& l) { return l.window == w; });
  if (it == left_.end()) return false;
  // No region means the update was taken and Handled has not yet recorded what remained.
  if (!it->region) return true;
  RgnHandle added = NewRgn();
  // Only area added since the last handling counts. If rows 0 to 10 were left and rows 0 to 20 now
  // need drawing, 10 to 20 are new and the window is offered again; if still 0 to 10, it is passed
  // over.
  DiffRgn(w->updateRgn, it->region, added);
  const bool nothing = EmptyRgn(added);
  DisposeRgn(added);
  return nothing;
}

void UpdatesTaken::Taken(WindowRef w) {
  const auto it = std::find_if(left_.begin(), left_.end(), [w](const Left& l) { return l.window == w; });
  if (it == left_.end()) {
    left_.push_back(Left{w, nullptr});
  } else if (it->region) {
    DisposeRgn(it->region);
    it->region = nullptr;
  }
}

// Must follow the dispatch of the update event. A window that is fully drawn is forgotten;
// otherwise the remaining region is kept as the mark for PassOver. Without it, a window whose
// handler leaves its region dirty would be offered endlessly.
void UpdatesTaken::Handled(WindowRef w) {
  const auto it = std::find_if(left_.begin(), left_.end(), [w](const Left& l) { return l.window == w; });
  if (it == left_.end()) return;
  if (!IsWindowUpdatePending(w)) {
    if (it->region) DisposeRgn(it->region);
    left_.erase(it);
    return;
  }
  if (!it->region) it->region = NewRgn();
  // A copy is needed because the window's own region goes on changing.
  CopyRgn(w->updateRgn, it->region);
}

// Looks for pending activations first, then queued events, then windows that need drawing. Pulled
// or only peeked at, the result carries a reference that the caller must release.
EventRef TakeNextEvent(UInt32 numTypes, const EventTypeSpec* list, EventMask classicMask, bool pull,
                       UpdatesTaken* updated) {
  WindowRef w = nullptr;
  bool active = false;
  // Only peeks, so an activation that the filters reject stays pending; it is consumed below once
  // it matches and `pull` is set.
  if (wm::TakeActivation(&w, &active, false)) {
    EventRef e = WindowEvent(active ? kEventWindowActivated : kEventWindowDeactivated, w);
    if (Matches(e, numTypes, list, classicMask)) {
      if (pull) wm::TakeActivation(&w, &active, true);
      return e;
    }
    ReleaseEvent(e);
  }
  {
    const bool othersInput = InputWaitsForOtherThread();
    QueueState& q = Q();
    std::lock_guard<std::recursive_mutex> guard(q.lock);
    for (auto it = q.events.begin(); it != q.events.end(); ++it) {
      EventRef e = *it;
      // Input meant for another thread's modal loop is skipped but stays queued for that thread.
      if (!Matches(e, numTypes, list, classicMask) || (othersInput && IsPersonsInput(e))) continue;
      if (pull) {
        // The queue's reference passes to the caller, so there is no release here.
        q.events.erase(it);
        e->queued = false;
        ApplyInputState(e);
      } else {
        // The queue keeps its own reference, so a peek needs a second one for the caller.
        RetainEvent(e);
      }
      return e;
    }
  }
  // Updates are derived from the windows' state and come last. Taking one does not clear it: the
  // window counts as pending until its update region is dealt with.
  for (WindowRef win : wm::AllWindows()) {
    if (!IsWindowVisible(win) || !IsWindowUpdatePending(win)) continue;
    if (updated && updated->PassOver(win)) continue;
    EventRef e = WindowEvent(kEventWindowUpdate, win);
    if (!Matches(e, numTypes, list, classicMask)) {
      ReleaseEvent(e);
      continue;
    }
    if (updated && pull) updated->Taken(win);
    return e;
  }
  return nullptr;
}

void ResetQueue() {
  QueueState& q = Q();
  std::lock_guard<std::recursive_mutex> guard(q.lock);
  for (EventRef e : q.events) {
    e->queued = false;
    ReleaseEvent(e);
  }
  q.events.clear();
  q.systemMask = EventMask(everyEvent & ~keyUpMask);
  q.idleNulls = 0;
}

}  // namespace evt

using namespace evt;

// ---- Classic --------------------------------------------------------------------

Boolean WaitNextEvent(EventMask eventMask, EventRecord* theEvent, UInt32 sleep, RgnHandle mouseRgn) {
  if (!theEvent) return false;
  // Sleep is in ticks of 1/60 second: 30 gives a deadline 0.5 seconds away.
  const EventTime deadline = Now() + sleep / 60.0;
  RunTimersAndThreads();
  // Lives for one call, so a window left partly undrawn is offered again by the next call.
  UpdatesTaken updated;
  for (;;) {
    EventRef e = TakeNextEvent(0, nullptr, eventMask, true, &updated);
    if (!e) {
      if (InputQueuedForOtherThread() || QuitWaitsForOtherThread()) {
        RunTimersAndThreads();
        continue;
      }
      // WaitForInput is true after any sleep, even one cut short, so the queue is looked at again.
      // It is false past the deadline or with no display, and the call then ends in a null event.
      if (RunIdleActionAndTimers() || WaitForInput(deadline)) continue;
      break;
    }
    // Handlers see the event first; the program gets only what they leave unhandled and what has a
    // classic form.
    OSStatus handled = Dispatch(e);
    WindowRef drawn = nullptr;
    // A handler may have disposed of the window, so it is checked again before its region is read.
    if (e->eventClass == kEventClassWindow && e->kind == kEventWindowUpdate &&
        GetParam(e, kEventParamDirectObject, typeWindowRef, &drawn) && IsValidWindowPtr(drawn))
      updated.Handled(drawn);
    EventRecord record{};
    bool classic = ConvertEventRefToEventRecord(e, &record);
    ReleaseEvent(e);
    if (handled != eventNotHandledErr || !classic) continue;
    // By now the event is dispatched and gone from the queue, so a key-up under the default mask
    // reaches handlers but is not returned.
    if (!(MaskOf(record.what) & eventMask) || !(MaskOf(record.what) & Q().systemMask)) continue;
    *theEvent = record;
    Q().idleNulls = 0;
    return true;
  }
  NullEvent(theEvent);
  // A pointer outside mouseRgn turns the null event into a mouse-moved one, which does not count
  // as idle.
  if (mouseRgn && (eventMask & osMask) && !PtInRgn(Input().mouse, mouseRgn)) {
    theEvent->what = osEvt;
    theEvent->message = mouseMovedMessage << 24;
    return true;
  }
  NoteIdle();
  return false;
}

Boolean GetNextEvent(EventMask eventMask, EventRecord* theEvent) {
  // With a sleep of 0 the deadline is already reached, so it does not sleep in the display, but
  // handlers still run.
  return WaitNextEvent(eventMask, theEvent, 0, nullptr);
}

// Peeks without dispatching: no handler runs, and the event stays where it is.
Boolean EventAvail(EventMask eventMask, EventRecord* theEvent) {
  if (!theEvent) return false;
  EventRef e = TakeNextEvent(0, nullptr, eventMask, false, nullptr);
  EventRecord record{};
  bool found = e && ConvertEventRefToEventRecord(e, &record) && (MaskOf(record.what) & eventMask);
  if (e) ReleaseEvent(e);
  if (found) {
    *theEvent = record;
    return true;
  }
  NullEvent(theEvent);
  return false;
}

OSErr PostEvent(EventKind eventNum, unsigned long eventMsg) {
  QueueState& q = Q();
  std::lock_guard<std::recursive_mutex> guard(q.lock);
  if (!(MaskOf(eventNum) & q.systemMask)) return evtNotEnb;
  if (q.events.size() >= kMaxQueued) return queueFull;
  EventRecord r{};
  r.what = eventNum;
  r.message = eventMsg;
  r.when = TickCount();
  r.where = Input().mouse;
  r.modifiers = ClassicModifiers();
  EventRef e = NewEventForRecord(r);
  // Keeps ApplyInputState from changing the mouse and key state when this event is taken.
  e->posted = true;
  Enqueue(q, e, false);
  return noErr;
}

void FlushEvents(EventMask whichMask, EventMask stopMask) {
  QueueState& q = Q();
  std::lock_guard<std::recursive_mutex> guard(q.lock);
  std::vector<EventRef> kept;
  bool stopped = false;
  for (EventRef e : q.events) {
    EventMask m = MaskOf(ClassicKind(e));
    // Tested before the removal, so the stopping event is itself kept, with all after it. Given
    // key, click, key, a whichMask for keys and a stopMask for clicks, only the first key goes.
    if (!stopped && (m & stopMask)) stopped = true;
    if (!stopped && (m & whichMask)) {
      e->queued = false;
      ReleaseEvent(e);
    } else {
      kept.push_back(e);
    }
  }
  q.events.swap(kept);
}

// Events already queued stay, but WaitNextEvent applies the new mask to them when it takes them.
void SetEventMask(EventMask value) {
  std::lock_guard<std::recursive_mutex> guard(Q().lock);
  Q().systemMask = value;
}

// ---- Carbon queue -------------------------------------------------------------

EventQueueRef GetMainEventQueue() {
  static OpaqueQueueMarker marker;
  return reinterpret_cast<EventQueueRef>(&marker);
}

EventQueueRef GetCurrentEventQueue() { return GetMainEventQueue(); }

OSStatus PostEventToQueue(EventQueueRef inQueue, EventRef inEvent, EventPriority inPriority) {
  if (inQueue != GetMainEventQueue() || !IsEvent(inEvent)) return paramErr;
  QueueState& q = Q();
  std::lock_guard<std::recursive_mutex> guard(q.lock);
  if (inEvent->queued) return eventAlreadyPostedErr;
  // The queue gets its own reference and the caller keeps its own. High priority goes to the very
  // front, ahead of earlier high-priority events too.
  Enqueue(q, RetainEvent(inEvent), inPriority == kEventPriorityHigh);
  return noErr;
}

OSStatus RemoveEventFromQueue(EventQueueRef inQueue, EventRef inEvent) {
  if (inQueue != GetMainEventQueue()) return paramErr;
  QueueState& q = Q();
  std::lock_guard<std::recursive_mutex> guard(q.lock);
  // Compares pointers only, so inEvent is not read until it is known to be queued.
  auto it = std::find(q.events.begin(), q.events.end(), inEvent);
  if (it == q.events.end()) return eventNotInQueueErr;
  q.events.erase(it);
  inEvent->queued = false;
  // Drops the queue's reference; a caller that goes on using the event must hold one of its own.
  ReleaseEvent(inEvent);
  return noErr;
}

UInt32 GetNumEventsInQueue(EventQueueRef inQueue) {
  if (inQueue != GetMainEventQueue()) return 0;
  std::lock_guard<std::recursive_mutex> guard(Q().lock);
  // Pending activations and window updates are not counted, as they are never queued.
  return UInt32(Q().events.size());
}

OSStatus FlushEventQueue(EventQueueRef inQueue) { return FlushEventsMatchingListFromQueue(inQueue, 0, nullptr); }

OSStatus FlushEventsMatchingListFromQueue(EventQueueRef inQueue, UInt32 inNumTypes, const EventTypeSpec* inList) {
  if (inQueue != GetMainEventQueue()) return paramErr;
  QueueState& q = Q();
  std::lock_guard<std::recursive_mutex> guard(q.lock);
  std::vector<EventRef> kept;
  for (EventRef e : q.events) {
    if (InList(e, inNumTypes, inList)) {
      e->queued = false;
      ReleaseEvent(e);
    } else {
      kept.push_back(e);
    }
  }
  q.events.swap(kept);
  return noErr;
}

// Hands the event over without dispatching it; the caller sends it to a target and releases it.
OSStatus ReceiveNextEvent(UInt32 inNumTypes, const EventTypeSpec* inList, EventTimeout inTimeout,
                          Boolean inPullEvent, EventRef* outEvent) {
  if (!outEvent || (inNumTypes && !inList)) return paramErr;
  constexpr EventTime kNever = std::numeric_limits<EventTime>::infinity();
  const EventTime deadline = inTimeout < 0 ? kNever : Now() + inTimeout;
  for (;;) {
    // Must be read before looking for events: a post that arrives after the look then makes
    // WaitForEvents return at once instead of being slept through.
    const std::uint64_t seen = PostsSoFar();
    RunTimersAndThreads();
    if (TakeQuitRequest()) return eventLoopQuitErr;
    if (EventRef e = TakeNextEvent(inNumTypes, inList, 0, inPullEvent, nullptr)) {
      *outEvent = e;
      return noErr;
    }
    if (InputQueuedForOtherThread() || QuitWaitsForOtherThread() || TBUITestRunIdleAction()) continue;
    const EventTime now = Now();
    // Checked after a look at the queue, so a timeout of 0 still returns an event that is ready.
    if (now >= deadline) return eventLoopTimedOutErr;
    EventTime next = kNever;
    NextTimerTime(&next);
    EventTime wake = std::min(deadline, next);
    // With a display, the wait sleeps in the display, which a post also wakes.
    if (WaitForInput(wake)) continue;
    if (wake == kNever) {
      // Headless, nothing but a timer or another thread's post can bring an
      // event: a wait without either would never end.
      if (!PostsMayCome()) return eventLoopTimedOutErr;
      // Wakes every 0.25 seconds to ask PostsMayCome again, so the wait ends once the last task
      // has finished.
      wake = now + kPosterCheckInterval;
    }
    // A timer already due gives a time in the past; it is raised to now, and the next turn fires
    // it.
    WaitForEvents(seen, std::max(wake, now));
  }
}
