// SPDX-License-Identifier: GPL-3.0-or-later
// Event Manager: the classic event record, the event queue, the mouse and
// keyboard state, and the tracking calls that follow the mouse.
//
// One queue serves both event forms: it holds Carbon events (CarbonEvents.h);
// the classic calls see them as EventRecords. Mouse and key events come from
// the test driver (UITestDriver.h) or PostEvent; activate and update events
// are made by the Window Manager when windows change.
//
// Mouse and keyboard state follow the events taken from the queue: the mouse
// position, the button and the modifier keys are those of the last mouse or
// keyboard event taken that was not posted by PostEvent (by WaitNextEvent, GetNextEvent, ReceiveNextEvent or a
// tracking call). The tracking calls (StillDown, WaitMouseUp,
// TrackMouseLocation, and the Window and Control Managers' loops built on
// them) take queued mouse-moved, mouse-dragged and mouse-up events in order.
// Headless, no one holds the button beyond the queued events: while the
// button is down and no mouse event is queued, the tracking calls treat the
// button as released where the mouse is. Once the program quits without
// asking (TBQuitWithoutAsking) they wait no more: the button counts as
// released and a tracking step as cancelled.
//
// WaitNextEvent never sleeps: when nothing is queued it yields to the
// cooperative threads, runs the event-loop timers that are due on the
// toolbox clock (Time.h; tests drive it) and returns a null event. Events it
// takes are first sent to the Carbon event handlers (mouse events to the
// window under the mouse, keys to the focused window, window events to their
// window, others to the application); only events that no handler took come
// back as EventRecords.
//
// All calls belong to the main thread, except PostEvent.
#pragma once

#include <toolbox/MacTypes.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Time.h>  // TickCount: the clock of event times

using EventKind = UInt16;
using EventMask = UInt16;
using EventModifiers = UInt16;
using KeyMap = UInt32[4];
// The key map in bytes: key code k is bit (k & 7) of byte k / 8.
using KeyMapByteArray = UInt8[16];

struct EventRecord {
  EventKind what;
  // Keys: char code in the low byte, key code in the next. Update and
  // activate: the WindowRef. High-level: the event class. OS events: the
  // message kind in the high byte (see below).
  unsigned long message;
  UInt32 when;  // ticks
  Point where;  // global
  EventModifiers modifiers;
};

enum : EventKind {
  nullEvent = 0,
  mouseDown = 1,
  mouseUp = 2,
  keyDown = 3,
  keyUp = 4,
  autoKey = 5,
  updateEvt = 6,
  diskEvt = 7,
  activateEvt = 8,
  osEvt = 15,
  kHighLevelEvent = 23,
};

enum : EventMask {
  mDownMask = 1u << mouseDown,
  mUpMask = 1u << mouseUp,
  keyDownMask = 1u << keyDown,
  keyUpMask = 1u << keyUp,
  autoKeyMask = 1u << autoKey,
  updateMask = 1u << updateEvt,
  diskMask = 1u << diskEvt,
  activMask = 1u << activateEvt,
  highLevelEventMask = 0x0400,
  osMask = 1u << osEvt,
  everyEvent = 0xFFFF,
};

// Modifier bits and their bit numbers.
enum : EventModifiers {
  activeFlagBit = 0,  // activate: set for activation, clear for deactivation
  btnStateBit = 7,    // set while the button is UP
  cmdKeyBit = 8,
  shiftKeyBit = 9,
  alphaLockBit = 10,
  optionKeyBit = 11,
  controlKeyBit = 12,
  activeFlag = 1u << activeFlagBit,
  btnState = 1u << btnStateBit,
  cmdKey = 1u << cmdKeyBit,
  shiftKey = 1u << shiftKeyBit,
  alphaLock = 1u << alphaLockBit,
  optionKey = 1u << optionKeyBit,
  controlKey = 1u << controlKeyBit,
};

// Key codes of the modifier keys (bits in GetKeys' map) and of a few keys.
enum : UInt16 {
  kVK_Return = 0x24,
  kVK_Tab = 0x30,
  kVK_Space = 0x31,
  kVK_Delete = 0x33,
  kVK_Escape = 0x35,
  kVK_Command = 0x37,
  kVK_Shift = 0x38,
  kVK_CapsLock = 0x39,
  kVK_Option = 0x3A,
  kVK_Control = 0x3B,
  kVK_ANSI_KeypadEnter = 0x4C,
  kVK_LeftArrow = 0x7B,
  kVK_RightArrow = 0x7C,
  kVK_DownArrow = 0x7D,
  kVK_UpArrow = 0x7E,
};

// Message masks of key events and the OS-event kinds in the message's high byte.
enum : unsigned long {
  charCodeMask = 0x000000FF,
  keyCodeMask = 0x0000FF00,
  osEvtMessageMask = 0xFF000000,
  mouseMovedMessage = 0x00FA,
  suspendResumeMessage = 0x0001,
  resumeFlag = 1,
};

enum : OSErr { evtNotEnb = 1, queueFull = -1 };

// ---- The queue ------------------------------------------------------------

// Takes the first event of the mask (after Carbon handlers declined it; see
// above). sleep is not slept; mouseRgn, when given, makes a mouse-moved OS
// event when the mouse is outside it (global coordinates). false and a null
// event (with the current mouse, modifiers and time) when none is waiting.
Boolean WaitNextEvent(EventMask eventMask, EventRecord* theEvent, UInt32 sleep, RgnHandle mouseRgn);
Boolean GetNextEvent(EventMask eventMask, EventRecord* theEvent);
// The first waiting event of the mask, left in the queue (no handlers run).
Boolean EventAvail(EventMask eventMask, EventRecord* theEvent);
// Queues an event of the given kind with the current mouse, time and
// modifiers. The kinds the system posts here are mouse, key, app and
// high-level kinds; queueFull past 2000 waiting events. Any thread may post.
// Taking a posted event leaves the mouse, the button and the keys as they
// are: it reports an event without being the hand (a posted mouse-up ends a
// tracking loop while the button stays down).
OSErr PostEvent(EventKind eventNum, unsigned long eventMsg);
// Removes the waiting events of eventMask, stopping at the first event of
// stopMask.
void FlushEvents(EventMask whichMask, EventMask stopMask);
void SetEventMask(EventMask value);

// ---- Mouse and keyboard -------------------------------------------------

bool Button();
// true while the button is down and no mouse-up is waiting; takes one
// waiting mouse-moved or mouse-dragged event per call (the mouse moves).
bool StillDown();
// Like StillDown, and takes the waiting mouse-up when there is one.
bool WaitMouseUp();
// The mouse in the current port's local coordinates.
void GetMouse(Point* mouseLoc);
void GetGlobalMouse(Point* globalMouse);
// The modifier keys held and the key last pressed and not yet released.
void GetKeys(KeyMap theKeys);
UInt32 GetCurrentKeyModifiers();
// Double-click interval and caret blink time in ticks (30 and 32).
UInt32 GetDblTime();
UInt32 GetCaretTime();

// ---- Tracking -------------------------------------------------------------

using MouseTrackingResult = UInt16;
enum : MouseTrackingResult {
  kMouseTrackingMouseDown = 1,
  kMouseTrackingMouseUp = 2,
  kMouseTrackingMouseExited = 3,
  kMouseTrackingMouseEntered = 4,
  kMouseTrackingMouseDragged = 5,
  kMouseTrackingKeyModifiersChanged = 6,
  kMouseTrackingUserCancelled = 7,
  kMouseTrackingTimedOut = 8,
  kMouseTrackingMouseMoved = 9,
};

// Takes the next mouse event of a tracking loop: its position (local to
// inPort, or to the current port when null) and what happened. A waiting
// Escape key-down, or the program quitting without asking, ends the
// tracking as kMouseTrackingUserCancelled.
OSStatus TrackMouseLocation(CGrafPtr inPort, Point* outPt, MouseTrackingResult* outResult);
// As TrackMouseLocation, and a key pressed meanwhile (Escape too) ends the
// step as kTBMouseTrackingKeyDown with the key's virtual code in
// *outKeyCode: an open menu answers the keys itself.
enum : MouseTrackingResult { kTBMouseTrackingKeyDown = 0x100 };
OSStatus TBTrackMouseLocationOrKey(CGrafPtr inPort, Point* outPt, MouseTrackingResult* outResult,
                                   UInt16* outKeyCode);
// As TrackMouseLocation, reporting entering and leaving inRegion (local)
// instead of moves; *ioWasInRgn says where the mouse was.
OSStatus TrackMouseRegion(CGrafPtr inPort, RgnHandle inRegion, Boolean* ioWasInRgn,
                          MouseTrackingResult* outResult);
