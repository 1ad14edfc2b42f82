// SPDX-License-Identifier: GPL-3.0-or-later
// Ending without a question: the program gets its Quit, and the modal
// windows in front are closed one by one as the desktop's close would close
// them, so that a dialog nobody is there to answer does not hold it. The
// Quit comes again once they are gone: the code that ran one may have
// taken the first for itself. The same closing serves a program whose
// windows end while one of their dialogs waits (TBCloseModalWindows),
// without the Quit.

#include "EventInternals.h"
#include "WindowInternals.h"

#include <toolbox/DeviceWaits.h>
#include <toolbox/Events.h>

#include <atomic>

namespace {

std::atomic<bool> gQuitting{false};

// The request to close them, posted from whichever thread asked, taken on
// the main one.
constexpr UInt32 kEventClassEnding = FourCC("tbEn"), kEventEndingClose = FourCC("clos");
// A modal window is looked at again this often until it has gone, for at
// most this many looks while it stays in front (it may have no way out);
// its loop is ended then, and the Quit comes all the same.
constexpr EventTimerInterval kLookAgain = 0.05;
constexpr int kPatience = 10;

struct Closing {
  EventLoopTimerRef timer = nullptr;
  WindowRef window = nullptr;  // the modal window last closed, if any
  int looks = 0;               // looks since, while it stayed in front
};

Closing& C() {
  static Closing c;
  return c;
}

// The Quit goes ahead of what is queued; the closes and the request come
// after it, so the code a modal window holds knows of the Quit first.
void PostEvent(EventRef e, EventPriority priority = kEventPriorityStandard) {
  PostEventToQueue(GetMainEventQueue(), e, priority);
  ReleaseEvent(e);
}

void StopClosing() {
  Closing& c = C();
  if (c.timer) RemoveEventLoopTimer(c.timer);
  if (c.window && gQuitting) evt::PostQuit(kEventPriorityHigh);
  c = Closing{};
}

void CloseModalInFront(EventLoopTimerRef, void*) {
  Closing& c = C();
  WindowRef front = FrontNonFloatingWindow();
  if (!front || !(wm::IsModalWindow(front) || front == TBAppModalWindow())) return StopClosing();
  if (front != c.window || !wm::IsWindow(c.window)) {
    c.window = front;
    c.looks = 0;
    evt::PostWindowClose(front, 0);
  } else if (++c.looks > kPatience) {
    QuitAppModalLoopForWindow(front);
    return StopClosing();
  }
  if (!c.timer) InstallEventLoopTimer(GetMainEventLoop(), kLookAgain, kLookAgain, CloseModalInFront, nullptr, &c.timer);
}

}  // namespace

namespace evt {

void PostQuit(EventPriority priority) {
  EventRef e = NewEvent(kEventClassCommand, kEventCommandProcess);
  HICommand command{};
  command.commandID = kHICommandQuit;
  SetParam(e, kEventParamDirectObject, typeHICommand, command);
  PostEvent(e, priority);
}

void PostWindowClose(WindowRef w, UInt32 modifiers) {
  EventRef e = nullptr;
  if (w->attributes & kWindowCloseBoxAttribute) {
    e = NewEvent(kEventClassWindow, kEventWindowClose);
    SetParam(e, kEventParamDirectObject, typeWindowRef, w);
  } else if (w == FrontNonFloatingWindow()) {
    e = NewEvent(kEventClassKeyboard, kEventRawKeyDown);
    const UInt32 code = kVK_Escape;
    const char ch = 0x1B;
    SetParam(e, kEventParamKeyCode, typeUInt32, code);
    SetParam(e, kEventParamKeyMacCharCodes, typeChar, ch);
    SetParam(e, kEventParamKeyModifiers, typeUInt32, modifiers);
  } else {
    return;
  }
  PostEvent(e);
}

void ForgetEnding() {
  Closing& c = C();
  if (c.timer) RemoveEventLoopTimer(c.timer);
  c = Closing{};
  gQuitting = false;
}

bool DispatchEnding(EventRef e) {
  if (e->eventClass != kEventClassEnding) return false;
  CloseModalInFront(nullptr, nullptr);
  return true;
}

}  // namespace evt

void TBQuitWithoutAsking() {
  gQuitting = true;
  TBEndDeviceWaits();
  evt::PostQuit(kEventPriorityHigh);
  PostEvent(evt::NewEvent(kEventClassEnding, kEventEndingClose));
}

Boolean TBQuittingWithoutAsking() { return gQuitting; }

void TBCloseModalWindows() { PostEvent(evt::NewEvent(kEventClassEnding, kEventEndingClose)); }
