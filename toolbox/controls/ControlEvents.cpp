// SPDX-License-Identifier: GPL-3.0-or-later
// Controls and the user: hit-testing, tracking the mouse, keys, the keyboard
// focus, the default and cancel buttons, the events a hit sends, and the
// window hooks that bring clicks, keys and activation to the controls.
#include "ControlRecord.h"

#include <toolbox/Time.h>

#include <algorithm>

namespace {

// Character codes, not key codes: HandleWindowKey compares them with the low byte of the character
// it is given. Return and Enter are separate codes, and both press the default button.
enum : SInt16 { kEnterChar = 3, kTabChar = 9, kReturnChar = 13, kEscapeChar = 27 };

// Focus, default button and cancel button are kept per window in the root's state. A window
// without a root has none, so callers must handle null.
RootState* StateOf(WindowRef window) {
  ControlRef root = WindowRoot(window);
  return root ? RootStateOf(root) : nullptr;
}

bool CanFocus(ControlRef c) {
  // Visibility and activity are inherited from the embedders, so a control whose own flags are on
  // still can't take the focus inside a hidden or inactive one.
  return (c->def->Features(c) & kControlSupportsFocus) && IsControlVisible(c) && IsControlActive(c);
}

// Takes the focus from the control that has it, redrawing that control.
void DropFocus(RootState* state) {
  // The state is cleared before the control is told, so anything that looks up the focus during
  // the Focus call or the redraw already finds none. A control that is no longer live is just
  // forgotten.
  ControlRef old = state->focus;
  state->focus = nullptr;
  if (!LiveControl(old)) return;
  old->def->Focus(old, kControlFocusNoPart);
  Draw1Control(old);
}

// Gives c the focus on part; false when the control declined it.
bool TakeFocus(RootState* state, ControlRef c, ControlFocusPart part) {
  // The old holder loses the focus before the new one is asked. If c then declines, the window is
  // left with no focus; the old holder does not get it back.
  if (state->focus && state->focus != c) DropFocus(state);
  ControlPartCode got = c->def->Focus(c, part);
  state->focus = got ? c : nullptr;
  Draw1Control(c);
  return got != kControlFocusNoPart;
}

bool PressButton(ControlRef button, EventModifiers modifiers) {
  // False lets HandleWindowKey offer the key to the focused control instead, for instance when
  // Return is typed while the default button is hidden or inactive.
  if (!LiveControl(button) || !IsControlVisible(button) || !IsControlActive(button)) return false;
  FlashButton(button);
  // The press does not go through tracking, so the hit is sent from here. The button is checked
  // again because it may have gone away during the flash.
  if (LiveControl(button)) SendControlHit(button, kControlButtonPart, modifiers);
  return true;
}

OSStatus SetWindowButton(WindowRef window, ControlRef control, ControlRef RootState::*slot) {
  if (!IsValidWindowPtr(window)) return errInvalidWindowPtr;
  RootState* state = StateOf(window);
  ControlRef c = LiveControl(control);
  // A null control is valid and clears the slot. A control that is not null but is dead or belongs
  // to another window is refused before anything changes.
  if (control && (!c || c->window != window)) return errUnknownControl;
  // Without a root there is nothing to clear, so clearing succeeds.
  if (!state) return c ? errUnknownControl : OSStatus(noErr);
  ControlRef old = state->*slot;
  state->*slot = c;
  // Only the default button is told of its role, through its tagged data. The cancel button is
  // recorded in the state and nothing more.
  if (slot == &RootState::defaultButton) {
    Boolean off = false, on = true;
    // The old button is switched off only when it differs from the new one; setting the same
    // button again just repeats the "on".
    if (LiveControl(old) && old != c) SetControlData(old, 0, kControlPushButtonDefaultTag, 1, &off);
    if (c) SetControlData(c, 0, kControlPushButtonDefaultTag, 1, &on);
  }
  return noErr;
}

OSStatus GetWindowButton(WindowRef window, ControlRef* outControl, ControlRef RootState::*slot) {
  if (!outControl) return paramErr;
  *outControl = nullptr;
  if (!IsValidWindowPtr(window)) return errInvalidWindowPtr;
  // A window with no root still gives noErr, with a null control. Callers must test the control as
  // well as the result.
  if (RootState* state = StateOf(window)) *outControl = state->*slot;
  return noErr;
}

// Moves the focus one step forwards (kControlFocusNextPart) or backwards.
OSErr MoveFocus(WindowRef window, ControlFocusPart direction) {
  if (!IsValidWindowPtr(window)) return errInvalidWindowPtr;
  RootState* state = StateOf(window);
  if (!state) return errCouldntSetFocus;
  ControlRef current = state->focus;
  if (current) {
    // A control with several focusable parts moves inside itself first.
    ControlPartCode part = current->def->Focus(current, direction);
    if (part != kControlFocusNoPart) {
      Draw1Control(current);
      return noErr;
    }
    state->focus = nullptr;
    Draw1Control(current);
  }
  std::vector<ControlRef> all = ControlsInDrawingOrder(window);
  // Going backwards is the same search on the reversed list, so one loop serves both directions.
  // With no current focus it starts at the first control forwards, or the last one backwards.
  if (direction == kControlFocusPrevPart) std::reverse(all.begin(), all.end());
  auto at = std::find(all.begin(), all.end(), current);
  // The search starts after the current control and wraps round, reaching that control last. With
  // four controls and the focus at index 2 the order is 3, 0, 1, 2, so a lone focusable control
  // can get the focus back.
  size_t start = at == all.end() ? 0 : size_t(at - all.begin()) + 1;
  for (size_t i = 0; i < all.size(); ++i) {
    ControlRef c = all[(start + i) % all.size()];
    // A control that declines does not end the search; the next candidate is tried.
    if (CanFocus(c) && TakeFocus(state, c, direction)) return noErr;
  }
  // Nobody took it, and the former holder has already given it up, so the window now has no focus.
  return errCouldntSetFocus;
}

// The parts a key press on a focused control presses, as a click would.
bool IsPressedPart(ControlPartCode part) {
  // Parts outside this list, such as those of a text field, use the key without a control hit
  // being sent for it.
  return part == kControlButtonPart || part == kControlCheckBoxPart || part == kControlRadioButtonPart ||
         part == kControlMenuPart;
}

}  // namespace

// ---- Shared helpers ------------------------------------------------------------

ControlPartCode ControlDefinition::Track(ControlRef c, Point start, ControlPartCode part, ControlActionUPP action) {
  // The default for kinds with no tracking of their own: highlight while the mouse is over the
  // part. The start point is not needed, since the part under it is already known.
  return TrackHighlightedPart(c, part, action);
}

// True while the button is still down. Release and cancellation both give false, and cancelled
// tells them apart, so the caller can discard a cancelled press.
bool NextTrackingPoint(ControlRef c, Point* where, bool* cancelled) {
  MouseTrackingResult result = kMouseTrackingMouseUp;
  *cancelled = false;
  if (TrackMouseLocation(GetWindowPort(c->window), where, &result) != noErr) return false;
  *cancelled = result == kMouseTrackingUserCancelled;
  return result != kMouseTrackingMouseUp && !*cancelled;
}

// Highlights the part while the mouse is over it and returns it only if the button is released
// there. Each tracking step redraws only when the mouse crosses the part's edge.
ControlPartCode TrackHighlightedPart(ControlRef c, ControlPartCode part, ControlActionUPP action) {
  bool inside = true;
  c->hilite = part;
  Draw1Control(c);
  // The action runs once at the press, before any mouse movement. It may dispose of the control,
  // hence the live test in the loop condition.
  if (action) action(c, part);
  bool more = true;
  while (more && LiveControl(c)) {
    Point where;
    bool cancelled;
    more = NextTrackingPoint(c, &where, &cancelled);
    // A cancelled press counts as outside wherever the mouse is, so the highlight goes off and the
    // result is kControlNoPart.
    bool now = !cancelled && TestControl(c, where) == part;
    if (now != inside) {
      inside = now;
      c->hilite = inside ? part : ControlPartCode(kControlNoPart);
      Draw1Control(c);
    }
    // The final step, with the button up, does not run the action again; it only settles whether
    // the release was inside.
    if (more && inside && action) action(c, part);
  }
  if (!LiveControl(c)) return kControlNoPart;
  if (c->hilite != kControlNoPart) {
    c->hilite = kControlNoPart;
    Draw1Control(c);
  }
  return inside ? part : ControlPartCode(kControlNoPart);
}

void FlashButton(ControlRef c) {
  c->hilite = kControlButtonPart;
  Draw1Control(c);
  // Eight ticks of a sixtieth of a second, about 0.13 seconds, keep the pressed look on screen
  // long enough to be seen.
  Delay(8, nullptr);
  if (!LiveControl(c)) return;
  c->hilite = kControlNoPart;
  Draw1Control(c);
}

// Sends the hit to the control's target first. Only if no handler takes it, and the control has a
// command, does a command event follow to the same target.
void SendControlHit(ControlRef c, ControlPartCode part, EventModifiers modifiers) {
  EventRef hit = nullptr;
  if (CreateEvent(nullptr, kEventClassControl, kEventControlHit, 0, kEventAttributeNone, &hit) != noErr) return;
  // The parameter is declared as typeUInt32, so the modifiers are widened into a variable of that
  // size rather than passed at their own.
  UInt32 keys = modifiers;
  SetEventParameter(hit, kEventParamDirectObject, typeControlRef, sizeof(c), &c);
  SetEventParameter(hit, kEventParamControlPart, typeControlPartCode, sizeof(part), &part);
  SetEventParameter(hit, kEventParamKeyModifiers, typeUInt32, sizeof(keys), &keys);
  OSStatus handled = SendEventToEventTarget(hit, c->target);
  ReleaseEvent(hit);
  // The order of the tests matters: a handler may have disposed of the control, so it is checked
  // before its command is read. Any result other than eventNotHandledErr, errors included, stops
  // the command.
  if (handled != eventNotHandledErr || !LiveControl(c) || c->command == 0) return;
  EventRef process = nullptr;
  if (CreateEvent(nullptr, kEventClassCommand, kEventCommandProcess, 0, kEventAttributeNone, &process) != noErr) {
    return;
  }
  HICommand command{kHICommandFromControl, c->command, {nullptr, 0}};
  SetEventParameter(process, kEventParamDirectObject, typeHICommand, sizeof(command), &command);
  SendEventToEventTarget(process, c->target);
  ReleaseEvent(process);
}

// ---- Hit-testing, tracking, keys ---------------------------------------------------

ControlPartCode TestControl(ControlRef theControl, Point testPoint) {
  ControlRef c = LiveControl(theControl);
  // A control without a super, such as a window's root, is not a target for hits. Inactive
  // controls give no part either, so clicks pass through them.
  if (!c || !c->super || !IsControlVisible(c) || !IsControlActive(c)) return kControlNoPart;
  return c->def->HitTest(c, testPoint);
}

ControlPartCode FindControl(Point testPoint, WindowRef theWindow, ControlRef* theControl) {
  std::vector<ControlRef> all = ControlsInDrawingOrder(theWindow);
  // Last drawn is on top, so the search runs backwards and an overlapping control drawn later
  // wins.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    ControlPartCode part = TestControl(*it, testPoint);
    if (part != kControlNoPart) {
      if (theControl) *theControl = *it;
      return part;
    }
  }
  if (theControl) *theControl = nullptr;
  return kControlNoPart;
}

ControlRef FindControlUnderMouse(Point inWhere, WindowRef inWindow, ControlPartCode* outPart) {
  std::vector<ControlRef> all = ControlsInDrawingOrder(inWindow);
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    ControlRef c = *it;
    // Unlike FindControl this goes by the bounds alone, so it also finds an inactive control, with
    // kControlNoPart as its part.
    if (c->super && IsControlVisible(c) && PtInRect(inWhere, &c->bounds)) {
      if (outPart) *outPart = TestControl(c, inWhere);
      return c;
    }
  }
  if (outPart) *outPart = kControlNoPart;
  return nullptr;
}

ControlPartCode TrackControl(ControlRef theControl, Point startPoint, ControlActionUPP actionProc) {
  ControlRef c = LiveControl(theControl);
  ControlPartCode part = TestControl(c, startPoint);
  // This also catches a dead control, because TestControl gives no part for null; c may be used
  // only after this line.
  if (part == kControlNoPart) return kControlNoPart;
  // kControlUseOwnAction is a marker, not a callable procedure, and must be replaced before
  // tracking. A control with no action of its own yields null, and tracking then calls nothing.
  if (actionProc == kControlUseOwnAction) actionProc = c->action;
  return c->def->Track(c, startPoint, part, actionProc);
}

ControlPartCode HandleControlClick(ControlRef inControl, Point inWhere, EventModifiers inModifiers,
                                   ControlActionUPP inAction) {
  ControlRef c = LiveControl(inControl);
  ControlPartCode part = TestControl(c, inWhere);
  if (part == kControlNoPart) return kControlNoPart;
  if (c->def->Features(c) & kControlGetsFocusOnClick) {
    RootState* state = StateOf(c->window);
    // The focus moves before tracking starts, and the answer is ignored: a control that declines
    // it is still tracked.
    if (state && state->focus != c) TakeFocus(state, c, part);
  }
  return TrackControl(c, inWhere, inAction);
}

ControlPartCode HandleControlKey(ControlRef inControl, SInt16 inKeyCode, SInt16 inCharCode,
                                 EventModifiers inModifiers) {
  ControlRef c = LiveControl(inControl);
  if (!c || !c->super || !IsControlVisible(c) || !IsControlActive(c)) return kControlNoPart;
  return c->def->Key(c, inKeyCode, inCharCode, inModifiers);
}

// ---- Keyboard focus -----------------------------------------------------------------

OSErr SetKeyboardFocus(WindowRef inWindow, ControlRef inControl, ControlFocusPart inPart) {
  if (!IsValidWindowPtr(inWindow)) return errInvalidWindowPtr;
  ControlRef c = LiveControl(inControl);
  RootState* state = StateOf(inWindow);
  if (!c || !state || c->window != inWindow) return errUnknownControl;
  // Asking for no part takes the focus away only if this control holds it. Otherwise another
  // control's focus is left alone and the call still succeeds.
  if (inPart == kControlFocusNoPart) {
    if (state->focus == c) DropFocus(state);
    return noErr;
  }
  if (!(c->def->Features(c) & kControlSupportsFocus)) return errControlDoesntSupportFocus;
  if (!IsControlVisible(c) || !IsControlActive(c)) return errControlHiddenOrDisabled;
  // The holder keeps its present part, whichever part is asked for.
  if (state->focus == c) return noErr;
  return TakeFocus(state, c, inPart) ? OSErr(noErr) : OSErr(errCouldntSetFocus);
}

OSErr GetKeyboardFocus(WindowRef inWindow, ControlRef* outControl) {
  if (!outControl) return paramErr;
  *outControl = nullptr;
  if (!IsValidWindowPtr(inWindow)) return errInvalidWindowPtr;
  if (RootState* state = StateOf(inWindow)) *outControl = state->focus;
  return noErr;
}

OSErr ClearKeyboardFocus(WindowRef inWindow) {
  if (!IsValidWindowPtr(inWindow)) return errInvalidWindowPtr;
  if (RootState* state = StateOf(inWindow)) DropFocus(state);
  return noErr;
}

OSErr AdvanceKeyboardFocus(WindowRef inWindow) { return MoveFocus(inWindow, kControlFocusNextPart); }

OSErr ReverseKeyboardFocus(WindowRef inWindow) { return MoveFocus(inWindow, kControlFocusPrevPart); }

// ---- Default and cancel buttons ------------------------------------------------------

OSStatus SetWindowDefaultButton(WindowRef inWindow, ControlRef inControl) {
  return SetWindowButton(inWindow, inControl, &RootState::defaultButton);
}

OSStatus SetWindowCancelButton(WindowRef inWindow, ControlRef inControl) {
  return SetWindowButton(inWindow, inControl, &RootState::cancelButton);
}

OSStatus GetWindowDefaultButton(WindowRef inWindow, ControlRef* outControl) {
  return GetWindowButton(inWindow, outControl, &RootState::defaultButton);
}

OSStatus GetWindowCancelButton(WindowRef inWindow, ControlRef* outControl) {
  return GetWindowButton(inWindow, outControl, &RootState::cancelButton);
}

// ---- Events and window hooks -------------------------------------------------------------

EventTargetRef GetControlEventTarget(ControlRef inControl) {
  ControlRef c = LiveControl(inControl);
  return c ? c->target : nullptr;
}

bool HandleContentClick(WindowRef window, Point where, EventModifiers modifiers) {
  ControlRef c = nullptr;
  FindControl(where, window, &c);
  if (!c) return false;
  // The point is tested again here, so the part found above is not needed.
  ControlPartCode part = HandleControlClick(c, where, modifiers, kControlUseOwnAction);
  // A hit is sent only for a completed press. The click counts as handled even when the mouse is
  // released elsewhere.
  if (part != kControlNoPart && LiveControl(c)) SendControlHit(c, part, modifiers);
  return true;
}

bool HandleWindowKey(WindowRef window, SInt16 keyCode, SInt16 charCode, EventModifiers modifiers) {
  RootState* state = StateOf(window);
  if (!state) return false;
  SInt16 ch = SInt16(charCode & 0xFF);
  // Tab is settled here and never reaches the focused control. It counts as handled only if some
  // control took the focus.
  if (ch == kTabChar) return MoveFocus(window, (modifiers & shiftKey) ? kControlFocusPrevPart : kControlFocusNextPart) == noErr;
  // The default and cancel buttons come before the focused control. If PressButton declines, the
  // key goes on to that control below.
  if ((ch == kReturnChar || ch == kEnterChar) && PressButton(state->defaultButton, modifiers)) return true;
  if ((ch == kEscapeChar || (ch == '.' && (modifiers & cmdKey))) && PressButton(state->cancelButton, modifiers)) {
    return true;
  }
  ControlRef focus = state->focus;
  if (!focus) return false;
  ControlPartCode part = HandleControlKey(focus, keyCode, charCode, modifiers);
  // Space on a button, check box or pop-up acts as a click on it.
  if (IsPressedPart(part) && LiveControl(focus)) SendControlHit(focus, part, modifiers);
  return part != kControlNoPart;
}

// A window that is not in front keeps its controls drawn and answering as
// usual, as on the desktop (a click on one brings the window forward and
// acts); only the panes that follow their window's activation are told.
void HandleWindowActivation(WindowRef window, bool active) {
  ControlRef root = WindowRoot(window);
  if (!root) return;
  // An inactive pane is skipped here; ChangeActivity tells it when it becomes active. Each control
  // is checked again because an earlier Activate call may have disposed of it.
  for (ControlRef c : Subtree(root)) {
    if (LiveControl(c) && IsControlActive(c) && (c->def->Features(c) & kControlWantsActivate)) c->def->Activate(c, active);
  }
  // The panes may have changed their look; windows drawn for the first time
  // as they come forward rely on this drawing too.
  if (LiveControl(root)) Draw1Control(root);
}
