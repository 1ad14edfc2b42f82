// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse and the keyboard as the events taken so far left them, and the
// tracking calls that follow the mouse through the queued mouse events.

#include "EventInternals.h"

#include <toolbox/UITestDriver.h>

#include <cstring>
#include <mutex>

namespace {

constexpr UInt32 kDoubleClickTicks = 30;
constexpr UInt32 kCaretTicks = 32;

// The keys a tracking loop takes from the queue besides the mouse.
enum class Keys { kNone, kEscape, kAll };

UInt32 KeyCodeOf(EventRef e) {
  UInt32 code = 0;
  evt::GetParam(e, kEventParamKeyCode, typeUInt32, &code);
  return code;
}

// The first queued mouse event, or key-down of `keys` ahead of it; null when
// none is queued, or when the input waits for another thread's modal loop.
EventRef FirstQueuedMouse(Keys keys) {
  if (evt::InputWaitsForOtherThread()) return nullptr;
  return evt::FindQueued([keys](EventRef e) {
    if (e->eventClass == kEventClassMouse) {
      return e->kind == kEventMouseDown || e->kind == kEventMouseUp || e->kind == kEventMouseMoved ||
             e->kind == kEventMouseDragged;
    }
    if (keys == Keys::kNone || e->eventClass != kEventClassKeyboard) return false;
    if (e->kind != kEventRawKeyDown && !(keys == Keys::kAll && e->kind == kEventRawKeyRepeat)) return false;
    return keys == Keys::kAll || KeyCodeOf(e) == kVK_Escape;
  });
}

bool TrackingCancelled() { return TBQuittingWithoutAsking() || evt::InputWaitsForOtherThread(); }

// The next queued mouse event, running driver actions while none is queued.
// With timers (the tracking loops), timers that came due during an action
// fire before the next event is taken; StillDown is no wait and fires none.
// With `moved`, a movement of the mouse with the button up (the display
// posts none: it only moves the mouse) ends the wait too, with null and
// *moved set, so that a tracking loop follows the free hand. Null at once
// when the program quits without asking (no hand will come) or another
// thread's modal loop takes the hand's input (an alert that came up while
// the press was tracked here): both cancel the tracking.
EventRef NextQueuedMouse(Keys keys, bool timers, bool* moved = nullptr) {
  const Point start = evt::Input().mouse;
  for (;;) {
    if (TrackingCancelled()) return nullptr;
    if (EventRef e = FirstQueuedMouse(keys)) return e;
    if (timers ? evt::RunIdleActionAndTimers() : TBUITestRunIdleAction()) continue;
    if (moved && (evt::Input().mouse.h != start.h || evt::Input().mouse.v != start.v)) {
      *moved = true;
      return nullptr;
    }
    // With a display the person's hand brings the next movement.
    if (!evt::WaitForInput(std::numeric_limits<EventTime>::infinity())) return nullptr;
  }
}

void Take(EventRef e) {
  RemoveEventFromQueue(GetMainEventQueue(), RetainEvent(e));
  evt::ApplyInputState(e);
  ReleaseEvent(e);
}

Point ToPortLocal(CGrafPtr port, Point global) {
  if (!IsValidPort(port)) GetPort(&port);
  const Rect& b = (**port->portPixMap).bounds;
  return Point{SInt16(global.v - port->globalOrigin.v + b.top), SInt16(global.h - port->globalOrigin.h + b.left)};
}

// One step of a tracking loop: the next mouse movement, release or cancel,
// or with Keys::kAll a key pressed (its code in *keyCode). A program that
// quits without asking cancels the tracking: a release would choose what
// lies under the pointer.
MouseTrackingResult TrackStep(Keys keys = Keys::kEscape, UInt16* keyCode = nullptr) {
  bool moved = false;
  EventRef e = NextQueuedMouse(keys, true, &moved);
  if (moved) return kMouseTrackingMouseMoved;
  if (!e) {
    evt::ReleaseButton();
    return TrackingCancelled() ? kMouseTrackingUserCancelled : kMouseTrackingMouseUp;
  }
  const UInt32 eventClass = e->eventClass, kind = e->kind;
  const UInt32 code = eventClass == kEventClassKeyboard ? KeyCodeOf(e) : 0;
  Take(e);
  if (eventClass == kEventClassKeyboard) {
    if (keys != Keys::kAll) return kMouseTrackingUserCancelled;
    *keyCode = UInt16(code);
    return kTBMouseTrackingKeyDown;
  }
  switch (kind) {
    case kEventMouseDown: return kMouseTrackingMouseDown;
    case kEventMouseUp: return kMouseTrackingMouseUp;
    case kEventMouseDragged: return kMouseTrackingMouseDragged;
    default: return kMouseTrackingMouseMoved;
  }
}

}  // namespace

namespace evt {

InputState& Input() {
  static InputState* state = new InputState;  // never destroyed: PostEvent reads it from any thread
  return *state;
}

void ResetInput() {
  auto lock = LockQueue();
  Input() = InputState{};
}

void ReleaseButton() {
  auto lock = LockQueue();
  Input().button = false;
}

EventModifiers ClassicModifiers() {
  const InputState& in = Input();
  return EventModifiers(in.modifiers | (in.button ? 0 : btnState));
}

}  // namespace evt

using namespace evt;

bool Button() { return Input().button; }

bool StillDown() {
  if (!Input().button) return false;
  EventRef e = NextQueuedMouse(Keys::kNone, false);
  if (!e || e->kind == kEventMouseDown) {
    ReleaseButton();
    return false;
  }
  if (e->kind == kEventMouseUp) return false;
  Take(e);
  return Input().button;
}

bool WaitMouseUp() {
  if (StillDown()) return true;
  EventRef e = FirstQueuedMouse(Keys::kNone);
  if (e && e->kind == kEventMouseUp) Take(e);
  return false;
}

void GetMouse(Point* mouseLoc) {
  if (!mouseLoc) return;
  CGrafPtr port = nullptr;
  GetPort(&port);
  *mouseLoc = ToPortLocal(port, Input().mouse);
}

void GetGlobalMouse(Point* globalMouse) {
  if (globalMouse) *globalMouse = Input().mouse;
}

void GetKeys(KeyMap theKeys) {
  if (!theKeys) return;
  UInt8 bytes[16] = {};
  auto press = [&bytes](unsigned code) { bytes[code >> 3] |= UInt8(1u << (code & 7)); };
  const InputState& in = Input();
  if (in.modifiers & cmdKey) press(kVK_Command);
  if (in.modifiers & shiftKey) press(kVK_Shift);
  if (in.modifiers & alphaLock) press(kVK_CapsLock);
  if (in.modifiers & optionKey) press(kVK_Option);
  if (in.modifiers & controlKey) press(kVK_Control);
  if (in.keyDown < 128) press(in.keyDown);
  std::memcpy(theKeys, bytes, sizeof bytes);
}

UInt32 GetCurrentKeyModifiers() { return ClassicModifiers(); }
UInt32 GetDblTime() { return kDoubleClickTicks; }
UInt32 GetCaretTime() { return kCaretTicks; }

OSStatus TrackMouseLocation(CGrafPtr inPort, Point* outPt, MouseTrackingResult* outResult) {
  if (!outPt || !outResult) return paramErr;
  RunTimersAndThreads();
  *outResult = TrackStep();
  *outPt = ToPortLocal(inPort, Input().mouse);
  return noErr;
}

OSStatus TBTrackMouseLocationOrKey(CGrafPtr inPort, Point* outPt, MouseTrackingResult* outResult,
                                   UInt16* outKeyCode) {
  if (!outPt || !outResult || !outKeyCode) return paramErr;
  RunTimersAndThreads();
  *outKeyCode = 0;
  *outResult = TrackStep(Keys::kAll, outKeyCode);
  *outPt = ToPortLocal(inPort, Input().mouse);
  return noErr;
}

OSStatus TrackMouseRegion(CGrafPtr inPort, RgnHandle inRegion, Boolean* ioWasInRgn,
                          MouseTrackingResult* outResult) {
  if (!inRegion || !ioWasInRgn || !outResult) return paramErr;
  RunTimersAndThreads();
  for (;;) {
    MouseTrackingResult r = TrackStep();
    const bool inside = PtInRgn(ToPortLocal(inPort, Input().mouse), inRegion);
    if (r == kMouseTrackingMouseDragged || r == kMouseTrackingMouseMoved) {
      if (inside == bool(*ioWasInRgn)) continue;
      r = inside ? kMouseTrackingMouseEntered : kMouseTrackingMouseExited;
    }
    *ioWasInRgn = inside;
    *outResult = r;
    return noErr;
  }
}
