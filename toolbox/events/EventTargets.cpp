// SPDX-License-Identifier: GPL-3.0-or-later
// Event targets and their handler stacks: installing and removing handlers,
// sending an event through a target's chain (its handlers newest first, its
// standard handler, then its parent's chain), and the routing of dispatch.

#include "EventInternals.h"
#include "WindowInternals.h"

#include <toolbox/Sound.h>

#include <algorithm>
#include <unordered_set>

namespace {

// One link of a chain: a handler, or the standard handler of a target.
struct Step {
  // Exactly one of the two fields is set in a step; RunChain tests this one to tell which.
  EventHandlerRef handler = nullptr;
  EventTargetRef standardOf = nullptr;
};

// A snapshot taken when an event is sent. Handlers installed during the dispatch are not in it,
// and ones removed meanwhile are skipped by RunChain.
struct Chain {
  std::vector<Step> steps;
};

OpaqueEventTargetRef& AppTarget() {
  // Never destroyed: window teardown at exit still sends events through it.
  static OpaqueEventTargetRef* app = [] {
    auto* t = new OpaqueEventTargetRef;
    // Marks where each chain ends. This target is not in the registry, so IsTarget tests for it
    // separately and TBDisposeEventTarget ignores it.
    t->isApplication = true;
    return t;
  }();
  return *app;
}

// The sets hold what is live, so a stale pointer can be refused without reading through it. The
// dead lists keep removed objects in memory while a running chain may still point at them.
struct Registry {
  std::unordered_set<EventTargetRef> targets;
  std::unordered_set<EventHandlerRef> handlers;
  std::vector<EventHandlerRef> deadHandlers;
  std::vector<EventTargetRef> deadTargets;
  // Counts RunChain calls in progress, nested ones included; nothing is deleted while it is above
  // 0.
  int dispatchDepth = 0;
};

Registry& Reg() {
  static Registry* r = new Registry;  // never destroyed: window teardown at exit disposes of targets
  return *r;
}

bool Matches(EventHandlerRef h, EventRef e) {
  return std::any_of(h->types.begin(), h->types.end(), [e](const EventTypeSpec& t) {
    return t.eventClass == e->eventClass && t.eventKind == e->kind;
  });
}

EventTargetRef ParentOf(EventTargetRef t) {
  if (t->isApplication) return nullptr;
  // A parent that is missing or already disposed of is replaced by the application, so events
  // still get there.
  return t->parent && evt::IsTarget(t->parent) ? t->parent : &AppTarget();
}

// The handlers of target and its parents, or with `alone` of target only.
Chain BuildChain(EventRef e, EventTargetRef target, bool alone = false) {
  Chain chain;
  for (EventTargetRef t = target; t; t = alone ? nullptr : ParentOf(t)) {
    if (t->disposed) continue;
    // Handlers are stored in order of installation, so walking backwards puts the newest first.
    for (auto it = t->handlers.rbegin(); it != t->handlers.rend(); ++it) {
      if (Matches(*it, e)) chain.steps.push_back({*it, nullptr});
    }
    // A standard handler has no type list and joins the chain for every event.
    if (t->standard) chain.steps.push_back({nullptr, t});
  }
  return chain;
}

void RemoveTypes(EventHandlerRef h, UInt32 n, const EventTypeSpec* list) {
  for (UInt32 i = 0; i < n; ++i) {
    auto& types = h->types;
    types.erase(std::remove_if(types.begin(), types.end(),
                               [&](const EventTypeSpec& t) {
                                 return t.eventClass == list[i].eventClass && t.eventKind == list[i].eventKind;
                               }),
                types.end());
  }
}

}  // namespace

// Lives on RunChain's stack for one handler call, so a handler must not keep the pointer after it
// returns.
struct OpaqueEventHandlerCallRef {
  Chain* chain;
  size_t index;
};

namespace {

// Runs steps until one returns something other than eventNotHandledErr. If A declines and B
// returns noErr, the steps after B don't run. With no step left to run, the result is
// eventNotHandledErr.
OSStatus RunChain(Chain& chain, size_t from, EventRef e) {
  Registry& reg = Reg();
  ++reg.dispatchDepth;
  OSStatus result = eventNotHandledErr;
  for (size_t i = from; i < chain.steps.size(); ++i) {
    const Step& s = chain.steps[i];
    if (s.handler) {
      // An earlier handler in this chain may have removed this one; the object is still readable
      // because deletion waits for the dispatch to end.
      if (s.handler->removed || s.handler->target->disposed) continue;
      OpaqueEventHandlerCallRef call{&chain, i};
      result = s.handler->proc(&call, e, s.handler->userData);
    } else {
      if (s.standardOf->disposed || !s.standardOf->standard) continue;
      result = s.standardOf->standard(s.standardOf, e, s.standardOf->standardRefCon);
    }
    if (result != eventNotHandledErr) break;
  }
  --reg.dispatchDepth;
  return result;
}

}  // namespace

namespace evt {

bool IsTarget(EventTargetRef t) { return t && (t == &AppTarget() || Reg().targets.count(t) != 0); }

EventTargetRef NewWindowTarget(WindowRef window) {
  EventTargetRef t = TBCreateEventTarget(nullptr);
  t->window = window;
  return t;
}

// Called after each send and removal; calls from inside a handler do nothing, and the outermost
// send cleans up.
void CollectGarbage() {
  Registry& reg = Reg();
  if (reg.dispatchDepth > 0) return;
  for (EventHandlerRef h : reg.deadHandlers) delete h;
  for (EventTargetRef t : reg.deadTargets) delete t;
  reg.deadHandlers.clear();
  reg.deadTargets.clear();
}

EventTargetRef RouteTarget(EventRef e) {
  switch (e->eventClass) {
    case kEventClassMouse: {
      // The current position serves when the event carries none.
      Point where = Input().mouse;
      GetParam(e, kEventParamMouseLocation, typeQDPoint, &where);
      WindowRef window = nullptr;
      FindWindow(where, &window);
      return window ? GetWindowEventTarget(window) : &AppTarget();
    }
    case kEventClassKeyboard:
    case kEventClassTextInput:
    case kEventClassCommand:
      return GetUserFocusEventTarget();
    case kEventClassWindow: {
      WindowRef window = nullptr;
      // The window may be gone since the event was made; the event then goes to the application.
      if (GetParam(e, kEventParamDirectObject, typeWindowRef, &window) && IsValidWindowPtr(window)) {
        return GetWindowEventTarget(window);
      }
      return &AppTarget();
    }
    default:
      return &AppTarget();
  }
}

OSStatus Dispatch(EventRef e) {
  // An event consumed here counts as handled, so WaitNextEvent goes on to the next one.
  if (DispatchEnding(e)) return noErr;
  if (e->eventClass == kEventClassMouse && e->kind == kEventMouseDown) {
    Point where = Input().mouse;
    GetParam(e, kEventParamMouseLocation, typeQDPoint, &where);
    WindowRef window = nullptr;
    FindWindow(where, &window);
    // A click refused by a modal state only beeps. Returning noErr keeps it from handlers and from
    // the program.
    if (IsRefusedByModalState(window)) {
      SysBeep(1);
      return noErr;
    }
    // Comes before routing and the handlers, so they already see the clicked window as the
    // keyboard window; it is null for a click outside all windows.
    wm::SetKeyboardWindow(window);
  }
  EventTargetRef target = RouteTarget(e);
  // The keys and clicks of a window whose modal loop reads them itself
  // (an alert's) go to that loop, past the application's handlers.
  if (IsPersonsInput(e) && IsTarget(target) && ModalLoopReadsInput(target->window)) {
    RetainEvent(e);
    // `true` leaves out the parents, so the application's handlers never see this input.
    Chain chain = BuildChain(e, target, true);
    const OSStatus result = RunChain(chain, 0, e);
    ReleaseEvent(e);
    CollectGarbage();
    return result;
  }
  return SendEventToEventTarget(e, target);
}

}  // namespace evt

using namespace evt;

EventTargetRef GetApplicationEventTarget() { return &AppTarget(); }

// An application-modal window comes before the active window; with neither, the application gets
// the keys.
EventTargetRef GetUserFocusEventTarget() {
  WindowRef focus = TBAppModalWindow();
  if (!focus) focus = ActiveNonFloatingWindow();
  return focus ? GetWindowEventTarget(focus) : &AppTarget();
}

// The dispatcher is a marker only: SendEventToEventTarget routes events sent to it.
EventTargetRef GetEventDispatcherTarget() {
  // Not registered, so IsTarget is false for it and InstallEventHandler returns paramErr.
  static OpaqueEventTargetRef* dispatcher = new OpaqueEventTargetRef;
  return dispatcher;
}

OSStatus InstallEventHandler(EventTargetRef inTarget, EventHandlerUPP inHandler, UInt32 inNumTypes,
                             const EventTypeSpec* inList, void* inUserData, EventHandlerRef* outRef) {
  if (!IsTarget(inTarget) || inTarget->disposed || !inHandler || (inNumTypes && !inList)) return paramErr;
  auto* h = new OpaqueEventHandlerRef;
  h->target = inTarget;
  h->proc = inHandler;
  h->userData = inUserData;
  // The types are copied, so the caller's list need not outlive the call.
  h->types.assign(inList, inList + inNumTypes);
  inTarget->handlers.push_back(h);
  Reg().handlers.insert(h);
  if (outRef) *outRef = h;
  return noErr;
}

OSStatus RemoveEventHandler(EventHandlerRef inHandlerRef) {
  Registry& reg = Reg();
  if (!reg.handlers.count(inHandlerRef)) return paramErr;
  auto& list = inHandlerRef->target->handlers;
  list.erase(std::remove(list.begin(), list.end(), inHandlerRef), list.end());
  reg.handlers.erase(inHandlerRef);
  // Chains already built still hold this pointer, and the flag makes them skip it. Deletion is
  // deferred because a handler may remove itself while it runs.
  inHandlerRef->removed = true;
  reg.deadHandlers.push_back(inHandlerRef);
  CollectGarbage();
  return noErr;
}

OSStatus AddEventTypesToHandler(EventHandlerRef inHandlerRef, UInt32 inNumTypes, const EventTypeSpec* inList) {
  if (!Reg().handlers.count(inHandlerRef) || (inNumTypes && !inList)) return paramErr;
  // Removing the listed types first keeps a type the handler already has from being stored twice.
  RemoveTypes(inHandlerRef, inNumTypes, inList);
  inHandlerRef->types.insert(inHandlerRef->types.end(), inList, inList + inNumTypes);
  return noErr;
}

OSStatus RemoveEventTypesFromHandler(EventHandlerRef inHandlerRef, UInt32 inNumTypes, const EventTypeSpec* inList) {
  if (!Reg().handlers.count(inHandlerRef) || (inNumTypes && !inList)) return paramErr;
  // A handler left with no types stays installed but matches nothing until types are added.
  RemoveTypes(inHandlerRef, inNumTypes, inList);
  return noErr;
}

OSStatus CallNextEventHandler(EventHandlerCallRef inCallRef, EventRef inEvent) {
  if (!inCallRef || !IsEvent(inEvent)) return paramErr;
  // Runs the rest of the same chain, from the step after the caller's. The outer loop then acts on
  // what the calling handler itself returns, not on this result.
  return RunChain(*inCallRef->chain, inCallRef->index + 1, inEvent);
}

OSStatus SendEventToEventTarget(EventRef inEvent, EventTargetRef inTarget) {
  if (!IsEvent(inEvent)) return paramErr;
  if (inTarget == GetEventDispatcherTarget()) return Dispatch(inEvent);
  if (!IsTarget(inTarget)) return paramErr;
  // Keeps the event alive through the chain even if a handler releases it.
  RetainEvent(inEvent);
  Chain chain = BuildChain(inEvent, inTarget);
  OSStatus result = RunChain(chain, 0, inEvent);
  ReleaseEvent(inEvent);
  CollectGarbage();
  return result;
}

EventTargetRef TBCreateEventTarget(EventTargetRef parent) {
  auto* t = new OpaqueEventTargetRef;
  t->parent = parent;
  Reg().targets.insert(t);
  return t;
}

// The target and its handlers stop being valid at once, but their memory is freed only when no
// dispatch is running, so a window can be closed from its own handler.
void TBDisposeEventTarget(EventTargetRef target) {
  Registry& reg = Reg();
  if (!reg.targets.count(target)) return;
  for (EventHandlerRef h : target->handlers) {
    h->removed = true;
    reg.handlers.erase(h);
    reg.deadHandlers.push_back(h);
  }
  target->handlers.clear();
  target->disposed = true;
  reg.targets.erase(target);
  reg.deadTargets.push_back(target);
  CollectGarbage();
}

// A null proc takes the standard handler away; a chain already running notices, since RunChain
// checks again.
void TBSetStandardEventHandler(EventTargetRef target, TBStandardHandlerProc proc, void* refCon) {
  if (!IsTarget(target)) return;
  target->standard = proc;
  target->standardRefCon = refCon;
}

OSStatus InstallStandardEventHandler(EventTargetRef inTarget) {
  if (inTarget == &AppTarget()) {
    TBSetStandardEventHandler(inTarget, AppStandardHandler, nullptr);
    return noErr;
  }
  // Besides the application, only targets tied to a window have a standard handler to install.
  if (!IsTarget(inTarget) || !inTarget->window) return paramErr;
  wm::InstallStandardWindowHandler(inTarget->window);
  return noErr;
}
