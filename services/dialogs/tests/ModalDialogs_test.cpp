// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/ModalDialogs.h>
#include <servicore/WindowLayers.h>

#include "CountingThread.h"
#include "FrameworkFiles.h"

#include <testsupport/PascalStrings.h>

#include <gtest/gtest.h>
#include <toolbox/Threads.h>
#include <toolbox/UITestDriver.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::PStr;

// The framework's alert serves as the dialog: item 1 OK, 2 Cancel, 5 a check box.
constexpr SInt16 kDialogID = 1200;

// Both counters grow by the parameter given to MDUInit, which is 1, so a right count also shows
// that the parameter was passed through.
int gUpdates = 0;
int gActivates = 0;
// The application's update handling: the window is drawn (nothing here),
// so it asks for no further update.
void CountUpdate(EventRecord* event, long param) {
  // An update event carries its window in the message field.
  auto* window = reinterpret_cast<WindowRef>(event->message);
  BeginUpdate(window);
  EndUpdate(window);
  gUpdates += int(param);
}
void CountActivate(EventRecord*, long param) { gActivates += int(param); }

// A worker of its own that waits for the modal loop and then acts on it.
class ActingThread : public MThread {
 public:
  explicit ActingThread(std::function<void(DialogRef)> act) : act_(std::move(act)) {}
  static void* Entry(void* parameter) {
    auto* self = static_cast<ActingThread*>(parameter);
    while (!MDUGetTopDialog()) MThreadYieldCPU();
    self->act_(MDUGetTopDialog());
    // Completion works on the object's fields, so the delete must come after it.
    self->completion();
    delete self;
    return nullptr;
  }

 private:
  std::function<void(DialogRef)> act_;
};

class ModalDialogsTest : public jobstest::JobServicesTest {
 protected:
  void SetUp() override {
    gUpdates = gActivates = 0;
    // The window groups are made before the dialogs are set up, because a new dialog is put into
    // the floating-window group.
    ASSERT_EQ(InitKVSAWindows(), 1);
    ASSERT_EQ(MThread::MThreadInit(), 1);
    const Rect drag{0, 0, 600, 800};
    ASSERT_EQ(MDUInit(CountUpdate, 1, CountActivate, 1, &drag), 1);
  }
  void TearDown() override {
    // The threads finish first, since they may still be working on a dialog or window. The windows
    // then go before the window list that knows them is released.
    TBRunThreadsUntilIdle();
    for (WindowRef w : windows_) DisposeWindowReference(w);
    MDUTerm();
    TermKVSAWindows();
  }

  // Gives a visible window in front of its layer. TearDown disposes of it, so a test must not do
  // so itself.
  WindowRef Window(KVsaWindowAttributes layer, const Rect& bounds) {
    WindowRef w = nullptr;
    EXPECT_EQ(NewWindowReference(&w, &bounds, PStr("w"), true, layer, kFirstWindowOfClass, 0, nullptr), noErr);
    windows_.push_back(w);
    return w;
  }

  static Point ItemCentre(DialogRef d, SInt16 item) {
    ControlRef c = nullptr;
    GetDialogItemAsControl(d, item, &c);
    Rect r;
    GetControlBounds(c, &r);
    return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  }

  // An idle action that runs `when` turns of the threads, then clicks item.
  void ClickWhen(std::function<bool()> when, DialogRef d, SInt16 item) {
    // An idle action runs once, so while the condition is false it queues itself again and
    // returns, which lets the modal loop go on. The condition is copied into each new action;
    // variables it refers to must live until the click.
    TBUITestWhenIdle([this, when, d, item] {
      if (!when()) {
        ClickWhen(when, d, item);
        return;
      }
      TBUITestClick(GetDialogWindow(d), ItemCentre(d, item));
    });
  }

  TBUITestSession session_;
  std::vector<WindowRef> windows_;
};

// The click on OK is held back until the worker has cleared its owner pointer. Five letters in the
// log therefore mean that the modal loop gave the worker its turns.
TEST_F(ModalDialogsTest, WorkersGoOnWhileTheDialogRuns) {
  DialogRef dialog = MDUGetNewDialog(kDialogID, nullptr, kFirstWindowOfClass);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(GetWindowGroup(GetDialogWindow(dialog)), KVsaFloatingWinGroup());
  std::string log;
  MThread* worker = nullptr;
  SInt16 result = 99;
  ASSERT_EQ(jobstest::CountingThread::Start('w', 5, &log, new ProgBarFaceless(0, 0), &worker, &result), noErr);
  ClickWhen([&worker] { return worker == nullptr; }, dialog, 1);
  ShowWindow(GetDialogWindow(dialog));
  DialogItemIndex item = 0;
  MDUModalDialog(0, dialog, nullptr, &item);
  EXPECT_EQ(item, 1);
  EXPECT_EQ(log, "wwwww") << "the worker did all its work while the dialog waited";
  EXPECT_EQ(result, 0);
  MDUDisposeDialog(dialog);
  EXPECT_EQ(MDUGetTopDialog(), nullptr);
}

TEST_F(ModalDialogsTest, ClicksOutsideTheDialogBeep) {
  // The same click on the document beeps twice under a fixed dialog and once under a movable one.
  // The click on Cancel then ends the loop with item 2.
  for (SInt16 movable : {0, 1}) {
    SCOPED_TRACE(movable ? "movable" : "fixed");
    // Beeps recorded in the first round would otherwise be counted in the second.
    TBUITestClearEffects();
    WindowRef document = Window(kKVsaDocumentLayer, Rect{420, 20, 520, 200});
    DialogRef dialog = MDUGetNewDialog(kDialogID, nullptr, kFirstWindowOfClass);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(GetDialogWindow(dialog));
    TBUITestWhenIdle([document, dialog] {
      TBUITestClick(document, Point{50, 50});
      TBUITestClick(GetDialogWindow(dialog), ItemCentre(dialog, 2));
    });
    DialogItemIndex item = 0;
    MDUModalDialog(movable, dialog, nullptr, &item);
    EXPECT_EQ(item, 2);
    size_t beeps = 0;
    // The comparison adds 0 or 1, so only beeps with the value 10 are counted.
    for (const TBEffect& e : TBUITestEffects()) beeps += e.kind == kTBEffectBeep && e.value == 10;
    EXPECT_EQ(beeps, movable ? 1u : 2u);
    MDUDisposeDialog(dialog);
  }
}

TEST_F(ModalDialogsTest, PseudoEventComesBeforeQueuedEvents) {
  EventRecord ret{};
  ret.what = keyDown;
  // A key event keeps the key code in the second byte of its message and the character in the
  // lowest, here 13 for Return.
  ret.message = (kVK_Return << 8) | 13;
  EXPECT_EQ(MDUSetPseudoEvent(&ret), 0) << "no dialog runs";
  DialogRef dialog = MDUGetNewDialog(kDialogID, nullptr, kFirstWindowOfClass);
  ASSERT_NE(dialog, nullptr);
  ShowWindow(GetDialogWindow(dialog));
  auto* thread = new ActingThread([ret](DialogRef) {
    // Escape is already waiting when the pseudo event is set. The loop still ends with item 1 and
    // not 2, which shows that the pseudo event is taken first.
    TBUITestPressKey(kVK_Escape, 27);  // queued: would cancel
    EXPECT_EQ(MDUSetPseudoEvent(&ret), 1);
  });
  ASSERT_EQ(thread->makeThread(&ActingThread::Entry, 0, nullptr, nullptr), noErr);
  DialogItemIndex item = 0;
  MDUModalDialog(0, dialog, nullptr, &item);
  EXPECT_EQ(item, 1);
  MDUDisposeDialog(dialog);
  // Works off the Escape that the dialog left in the queue.
  TBUITestRunQueuedEvents();
}

TEST_F(ModalDialogsTest, DisposingFromAThreadEndsTheLoop) {
  DialogRef dialog = MDUGetNewDialog(kDialogID, nullptr, kFirstWindowOfClass);
  ASSERT_NE(dialog, nullptr);
  // Fetched now, because the dialog may not be asked for its window once the thread has disposed
  // of it.
  WindowRef window = GetDialogWindow(dialog);
  auto* thread = new ActingThread([](DialogRef running) { MDUDisposeDialog(running); });
  ASSERT_EQ(thread->makeThread(&ActingThread::Entry, 0, nullptr, nullptr), noErr);
  DialogItemIndex item = 0;
  MDUModalDialog(0, dialog, nullptr, &item);
  // The loop reports this value instead of an item, which tells the caller that the dialog is gone
  // and must not be disposed of again.
  EXPECT_EQ(item, kMDUDialogClosed);
  EXPECT_FALSE(IsValidWindowPtr(window));
  EXPECT_EQ(MDUGetTopDialog(), nullptr);
}

// The filter answers true with item 9, and the loop ends with just that number although no button
// was touched.
TEST_F(ModalDialogsTest, UserFilterSeesEventsFirst) {
  DialogRef dialog = MDUGetNewDialog(kDialogID, nullptr, kFirstWindowOfClass);
  ASSERT_NE(dialog, nullptr);
  MDUSetDialogRefCon(dialog, 77);
  EXPECT_EQ(MDUGetDialogRefCon(dialog), 77);
  DialogItemIndex item = 0;
  MDUModalDialog(
      0, dialog,
      [](DialogRef, EventRecord*, DialogItemIndex* hit) -> Boolean {
        *hit = 9;
        return true;
      },
      &item);
  EXPECT_EQ(item, 9);
  MDUDisposeDialog(dialog);
}

TEST_F(ModalDialogsTest, OtherWindowsGetTheirUpdatesAndActivations) {
  DialogRef dialog = MDUGetNewDialog(kDialogID, nullptr, kFirstWindowOfClass);
  ASSERT_NE(dialog, nullptr);
  WindowRef other = Window(kKVsaDocumentLayer, Rect{420, 20, 520, 200});
  EventRecord update{};
  update.what = updateEvt;
  update.message = reinterpret_cast<unsigned long>(other);
  DialogItemIndex item = 0;
  EXPECT_FALSE(DialogFilter(dialog, &update, &item));
  // The handled event is turned into a null event, so that nothing further down handles the update
  // a second time.
  EXPECT_EQ(update.what, nullEvent);
  EventRecord activate{};
  activate.what = activateEvt;
  activate.message = reinterpret_cast<unsigned long>(other);
  EXPECT_FALSE(DialogFilter(dialog, &activate, &item));
  EXPECT_EQ(gUpdates, 1);
  EXPECT_EQ(gActivates, 1);
  MDUDisposeDialog(dialog);
}

// The dimming happens when the dialog is made, before it is shown, and is undone when it is
// disposed of. No dialog 4321 can be made, and then the highlight must come back without a dispose
// call.
TEST_F(ModalDialogsTest, DialogOverAFloaterDimsTheLayersUntilDisposed) {
  WindowRef document = Window(kKVsaDocumentLayer, Rect{420, 20, 520, 200});
  WindowRef floater = Window(kKVsaFloatingLayer, Rect{420, 300, 520, 400});
  ASSERT_EQ(FrontWindow(), floater);
  DialogRef dialog = MDUGetNewDialog(kDialogID, nullptr, kFirstWindowOfClass);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(IsWindowHilited(floater));
  EXPECT_FALSE(IsWindowHilited(document));
  MDUDisposeDialog(dialog);
  EXPECT_TRUE(IsWindowHilited(floater));
  EXPECT_TRUE(IsWindowHilited(document));
  EXPECT_EQ(MDUGetNewDialog(4321, nullptr, kFirstWindowOfClass), nullptr);
  EXPECT_TRUE(IsWindowHilited(document)) << "restored when the dialog cannot be made";
}

TEST_F(ModalDialogsTest, DialogItemHelpers) {
  DialogRef dialog = MDUGetNewDialog(kDialogID, nullptr, nullptr);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(MDUToggleCheckBox(dialog, 5), 1);
  EXPECT_EQ(MDUToggleCheckBox(dialog, 5), 0);
  EXPECT_EQ(MDUFlashButton(dialog, 1), 1);
  EXPECT_EQ(MDUFlashButton(dialog, 3), 0) << "a user item has no button";
  // The name is too long for the button, so it is shortened until it fits between the two marks
  // within 80 pixels. The 0 leaves the button inactive.
  MDUSetSelectButtonName(PStr("A rather long settings name"), 0, dialog, 1, PStr("<"), PStr(">"));
  ControlRef ok = nullptr;
  GetDialogItemAsControl(dialog, 1, &ok);
  Str255 title;
  GetControlTitle(ok, title);
  const std::string shown(reinterpret_cast<const char*>(title + 1), title[0]);
  EXPECT_EQ(shown.front(), '<');
  EXPECT_EQ(shown.back(), '>');
  EXPECT_LE(StringWidth(title), 80) << "fits the item";
  EXPECT_FALSE(IsControlActive(ok));
  Rect before, after;
  GetControlBounds(ok, &before);
  // Moves items 1 to 2 by 5 to the right and 3 up: the horizontal distance comes before the
  // vertical one.
  MDUOffsetDlgItems(dialog, 1, 2, 5, -3);
  GetControlBounds(ok, &after);
  EXPECT_EQ(after.left, before.left + 5);
  EXPECT_EQ(after.top, before.top - 3);
  DialogItemType type;
  Handle text;
  Rect box;
  GetDialogItem(dialog, 7, &type, &text, &box);
  SetDialogItemText(text, PStr("2.75"));
  // 2.75 has an exact binary form, so comparing for equality is sound.
  EXPECT_EQ(MDUChangeItem(dialog, 7), 2.75f);
  EXPECT_EQ(MDUGetDoubleValueFromTextItem(dialog, 7), 2.75f);
  MDUDisposeDialog(dialog);
}

TEST(ModalDialogHelpers, ReturnAndEscapeKeys) {
  struct Case {
    char key;
    bool recognised;
    SInt16 item;
  } cases[] = {{3, true, 1}, {13, true, 1}, {27, true, 2}, {'a', false, 42}};
  for (const Case& c : cases) {
    // 42 is a marker: a key that is not recognised must leave the item as it was.
    SInt16 item = 42;
    EXPECT_EQ(MDUIsReturnESC(c.key, &item), c.recognised) << int(c.key);
    EXPECT_EQ(item, c.item) << int(c.key);
  }
}

// Of five items the last two are left out and the search runs upward from item 3, so "Film" gives
// 3 and not 1, and "Save..." gives 0. A menu of two items leaves nothing to search.
TEST(ModalDialogHelpers, SameItemSearchesAllButTheLastTwoItemsDownward) {
  MenuRef menu = NewMenu(300, PStr("Settings"));
  for (const char* item : {"Film", "Photo", "Film", "Save...", "Delete..."}) AppendMenu(menu, PStr(item));
  EXPECT_EQ(MDUSameItem(PStr("Film"), menu), 3);
  EXPECT_EQ(MDUSameItem(PStr("Photo"), menu), 2);
  EXPECT_EQ(MDUSameItem(PStr("Save..."), menu), 0);
  EXPECT_EQ(MDUSameItem(PStr("film"), menu), 0) << "identical texts only";
  DisposeMenu(menu);
  MenuRef small = NewMenu(301, PStr("Two"));
  AppendMenu(small, PStr("Film"));
  AppendMenu(small, PStr("Film"));
  EXPECT_EQ(MDUSameItem(PStr("Film"), small), 0);
  DisposeMenu(small);
}

// Zeros are cut from the end, but one digit stays behind the point: "2.000" becomes "2.0" and
// "0.050" becomes "0.05".
TEST(ModalDialogHelpers, TrailingZerosGoButOneDigitStays) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"1.500", "1.5"}, {"2.000", "2.0"}, {"3.25", "3.25"}, {"10.0", "10.0"}, {"0.050", "0.05"}};
  for (const Case& c : cases) {
    char text[16];
    // The text is edited in place, so the constant is copied into a writable buffer first.
    std::strcpy(text, c.in);
    MDUSetEndZero(text);
    EXPECT_STREQ(text, c.out) << c.in;
  }
}

}  // namespace
