// SPDX-License-Identifier: GPL-3.0-or-later
// The modal loop: ended by the default and cancel items through keys and
// clicks, filter procedures, keys to edit fields with key filters, timers
// firing inside the loop, and the headless end of a loop nothing can end.
#include <testsupport/DialogResources.h>

#include <toolbox/QDOffscreen.h>

#include <string>
#include <vector>

namespace {

using dlgtest::PStr;

class ModalDialogTest : public dlgtest::DialogFileTest {
 protected:
  void SetUp() override {
    Open({
        {FourCC("DLOG"), 128, "", dlgtest::Dlog(Rect{100, 100, 280, 420}, movableDBoxProc, true, 128, "Scan")},
        {FourCC("DITL"), 128, "", dlgtest::Ditl(dlgtest::StandardItems())},
    });
    dialog_ = GetNewDialog(128, nullptr, kFirstWindowOfClass);
    ASSERT_NE(dialog_, nullptr);
    window_ = GetDialogWindow(dialog_);
    SelectWindow(window_);
  }
  void TearDown() override {
    DisposeDialog(dialog_);
    DialogFileTest::TearDown();
  }

  DialogItemIndex Run(ModalFilterUPP filter = nullptr) {
    DialogItemIndex item = -1;
    ModalDialog(filter, &item);
    return item;
  }
  Point Centre(DialogItemIndex n) {
    DialogItemType type;
    Handle h;
    Rect box;
    GetDialogItem(dialog_, n, &type, &h, &box);
    return Point{SInt16((box.top + box.bottom) / 2), SInt16((box.left + box.right) / 2)};
  }
  std::string FieldText() {
    DialogItemType type;
    Handle h;
    Rect box;
    GetDialogItem(dialog_, 4, &type, &h, &box);
    Str255 text;
    GetDialogItemText(h, text);
    return dlgtest::FromPStr(text);
  }

  DialogRef dialog_ = nullptr;
  WindowRef window_ = nullptr;
};

TEST_F(ModalDialogTest, ReturnHitsTheDefaultItem) {
  UInt32 before = TickCount();
  TBUITestPressKey(kVK_Return, '\r');
  EXPECT_EQ(Run(), 1);
  EXPECT_GE(TickCount() - before, 8u);  // the button was highlighted for 8 ticks
  SetDialogDefaultItem(dialog_, 2);
  TBUITestPressKey(kVK_ANSI_KeypadEnter, 3);
  EXPECT_EQ(Run(), 2);
}

TEST_F(ModalDialogTest, ClickingAButtonHitsItsItem) {
  TBUITestClick(window_, Centre(1));
  EXPECT_EQ(Run(), 1);
  TBUITestClick(window_, Centre(5));
  EXPECT_EQ(Run(), 5);
  TBUITestClick(window_, Centre(3));  // an enabled static text reports its click
  EXPECT_EQ(Run(), 3);
  // A disabled text and a release outside the button hit nothing.
  TBUITestClick(window_, Centre(8));
  TBUITestDrag(window_, Centre(2), Point{5, 5});
  TBUITestPressKey(kVK_Return, '\r');
  EXPECT_EQ(Run(), 1);
}

TEST_F(ModalDialogTest, EscapeHitsTheCancelItemOnceThereIsOne) {
  TBUITestPressKey(kVK_Escape, 0x1B);
  TBUITestPressKey(kVK_Return, '\r');
  EXPECT_EQ(Run(), 1);  // no cancel item: Escape did nothing
  SetDialogCancelItem(dialog_, 2);
  TBUITestPressKey(kVK_Escape, 0x1B);
  EXPECT_EQ(Run(), 2);
  TBUITestPressKey(0x2F, '.', cmdKey);
  EXPECT_EQ(Run(), 2);
}

TEST_F(ModalDialogTest, TheFilterSeesEveryEventFirst) {
  static std::vector<EventKind> seen;
  seen.clear();
  ModalFilterUPP filter = NewModalFilterUPP([](DialogRef, EventRecord* event, DialogItemIndex* item) -> Boolean {
    seen.push_back(event->what);
    if (event->what == keyDown && (event->message & charCodeMask) == 'q') {
      *item = 42;
      return true;
    }
    return false;
  });
  TBUITestPressKey(kVK_Return, '\r');  // the filter alone decides: Return is nothing to it
  TBUITestPressKey(0x0C, 'q');
  EXPECT_EQ(Run(filter), 42);
  EXPECT_NE(std::find(seen.begin(), seen.end(), keyDown), seen.end());
  EXPECT_EQ(std::count(seen.begin(), seen.end(), EventKind(keyDown)), 2);

  // The standard filter can be called from a filter of one's own.
  ModalFilterUPP standard = nullptr;
  EXPECT_EQ(GetStdFilterProc(&standard), noErr);
  TBUITestPressKey(kVK_Return, '\r');
  EXPECT_EQ(Run(standard), 1);
}

TEST_F(ModalDialogTest, KeysGoToTheFocusedFieldThroughItsFilter) {
  ControlRef field = nullptr;
  GetDialogItemAsControl(dialog_, 4, &field);
  ControlKeyFilterUPP digits = [](ControlRef, SInt16*, SInt16* ch, EventModifiers*) -> ControlKeyFilterResult {
    return (*ch >= '0' && *ch <= '9') || *ch == 8 ? kControlKeyFilterPassKey : kControlKeyFilterBlockKey;
  };
  SetControlData(field, 0, kControlEditTextKeyFilterTag, sizeof(digits), &digits);
  TBUITestTypeText("6a0x0\r");
  std::vector<DialogItemIndex> hits;
  do hits.push_back(Run());
  while (hits.back() != 1);
  EXPECT_EQ(FieldText(), "600");  // replaced the selected "300"; letters blocked
  EXPECT_EQ(hits, (std::vector<DialogItemIndex>{4, 4, 4, 1}));
}

TEST_F(ModalDialogTest, TabMovesBetweenFields) {
  Rect box{40, 220, 60, 300};
  Handle none = dlgtest::BytesHandle("72");
  InsertDialogItem(dialog_, CountDITL(dialog_), kEditTextDialogItem, none, &box);
  DisposeHandle(none);
  TBUITestTypeText("\t\t5\r");  // past the check box
  while (Run() != 1) {
  }
  ControlRef second = nullptr;
  GetDialogItemAsControl(dialog_, 9, &second);
  char text[8];
  Size size = 0;
  GetControlData(second, 0, kControlEditTextTextTag, sizeof(text), text, &size);
  EXPECT_EQ(std::string(text, size_t(size)), "5");
  EXPECT_EQ(FieldText(), "300");
}

// Tab and Shift+Tab reach the buttons and the check box too; Space on a
// focused one hits its item as a click would, Return still the default item.
TEST_F(ModalDialogTest, TabReachesEveryControlAndSpaceHitsIt) {
  ControlRef box = nullptr;
  GetDialogItemAsControl(dialog_, 5, &box);
  TBUITestPressKey(kVK_Tab, '\t');  // from the field to the check box
  TBUITestPressKey(kVK_Space, ' ');
  EXPECT_EQ(Run(), 5);
  ControlRef focus = nullptr;
  GetKeyboardFocus(window_, &focus);
  EXPECT_EQ(focus, box);
  TBUITestSaveWindowPNG(window_, TBUITestPicturePath("dialog_check_box_focused").c_str());
  TBUITestPressKey(kVK_Return, '\r');
  EXPECT_EQ(Run(), 1);
  TBUITestPressKey(kVK_Tab, '\t', shiftKey);  // back to the field
  TBUITestPressKey(kVK_Tab, '\t', shiftKey);  // and to Cancel
  TBUITestPressKey(kVK_Space, ' ');
  EXPECT_EQ(Run(), 2);
  TBUITestSaveWindowPNG(window_, TBUITestPicturePath("dialog_cancel_focused").c_str());
  TBUITestPressKey(kVK_Tab, '\t', shiftKey);  // and round to OK
  TBUITestPressKey(kVK_Space, ' ');
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(FieldText(), "300");  // no key reached the field
}

// Nothing is queued: the loop waits, the clock moves on to the timer, and
// the timer's click ends the loop.
TEST_F(ModalDialogTest, TimersFireInsideTheLoop) {
  struct Fired {
    int count = 0;
    Point ok;
    WindowRef window;
  } fired{0, Centre(1), window_};
  auto click = [](EventLoopTimerRef, void* data) {
    auto* f = static_cast<Fired*>(data);
    ++f->count;
    TBUITestClick(f->window, f->ok);
  };
  EventLoopTimerRef timer = nullptr;
  ASSERT_EQ(InstallEventLoopTimer(GetMainEventLoop(), 2.0, 0, click, &fired, &timer), noErr);
  UInt32 before = TickCount();
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(fired.count, 1);
  EXPECT_GE(TickCount() - before, 120u);
  RemoveEventLoopTimer(timer);
}

// A repeating timer fires again and again while the loop waits; its third
// firing presses Return.
TEST_F(ModalDialogTest, RepeatingTimersFireWhileTheLoopWaits) {
  static int ticks = 0;
  ticks = 0;
  EventLoopTimerRef timer = nullptr;
  auto tick = [](EventLoopTimerRef, void*) {
    if (++ticks == 3) TBUITestPressKey(kVK_Return, '\r');
  };
  InstallEventLoopTimer(GetMainEventLoop(), 0.5, 0.5, tick, nullptr, &timer);
  UInt32 before = TickCount();
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(ticks, 3);
  EXPECT_GE(TickCount() - before, 90u);
  RemoveEventLoopTimer(timer);
}

TEST_F(ModalDialogTest, ALoopNothingCanEndGivesUpAsCancel) {
  EXPECT_EQ(Run(), 0);
  SetDialogCancelItem(dialog_, 2);
  EXPECT_EQ(Run(), 2);
}

TEST_F(ModalDialogTest, ClicksInOtherWindowsBeep) {
  Rect bounds{400, 600, 500, 800};
  WindowRef other = NewCWindow(nullptr, &bounds, PStr("Other"), true, documentProc, kLastWindowOfClass, false, 0);
  TBUITestClick(other, Point{50, 50});
  TBUITestPressKey(kVK_Return, '\r');
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 1u);
  DisposeWindow(other);
}

TEST_F(ModalDialogTest, TheTitleBarDragsTheDialog) {
  Rect title, before, after;
  GetWindowBounds(window_, kWindowTitleBarRgn, &title);
  GetWindowBounds(window_, kWindowContentRgn, &before);
  Point grab{SInt16((title.top + title.bottom) / 2), SInt16(title.left + 40)};
  TBUITestDragGlobal(grab, Point{SInt16(grab.v + 30), SInt16(grab.h + 50)});
  TBUITestPressKey(kVK_Return, '\r');
  EXPECT_EQ(Run(), 1);
  GetWindowBounds(window_, kWindowContentRgn, &after);
  EXPECT_EQ(after.left - before.left, 50);
  EXPECT_EQ(after.top - before.top, 30);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 0u);
}

// The driver looks at the dialog while the loop waits, then presses Return.
TEST_F(ModalDialogTest, PictureOfTheRunningDialog) {
  ParamText(PStr("negatives"), nullptr, nullptr, nullptr);
  SetDialogDefaultItem(dialog_, 1);
  UInt32 frame = 0xFFFFFF;
  TBUITestWhenIdle([&] {
    std::string path = TBUITestPicturePath("modal_dialog");
    EXPECT_EQ(TBUITestSaveWindowPNG(window_, path.c_str()), noErr);
    CGrafPtr saved;
    GetPort(&saved);
    SetPortWindowPort(window_);
    RGBColor c;
    GetCPixel(240, 160, &c);  // OK's face, left of its title
    frame = (UInt32(c.red >> 8) << 16) | (UInt32(c.green >> 8) << 8) | (c.blue >> 8);
    SetPort(saved);
    TBUITestPressKey(kVK_Return, '\r');
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_GT(frame & 0xFF, frame >> 16);  // the default button wears the accent colour
  ParamText(nullptr, nullptr, nullptr, nullptr);
}

// DialogSelect used on its own, as a modeless dialog's event loop does.
TEST_F(ModalDialogTest, DialogSelectReportsHits) {
  TBUITestClick(window_, Centre(5));
  EventRecord event;
  while (WaitNextEvent(everyEvent, &event, 0, nullptr) && event.what != mouseDown) {
  }
  ASSERT_TRUE(IsDialogEvent(&event));
  DialogRef hitDialog = nullptr;
  DialogItemIndex item = 0;
  EXPECT_TRUE(DialogSelect(&event, &hitDialog, &item));
  EXPECT_EQ(hitDialog, dialog_);
  EXPECT_EQ(item, 5);
  EventRecord null{nullEvent, 0, 0, {0, 0}, 0};
  EXPECT_TRUE(IsDialogEvent(&null));
  EXPECT_FALSE(DialogSelect(&null, &hitDialog, &item));
}

}  // namespace
