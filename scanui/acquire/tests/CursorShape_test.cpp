// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor over the preview, with the mouse moved by the driver over a
// preview window whose geometry is the identity (frames are given in window
// coordinates): the frame tool's move, edge and corner codes, locked
// frames, narrow frames, a frame being prescanned, the other tools, and the
// Control key toggling the settings window's lock.
#include "CursorShape.h"
#include "PreviewWindowRecord.h"
#include "SettingWindowRecord.h"
#include "WindowLinks.h"

#include <glimmerset/NegScanSettings.h>
#include <glimmerset/WindowBodies.h>

#include <servicore/BaseGlobals.h>
#include <servicore/UIPB.h>

#include <servicore/JobDatabase.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UISB.h>

#include <testsupport/PascalStrings.h>

#include <toolbox/Endian.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr Rect kImage{20, 20, 220, 320};  // D, the image's place in the window

std::vector<long>& LockUpdates() {
  static std::vector<long> calls;
  return calls;
}
SJDBJobID& PrescanJobOfTest() {
  static SJDBJobID job = kSJDBNoJob;
  return job;
}

class CursorShapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LockUpdates().clear();
    PrescanJobOfTest() = kSJDBNoJob;
    ResetWindowLinks();
    WindowLinks& links = GetWindowLinks();
    links.GetSrcDestRect = [](Rect* d) { *d = kImage; };
    links.PRVM_IURect2PWRect = [](LONGRECT* u, LONGRECT* l, Rect* r, SInt16) -> SInt16 {
      *l = *u;
      *r = Rect{SInt16(u->top), SInt16(u->left), SInt16(u->bottom), SInt16(u->right)};
      return 1;
    };
    // Another job's frame covers the image's left strip.
    links.SetNewCurrentFrame = [](Point p, Boolean) -> SInt16 { return p.h < 50; };
    links.PrescanThreadJob = [] { return PrescanJobOfTest(); };
    ResetWindowBodies();
    GetWindowBodies().UpdateSettingValue = [](long, long, long flags, long) { LockUpdates().push_back(flags); };

    const Rect bounds{60, 40, 320, 400};
    window_ = NewCWindow(nullptr, &bounds, testsupport::PStr("Preview"), true, documentProc, kFirstWindowOfClass,
                         false, 0);
    preview_.window = window_;
    gPreviewWindow = &preview_;
    const Rect box{240, 10, 258, 200};
    settings_.proportionLockButton = NewControl(window_, &box, testsupport::PStr("Lock"), true, 0, 0, 1, checkBoxProc, 0);
    gSettingWindow = &settings_;

    ASSERT_EQ(SJDBInit(), 1);
    Handle job = NewUISBHandleClear();
    unsigned char name[] = "\x03Job";
    ASSERT_NE(SJDBAdd(job, name, nullptr), 0u);
    DisposeUISBHandle(job, kAllBlocksMask);
    SetFrame(LONGRECT{100, 60, 200, 160});
    gPWCurrentTool = 139;
    gPWZoomLevel = 1;
    gPWCurrentCursor = -1;
    gStopCursorShapeUpdate = 0;
  }
  void TearDown() override {
    Hover(Point{300, 300});  // Control let go, so the lock goes back
    gStopCursorShapeUpdate = 0;  // later tests hover with the cursor followed
    gPreviewWindow = nullptr;
    gSettingWindow = nullptr;
    SJDBTerm();
    DisposeWindow(window_);
    ResetWindowLinks();
    ResetWindowBodies();
  }

  UISB& Job() {
    Handle h = nullptr;
    SJDBGetUISB(SJDBGetCur(), nullptr, &h);
    return *reinterpret_cast<UISB*>(*h);
  }
  void SetFrame(const LONGRECT& r, SInt16 lock = 0) {
    Job().setRect(uisb::kScanFrame, r);
    Job().setS16(uisb::kFrameLock, lock);
  }
  // The mouse moves to a point of the window; then one idle tick.
  SInt16 Hover(Point local, EventModifiers modifiers = 0) {
    TBUITestMouseHoverGlobal(TBUITestLocalToGlobal(window_, local), modifiers);
    TBUITestRunQueuedEvents();
    SetPortWindowPort(window_);
    UpdateCursorShape();
    return gPWCurrentCursor;
  }
  bool ArrowShown() {
    TBCursorState s{};
    TBGetCursorState(&s);
    return s.isArrow;
  }

  TBUITestSession session_;
  WindowRef window_ = nullptr;
  PreviewWindowRecord preview_{};
  SettingWindowRecord settings_{};
};

// The frame (100, 60)-(200, 160) is outset to (99, 59)-(201, 161); its inner
// rectangle is 4 pixels in: (103, 63)-(197, 157).
TEST_F(CursorShapeTest, FrameToolCodesAcrossTheFrame) {
  struct Case {
    const char* where;
    Point p;
    SInt16 code;
  } cases[] = {
      {"inside", {110, 150}, 131},        {"top edge", {60, 150}, 133},     {"top-left", {60, 100}, 160},
      {"top-right", {60, 199}, 161},      {"bottom edge", {158, 150}, 145}, {"bottom-right", {159, 199}, 162},
      {"bottom-left", {159, 100}, 163},   {"left edge", {100, 100}, 132},   {"right edge", {100, 198}, 144},
      {"new frame", {190, 280}, 129},     {"another frame", {100, 30}, 0},  {"off the image", {10, 150}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Hover(c.p), c.code) << c.where;
  EXPECT_TRUE(ArrowShown());  // the last two
  // The shown cursor is the resource's: the bottom edge shows cursor 133.
  Hover(Point{158, 150});
  TBCursorState shown{};
  TBGetCursorState(&shown);
  EXPECT_FALSE(shown.isArrow);
  EXPECT_EQ(be::GetS16(shown.cursor.hotSpot), 6);      // v
  EXPECT_EQ(be::GetS16(shown.cursor.hotSpot + 2), 7);  // h
  EXPECT_EQ(be::Get16(shown.cursor.data), 0x0100);     // the arrow's tip
  EXPECT_EQ(Hover(Point{190, 280}, shiftKey), 129);
  preview_.viewMode = 2;  // prescan view: the other frame is not offered
  EXPECT_EQ(Hover(Point{100, 30}), 129);
}

TEST_F(CursorShapeTest, LockedFrames) {
  struct Case {
    const char* name;
    SInt16 lock;
    Point p;
    SInt16 code;
  } cases[] = {
      {"size kept: the whole frame moves", 0x2, {60, 150}, 131},
      {"size kept: the corner moves too", 0x2, {59, 99}, 131},
      {"size kept: no new frame", 0x2, {190, 280}, 0},
      {"proportions: the top edge is a corner", 0x1, {60, 150}, 161},
      {"proportions: the left edge is a corner", 0x1, {100, 100}, 160},
      {"proportions: the bottom edge", 0x1, {158, 149}, 163},
      {"proportions: inside still moves", 0x1, {110, 150}, 131},
  };
  for (const Case& c : cases) {
    SetFrame(LONGRECT{100, 60, 200, 160}, c.lock);
    EXPECT_EQ(Hover(c.p), c.code) << c.name;
  }
}

// A frame 6 pixels wide (8 outset) keeps a one-pixel move column at its
// centre.
TEST_F(CursorShapeTest, ANarrowFrameKeepsAMoveColumn) {
  SetFrame(LONGRECT{100, 60, 106, 160});
  EXPECT_EQ(Hover(Point{110, 103}), 131);
  EXPECT_EQ(Hover(Point{110, 102}), 132);
  EXPECT_EQ(Hover(Point{110, 104}), 144);
}

TEST_F(CursorShapeTest, AFrameBeingPrescannedShowsTheArrowAndKeepsItsBorder) {
  preview_.busy = 2;
  PrescanJobOfTest() = SJDBGetCur();
  EXPECT_EQ(Hover(Point{110, 150}), 131);
  EXPECT_TRUE(ArrowShown());
  gPWCurrentCursor = 99;
  EXPECT_EQ(Hover(Point{60, 150}), 99);  // left as it was
  PrescanJobOfTest() = kSJDBNoJob;  // no thread known
  EXPECT_EQ(Hover(Point{60, 150}), 99);
  preview_.busy = 0;
  EXPECT_EQ(Hover(Point{60, 150}), 133);
}

TEST_F(CursorShapeTest, OtherTools) {
  struct Case {
    const char* name;
    SInt16 tool, zoom, busy;
    EventModifiers modifiers;
    Point p;
    SInt16 code;
  } cases[] = {
      {"zoom in", 140, 4, 0, 0, {100, 100}, 135},
      {"zoom out", 140, 4, 0, optionKey, {100, 100}, 136},
      {"no zoom in at 16", 140, 16, 0, 0, {100, 100}, 137},
      {"no zoom out at 1", 140, 1, 0, optionKey, {100, 100}, 137},
      {"zoom off the image", 140, 4, 0, 0, {10, 10}, 0},
      {"move", 141, 1, 0, 0, {100, 100}, 130},
      {"dropper", 142, 1, 0, 0, {100, 100}, 148},
      {"dropper with Option", 142, 1, 0, optionKey, {100, 100}, 146},
      {"dropper with Command", 142, 1, 0, cmdKey, {100, 100}, 147},
      {"dropper during an overview", 142, 1, 1, optionKey, {100, 100}, 177},
  };
  for (const Case& c : cases) {
    gPWCurrentTool = c.tool;
    gPWZoomLevel = c.zoom;
    preview_.busy = c.busy;
    EXPECT_EQ(Hover(c.p, c.modifiers), c.code) << c.name;
  }
  gPWCurrentTool = 150;  // not a tool: nothing changes
  EXPECT_EQ(Hover(Point{10, 10}), 177);
  gStopCursorShapeUpdate = 1;
  gPWCurrentTool = 141;
  EXPECT_EQ(Hover(Point{100, 100}), 177);
}

// The auto-focus rectangle (120, 80)-(160, 120) inside the frame.
TEST_F(CursorShapeTest, AutoFocusTool) {
  gPWCurrentTool = 134;
  Job().setRect(uisb::kSecondFrame, LONGRECT{120, 80, 160, 120});
  struct Case {
    const char* where;
    Point p;
    SInt16 code;
  } cases[] = {
      {"in the frame", {140, 110}, 127}, {"in the rectangle", {100, 140}, 127}, {"its top edge", {80, 140}, 133},
      {"its bottom-right", {120, 160}, 162}, {"outside the frame", {190, 280}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Hover(c.p), c.code) << c.where;
}

// The negative scan settings window's colour picker, reached through the
// built-in links the fixture keeps, takes over the cursor over the image while
// the material is negative film.
TEST_F(CursorShapeTest, TheNegativeFilmPickerTakesOverTheImage) {
  static UIPB params{};  // the base keeps pointing at it
  params.setS16(uipb::kMaterial, kMaterialNegative);
  BaseModule_Init(nullptr, &params, 0, 0, nullptr);
  CWMNegScanSettings window(nullptr, nullptr);
  gNegScanSettingWindow = &window;
  EXPECT_EQ(Hover(Point{110, 150}), 131) << "picker off: the frame tool's code";
  window.SetPickerStatus(1);
  EXPECT_EQ(Hover(Point{110, 150}), 146);
  EXPECT_FALSE(ArrowShown());
  EXPECT_EQ(Hover(Point{10, 150}), 0) << "off the image the arrow";
  params.setS16(uipb::kMaterial, kMaterialPositive);
  EXPECT_EQ(Hover(Point{110, 150}), 131) << "only over negative film";
  gNegScanSettingWindow = nullptr;
}

// Holding Control with the frame tool turns the lock over once; letting go
// turns it back, whatever the mouse does in between.
TEST_F(CursorShapeTest, ControlTogglesTheLockWhileHeld) {
  Hover(Point{110, 150}, controlKey);
  EXPECT_EQ(GetControlValue(settings_.proportionLockButton), 1);
  Hover(Point{10, 10}, controlKey);
  Hover(Point{400, 400}, controlKey);  // outside the window
  EXPECT_EQ(GetControlValue(settings_.proportionLockButton), 1);
  ASSERT_EQ(LockUpdates().size(), 1u);
  EXPECT_EQ(LockUpdates()[0], 0x1000);
  Hover(Point{110, 150});
  EXPECT_EQ(GetControlValue(settings_.proportionLockButton), 0);
  EXPECT_EQ(LockUpdates().size(), 2u);
  gPWCurrentTool = 141;  // other tools leave the lock alone
  Hover(Point{110, 150}, controlKey);
  EXPECT_EQ(GetControlValue(settings_.proportionLockButton), 0);
  // A tool chosen while Control is held does not leave the lock turned.
  gPWCurrentTool = 139;
  Hover(Point{110, 150}, controlKey);
  EXPECT_EQ(GetControlValue(settings_.proportionLockButton), 1);
  gPWCurrentTool = 142;
  Hover(Point{110, 150});
  EXPECT_EQ(GetControlValue(settings_.proportionLockButton), 0);
}

}  // namespace
