// SPDX-License-Identifier: GPL-3.0-or-later
// Carbon events through the driver: the handler chain with its standard
// handler, propagation from control to window to application, conversion
// between the two event forms, timers inside waits on the driven clock,
// application-modal loops.

#include <toolbox/CarbonEvents.h>
#include <toolbox/DeviceWaits.h>
#include <toolbox/Multiprocessing.h>
#include <toolbox/Threads.h>
#include <toolbox/Time.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

class CarbonEventsTest : public ::testing::Test, public TBUITestSession {
 protected:
  ~CarbonEventsTest() override {
    while (WindowRef w = GetWindowList()) DisposeWindow(w);
    for (EventLoopTimerRef t : timers_) RemoveEventLoopTimer(t);
    for (EventHandlerRef h : handlers_) RemoveEventHandler(h);
  }
  WindowRef StandardWindow() {
    WindowRef w = nullptr;
    Rect r{100, 100, 300, 300};
    EXPECT_EQ(noErr, CreateNewWindow(kDocumentWindowClass,
                                     kWindowStandardDocumentAttributes | kWindowStandardHandlerAttribute, &r, &w));
    ShowWindow(w);
    return w;
  }
  void Install(EventTargetRef target, EventHandlerUPP proc, UInt32 cls, UInt32 kind, void* data) {
    EventTypeSpec spec{cls, kind};
    EventHandlerRef h = nullptr;
    ASSERT_EQ(noErr, InstallEventHandler(target, proc, 1, &spec, data, &h));
    handlers_.push_back(h);
  }
  EventLoopTimerRef Timer(double delay, double interval, EventLoopTimerUPP proc, void* data) {
    EventLoopTimerRef t = nullptr;
    EXPECT_EQ(noErr, InstallEventLoopTimer(GetMainEventLoop(), delay, interval, proc, data, &t));
    timers_.push_back(t);
    return t;
  }
  std::vector<EventLoopTimerRef> timers_;
  std::vector<EventHandlerRef> handlers_;
};

struct Log {
  std::vector<std::string> calls;
  OSStatus answer = eventNotHandledErr;
};

OSStatus Declines(EventHandlerCallRef, EventRef, void* data) {
  static_cast<Log*>(data)->calls.push_back("declines");
  return eventNotHandledErr;
}

OSStatus Answers(EventHandlerCallRef, EventRef, void* data) {
  auto* log = static_cast<Log*>(data);
  log->calls.push_back("answers");
  return log->answer;
}

OSStatus PassesOnFirst(EventHandlerCallRef call, EventRef e, void* data) {
  auto* log = static_cast<Log*>(data);
  const OSStatus next = CallNextEventHandler(call, e);
  log->calls.push_back(next == noErr ? "next handled" : "next declined");
  return noErr;
}

OSStatus SendClose(WindowRef w) {
  EventRef e = nullptr;
  CreateEvent(nullptr, kEventClassWindow, kEventWindowClose, 0, kEventAttributeNone, &e);
  SetEventParameter(e, kEventParamDirectObject, typeWindowRef, sizeof w, &w);
  OSStatus r = SendEventToEventTarget(e, GetWindowEventTarget(w));
  ReleaseEvent(e);
  return r;
}

TEST_F(CarbonEventsTest, HandledEventsStopAndDeclinedOnesReachTheStandardHandler) {
  WindowRef w = StandardWindow();
  Log log;
  Install(GetWindowEventTarget(w), Answers, kEventClassWindow, kEventWindowClose, &log);
  Install(GetWindowEventTarget(w), Declines, kEventClassWindow, kEventWindowClose, &log);

  log.answer = noErr;
  EXPECT_EQ(noErr, SendClose(w));
  EXPECT_EQ((std::vector<std::string>{"declines", "answers"}), log.calls);  // newest first
  EXPECT_TRUE(IsValidWindowPtr(w));

  log.calls.clear();
  log.answer = eventNotHandledErr;
  EXPECT_EQ(noErr, SendClose(w));  // the standard handler closes the window
  EXPECT_EQ((std::vector<std::string>{"declines", "answers"}), log.calls);
  EXPECT_FALSE(IsValidWindowPtr(w));
  handlers_.clear();  // went with the window
}

TEST_F(CarbonEventsTest, CallNextEventHandlerRunsTheRestOfTheChain) {
  WindowRef w = StandardWindow();
  Log log;
  Install(GetWindowEventTarget(w), PassesOnFirst, kEventClassWindow, kEventWindowClose, &log);
  EXPECT_EQ(noErr, SendClose(w));
  EXPECT_EQ((std::vector<std::string>{"next handled"}), log.calls);
  EXPECT_FALSE(IsValidWindowPtr(w));
  handlers_.clear();
}

TEST_F(CarbonEventsTest, UnhandledEventsGoFromControlToWindowToApplication) {
  WindowRef w = StandardWindow();
  EventTargetRef control = TBCreateEventTarget(GetWindowEventTarget(w));
  Log controlLog, windowLog, appLog;
  Install(control, Declines, kEventClassCommand, kEventCommandProcess, &controlLog);
  Install(GetWindowEventTarget(w), Declines, kEventClassCommand, kEventCommandProcess, &windowLog);
  appLog.answer = noErr;
  Install(GetApplicationEventTarget(), Answers, kEventClassCommand, kEventCommandProcess, &appLog);
  EventRef e = nullptr;
  CreateEvent(nullptr, kEventClassCommand, kEventCommandProcess, 0, 0, &e);
  EXPECT_EQ(noErr, SendEventToEventTarget(e, control));
  ReleaseEvent(e);
  EXPECT_EQ(1u, controlLog.calls.size());
  EXPECT_EQ(1u, windowLog.calls.size());
  EXPECT_EQ(1u, appLog.calls.size());
  handlers_.erase(handlers_.begin());
  TBDisposeEventTarget(control);
}

TEST_F(CarbonEventsTest, WaitNextEventHandsBackWhatNoHandlerTook) {
  WindowRef w = StandardWindow();
  Log log;
  Install(GetApplicationEventTarget(), Declines, kEventClassKeyboard, kEventRawKeyDown, &log);
  EventRecord e{};
  while (WaitNextEvent(everyEvent & ~keyDownMask, &e, 0, nullptr)) {
  }
  TBUITestPressKey(0x0C, 'Q', shiftKey);
  ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, nullptr));
  EXPECT_EQ(keyDown, e.what);
  EXPECT_EQ(0x0C51u, e.message);
  EXPECT_EQ(shiftKey, e.modifiers & shiftKey);
  EXPECT_EQ(1u, log.calls.size());
  // The key-up is not handed back under the default event mask.
  EXPECT_FALSE(WaitNextEvent(everyEvent, &e, 0, nullptr));
  EXPECT_EQ(nullEvent, e.what);
  (void)w;
}

TEST_F(CarbonEventsTest, EventFormsConvertBothWays) {
  struct Case {
    const char* name;
    EventRecord record;
    UInt32 eventClass, kind;
  } cases[] = {
      {"key down", {keyDown, 0x0C51, 0, {0, 0}, shiftKey | btnState}, kEventClassKeyboard, kEventRawKeyDown},
      {"mouse down", {mouseDown, 0, 0, {120, 240}, cmdKey}, kEventClassMouse, kEventMouseDown},
      {"activate", {activateEvt, 0x1234, 0, {0, 0}, activeFlag | btnState}, kEventClassWindow, kEventWindowActivated},
      {"resume", {osEvt, (suspendResumeMessage << 24) | resumeFlag, 0, {0, 0}, btnState}, kEventClassApplication,
       kEventAppActivated},
  };
  for (const Case& c : cases) {
    EventRef e = nullptr;
    ASSERT_TRUE(CreateEventWithEventRecord(&c.record, &e)) << c.name;
    EXPECT_EQ(c.eventClass, GetEventClass(e)) << c.name;
    EXPECT_EQ(c.kind, GetEventKind(e)) << c.name;
    EventRecord back{};
    ASSERT_TRUE(ConvertEventRefToEventRecord(e, &back)) << c.name;
    EXPECT_EQ(c.record.what, back.what) << c.name;
    EXPECT_EQ(c.record.message, back.message) << c.name;
    EXPECT_EQ(c.record.modifiers, back.modifiers) << c.name;
    if (c.record.what == mouseDown) {
      EXPECT_EQ(c.record.where.h, back.where.h) << c.name;
      EXPECT_EQ(c.record.where.v, back.where.v) << c.name;
    }
    ReleaseEvent(e);
  }
}

TEST_F(CarbonEventsTest, ParametersConvertBetweenNumberTypesOnly) {
  EventRef e = nullptr;
  CreateEvent(nullptr, kEventClassMouse, kEventMouseDown, 0, 0, &e);
  const SInt16 clicks = 2;
  SetEventParameter(e, kEventParamClickCount, typeSInt16, sizeof clicks, &clicks);
  UInt32 wide = 0;
  EXPECT_EQ(noErr, GetEventParameter(e, kEventParamClickCount, typeUInt32, nullptr, sizeof wide, nullptr, &wide));
  EXPECT_EQ(2u, wide);
  Point p{};
  EXPECT_EQ(errAECoercionFail, GetEventParameter(e, kEventParamClickCount, typeQDPoint, nullptr, sizeof p, nullptr, &p));
  EXPECT_EQ(eventParameterNotFoundErr,
            GetEventParameter(e, kEventParamMouseLocation, typeQDPoint, nullptr, sizeof p, nullptr, &p));
  // An empty parameter reads back as nothing.
  SetEventParameter(e, FourCC("none"), typeChar, 0, nullptr);
  char text[4] = "abc";
  ByteCount size = 99;
  EXPECT_EQ(noErr, GetEventParameter(e, FourCC("none"), typeChar, nullptr, sizeof text, &size, text));
  EXPECT_EQ(0u, size);
  EXPECT_EQ('a', text[0]);
  ReleaseEvent(e);
}

// An application that draws its windows in its own update handler and
// grows its window when a key is typed, both handled, so that the wait
// hands neither back.
struct Grower {
  WindowRef window = nullptr;
  std::vector<SInt16> drawnHeights;  // the window's height at each update drawn
};

OSStatus DrawUpdate(EventHandlerCallRef, EventRef e, void* data) {
  auto* g = static_cast<Grower*>(data);
  WindowRef w = nullptr;
  GetEventParameter(e, kEventParamDirectObject, typeWindowRef, nullptr, sizeof w, nullptr, &w);
  BeginUpdate(w);
  Rect r{};
  GetWindowPortBounds(w, &r);
  g->drawnHeights.push_back(SInt16(r.bottom - r.top));
  EndUpdate(w);
  return noErr;
}

OSStatus GrowOnKey(EventHandlerCallRef, EventRef, void* data) {
  auto* g = static_cast<Grower*>(data);
  SizeWindow(g->window, 200, 300, true);
  return noErr;
}

TEST_F(CarbonEventsTest, AWindowGrownInsideAWaitIsUpdatedAgainInThatWait) {
  Grower g;
  Rect r{100, 100, 300, 300};
  ASSERT_EQ(noErr, CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &r, &g.window));
  ShowWindow(g.window);
  Install(GetWindowEventTarget(g.window), DrawUpdate, kEventClassWindow, kEventWindowUpdate, &g);
  Install(GetApplicationEventTarget(), GrowOnKey, kEventClassKeyboard, kEventRawKeyDown, &g);
  // Once the first drawing is done and the wait goes idle, a key grows the window.
  TBUITestWhenIdle([] { TBUITestPressKey(0x00, 'a'); });
  EventRecord e{};
  while (WaitNextEvent(everyEvent & ~keyUpMask, &e, 0, nullptr)) {
  }
  EXPECT_EQ((std::vector<SInt16>{200, 300}), g.drawnHeights) << "the grown part is drawn before the wait ends";
  EXPECT_FALSE(IsWindowUpdatePending(g.window));
}

// A window whose drawing leaves part of it to update again (a control it
// moved marks its old place) and that is then sized from outside, as the
// window manager sizes it: drawn again at its new size in the same wait,
// while what its own drawing left is not handed out again and again.
OSStatus DrawLeavingACorner(EventHandlerCallRef call, EventRef e, void* data) {
  const OSStatus drawn = DrawUpdate(call, e, data);
  WindowRef w = nullptr;
  GetEventParameter(e, kEventParamDirectObject, typeWindowRef, nullptr, sizeof w, nullptr, &w);
  const Rect corner{0, 0, 10, 10};
  InvalWindowRect(w, &corner);
  return drawn;
}

TEST_F(CarbonEventsTest, AWindowSizedFromOutsideIsDrawnAgainThoughItsDrawingLeftPartPending) {
  for (const SInt16 height : {SInt16(300), SInt16(150)}) {
    SCOPED_TRACE(height);
    Grower g;
    Rect r{100, 100, 300, 300};
    ASSERT_EQ(noErr, CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &r, &g.window));
    ShowWindow(g.window);
    Install(GetWindowEventTarget(g.window), DrawLeavingACorner, kEventClassWindow, kEventWindowUpdate, &g);
    TBUITestWhenIdle([&g, height] {
      SizeWindow(g.window, 200, height, true);
      Rect all{};
      GetWindowPortBounds(g.window, &all);
      InvalWindowRect(g.window, &all);
    });
    EventRecord e{};
    while (WaitNextEvent(everyEvent & ~keyUpMask, &e, 0, nullptr)) {
    }
    EXPECT_EQ((std::vector<SInt16>{200, height}), g.drawnHeights) << "the new size is drawn before the wait ends";
    DisposeWindow(g.window);
  }
}

void CountFiring(EventLoopTimerRef, void* data) { ++*static_cast<int*>(data); }

TEST_F(CarbonEventsTest, TimersFireInsideWaitNextEventOnTheDrivenClock) {
  int fired = 0;
  Timer(1.0, 0.05, CountFiring, &fired);
  EventRecord e{};
  WaitNextEvent(everyEvent, &e, 0x7FFFFFFF, nullptr);
  EXPECT_EQ(0, fired);  // the clock stands still: nothing is due
  TBUITestAdvanceSeconds(0.99);
  WaitNextEvent(everyEvent, &e, 0x7FFFFFFF, nullptr);
  EXPECT_EQ(0, fired);
  TBUITestAdvanceSeconds(0.01);
  WaitNextEvent(everyEvent, &e, 0x7FFFFFFF, nullptr);
  EXPECT_EQ(1, fired);
  // A timer that fell far behind fires once, then keeps its rhythm.
  TBUITestAdvanceSeconds(10);
  WaitNextEvent(everyEvent, &e, 0x7FFFFFFF, nullptr);
  EXPECT_EQ(2, fired);
  TBUITestAdvanceSeconds(0.05);
  WaitNextEvent(everyEvent, &e, 0x7FFFFFFF, nullptr);
  EXPECT_EQ(3, fired);
}

using Order = std::vector<std::string>;

void NoteTimer(EventLoopTimerRef, void* data) { static_cast<Order*>(data)->push_back("timer"); }

OSStatus NoteKey(EventHandlerCallRef, EventRef, void* data) {
  static_cast<Order*>(data)->push_back("key");
  return eventNotHandledErr;
}

// The user lets a second pass, then types: the timer due within that second
// fires before the key is taken, as it does on a clock that runs.
TEST_F(CarbonEventsTest, TimeAnIdleActionLetsPassFiresTimersBeforeTheNextEvent) {
  Order order;
  Timer(0.5, 0, NoteTimer, &order);
  Install(GetApplicationEventTarget(), NoteKey, kEventClassKeyboard, kEventRawKeyDown, &order);
  TBUITestWhenIdle([] { TBUITestAdvanceSeconds(1); });
  TBUITestWhenIdle([] { TBUITestPressKey(0x00, 'a'); });
  EventRecord e{};
  ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0x7FFFFFFF, nullptr));
  EXPECT_EQ(keyDown, e.what);
  EXPECT_EQ((Order{"timer", "key"}), order);
}

// The same inside a tracking loop: the button is held for a second, then released.
TEST_F(CarbonEventsTest, TimeAnIdleActionLetsPassInATrackingLoopFiresTimersFirst) {
  Order order;
  Timer(0.5, 0, NoteTimer, &order);
  TBUITestMouseDownGlobal(Point{300, 300});
  EventRecord e{};
  ASSERT_TRUE(WaitNextEvent(mDownMask, &e, 0, nullptr));
  TBUITestWhenIdle([] { TBUITestAdvanceSeconds(1); });
  TBUITestWhenIdle([&order] {
    order.push_back("release");
    TBUITestMouseUpGlobal(Point{300, 300});
  });
  Point where{};
  MouseTrackingResult result = 0;
  ASSERT_EQ(noErr, TrackMouseLocation(nullptr, &where, &result));
  EXPECT_EQ(kMouseTrackingMouseUp, result);
  EXPECT_EQ((Order{"timer", "release"}), order);
}

// The hand rests, then moves: a timer due meanwhile finds the mouse where
// the hand left it, the tracking loop then takes the move. A mouse-up posted
// by the program ends the loop and leaves the hand's button down.
void NoteMouse(EventLoopTimerRef, void* data) {
  Point p;
  GetGlobalMouse(&p);
  static_cast<std::vector<Point>*>(data)->push_back(p);
}

TEST_F(CarbonEventsTest, APostedMouseUpEndsTrackingWhileTheHandHoldsTheButton) {
  std::vector<Point> seen;
  Timer(0.05, 0, NoteMouse, &seen);
  TBUITestMouseDownGlobal(Point{300, 300});
  EventRecord e{};
  ASSERT_TRUE(WaitNextEvent(mDownMask, &e, 0, nullptr));
  TBUITestAfter(0.1, [] { TBUITestMouseMoveGlobal(Point{300, 340}); });
  Point where{};
  MouseTrackingResult result = 0;
  ASSERT_EQ(noErr, TrackMouseLocation(nullptr, &where, &result));
  EXPECT_EQ(kMouseTrackingMouseDragged, result);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].h, 300) << "the timer fired before the move was taken";
  EXPECT_EQ(seen[0].v, 300);

  ASSERT_EQ(noErr, PostEvent(mouseUp, 0));
  ASSERT_EQ(noErr, TrackMouseLocation(nullptr, &where, &result));
  EXPECT_EQ(kMouseTrackingMouseUp, result);
  EXPECT_TRUE(Button()) << "the hand still holds the button";
  Point mouse;
  GetGlobalMouse(&mouse);
  EXPECT_EQ(mouse.h, 340) << "and the mouse where the hand left it";
  TBUITestMouseUpGlobal(Point{300, 340});
  ASSERT_EQ(noErr, TrackMouseLocation(nullptr, &where, &result));
  EXPECT_FALSE(Button());
}

// Carbon modifiers hold the keys only; the classic record of a key or a
// mouse movement still tells whether the button is up.
TEST_F(CarbonEventsTest, ClassicRecordsTellTheButtonStateOfEveryEvent) {
  EventRecord e{};
  TBUITestPressKey(0x00, 'a', shiftKey);
  ASSERT_TRUE(WaitNextEvent(keyDownMask, &e, 0, nullptr));
  EXPECT_EQ(shiftKey | btnState, e.modifiers);

  TBUITestMouseDownGlobal(Point{300, 300});
  TBUITestPressKey(0x00, 'a');
  TBUITestMouseMoveGlobal(Point{310, 300});
  ASSERT_TRUE(WaitNextEvent(mDownMask, &e, 0, nullptr));
  EXPECT_EQ(0, e.modifiers & btnState);
  ASSERT_TRUE(WaitNextEvent(keyDownMask, &e, 0, nullptr));
  EXPECT_EQ(0, e.modifiers & btnState);  // typed while the button is held
  ASSERT_TRUE(WaitNextEvent(osMask, &e, 0, nullptr));
  EXPECT_EQ(mouseMovedMessage << 24, e.message);
  EXPECT_EQ(0, e.modifiers & btnState);
}

// PostEventToQueue belongs to any thread: events made and posted by several
// threads while the main thread takes them all arrive, each once.
TEST_F(CarbonEventsTest, EventsPostedFromOtherThreadsArriveEachOnce) {
  constexpr int kThreads = 4, kEach = 3000;
  constexpr UInt32 kTestClass = FourCC("test");
  auto post = [](int first) {
    for (int n = first; n < first + kEach; ++n) {
      EventRef e = nullptr;
      ASSERT_EQ(noErr, CreateEvent(nullptr, kTestClass, 1, 0, kEventAttributeNone, &e));
      const SInt32 number = n;
      SetEventParameter(e, kEventParamDirectObject, typeSInt32, sizeof number, &number);
      EXPECT_EQ(noErr, PostEventToQueue(GetMainEventQueue(), e, kEventPriorityStandard));
      ReleaseEvent(e);
    }
  };
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) posters.emplace_back(post, t * kEach);
  std::vector<int> seen(kThreads * kEach, 0);
  const EventTypeSpec spec{kTestClass, 1};
  for (int received = 0; received < kThreads * kEach;) {
    EventRef e = nullptr;
    if (ReceiveNextEvent(1, &spec, kEventDurationNoWait, true, &e) != noErr) continue;
    SInt32 number = -1;
    GetEventParameter(e, kEventParamDirectObject, typeSInt32, nullptr, sizeof number, nullptr, &number);
    ReleaseEvent(e);
    ASSERT_TRUE(number >= 0 && number < kThreads * kEach);
    ++seen[size_t(number)];
    ++received;
  }
  for (std::thread& t : posters) t.join();
  EXPECT_EQ(std::vector<int>(kThreads * kEach, 1), seen);
  EXPECT_EQ(0u, GetNumEventsInQueue(GetMainEventQueue()));
}

struct QuitAfter {
  WindowRef window;
  int fired = 0;
};

void QuitModal(EventLoopTimerRef, void* data) {
  auto* q = static_cast<QuitAfter*>(data);
  ++q->fired;
  QuitAppModalLoopForWindow(q->window);
}

TEST_F(CarbonEventsTest, AnApplicationModalLoopEndsFromATimer) {
  WindowRef dialog = StandardWindow();
  QuitAfter quit{dialog};
  Timer(2.0, 0, QuitModal, &quit);
  const UInt32 before = TickCount();
  EXPECT_EQ(noErr, RunAppModalLoopForWindow(dialog));
  EXPECT_EQ(1, quit.fired);
  EXPECT_EQ(120u, TickCount() - before);  // the wait moved the manual clock to the timer
  EXPECT_EQ(nullptr, TBAppModalWindow());
}

TEST_F(CarbonEventsTest, AModalLoopThatNothingCanEndReturnsInsteadOfHanging) {
  WindowRef dialog = StandardWindow();
  EXPECT_EQ(eventLoopTimedOutErr, RunAppModalLoopForWindow(dialog));
  EXPECT_EQ(nullptr, TBAppModalWindow());
}

// A window run modally on a cooperative thread (as the preview's threads run
// their alerts) inside the application thread's own modal loop. Each loop
// ends on its own quit, at its time, whichever thread's wait the timer that
// asks for it fires in.
struct LoopOnThread {
  WindowRef window;
  int yieldsFirst;  // turns the thread gives away before its loop
  OSStatus result = 1;
  UInt32 endedAt = 0;
  bool done = false;
};

void* RunLoopOnThread(void* data) {
  auto* loop = static_cast<LoopOnThread*>(data);
  for (int i = 0; i < loop->yieldsFirst; ++i) YieldToAnyThread();
  loop->result = RunAppModalLoopForWindow(loop->window);
  loop->endedAt = TickCount();
  loop->done = true;
  return nullptr;
}

struct QuitFrom {
  WindowRef window;
  ThreadID firedOn = kNoThreadID;
};

void QuitModalNoting(EventLoopTimerRef, void* data) {
  auto* q = static_cast<QuitFrom*>(data);
  GetCurrentThread(&q->firedOn);
  QuitAppModalLoopForWindow(q->window);
}

TEST_F(CarbonEventsTest, EachModalLoopEndsOnItsOwnQuitWhicheverThreadAsks) {
  struct Case {
    const char* what;
    int yieldsFirst;
    bool firedOnApplication;  // where the thread's quit is asked for
  };
  for (const Case c : {Case{"asked in the thread's own wait", 0, false},
                       Case{"asked in the application thread's wait", 1, true}}) {
    SCOPED_TRACE(c.what);
    WindowRef outer = StandardWindow();
    LoopOnThread threads{StandardWindow(), c.yieldsFirst};
    QuitFrom quitThreads{threads.window}, quitOuter{outer};
    Timer(2.0, 0, QuitModalNoting, &quitThreads);
    Timer(10.0, 0, QuitModalNoting, &quitOuter);
    ThreadID id = kNoThreadID;
    ASSERT_EQ(noErr, NewThread(kCooperativeThread, RunLoopOnThread, &threads, 0, kCreateIfNeeded, nullptr, &id));
    const UInt32 before = TickCount();
    EXPECT_EQ(noErr, RunAppModalLoopForWindow(outer));
    EXPECT_EQ(600u, TickCount() - before) << "the application's loop ended on its own quit";
    for (int turn = 0; turn < 100 && !threads.done; ++turn) YieldToAnyThread();
    ASSERT_TRUE(threads.done);
    ASSERT_EQ(c.firedOnApplication, quitThreads.firedOn == kApplicationThreadID);
    EXPECT_EQ(noErr, threads.result) << "the thread's loop ended on its quit, not as one nothing could end";
    EXPECT_EQ(120u, threads.endedAt - before);
    EXPECT_EQ(nullptr, TBAppModalWindow());
    DisposeWindow(threads.window);
    DisposeWindow(outer);
  }
}

TEST_F(CarbonEventsTest, AModalStateRefusesClicksInOtherWindows) {
  WindowRef other = StandardWindow();
  WindowRef dialog = nullptr;
  Rect r{400, 400, 500, 600};
  CreateNewWindow(kMovableModalWindowClass, kWindowStandardHandlerAttribute, &r, &dialog);
  ShowWindow(dialog);
  QuitAfter quit{dialog};
  TBUITestClick(other, Point{50, 50});
  TBUITestWhenIdle([&] { QuitAppModalLoopForWindow(dialog); });
  EXPECT_EQ(noErr, RunAppModalLoopForWindow(dialog));
  EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectBeep));
  EXPECT_EQ(dialog, FrontNonFloatingWindow());
  (void)quit;
}

// Told from another thread to quit without asking, the program gets its
// Quit, the modal window in front what the desktop's close would give it
// (its close event when it has a close box, else Escape), and once that
// window has gone the Quit again (its loop may have taken the first).
struct Ending {
  WindowRef dialog;
  int closes = 0, quits = 0;
};

OSStatus EndingClosed(EventHandlerCallRef, EventRef e, void* data) {
  auto* s = static_cast<Ending*>(data);
  char ch = 0;
  const bool key = GetEventClass(e) == kEventClassKeyboard;
  if (key) GetEventParameter(e, kEventParamKeyMacCharCodes, typeChar, nullptr, 1, nullptr, &ch);
  if (key && ch != 0x1B) return eventNotHandledErr;
  ++s->closes;
  QuitAppModalLoopForWindow(s->dialog);
  return noErr;
}

OSStatus EndingQuit(EventHandlerCallRef, EventRef e, void* data) {
  HICommand command{};
  GetEventParameter(e, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command);
  if (command.commandID != kHICommandQuit) return eventNotHandledErr;
  ++static_cast<Ending*>(data)->quits;
  return noErr;
}

TEST_F(CarbonEventsTest, QuittingWithoutAskingClosesTheModalWindowInFront) {
  struct Case {
    const char* what;
    WindowClass windowClass;
    WindowAttributes attributes;
    UInt32 eventClass, kind;  // how it is closed
  };
  const Case cases[] = {
      {"a modal dialog, by Escape", kMovableModalWindowClass, kWindowNoAttributes, kEventClassKeyboard,
       kEventRawKeyDown},
      {"a window run modally, by its close box", kDocumentWindowClass, kWindowCloseBoxAttribute, kEventClassWindow,
       kEventWindowClose},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowRef dialog = nullptr;
    Rect r{120, 120, 220, 320};
    ASSERT_EQ(noErr, CreateNewWindow(c.windowClass, c.attributes, &r, &dialog));
    ShowWindow(dialog);
    Ending seen{dialog};
    EventHandlerRef closes = nullptr, quits = nullptr;
    const EventTypeSpec closing{c.eventClass, c.kind}, command{kEventClassCommand, kEventCommandProcess};
    InstallEventHandler(GetWindowEventTarget(dialog), EndingClosed, 1, &closing, &seen, &closes);
    InstallEventHandler(GetApplicationEventTarget(), EndingQuit, 1, &command, &seen, &quits);
    std::thread(TBQuitWithoutAsking).join();
    EXPECT_EQ(noErr, RunAppModalLoopForWindow(dialog));
    EXPECT_EQ(1, seen.closes);
    EXPECT_EQ(1, seen.quits);
    DisposeWindow(dialog);
    // The modal loop took its own quit as it ended: the next wait gets the Quit.
    EventRef again = nullptr;
    ASSERT_EQ(noErr, ReceiveNextEvent(1, &command, 1.0, true, &again));
    SendEventToEventTarget(again, GetEventDispatcherTarget());
    ReleaseEvent(again);
    EXPECT_EQ(2, seen.quits);
    RemoveEventHandler(quits);
  }
  EXPECT_TRUE(TBDeviceWaitsEnded());
}

// A window run modally that neither its close nor Escape takes away: its
// loop is ended once it has stayed in front a while (headless, the wait
// would otherwise end only as one that nothing could end).
TEST_F(CarbonEventsTest, QuittingWithoutAskingEndsTheLoopOfAWindowWithNoWayOut) {
  WindowRef dialog = nullptr;
  Rect r{120, 120, 220, 320};
  ASSERT_EQ(noErr, CreateNewWindow(kMovableModalWindowClass, kWindowNoAttributes, &r, &dialog));
  std::thread(TBQuitWithoutAsking).join();
  EXPECT_EQ(noErr, RunAppModalLoopForWindow(dialog));
  EXPECT_TRUE(TBQuittingWithoutAsking());
  DisposeWindow(dialog);
}

TEST_F(CarbonEventsTest, TheQuitCommandEndsTheApplicationLoop) {
  TBUITestChooseCommand(kHICommandQuit);
  RunApplicationEventLoop();  // returns: the standard handler quit
  EXPECT_EQ(0u, GetNumEventsInQueue(GetMainEventQueue()));
  // The quit ended that loop; the next wait is not told to quit again.
  EventRef e = nullptr;
  EXPECT_EQ(eventLoopTimedOutErr, ReceiveNextEvent(0, nullptr, kEventDurationNoWait, true, &e));
}

// A program may exit with windows open: their teardown at exit still makes
// and sends events, after the statics made later than the window list.
TEST_F(CarbonEventsTest, ExitingWithAWindowOpenIsClean) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        StandardWindow();
        EventRef e = nullptr;
        CreateEvent(nullptr, kEventClassCommand, kEventCommandProcess, 0, kEventAttributeNone, &e);
        ReleaseEvent(e);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// Posts one command event from a preemptive task after a short sleep.
struct LatePost {
  UInt32 command;
  std::atomic<bool> posted{false};
  static OSStatus Run(void* p) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EventRef e = nullptr;
    CreateEvent(nullptr, kEventClassCommand, kEventCommandProcess, 0, kEventAttributeNone, &e);
    HICommand command{};
    command.commandID = static_cast<LatePost*>(p)->command;
    SetEventParameter(e, kEventParamDirectObject, typeHICommand, sizeof command, &command);
    PostEventToQueue(GetMainEventQueue(), e, kEventPriorityStandard);
    ReleaseEvent(e);
    static_cast<LatePost*>(p)->posted = true;
    return noErr;
  }
};

// On the system clock a wait ends at the post, not at its time-out, and a
// wait with neither time-out nor timer waits while a task may post.
class PostWakesTheWait : public CarbonEventsTest {
 protected:
  PostWakesTheWait() {
    TBClockSetManual(false);
    MPCreateQueue(&ended_);
  }
  ~PostWakesTheWait() override { MPDeleteQueue(ended_); }
  void Start(LatePost* post) {
    MPTaskID task = nullptr;
    ASSERT_EQ(noErr, MPCreateTask(LatePost::Run, post, 0, ended_, nullptr, nullptr, 0, &task));
  }
  void AwaitTask() { MPWaitOnQueue(ended_, nullptr, nullptr, nullptr, kDurationForever); }
  MPQueueID ended_ = nullptr;
};

TEST_F(PostWakesTheWait, ReceiveNextEvent) {
  const EventTypeSpec spec{kEventClassCommand, kEventCommandProcess};
  for (EventTimeout timeout : {60.0, kEventDurationForever}) {
    LatePost post{FourCC("late")};
    Start(&post);
    const auto start = std::chrono::steady_clock::now();
    EventRef e = nullptr;
    ASSERT_EQ(noErr, ReceiveNextEvent(1, &spec, timeout, true, &e)) << timeout;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << timeout;
    HICommand command{};
    GetEventParameter(e, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command);
    EXPECT_EQ(FourCC("late"), command.commandID);
    ReleaseEvent(e);
    AwaitTask();
  }
}

TEST_F(PostWakesTheWait, TheApplicationLoopRunsUntilTheTaskQuitsIt) {
  LatePost post{kHICommandQuit};
  Start(&post);
  RunApplicationEventLoop();
  AwaitTask();  // the task marks its post after posting, so look once it ended
  EXPECT_TRUE(post.posted);  // the loop ended by the posted quit, not before it
  EXPECT_EQ(0u, GetNumEventsInQueue(GetMainEventQueue()));
}

}  // namespace
