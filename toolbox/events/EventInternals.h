// SPDX-License-Identifier: GPL-3.0-or-later
// What the event units share with each other, the Window Manager and the
// test driver: event objects, targets, the queue and the input state.
#pragma once

#include <toolbox/CarbonEvents.h>
#include <toolbox/Threads.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <vector>

struct OpaqueEventRef {
  struct Param {
    EventParamName name;
    EventParamType type;
    std::vector<std::uint8_t> data;
  };
  UInt32 eventClass = 0;
  UInt32 kind = 0;
  EventTime when = 0;
  EventAttributes attributes = 0;
  std::atomic<int> refs{1};  // a thread that posted an event releases it while the main thread takes it
  bool queued = false;       // changed under the queue's lock
  bool posted = false;       // made by PostEvent: taking it leaves the mouse and keys as they are
  std::vector<Param> params;
};

struct OpaqueEventHandlerRef {
  EventTargetRef target = nullptr;
  EventHandlerUPP proc = nullptr;
  void* userData = nullptr;
  std::vector<EventTypeSpec> types;
  bool removed = false;
};

struct OpaqueEventTargetRef {
  EventTargetRef parent = nullptr;  // null: the application (for every target but the application's)
  bool isApplication = false;
  WindowRef window = nullptr;       // a window's target
  std::vector<EventHandlerRef> handlers;  // in install order; run newest first
  TBStandardHandlerProc standard = nullptr;
  void* standardRefCon = nullptr;
  bool disposed = false;
};

namespace evt {

// ---- Objects ----------------------------------------------------------------
EventRef NewEvent(UInt32 eventClass, UInt32 kind);  // now, one reference
// The Carbon form of a classic record, or an event that only carries it.
EventRef NewEventForRecord(const EventRecord& r);
bool IsEvent(EventRef e);
template <typename T>
void SetParam(EventRef e, EventParamName name, EventParamType type, const T& value) {
  SetEventParameter(e, name, type, sizeof(T), &value);
}
template <typename T>
bool GetParam(EventRef e, EventParamName name, EventParamType type, T* value) {
  return GetEventParameter(e, name, type, nullptr, sizeof(T), nullptr, value) == noErr;
}
bool IsTarget(EventTargetRef t);
// A window's target, made and disposed by the Window Manager.
EventTargetRef NewWindowTarget(WindowRef window);

// Targets and handlers are freed only when no dispatch is running, so a
// handler may remove itself or dispose of its window.
void CollectGarbage();

// ---- The queue ----------------------------------------------------------------
// The first waiting event that match accepts (oldest first, high-priority
// events ahead of the rest), or null. Other threads may post meanwhile; the
// event stays valid while it waits, as only the main thread takes events.
EventRef FindQueued(const std::function<bool(EventRef)>& match);
// The queue's lock. Other threads read the input state under it when they
// post, so the main thread changes that state only while holding it.
std::unique_lock<std::recursive_mutex> LockQueue();
// Taking an event from the queue applies its mouse and key state.
void ApplyInputState(EventRef e);
// The classic kind of a queued event (0 when it has no classic form).
EventKind ClassicKind(EventRef e);
EventMask MaskOf(EventKind kind);

// Routing of dispatch (GetEventDispatcherTarget): the target the event goes to.
EventTargetRef RouteTarget(EventRef e);
// Sends through the dispatcher: modal states refuse clicks outside their window.
OSStatus Dispatch(EventRef e);

// ---- Waiting ------------------------------------------------------------------
// One turn of every wait: a yield to the cooperative threads and the timers
// that are due.
void RunTimersAndThreads();
// Runs the test driver's next action for a wait that found nothing queued,
// then the turn of a wait, so that timers that came due in the time the
// action let pass fire before the next event is taken; false when no action
// was waiting.
bool RunIdleActionAndTimers();
// The toolbox clock in seconds.
EventTime Now();
// The next time a timer fires; false when none is set.
bool NextTimerTime(EventTime* when);
// Sleeps (system clock) or advances the clock (manual clock) to when.
void WaitUntil(EventTime when);
// The wait for events and its wake, in one place so that a display backend
// can route the same wait through its own. A wait takes PostsSoFar() before
// it looks at the queue; WaitForEvents then returns at `when` or as soon as
// an event has been posted since (from any thread: every post wakes it). On
// the manual clock it advances the clock to `when`, as WaitUntil does.
std::uint64_t PostsSoFar();
void WaitForEvents(std::uint64_t seenPosts, EventTime when);
// True when a wait with no time-out and no timer may still end: on the
// system clock, while a preemptive task runs that can post.
bool PostsMayCome();
// The window updates one wait has handed out. A window whose update was
// handled and left pending (undrawn, or invalidated again by its own
// drawing) is not handed out again in that wait, or the wait would spin on
// it, until its update region gains area beyond what was left then (the
// window manager sized it, a handled click grew it).
class UpdatesTaken {
 public:
  UpdatesTaken() = default;
  UpdatesTaken(const UpdatesTaken&) = delete;
  UpdatesTaken& operator=(const UpdatesTaken&) = delete;
  ~UpdatesTaken();
  // Whether `w`'s update is to be passed over: taken, and nothing added since.
  bool PassOver(WindowRef w) const;
  void Taken(WindowRef w);
  // After its update event was dispatched: what it left pending.
  void Handled(WindowRef w);

 private:
  struct Left {
    WindowRef window;
    RgnHandle region;  // null while its event is out
  };
  std::vector<Left> left_;
};

// The next event a wait may take: activations first, then the queue, then
// window updates (see UpdatesTaken); null for none. The event is taken from
// the queue and retained for the caller.
EventRef TakeNextEvent(UInt32 numTypes, const EventTypeSpec* list, EventMask classicMask, bool pull,
                       UpdatesTaken* updated);

// ---- Outside input (InputSource.cpp) ---------------------------------------------
// Queues what the display received since the last turn (nothing headless).
void PollInput();
// With a display: sleeps in it until input arrives, the next timer is due or
// deadline (Now() clock; infinity for none) passes, then takes a turn; true
// when it slept. False at once headless or when deadline has passed.
bool WaitForInput(EventTime deadline);
// Ends the display's sleep (any thread).
void WakeInputWait();

// ---- Input state ----------------------------------------------------------------
struct InputState {
  Point mouse{0, 0};  // global
  bool button = false;
  EventModifiers modifiers = 0;  // keys only (no button bit)
  UInt16 keyDown = 0xFFFF;       // key code held, 0xFFFF for none
  UInt32 lastClickTicks = 0;
  Point lastClickWhere{-32768, -32768};
  UInt32 clickCount = 0;  // of the last press taken: 2 for a double click's second
};
// Read by the main thread freely, by others under LockQueue; written under it.
InputState& Input();
void ResetInput();
// Headless, no one holds the button beyond the queued events.
void ReleaseButton();
// Classic modifiers of the current state (button bit set while up).
EventModifiers ClassicModifiers();

// ---- Application-modal states and loops ----------------------------------------
bool IsRefusedByModalState(WindowRef clicked);
// True while the innermost modal state's loop runs on another thread than
// the caller's: a person's keys and clicks wait for that loop's waits.
bool InputWaitsForOtherThread();
// True while a quit is asked of a modal loop on another thread than the
// caller's and its wait has not taken it: a wait lets that thread run rather
// than sleep, so that the loop ends when asked, not at the caller's next
// event.
bool QuitWaitsForOtherThread();
// True when w is the innermost modal window and its loop reads its keys and
// clicks itself (TBModalLoopScope's readsInput).
bool ModalLoopReadsInput(WindowRef w);
// A person's input: mouse, keyboard and text events.
bool IsPersonsInput(EventRef e);
// True when input is queued that waits for another thread's loop: a wait
// lets that thread run rather than sleep or play the test driver's next
// action.
bool InputQueuedForOtherThread();
// A disposed window ends its modal state and its loop.
void ForgetModalWindow(WindowRef w);
// The application's standard handler while a loop runs: window updates
// (BeginUpdate, kEventWindowDrawContent, EndUpdate) and the quit command.
OSStatus AppStandardHandler(EventTargetRef target, EventRef e, void* refCon);
// The caller's thread (kNoThreadID for one the Thread Manager does not run).
ThreadID CurrentThread();
// Asks the next wait on `thread` to end (eventLoopQuitErr), once.
void RequestQuit(ThreadID thread);
// True once after QuitEventLoop (or a loop's quit) asked the loop that the
// caller's thread runs to end.
bool TakeQuitRequest();
// True while a quit asked of `thread`'s waits is not yet taken.
bool QuitRequestedFor(ThreadID thread);
// Drops every quit not yet taken (test sessions).
void ForgetQuitRequests();

// ---- Ending without a question (Ending.cpp) ---------------------------------
// Posts a kHICommandQuit command.
void PostQuit(EventPriority priority);
// Closes `w` as the desktop's close would: its close event when it has a
// close box, else Escape (with `modifiers`) when it is the front window.
void PostWindowClose(WindowRef w, UInt32 modifiers);
// Takes the request to quit without asking; false for any other event.
bool DispatchEnding(EventRef e);
// Forgets that the program was told to quit without asking (test sessions).
void ForgetEnding();

// Empty the queue; end every modal state and forget quit requests (test
// sessions).
void ResetQueue();
void ResetLoops();

}  // namespace evt
