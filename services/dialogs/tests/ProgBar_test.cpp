// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/ProgBar.h>
#include <servicore/WindowLayers.h>

#include "CountingThread.h"
#include "FrameworkFiles.h"

#include <testsupport/PascalStrings.h>

#include <gtest/gtest.h>
#include <toolbox/CarbonEvents.h>
#include <toolbox/DeviceWaits.h>
#include <toolbox/DockTile.h>
#include <toolbox/Time.h>
#include <toolbox/UITestDriver.h>

#include <string>
#include <type_traits>

namespace {

using testsupport::FromPStr;
using testsupport::PStr;

// Deleting a derived object through a base pointer without a virtual destructor is undefined
// behaviour, so losing it in ProgBase stops the build here instead of failing at run time.
static_assert(std::has_virtual_destructor_v<ProgBase>, "owners delete progress objects through ProgBase");

// Fixture for tests that open real dialogs and then read the controls, texts and window state back
// from the toolbox. Time, mouse and dock tile are driven through the TB calls, so a test decides
// when ticks pass and when a button goes down. The static helpers need a bar whose dialog is open,
// since they go through fDialog.
class ProgBarTest : public jobstest::JobServicesTest {
 protected:
  void SetUp() override {
    // True provides a dock tile, false takes it away. Tests compare the number of drawing steps
    // and restores exactly, so leftovers of an earlier test would break them.
    TBDockTileReset(true);
    // The position is static and shared by the progress classes. With both at -10000 the next
    // dialog opens where its resource places it; without this the position left by an earlier test
    // would move it.
    ProgBase::xDlogCoord = ProgBase::yDlogCoord = -10000;
    ASSERT_EQ(InitKVSAWindows(), 1);
    ASSERT_EQ(MThread::MThreadInit(), 1);
  }
  void TearDown() override {
    // Threads finish before the window layers go, because a worker may own a progress object and
    // still has to close its dialog.
    TBRunThreadsUntilIdle();
    TermKVSAWindows();
    TBDockTileReset(true);
  }

  // The toolbox result is ignored: an item that is missing or is not a control leaves the null
  // pointer in place, and the caller gets that.
  static ControlRef Item(const ProgBase& bar, SInt16 item) {
    ControlRef control = nullptr;
    GetDialogItemAsControl(bar.fDialog, item, &control);
    return control;
  }
  // Goes through fBarItem instead of a fixed item number, so it follows the bar's own choice. If
  // the tag can't be read, the answer is false, the same as for a bar that counts.
  static bool Indeterminate(const ProgBase& bar) {
    Boolean on = false;
    GetControlData(Item(bar, bar.fBarItem), 0, kControlProgressBarIndeterminateTag, sizeof on, &on, nullptr);
    return on;
  }
  // The text starts as a zero length byte, so an item without a handle reads as an empty string.
  // An expected "" therefore does not prove that the item exists.
  static std::string Text(const ProgBase& bar, SInt16 item) {
    Str255 text{};
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect r{};
    GetDialogItem(bar.fDialog, item, &type, &h, &r);
    if (h) GetDialogItemText(h, text);
    return FromPStr(text);
  }
  static void SaveWindow(const ProgBase& bar, const char* name) {
    // Draws at once, since no event loop runs here to deliver an update before the picture is
    // taken.
    DrawDialog(bar.fDialog);
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(bar.fDialog), TBUITestPicturePath(name).c_str()));
  }
  // Mouse events take global coordinates while control bounds are local to the window, hence the
  // conversion. A Point holds the vertical part first: top 100 and bottom 120 give 110 as its
  // first member. The result is outdated once the dialog moves.
  static Point StopButton(const ProgBase& bar) {
    Rect r;
    GetControlBounds(Item(bar, bar.fStopItem), &r);
    return TBUITestLocalToGlobal(GetDialogWindow(bar.fDialog),
                                 Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
  }
  static Rect ContentBounds(const ProgBase& bar) {
    Rect r;
    GetWindowBounds(GetDialogWindow(bar.fDialog), kWindowContentRgn, &r);
    return r;
  }

  // As a member it is built before SetUp and destroyed after TearDown, so the driver is there for
  // both.
  TBUITestSession session_;
};

TEST_F(ProgBarTest, WeightsAreCountedAndClampedToTheTotal) {
  ProgBar bar;
  EXPECT_EQ(bar.add2TotalWeight(60), 60u);
  EXPECT_EQ(bar.add2TotalWeight(40), 100u);
  ASSERT_EQ(bar.openDialog(0, PStr("Scan"), PStr("Job 1"), PStr("Reading"), nullptr), noErr);
  EXPECT_FALSE(Indeterminate(bar)) << "the weight is known: the bar counts from 0";
  EXPECT_TRUE(IsControlActive(Item(bar, 1))) << "Stop acts from the start";
  EXPECT_EQ(bar.update(30, nullptr, nullptr), 30u);
  // The control's maximum need not be 100, so the value is turned into a percentage before
  // comparing.
  EXPECT_EQ(GetControl32BitValue(Item(bar, 2)) * 100 / GetControl32BitMaximum(Item(bar, 2)), 30);
  EXPECT_EQ(Text(bar, 7), "30%");
  // This sets the absolute amount, while update() adds to it: 90 + 20 would be 110, and the total
  // of 100 caps it.
  bar.setProcessedWeight(90);
  EXPECT_EQ(bar.update(20, nullptr, nullptr), 100u);
  EXPECT_EQ(GetControl32BitValue(Item(bar, 2)), GetControl32BitMaximum(Item(bar, 2)));
  SaveWindow(bar, "progress_full");
  bar.closeDialog();
}

// A long scan: the bar moves with its first strips, the share done and the
// time left (from the rate since the first strip) are written under it.
TEST_F(ProgBarTest, ALongScanFillsTheBarAndTellsTheTimeLeft) {
  ProgBar bar;
  bar.add2TotalWeight(568000);
  ASSERT_EQ(bar.openDialog(0, PStr("Scan"), PStr("Job 1"), PStr("Scanning"), nullptr), noErr);
  // 2700 of 568000 is just under half a percent, so the text says 0% although the bar has moved.
  // No time is given yet: with a single strip there is no interval to take a rate from.
  bar.update(2700, nullptr, nullptr);
  EXPECT_GT(GetControl32BitValue(Item(bar, 2)), 0) << "the first strips move the bar";
  EXPECT_EQ(Text(bar, 7), "0%");
  TBUITestAdvanceSeconds(10);
  bar.update(56800 - 2700, nullptr, nullptr);  // 10% done; 9 more in the last 10 s
  EXPECT_EQ(Text(bar, 7), "10%, about 2 min left");  // 90% to go at 9% in 10 s: 100 s
  SaveWindow(bar, "progress_time_left");
  TBUITestAdvanceSeconds(80);
  // 548000 of 568000 are done now, which is 96.5%. The rate leaves out the first strip: 545300 in
  // 90 s is about 6059 a second, so the last 20000 take 3.3 s.
  bar.update(568000 - 56800 - 20000, nullptr, nullptr);
  EXPECT_EQ(Text(bar, 7), "96%, about 3 s left");
  bar.closeDialog();
}

TEST_F(ProgBarTest, NoWeightAnnouncedShowsNoProgress) {
  ProgBar bar;
  ASSERT_EQ(bar.openDialog(0, nullptr, nullptr, nullptr, nullptr), noErr);
  EXPECT_TRUE(Indeterminate(bar));
  EXPECT_TRUE(IsControlActive(Item(bar, 1)));
  // The total is 0, so the clamp brings the 5 down to 0 and the bar can't start counting.
  EXPECT_EQ(bar.update(5, nullptr, nullptr), 0u);
  EXPECT_TRUE(Indeterminate(bar));
  EXPECT_EQ(Text(bar, 7), "");
  // Drawing directly does not get round the missing total: the call reports 0 and the bar stays
  // indeterminate.
  EXPECT_EQ(bar.drawProgressBar(5, 0, nullptr, nullptr), 0);
  EXPECT_TRUE(Indeterminate(bar));
}

TEST_F(ProgBarTest, StopButtonEndsTheWorkOfAThread) {
  // On the heap because the worker thread takes the object over and deletes it at its end; an
  // automatic object would be destroyed twice.
  auto* bar = new ProgBar;
  bar->setTotalWeight(100);
  ASSERT_EQ(bar->openDialog(0, nullptr, PStr("Job"), nullptr, nullptr), noErr);
  // Button position and window are fetched before the thread starts, as the bar may not be touched
  // once the thread owns it. Afterwards the window reference serves only for the validity check.
  const Point stop = StopButton(*bar);
  WindowRef window = GetDialogWindow(bar->fDialog);
  // The user presses Stop once the work is under way and holds the button
  // until the work tracks it (with nothing more queued, tracking takes the
  // button as released where the mouse is).
  TBUITestWhenIdle([stop] { TBUITestMouseDownGlobal(stop); });
  std::string log;
  MThread* worker = nullptr;
  SInt16 result = 99;
  // The thread gets pointers to log, worker and result, so these locals have to outlive it.
  ASSERT_EQ(jobstest::CountingThread::Start('w', 100, &log, bar, &worker, &result), noErr);
  // The thread's end sets worker to null, which ends the loop. Pumping events with no sleep also
  // lets the queued press come through while the work runs.
  while (worker) {
    EventRecord event;
    WaitNextEvent(everyEvent, &event, 0, nullptr);
  }
  EXPECT_EQ(result, jobstest::kWorkAborted);
  // A full run would log 100 steps; fewer show that the work broke off early and did not just
  // report an abort after finishing.
  EXPECT_LT(log.size(), 100u);
  EXPECT_FALSE(IsValidWindowPtr(window)) << "the thread closed and deleted its progress object";
}

TEST_F(ProgBarTest, ClickOnStopAbortsAndHidesTheDialog) {
  ProgBar bar;
  bar.setTotalWeight(100);
  ASSERT_EQ(bar.openDialog(0, nullptr, nullptr, nullptr, nullptr), noErr);
  bar.update(10, nullptr, nullptr);
  TBUITestClickGlobal(StopButton(bar));
  bar.update(10, nullptr, nullptr);  // takes the press
  bar.update(10, nullptr, nullptr);  // tracks the stop button
  // Stopping hides the window but does not close it: fDialog stays usable until closeDialog().
  EXPECT_FALSE(IsWindowVisible(GetDialogWindow(bar.fDialog)));
  EXPECT_EQ(bar.testAbort(1), 1);
  EXPECT_EQ(bar.testAbort(0), 0);
  // A busy scanner is waited for no longer until the next work begins: not
  // in the stopped work's wind-down after its window closed either.
  EXPECT_TRUE(TBDeviceWaitsStopped());
  bar.closeDialog();
  EXPECT_TRUE(TBDeviceWaitsStopped());
  // The same object may be opened again, and opening counts as the start of new work, which lifts
  // the stop on device waits.
  ASSERT_EQ(bar.openDialog(0, nullptr, nullptr, nullptr, nullptr), noErr);
  EXPECT_FALSE(TBDeviceWaitsEnded());
  bar.closeDialog();
}

TEST_F(ProgBarTest, MouseRestingOnStopDoesNotAbort) {
  ProgBar bar;
  bar.setTotalWeight(100);
  ASSERT_EQ(bar.openDialog(0, nullptr, nullptr, nullptr, nullptr), noErr);
  bar.update(10, nullptr, nullptr);
  TBUITestMouseMoveGlobal(StopButton(bar));
  // A real press needs two updates, one to take it and one to track it, so three leave enough room
  // for a wrong abort to show.
  for (int i = 0; i < 3; ++i) bar.update(10, nullptr, nullptr);
  EXPECT_EQ(bar.testAbort(0), 0);
  EXPECT_TRUE(IsWindowVisible(GetDialogWindow(bar.fDialog)));
}

TEST_F(ProgBarTest, DialogReopensWhereTheLastOneWasClosed) {
  ProgBar first;
  ASSERT_EQ(first.openDialog(0, nullptr, nullptr, nullptr, nullptr), noErr);
  EXPECT_EQ(ContentBounds(first).left, 160) << "the very first opens where its resource places it";
  EXPECT_EQ(ContentBounds(first).top, 120);
  // The vertical coordinate comes first in a Point, so 200 ends up in yDlogCoord and 300 in
  // xDlogCoord.
  first.moveDialog(Point{200, 300});
  first.closeDialog();
  EXPECT_EQ(ProgBase::xDlogCoord, 300);
  EXPECT_EQ(ProgBase::yDlogCoord, 200);
  // Another class on purpose: the position belongs to ProgBase, so a dialog of one kind reopens
  // where one of another kind was closed.
  ProgBarPlain second;
  ASSERT_EQ(second.openDialog(0, nullptr, nullptr, nullptr, nullptr), noErr);
  EXPECT_EQ(ContentBounds(second).left, 300);
  EXPECT_EQ(ContentBounds(second).top, 200);
}

TEST_F(ProgBarTest, StringsGoToTheirItemsAndNullKeepsThem) {
  ProgBar bar;
  ASSERT_EQ(bar.openDialog(0, PStr("Scanning"), PStr("Job 1"), PStr("Reading"), PStr("Halt")), noErr);
  // Only the third and fifth texts are given, which go to items 3 and 10. The window title, item 4
  // and the button title are null here and must keep what openDialog() wrote.
  bar.drawStrings(nullptr, nullptr, PStr("Writing"), nullptr, PStr("Film"));
  auto text = [&](SInt16 item) {
    Str255 s;
    DialogItemType type;
    Handle h;
    Rect r;
    GetDialogItem(bar.fDialog, item, &type, &h, &r);
    GetDialogItemText(h, s);
    return FromPStr(s);
  };
  EXPECT_EQ(text(4), "Job 1");
  EXPECT_EQ(text(3), "Writing");
  EXPECT_EQ(text(10), "Film");
  // The window title and the button title are not dialog item texts, so the lambda above can't
  // read them.
  Str255 s;
  GetWTitle(GetDialogWindow(bar.fDialog), s);
  EXPECT_EQ(FromPStr(s), "Scanning");
  GetControlTitle(Item(bar, 1), s);
  EXPECT_EQ(FromPStr(s), "Halt");
}

TEST_F(ProgBarTest, MissingDialogStillCountsWeights) {
  struct MissingDialogBar : ProgBar {
    // Set in the constructor, so the ID without a resource is in place before openDialog() looks
    // for it.
    MissingDialogBar() { fDialogID = 9999; }
  } bar;
  bar.setTotalWeight(10);
  EXPECT_EQ(bar.openDialog(1, nullptr, nullptr, nullptr, nullptr), ProgBase::kNoDialogErr);
  // A caller may go on after the failed opening: weights still count, and the drawing and closing
  // below have to cope without a dialog.
  EXPECT_EQ(bar.update(4, nullptr, nullptr), 4u);
  bar.drawStrings(PStr("x"), nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(bar.closeDialog(), noErr);
}

TEST_F(ProgBarTest, DockCounterAndBar) {
  struct Case {
    SInt16 count;
    const char* text;
    // One digit gets the larger size and starts further right; two digits are smaller and start
    // further left. 250 is shown as 99, so a third digit never has to fit.
    float size, x;
  } cases[] = {{7, "7", 40, 26}, {42, "42", 36, 17}, {250, "99", 36, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Clears the drawing of the case before, so the three steps counted below belong to this one
    // and the text is the last of them.
    TBDockTileReset(true);
    ProgBarFaceless bar;
    bar.setUpDockStatus(c.count);
    const auto drawing = TBDockTileDrawing();
    ASSERT_EQ(drawing.size(), 3u);
    EXPECT_EQ(drawing[2].text, c.text);
    EXPECT_EQ(drawing[2].size, c.size);
    EXPECT_EQ(drawing[2].x, c.x);
    EXPECT_EQ(drawing[2].font, "Helvetica Bold");
    EXPECT_EQ(bar.fDockTileFlag, 1u);
  }
  TBDockTileReset(true);
  ProgBar bar;
  bar.setUpDockStatus(3);
  bar.setTotalWeight(100);
  bar.update(50, nullptr, nullptr);
  const auto drawing = TBDockTileDrawing();
  // Three steps for the counter and three for the bar, so index 3 is the first step of the bar.
  ASSERT_EQ(drawing.size(), 6u);
  EXPECT_EQ(drawing[3].width, 52) << "50 of 100 on a 104-pixel bar";
  bar.closeDialog();
  EXPECT_TRUE(TBDockTileDrawing().empty());
  EXPECT_EQ(TBDockTileRestoreCount(), 1);
  EXPECT_EQ(bar.fDockTileFlag, 1u) << "the flag stays once the counter was drawn";
}

TEST_F(ProgBarTest, NoDockTileLeavesTheFlagClear) {
  TBDockTileReset(false);
  ProgBarFaceless bar;
  bar.setUpDockStatus(3);
  EXPECT_EQ(bar.fDockTileFlag, 0u);
}

TEST_F(ProgBarTest, FacelessObjectOnlyYields) {
  // An interval of 5 with the next yield at tick 0, a tick that has normally passed long ago, so a
  // yield is due from the start.
  ProgBarFaceless bar(5, 0);
  bar.setTotalWeight(10);
  EXPECT_EQ(bar.openDialog(1, nullptr, nullptr, nullptr, nullptr), noErr);
  EXPECT_EQ(bar.fDialog, nullptr);
  // Although a total is set, nothing is counted and the result stays 0, unlike a bar whose dialog
  // is merely missing.
  EXPECT_EQ(bar.update(1000, nullptr, nullptr), 0u);
  // Opening asked for deactivation, but without a dialog no windows were dimmed, so closing must
  // not find a mark telling it to reactivate them.
  EXPECT_EQ(bar.fFlags & ProgBase::kFloatersDeactivatedFlag, 0u);
  EXPECT_EQ(bar.closeDialog(), noErr);
  EXPECT_EQ(TBDockTileRestoreCount(), 1) << "closing restores the application's dock icon";
}

TEST_F(ProgBarTest, YieldsAreRationedByTheInterval) {
  const UInt32 start = TickCount();
  ProgBarFaceless bar(10, long(start) + 10);
  EXPECT_FALSE(bar.checkForYield());
  TBUITestAdvanceTicks(10);
  EXPECT_FALSE(bar.checkForYield()) << "not before the tick count passed the next yield tick";
  TBUITestAdvanceTicks(1);
  EXPECT_TRUE(bar.checkForYield());
  // The yield came at start + 11, and the interval of 10 counts from there, giving start + 21.
  // Counting from the planned tick would give start + 20.
  EXPECT_EQ(bar.fNextYieldTick, start + 21);
  EXPECT_FALSE(bar.checkForYield());
}

TEST_F(ProgBarTest, PlainBarCarriesAOneEventFilterWhileOpen) {
  ProgBarPlain bar;
  ASSERT_EQ(bar.openDialog(0, nullptr, nullptr, nullptr, nullptr), noErr);
  ASSERT_NE(bar.fModalFilter, nullptr);
  // The zeroed record is a null event. The filter claims it with item 0, which makes ModalDialog
  // return at once instead of waiting for the user.
  EventRecord event{};
  DialogItemIndex item = 7;
  EXPECT_TRUE(bar.fModalFilter(bar.fDialog, &event, &item));
  EXPECT_EQ(item, 0);
  // A mouse press is left to the dialog's normal handling, so the filter returns false and must
  // not touch the item.
  event.what = mouseDown;
  item = 7;
  EXPECT_FALSE(bar.fModalFilter(bar.fDialog, &event, &item));
  EXPECT_EQ(item, 7);
  bar.closeDialog();
  EXPECT_EQ(bar.fModalFilter, nullptr);
}

TEST_F(ProgBarTest, ApplicationActivationIsRecognised) {
  EventRef activated = nullptr, deactivated = nullptr;
  CreateEvent(nullptr, kEventClassApplication, kEventAppActivated, 0, 0, &activated);
  CreateEvent(nullptr, kEventClassApplication, kEventAppDeactivated, 0, 0, &deactivated);
  EXPECT_TRUE(myEventCompare(activated, nullptr));
  EXPECT_FALSE(myEventCompare(deactivated, nullptr));
  // CreateEvent hands over a reference that the test owns and has to give back.
  ReleaseEvent(activated);
  ReleaseEvent(deactivated);
  EXPECT_TRUE(IsFrontProcess());
  EXPECT_EQ(IsThisOSX103(), 1);
}

TEST_F(ProgBarTest, OpeningWithDeactivationDimsTheOtherWindowsUntilClosed) {
  WindowRef document = nullptr;
  const Rect bounds{300, 40, 400, 200};
  ASSERT_EQ(NewWindowReference(&document, &bounds, PStr("doc"), true, kKVsaDocumentLayer, kFirstWindowOfClass, 0,
                               nullptr),
            noErr);
  // Without this precondition a window that was never highlighted would pass the dimming check
  // below.
  ASSERT_TRUE(IsWindowHilited(document));
  ProgBar bar;
  // The first argument of 1 asks for the other windows to be deactivated; the tests that pass 0
  // leave them alone.
  ASSERT_EQ(bar.openDialog(1, nullptr, nullptr, nullptr, nullptr), noErr);
  EXPECT_FALSE(IsWindowHilited(document));
  // Closed before the document is disposed of, because closing highlights that window again.
  bar.closeDialog();
  EXPECT_TRUE(IsWindowHilited(document));
  DisposeWindowReference(document);
}

}  // namespace
