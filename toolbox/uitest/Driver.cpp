// SPDX-License-Identifier: GPL-3.0-or-later
// The test driver's hand: mouse, keys and commands queued as events, the
// clock, actions for when the program waits, and answers for alerts and the
// colour picker.

#include "EventInternals.h"
#include "HelpInternals.h"
#include "ScrapInternals.h"

#include <toolbox/Display.h>
#include <toolbox/Time.h>
#include <toolbox/UITestDriver.h>

#include <cstdlib>
#include <deque>

namespace {

// Turns scripted input into toolbox events and keeps the prepared answers for alerts and the
// colour picker. Mouse, key and command calls build an event, attach its parameters and post it to
// the main queue, where it stays until the program takes it. Idle actions wait in a queue of their
// own and run one per call of TBUITestRunIdleAction, so a script can react to windows that open
// later. All of this shares one unlocked process-wide state, which TBUITestBegin and TBUITestEnd
// replace with a fresh one.
struct DriverState {
  std::deque<std::function<void()>> idleActions;
  std::deque<SInt16> alertAnswers;
  std::deque<std::pair<bool, RGBColor>> pickerAnswers;
  bool applicationFront = true;
  UInt32 lastClickTicks = 0;
  // Lies far more than 4 pixels from any point on an ordinary screen, so the first press of a
  // session counts as a single click.
  Point lastClickWhere{-32768, -32768};
  UInt32 clickCount = 0;
};

DriverState& D() {
  static DriverState d;
  return d;
}

// Takes over the caller's reference: the queue holds its own, and ReleaseEvent gives up the
// creator's. Set every parameter before this call and do not use e after it.
void Post(EventRef e) {
  PostEventToQueue(GetMainEventQueue(), e, kEventPriorityStandard);
  ReleaseEvent(e);
}

// The caller owns the returned event and may add parameters, such as a click count, before handing
// it to Post.
EventRef MouseEvent(UInt32 kind, Point global, EventModifiers modifiers) {
  EventRef e = evt::NewEvent(kEventClassMouse, kind);
  evt::SetParam(e, kEventParamMouseLocation, typeQDPoint, global);
  UInt32 mods = modifiers;
  evt::SetParam(e, kEventParamKeyModifiers, typeUInt32, mods);
  EventMouseButton button = kEventMouseButtonPrimary;
  evt::SetParam(e, kEventParamMouseButton, typeMouseButton, button);
  return e;
}

// The click count of a press: a press soon after the last one and close to
// it continues a multiple click.
UInt32 CountClick(Point where) {
  DriverState& d = D();
  const UInt32 now = TickCount();
  const bool near = std::abs(where.h - d.lastClickWhere.h) <= 4 && std::abs(where.v - d.lastClickWhere.v) <= 4;
  // The unsigned difference stays right when the tick count wraps. On a clock that stands still it
  // is 0, so presses at one point count 1, 2, 3 until the script lets the double-click time pass.
  // Distance is measured from the last press, not from the first of the series.
  d.clickCount = (near && now - d.lastClickTicks < GetDblTime()) ? d.clickCount + 1 : 1;
  d.lastClickTicks = now;
  d.lastClickWhere = where;
  return d.clickCount;
}

struct KeyOf {
  UInt16 code;
  bool shift;
};

// A US keyboard: the key of each printable character and of a few controls.
KeyOf LookUpKey(char c) {
  // Index = key code; a zero stands for a key without a character here.
  static constexpr char kPlain[] = "asdfhgzxcv\0bqweryt123465=97-80]ou[ip\0lj'k;\\,/nm.\0 `";
  // Must stay aligned with kPlain index for index: 'b' and 'B' both stand at 11, and only the
  // shift flag tells them apart.
  static constexpr char kShifted[] = "ASDFHGZXCV\0BQWERYT!@#$^%+(&_*)}OU{IP\0LJ\"K:|<?NM>\0 ~";
  // The bound comes from sizeof because the tables hold zero bytes: a string length would end at
  // index 10, before 'b'.
  for (UInt16 i = 0; i < sizeof kPlain - 1; ++i) {
    if (kPlain[i] != '\0' && kPlain[i] == c) return {i, false};
    if (kShifted[i] != '\0' && kShifted[i] == c) return {i, kShifted[i] != ' '};
  }
  switch (c) {
    case '\r': return {kVK_Return, false};
    case '\t': return {kVK_Tab, false};
    case '\b': return {kVK_Delete, false};
    case 0x1B: return {kVK_Escape, false};
    case 0x03: return {kVK_ANSI_KeypadEnter, false};
    // TBUITestTypeText still posts such a character, with key code 0xFF and its character code
    // intact.
    default: return {0xFF, false};
  }
}

}  // namespace

void TBUITestBegin() {
  TBSetDisplay(kTBDisplayHeadless);  // a session plays the user itself
  TBClockSetManual(true);
  evt::ResetQueue();
  evt::ResetLoops();
  evt::ResetInput();
  // Destroys idle actions and answers left by an earlier session, together with whatever the
  // actions captured.
  D() = DriverState{};
  hm::Reset();
  TBUITestClearEffects();
  scrap::Reset();
}

// Does not clear the effect log itself, so the effects can still be read until the next
// TBUITestBegin.
void TBUITestEnd() {
  evt::ResetQueue();
  evt::ResetInput();
  D() = DriverState{};
  hm::Reset();
  TBClockSetManual(false);
}

// ---- Mouse ---------------------------------------------------------------------------

Point TBUITestLocalToGlobal(WindowRef window, Point local) {
  Rect content{}, port{};
  GetWindowBounds(window, kWindowContentRgn, &content);
  GetWindowPortBounds(window, &port);
  // The content bounds are global and the port bounds local, so their difference is the offset.
  // With the content top at 100 and the port scrolled to a top of 50, local v 70 becomes 120.
  return Point{SInt16(local.v - port.top + content.top), SInt16(local.h - port.left + content.left)};
}

void TBUITestMouseDownGlobal(Point global, EventModifiers modifiers) {
  EventRef e = MouseEvent(kEventMouseDown, global, modifiers);
  // The count depends on the clock when the press is queued, not when the program takes it.
  UInt32 clicks = CountClick(global);
  evt::SetParam(e, kEventParamClickCount, typeUInt32, clicks);
  Post(e);
}

void TBUITestMouseMoveGlobal(Point global, EventModifiers modifiers) {
  Post(MouseEvent(kEventMouseDragged, global, modifiers));
}

void TBUITestMouseHoverGlobal(Point global, EventModifiers modifiers) {
  Post(MouseEvent(kEventMouseMoved, global, modifiers));
}

void TBUITestWheelGlobal(Point global, SInt32 delta, EventMouseWheelAxis axis, EventModifiers modifiers) {
  EventRef e = MouseEvent(kEventMouseWheelMoved, global, modifiers);
  evt::SetParam(e, kEventParamMouseWheelAxis, typeMouseWheelAxis, axis);
  evt::SetParam(e, kEventParamMouseWheelDelta, typeSInt32, delta);
  Post(e);
}

void TBUITestMouseUpGlobal(Point global, EventModifiers modifiers) {
  EventRef e = MouseEvent(kEventMouseUp, global, modifiers);
  // The release repeats the count of the latest press, so it has to be queued after its own
  // mouse-down and before the next.
  UInt32 clicks = D().clickCount;
  evt::SetParam(e, kEventParamClickCount, typeUInt32, clicks);
  Post(e);
}

void TBUITestClickGlobal(Point global, EventModifiers modifiers) {
  TBUITestMouseDownGlobal(global, modifiers);
  TBUITestMouseUpGlobal(global, modifiers);
}

void TBUITestClick(WindowRef window, Point local, EventModifiers modifiers) {
  TBUITestClickGlobal(TBUITestLocalToGlobal(window, local), modifiers);
}

void TBUITestDragGlobal(Point from, Point to, EventModifiers modifiers, int steps) {
  TBUITestMouseDownGlobal(from, modifiers);
  // With no step the loop would not run, and the press and release would have no drag event
  // between them.
  if (steps < 1) steps = 1;
  for (int i = 1; i <= steps; ++i) {
    // Multiplying before dividing keeps the steps even: from 0 to 10 in 4 steps gives 2, 5, 7 and
    // 10, and the last one is exactly `to`.
    const Point p{SInt16(from.v + (to.v - from.v) * i / steps), SInt16(from.h + (to.h - from.h) * i / steps)};
    TBUITestMouseMoveGlobal(p, modifiers);
  }
  TBUITestMouseUpGlobal(to, modifiers);
}

void TBUITestDrag(WindowRef window, Point fromLocal, Point toLocal, EventModifiers modifiers, int steps) {
  TBUITestDragGlobal(TBUITestLocalToGlobal(window, fromLocal), TBUITestLocalToGlobal(window, toLocal), modifiers,
                     steps);
}

// ---- Keyboard ----------------------------------------------------------------------------

void TBUITestPressKey(UInt16 keyCode, UInt8 charCode, EventModifiers modifiers) {
  for (UInt32 kind : {kEventRawKeyDown, kEventRawKeyUp}) {
    EventRef e = evt::NewEvent(kEventClassKeyboard, kind);
    UInt32 code = keyCode, mods = modifiers;
    char ch = char(charCode);
    evt::SetParam(e, kEventParamKeyCode, typeUInt32, code);
    evt::SetParam(e, kEventParamKeyMacCharCodes, typeChar, ch);
    evt::SetParam(e, kEventParamKeyModifiers, typeUInt32, mods);
    Post(e);
  }
}

UInt16 TBUITestKeyCodeOf(char c) { return LookUpKey(c).code; }

void TBUITestTypeText(const char* text, EventModifiers modifiers) {
  // Null text types nothing. Shift is sent as a modifier of the key's own events, without a key
  // press for Shift itself.
  for (const char* p = text; p && *p; ++p) {
    const KeyOf key = LookUpKey(*p);
    TBUITestPressKey(key.code, UInt8(*p), EventModifiers(modifiers | (key.shift ? shiftKey : 0)));
  }
}

// ---- Commands and the application ------------------------------------------------------------

void TBUITestChooseCommand(MenuCommand command) {
  EventRef e = evt::NewEvent(kEventClassCommand, kEventCommandProcess);
  HICommand hc{};
  hc.attributes = kHICommandFromMenu;
  hc.commandID = command;
  evt::SetParam(e, kEventParamDirectObject, typeHICommand, hc);
  Post(e);
}

void TBUITestSetApplicationFront(bool front) {
  // The flag changes at once, while the program learns of it when it takes the event.
  D().applicationFront = front;
  Post(evt::NewEvent(kEventClassApplication, front ? kEventAppActivated : kEventAppDeactivated));
}

bool TBUITestIsApplicationFront() { return D().applicationFront; }

// ---- Clock --------------------------------------------------------------------------------

void TBUITestAdvanceTicks(UInt32 ticks) { TBClockAdvanceTicks(ticks); }

void TBUITestAdvanceSeconds(double seconds) {
  // Rounds to the nearest millisecond: 0.0166 s becomes 17. Zero and negative spans are skipped,
  // as a negative double has no defined conversion to UInt32.
  if (seconds > 0) TBClockAdvanceMilliseconds(UInt32(seconds * 1000.0 + 0.5));
}

// ---- Waiting ----------------------------------------------------------------------------

void TBUITestWhenIdle(std::function<void()> action) { D().idleActions.push_back(std::move(action)); }

void TBUITestAfter(double seconds, std::function<void()> step) {
  // The time passes when the action runs, not when it is queued, so the waits of successive steps
  // add up.
  TBUITestWhenIdle([seconds, step = std::move(step)] {
    TBUITestAdvanceSeconds(seconds);
    step();
  });
}

size_t TBUITestPendingIdleActions() { return D().idleActions.size(); }

bool TBUITestRunIdleAction() {
  auto& actions = D().idleActions;
  if (actions.empty()) return false;
  // The action leaves the queue before it runs, because it may add actions or wait itself; a
  // nested wait would otherwise run it again.
  std::function<void()> action = std::move(actions.front());
  actions.pop_front();
  action();
  return true;
}

std::vector<EventRecord> TBUITestRunQueuedEvents(int maxEvents) {
  std::vector<EventRecord> left;
  // maxEvents bounds the loop even if handling one event keeps queuing others.
  for (int i = 0; i < maxEvents; ++i) {
    EventRecord r{};
    if (!WaitNextEvent(everyEvent, &r, 0, nullptr)) break;
    left.push_back(r);
  }
  return left;
}

// ---- Answers -----------------------------------------------------------------------------

void TBUITestAnswerAlert(SInt16 item) { D().alertAnswers.push_back(item); }

bool TBUITestTakeAlertAnswer(SInt16* item) {
  auto& q = D().alertAnswers;
  if (q.empty()) return false;
  // A null item still uses up the answer.
  if (item) *item = q.front();
  q.pop_front();
  return true;
}

void TBUITestAnswerColorPicker(bool ok, const RGBColor& color) { D().pickerAnswers.emplace_back(ok, color); }

bool TBUITestTakeColorPickerAnswer(bool* ok, RGBColor* color) {
  auto& q = D().pickerAnswers;
  if (q.empty()) return false;
  if (ok) *ok = q.front().first;
  if (color) *color = q.front().second;
  q.pop_front();
  return true;
}
