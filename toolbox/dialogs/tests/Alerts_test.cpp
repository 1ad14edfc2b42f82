// SPDX-License-Identifier: GPL-3.0-or-later
// Alerts from 'ALRT' resources and standard alerts: answered by the driver,
// or run modally and ended by keys, with their stages, signs and effects.
#include <testsupport/DialogResources.h>

#include <toolbox/CarbonEvents.h>
#include <toolbox/Threads.h>

#include <string>
#include <thread>

namespace {

using dlgtest::PStr;

std::vector<dlgtest::Item> AlertItems() {
  return {
      {kButtonDialogItem, Rect{90, 300, 110, 380}, "OK"},
      {kButtonDialogItem, Rect{90, 200, 110, 280}, "Cancel"},
      {SInt16(statText | itemDisable), Rect{10, 72, 70, 380}, "Disk ^0 is full."},
  };
}

class AlertsTest : public dlgtest::DialogFileTest {
 protected:
  void SetUp() override {
    std::string items = dlgtest::Ditl(AlertItems());
    Rect r{120, 200, 240, 600};
    Open({
        {FourCC("DITL"), 500, "", items},
        {FourCC("ALRT"), 500, "", dlgtest::Alrt(r, 500, 0x5555)},  // shown, one beep, item 1 default
        {FourCC("ALRT"), 501, "", dlgtest::Alrt(r, 500, 0xDDDD)},  // item 2 default
        {FourCC("ALRT"), 502, "", dlgtest::Alrt(r, 500, 0x2222)},  // not shown, two beeps
        {FourCC("ALRT"), 503, "", dlgtest::Alrt(r, 999, 0x5555)},  // no item list
        {FourCC("DLOG"), 128, "", dlgtest::Dlog(Rect{100, 100, 280, 420}, movableDBoxProc, false, 128, "Save")},
        {FourCC("DITL"), 128, "", dlgtest::Ditl(dlgtest::StandardItems())},
    });
    ParamText(PStr("Scratch"), nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    ParamText(nullptr, nullptr, nullptr, nullptr);
    DialogFileTest::TearDown();
  }
};

TEST_F(AlertsTest, AnAnsweredAlertReturnsAtOnceAndIsRecorded) {
  TBUITestAnswerAlert(2);
  WindowRef before = GetWindowList();
  EXPECT_EQ(CautionAlert(500, nullptr), 2);
  EXPECT_EQ(GetWindowList(), before);
  std::vector<TBEffect> effects = TBUITestEffects();
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0].kind, kTBEffectBeep);
  EXPECT_EQ(effects[1].kind, kTBEffectAlert);
  EXPECT_EQ(effects[1].value, 500);
  EXPECT_EQ(effects[1].text, "Disk Scratch is full.");
}

// The driver looks at the alert while it waits, then presses a key.
TEST_F(AlertsTest, UnansweredAlertsRunModally) {
  TBUITestWhenIdle([] {
    WindowRef front = FrontWindow();
    EXPECT_NE(GetDialogFromWindow(front), nullptr);
    EXPECT_EQ(TBUITestSaveWindowPNG(front, TBUITestPicturePath("stop_alert").c_str()), noErr);
    TBUITestPressKey(kVK_Return, '\r');
  });
  EXPECT_EQ(StopAlert(500, nullptr), 1);
  TBUITestPressKey(kVK_Escape, 0x1B);  // the other button cancels
  EXPECT_EQ(NoteAlert(500, nullptr), 2);
  TBUITestPressKey(kVK_Return, '\r');
  EXPECT_EQ(Alert(501, nullptr), 2);  // the stage makes item 2 the default
  TBUITestPressKey(kVK_Escape, 0x1B);
  EXPECT_EQ(Alert(501, nullptr), 1);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectAlert), 4u);
}

TEST_F(AlertsTest, StagesThatDoNotShowOnlyBeep) {
  EXPECT_EQ(Alert(502, nullptr), -1);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 2u);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectAlert), 0u);
  EXPECT_EQ(Alert(503, nullptr), -1);
  EXPECT_EQ(Alert(504, nullptr), -1);
}

TEST_F(AlertsTest, TheFilterSeesTheAlertsEvents) {
  ModalFilterUPP filter = [](DialogRef, EventRecord* event, DialogItemIndex* item) -> Boolean {
    if (event->what != keyDown) return false;
    *item = 7;
    return true;
  };
  TBUITestPressKey(0x00, 'a');
  EXPECT_EQ(Alert(500, filter), 7);
}

TEST_F(AlertsTest, StandardAlertAnsweredAndRecorded) {
  TBUITestAnswerAlert(kAlertStdAlertOKButton);
  SInt16 item = 0;
  EXPECT_EQ(StandardAlert(kAlertNoteAlert, PStr("Calibration done."), PStr("The scanner is ready."), nullptr, &item),
            noErr);
  EXPECT_EQ(item, kAlertStdAlertOKButton);
  std::vector<TBEffect> effects = TBUITestEffects();
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].value, kAlertNoteAlert);
  EXPECT_EQ(effects[0].text, "Calibration done.\nThe scanner is ready.");
}

// Told to quit without asking, an alert nobody answers ends at once as if
// its cancel item had been hit (an alert with OK alone: OK, as Escape), while
// a timer keeps the wait alive; it stops after many firings, so that the
// test ends either way.
TEST_F(AlertsTest, QuittingWithoutAskingEndsAnAlertNobodyAnswers) {
  struct Ticks {
    EventLoopTimerRef timer = nullptr;
    int fired = 0;
  } ticks;
  constexpr int kFiresAtMost = 50;
  const EventLoopTimerUPP tick = [](EventLoopTimerRef timer, void* data) {
    auto* ticks = static_cast<Ticks*>(data);
    if (++ticks->fired == 1) std::thread(TBQuitWithoutAsking).join();
    if (ticks->fired == kFiresAtMost) RemoveEventLoopTimer(timer);
  };
  ASSERT_EQ(InstallEventLoopTimer(GetMainEventLoop(), 0.1, 0.1, tick, &ticks, &ticks.timer), noErr);
  SInt16 item = -1;
  EXPECT_EQ(StandardAlert(kAlertStopAlert, PStr("The file could not be written."), nullptr, nullptr, &item), noErr);
  EXPECT_EQ(item, kAlertStdAlertOKButton);
  EXPECT_LT(ticks.fired, 5);
  if (ticks.fired < kFiresAtMost) RemoveEventLoopTimer(ticks.timer);
  EXPECT_EQ(GetDialogFromWindow(FrontWindow()), nullptr) << "the alert is still there";
}

TEST_F(AlertsTest, StandardAlertButtonsFollowTheParameters) {
  AlertStdAlertParamRec params{false, false, nullptr, kAlertDefaultOKText, kAlertDefaultCancelText, nullptr,
                               kAlertStdAlertOKButton, kAlertStdAlertCancelButton, 0};
  TBUITestWhenIdle([] {
    DialogRef alert = GetDialogFromWindow(FrontWindow());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(CountDITL(alert), 6);
    ControlRef c = nullptr;
    GetDialogItemAsControl(alert, kAlertStdAlertCancelButton, &c);
    EXPECT_TRUE(IsControlVisible(c));
    Str255 title;
    GetControlTitle(c, title);
    EXPECT_EQ(dlgtest::FromPStr(title), "Cancel");
    GetDialogItemAsControl(alert, kAlertStdAlertOtherButton, &c);
    EXPECT_FALSE(IsControlVisible(c));
    GetDialogItemAsControl(alert, kAlertStdAlertHelpButton, &c);
    EXPECT_FALSE(IsControlVisible(c));
    // The explanation sits below the error text.
    Rect error, explanation;
    DialogItemType type;
    Handle h;
    GetDialogItem(alert, 5, &type, &h, &error);
    GetDialogItem(alert, 6, &type, &h, &explanation);
    EXPECT_GT(explanation.top, error.top);
    EXPECT_EQ(TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath("standard_alert").c_str()), noErr);
    TBUITestPressKey(kVK_Escape, 0x1B);
  });
  SInt16 item = 0;
  EXPECT_EQ(StandardAlert(kAlertCautionAlert, PStr("Discard the preview?"),
                          PStr("The preview scan of this job has not been saved and will be lost."), &params, &item),
            noErr);
  EXPECT_EQ(item, kAlertStdAlertCancelButton);
  TBUITestPressKey(kVK_Return, '\r');
  StandardAlert(kAlertStopAlert, PStr("Stop"), nullptr, &params, &item);
  EXPECT_EQ(item, kAlertStdAlertOKButton);
}

// How a person closes an alert: a click at its OK button's place (a press
// and its release back to back), Return or Escape.
struct Closing {
  const char* name;
  void (*hand)();
};

DialogRef AlertInFront() { return GetDialogFromWindow(FrontWindow()); }

const Closing kClosings[] = {
    {"a click on OK",
     [] {
       DialogRef alert = AlertInFront();
       ASSERT_NE(alert, nullptr);
       ControlRef ok = nullptr;
       GetDialogItemAsControl(alert, 1, &ok);
       Rect r{};
       GetControlBounds(ok, &r);
       TBUITestClick(GetDialogWindow(alert), Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
     }},
    {"Return", [] { TBUITestPressKey(kVK_Return, '\r'); }},
    {"Escape", [] { TBUITestPressKey(kVK_Escape, 0x1B); }},
};

// The alerts of the toolbox, with the item a click on OK, Return and Escape
// each end them with.
struct AlertKind {
  const char* name;
  DialogItemIndex (*show)();
  DialogItemIndex byClosing[3];
};

const AlertKind kAlertKinds[] = {
    {"a standard alert with OK alone",
     [] {
       SInt16 item = -1;
       StandardAlert(kAlertCautionAlert, PStr("The name is refused."), PStr("Type another."), nullptr, &item);
       return DialogItemIndex(item);
     },
     {1, 1, 1}},
    {"an alert from its resource with OK and Cancel", [] { return CautionAlert(500, nullptr); }, {1, 1, 2}},
};

// A dialog run by its application-modal loop, as the program runs its
// dialogs: its OK raises an alert, Cancel ends it. The application takes
// the clicks its windows leave (as the program does for a modeless window
// behind the dialog).
class AlertOverModalDialogTest : public AlertsTest {
 protected:
  void SetUp() override {
    AlertsTest::SetUp();
    dialog_ = GetNewDialog(128, nullptr, kFirstWindowOfClass);
    ASSERT_NE(dialog_, nullptr);
  }
  void TearDown() override {
    DisposeDialog(dialog_);
    AlertsTest::TearDown();
  }
  static OSStatus Command(EventHandlerCallRef, EventRef event, void* data) {
    auto* self = static_cast<AlertOverModalDialogTest*>(data);
    HICommand command{};
    GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command);
    if (command.commandID == 1) {
      self->answers_.push_back(self->alert_->show());
      return noErr;
    }
    if (command.commandID == 2) {
      QuitAppModalLoopForWindow(GetDialogWindow(self->dialog_));
      return noErr;
    }
    return eventNotHandledErr;
  }
  void Run() {
    WindowRef window = GetDialogWindow(dialog_);
    ChangeWindowAttributes(window, kWindowStandardHandlerAttribute, 0);
    ControlRef ok = nullptr, cancel = nullptr;
    GetDialogItemAsControl(dialog_, 1, &ok);
    GetDialogItemAsControl(dialog_, 2, &cancel);
    SetControlCommandID(ok, 1);
    SetControlCommandID(cancel, 2);
    SetWindowDefaultButton(window, ok);
    SetWindowCancelButton(window, cancel);
    const EventTypeSpec command{kEventClassCommand, kEventCommandProcess};
    EventHandlerRef installed = nullptr;
    InstallWindowEventHandler(window, Command, 1, &command, this, &installed);
    const EventTypeSpec click{kEventClassMouse, kEventMouseDown};
    EventHandlerRef application = nullptr;
    InstallApplicationEventHandler([](EventHandlerCallRef, EventRef, void*) -> OSStatus { return noErr; }, 1, &click,
                                   nullptr, &application);
    RunAppModalLoopForWindow(window);
    RemoveEventHandler(application);
    RemoveEventHandler(installed);
  }
  Handle Field() {
    DialogItemType type;
    Handle h;
    Rect box;
    GetDialogItem(dialog_, 4, &type, &h, &box);
    return h;
  }
  std::string FieldText() {
    Str255 text;
    GetDialogItemText(Field(), text);
    return dlgtest::FromPStr(text);
  }

  DialogRef dialog_ = nullptr;
  const AlertKind* alert_ = nullptr;
  std::vector<DialogItemIndex> answers_;
};

// The alert in front takes the clicks and keys, not the dialog it came
// from: Return pressed no second OK behind it and Escape no Cancel. The
// dialog is then in front again and takes typing, and its Cancel ends it.
TEST_F(AlertOverModalDialogTest, TheAlertInFrontTakesItsClicksAndKeys) {
  static DialogRef dialog;
  dialog = dialog_;
  for (const AlertKind& kind : kAlertKinds) {
    for (size_t c = 0; c < std::size(kClosings); ++c) {
      SCOPED_TRACE(std::string(kind.name) + ", closed by " + kClosings[c].name);
      static const Closing* closing;
      static DialogRef inFrontAfter;
      closing = &kClosings[c];
      inFrontAfter = nullptr;
      alert_ = &kind;
      answers_.clear();
      TBUITestClearEffects();
      TBUITestPressKey(kVK_Return, '\r');  // the dialog's OK
      TBUITestWhenIdle([] {
        EXPECT_NE(AlertInFront(), dialog) << "no alert came";
        closing->hand();
        TBUITestWhenIdle([] {
          inFrontAfter = AlertInFront();
          ControlRef field = nullptr;
          GetDialogItemAsControl(dialog, 4, &field);
          SetKeyboardFocus(GetDialogWindow(dialog), field, kControlFocusNextPart);
          TBUITestTypeText("7");
          TBUITestPressKey(kVK_Escape, 0x1B);  // the dialog's Cancel
        });
      });
      SetDialogItemText(Field(), PStr(""));
      Run();
      EXPECT_EQ(inFrontAfter, dialog_);
      EXPECT_EQ(answers_, std::vector<DialogItemIndex>{kind.byClosing[c]});
      EXPECT_EQ(TBUITestCountEffects(kTBEffectAlert), 1u);
      EXPECT_EQ(FieldText(), "7");
    }
  }
}

// An alert raised on a cooperative thread (as the preview's threads raise
// theirs), while the application's event loop goes on taking events.
struct ThreadsAlert {
  const AlertKind* kind;
  DialogItemIndex item = -1;
  bool done = false;
  bool* waitFor = nullptr;  // raised once this holds
};

void* RaiseAlert(void* data) {
  auto* raised = static_cast<ThreadsAlert*>(data);
  while (raised->waitFor && !*raised->waitFor) YieldToAnyThread();
  raised->item = raised->kind->show();
  raised->done = true;
  return nullptr;
}

ThreadID StartAlertThread(ThreadsAlert* raised) {
  ThreadID id = kNoThreadID;
  EXPECT_EQ(NewThread(kCooperativeThread, RaiseAlert, raised, 0, kCreateIfNeeded, nullptr, &id), noErr);
  return id;
}

// Turns of the application's event loop until the thread is done; it draws
// the windows it owns.
void RunEventLoopUntil(const ThreadsAlert& raised) {
  for (int turn = 0; turn < 1000 && !raised.done; ++turn) {
    EventRecord event{};
    if (!WaitNextEvent(everyEvent, &event, 1, nullptr) || event.what != updateEvt) continue;
    auto* window = reinterpret_cast<WindowRef>(event.message);
    BeginUpdate(window);
    EndUpdate(window);
  }
}

// The hand closes the alert, then the eye looks: a press and its release
// queued back to back, Return or Escape each end it before the program next
// waits, whichever thread's wait finds them.
TEST_F(AlertsTest, AnAlertRaisedOnAnotherThreadTakesAQuickClickAndItsKeys) {
  for (const AlertKind& kind : kAlertKinds) {
    for (size_t c = 0; c < std::size(kClosings); ++c) {
      SCOPED_TRACE(std::string(kind.name) + ", closed by " + kClosings[c].name);
      static const Closing* closing;
      static bool goneWhenLooked;
      closing = &kClosings[c];
      goneWhenLooked = false;
      TBUITestWhenIdle([] {
        closing->hand();
        TBUITestWhenIdle([] { goneWhenLooked = AlertInFront() == nullptr; });
      });
      ThreadsAlert raised{&kind};
      StartAlertThread(&raised);
      RunEventLoopUntil(raised);
      TBUITestRunIdleAction();  // the look, when the alert was gone before any wait
      EXPECT_TRUE(raised.done);
      EXPECT_TRUE(goneWhenLooked);
      EXPECT_EQ(raised.item, kind.byClosing[c]);
    }
  }
}

// A press the application was tracking when a thread's alert came up ends
// as cancelled: the button behind the alert is not pressed by its release,
// and the alert gets the next click.
TEST_F(AlertsTest, APressTrackedWhenAThreadsAlertComesUpIsCancelled) {
  Rect bounds{300, 100, 400, 400};
  WindowRef window = NewCWindow(nullptr, &bounds, PStr("Preview"), true, documentProc, kFirstWindowOfClass, false, 0);
  Rect place{40, 100, 60, 200};
  ControlRef button = NewControl(window, &place, PStr("Preview"), true, 0, 0, 1, kControlPushButtonProc, 0);
  static Point pressed;
  pressed = TBUITestLocalToGlobal(window, Point{50, 150});
  bool tracking = false;
  ThreadsAlert raised{&kAlertKinds[0]};
  raised.waitFor = &tracking;
  StartAlertThread(&raised);
  TBUITestMouseDownGlobal(pressed);
  TBUITestWhenIdle([] {
    TBUITestMouseUpGlobal(pressed);
    kClosings[0].hand();
  });
  EventRecord event{};
  ControlPartCode part = -1;
  for (int turn = 0; turn < 100 && event.what != mouseDown; ++turn) WaitNextEvent(everyEvent, &event, 1, nullptr);
  ASSERT_EQ(event.what, mouseDown);
  tracking = true;
  CGrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(window);
  Point local = event.where;
  GlobalToLocal(&local);
  part = TrackControl(button, local, nullptr);
  SetPort(saved);
  RunEventLoopUntil(raised);
  EXPECT_EQ(part, kControlNoPart);
  EXPECT_TRUE(raised.done);
  EXPECT_EQ(raised.item, 1);
  EXPECT_EQ(AlertInFront(), nullptr);
  DisposeWindow(window);
}

}  // namespace
