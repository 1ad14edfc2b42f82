// SPDX-License-Identifier: GPL-3.0-or-later
// The application event loop, application-modal states and their loops, and
// the application's standard handler that the loops install.

#include "EventInternals.h"

#include <toolbox/Threads.h>

#include <algorithm>

namespace {

struct ModalState {
  WindowRef window;
  bool quit = false;
  bool running = false;
  // The thread whose loop runs the state (the application's or a
  // cooperative one): a person's keys and clicks wait for its waits.
  ThreadID thread = kNoThreadID;
  // The loop began the state, and ends it with itself.
  bool beganByLoop = false;
  // The loop reads the window's keys and clicks itself (ModalDialog's).
  bool readsInput = false;
};

struct LoopState {
  std::vector<ModalState> modal;  // innermost last
  bool appQuit = false;
};

LoopState& L() {
  static LoopState* s = new LoopState;  // never destroyed: window teardown at exit ends modal states
  return *s;
}

ModalState* FindModal(WindowRef w) {
  for (auto& m : L().modal) {
    if (m.window == w) return &m;
  }
  return nullptr;
}

// Installs the application's standard handler for the life of a loop.
class StandardHandlerScope {
 public:
  StandardHandlerScope() {
    EventTargetRef app = GetApplicationEventTarget();
    previous_ = app->standard;
    previousRefCon_ = app->standardRefCon;
    InstallStandardEventHandler(app);
  }
  ~StandardHandlerScope() { TBSetStandardEventHandler(GetApplicationEventTarget(), previous_, previousRefCon_); }
  StandardHandlerScope(const StandardHandlerScope&) = delete;
  StandardHandlerScope& operator=(const StandardHandlerScope&) = delete;

 private:
  TBStandardHandlerProc previous_;
  void* previousRefCon_;
};

// Receives and dispatches until done() holds; false when the wait could
// never end (headless).
template <typename Done>
bool RunLoop(Done done) {
  while (!done()) {
    EventRef e = nullptr;
    OSStatus r = ReceiveNextEvent(0, nullptr, kEventDurationForever, true, &e);
    if (r == eventLoopQuitErr) continue;
    if (r != noErr) return false;
    evt::Dispatch(e);
    ReleaseEvent(e);
  }
  return true;
}

}  // namespace

namespace evt {

bool InputWaitsForOtherThread() {
  const auto& modal = L().modal;
  if (modal.empty() || !modal.back().running) return false;
  const ThreadID owner = modal.back().thread;
  return owner != kNoThreadID && owner != CurrentThread();
}

bool QuitWaitsForOtherThread() {
  const ThreadID self = CurrentThread();
  for (const ModalState& m : L().modal)
    if (m.running && m.thread != self && QuitRequestedFor(m.thread)) return true;
  return false;
}

bool ModalLoopReadsInput(WindowRef w) {
  const auto& modal = L().modal;
  return w && !modal.empty() && modal.back().window == w && modal.back().running && modal.back().readsInput;
}

bool IsRefusedByModalState(WindowRef clicked) {
  const auto& modal = L().modal;
  if (modal.empty() || !clicked) return false;
  const WindowRef top = modal.back().window;
  // The modal window and whatever lies in front of it stay usable.
  for (WindowRef w = GetWindowList(); w; w = GetNextWindow(w)) {
    if (w == clicked) return false;
    if (w == top) return true;
  }
  return true;
}

OSStatus AppStandardHandler(EventTargetRef, EventRef e, void*) {
  if (e->eventClass == kEventClassWindow && e->kind == kEventWindowUpdate) {
    WindowRef w = nullptr;
    if (!GetParam(e, kEventParamDirectObject, typeWindowRef, &w) || !IsValidWindowPtr(w)) return eventNotHandledErr;
    BeginUpdate(w);
    EventRef draw = NewEvent(kEventClassWindow, kEventWindowDrawContent);
    SetParam(draw, kEventParamDirectObject, typeWindowRef, w);
    SendEventToEventTarget(draw, GetWindowEventTarget(w));
    ReleaseEvent(draw);
    if (IsValidWindowPtr(w)) EndUpdate(w);
    return noErr;
  }
  if (e->eventClass == kEventClassCommand && e->kind == kEventCommandProcess) {
    HICommand command{};
    if (GetParam(e, kEventParamDirectObject, typeHICommand, &command) && command.commandID == kHICommandQuit) {
      QuitApplicationEventLoop();
      return noErr;
    }
  }
  return eventNotHandledErr;
}

void ForgetModalWindow(WindowRef w) {
  auto& modal = L().modal;
  modal.erase(std::remove_if(modal.begin(), modal.end(), [w](const ModalState& m) { return m.window == w; }),
              modal.end());
}

void ResetLoops() {
  L() = LoopState{};
  ForgetQuitRequests();
  ForgetEnding();
}

}  // namespace evt

using namespace evt;

void RunApplicationEventLoop() {
  StandardHandlerScope standard;
  L().appQuit = false;
  RunLoop([] { return L().appQuit; });
  L().appQuit = false;
  // A quit asked for from a handler ends the loop before any wait takes it;
  // it was this loop's, so the next wait must not see it.
  TakeQuitRequest();
}

void QuitApplicationEventLoop() {
  L().appQuit = true;
  QuitEventLoop(GetMainEventLoop());
}

OSStatus BeginAppModalStateForWindow(WindowRef inWindow) {
  if (!IsValidWindowPtr(inWindow)) return errInvalidWindowPtr;
  if (FindModal(inWindow)) return windowAppModalStateAlreadyExistsErr;
  L().modal.push_back(ModalState{inWindow});
  return noErr;
}

OSStatus EndAppModalStateForWindow(WindowRef inWindow) {
  auto& modal = L().modal;
  auto it = std::find_if(modal.begin(), modal.end(), [inWindow](const ModalState& m) { return m.window == inWindow; });
  if (it == modal.end()) return windowNoAppModalStateErr;
  modal.erase(it);
  return noErr;
}

OSStatus RunAppModalLoopForWindow(WindowRef inWindow) {
  if (!IsValidWindowPtr(inWindow)) return errInvalidWindowPtr;
  TBModalLoopScope loop(inWindow);
  ShowWindow(inWindow);
  SelectWindow(inWindow);
  StandardHandlerScope standard;
  const bool ended = RunLoop([inWindow] {
    ModalState* m = FindModal(inWindow);
    return !m || m->quit;
  });
  // A quit asked for from a handler ends the loop before its wait takes it;
  // it was this loop's, so the thread's next wait must not see it.
  TakeQuitRequest();
  return ended ? noErr : eventLoopTimedOutErr;
}

TBModalLoopScope::TBModalLoopScope(WindowRef window, bool readsInput) : window_(window) {
  if (!IsValidWindowPtr(window)) return;
  const bool began = FindModal(window) == nullptr;
  if (began) BeginAppModalStateForWindow(window);
  ModalState* m = FindModal(window);
  m->quit = false;
  m->running = true;
  m->thread = CurrentThread();
  m->beganByLoop = began;
  m->readsInput = readsInput;
}

TBModalLoopScope::~TBModalLoopScope() {
  ModalState* m = FindModal(window_);
  if (!m) return;
  m->running = false;
  m->thread = kNoThreadID;
  m->readsInput = false;
  if (m->beganByLoop) EndAppModalStateForWindow(window_);
}

OSStatus QuitAppModalLoopForWindow(WindowRef inWindow) {
  ModalState* m = FindModal(inWindow);
  if (!m) return windowNoAppModalStateErr;
  m->quit = true;
  // The wait that must end is the loop's own, on the thread that runs it.
  if (m->running) RequestQuit(m->thread);
  return noErr;
}

WindowRef TBAppModalWindow() { return L().modal.empty() ? nullptr : L().modal.back().window; }
