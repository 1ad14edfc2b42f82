// SPDX-License-Identifier: GPL-3.0-or-later
// The frame tool's clicks on the preview window over the chart with three
// jobs, through the test driver: which job a click makes current or
// selected, what a double click starts, and where frames are drawn, for
// each cursor the tracking leaves and the modifier keys held.
#include "PreviewWindowFixture.h"

#include <glimmerset/PreviewFrameEdit.h>
#include <glimmerset/PreviewFrames.h>
#include <glimmerset/PreviewGeometry.h>

#include <servicore/SettingsFiles.h>

#include <toolbox/Endian.h>

#include <cstring>
#include <string>

namespace {

using namespace previewtest;

class FrameTool : public PreviewJobFilesTest {
 protected:
  void SetUp() override {
    PreviewJobFilesTest::SetUp();
    b_ = AddJob(LONGRECT{kUnitsPerInch * 7 / 2, kUnitsPerInch, 5 * kUnitsPerInch, kUnitsPerInch * 5 / 2});
    c_ = AddJob(LONGRECT{kUnitsPerInch, 4 * kUnitsPerInch, 2 * kUnitsPerInch, 5 * kUnitsPerInch});
    Reset();
  }
  void ExpectACopyDraggedWith(EventModifiers key);
  void TearDown() override {
    gPWCurrentCursor = 0;
    gPreviewWindow->busy = 0;
    gPreviewWindow->viewMode = 1;
    PreviewJobFilesTest::TearDown();
  }
  // The first job current and alone selected, the preview idle on its
  // overview, and no click remembered.
  void Reset() {
    if (SJDBGetCur() != job_) SetNewCurrentJob(job_, SJDBGetCur());
    SJDBSetCur(job_);
    SJDB_JobSelect(1, job_);
    gPreviewWindow->busy = 0;
    gPreviewWindow->viewMode = 1;
    gPWCurrentCursor = 0;
    TBUITestAdvanceTicks(GetDblTime() + 1);
    TBUITestClearEffects();
  }
  static LONGRECT FrameUnits(SJDBJobID job) {
    Handle h = nullptr;
    SJDBGetUISB(job, nullptr, &h);
    return reinterpret_cast<UISB*>(*h)->rect(uisb::kScanFrame);
  }
  static bool FrameIs(SJDBJobID job, const LONGRECT& r) {
    const LONGRECT f = FrameUnits(job);
    return f.left == r.left && f.top == r.top && f.right == r.right && f.bottom == r.bottom;
  }
  static Rect WindowFrame(SJDBJobID job) {
    const LONGRECT f = FrameUnits(job);
    Rect r{};
    PRVM_IURect2PWRect(&f, nullptr, &r, 0);
    Buffer2UIRect(&r);
    return r;
  }
  static Point Centre(SJDBJobID job) {
    const Rect r = WindowFrame(job);
    return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  }
  // The selection as a word: a job's letter when it is selected.
  std::string Selection() const {
    std::string s;
    if (SJDB_IsJobSelected(job_)) s += 'A';
    if (SJDB_IsJobSelected(b_)) s += 'B';
    if (SJDB_IsJobSelected(c_)) s += 'C';
    return s;
  }
  char Current() const {
    const SJDBJobID cur = SJDBGetCur();
    return cur == job_ ? 'A' : cur == b_ ? 'B' : cur == c_ ? 'C' : '?';
  }
  SJDBJobID b_ = 0, c_ = 0;
};

// The cursor tracking reads this window's image and frames: what it leaves
// under the mouse is what the next press does, so a person drawing beside
// the frames gets a new frame.
TEST_F(FrameTool, TheTrackedCursorOverTheChartLeadsThePress) {
  const Rect a = WindowFrame(job_), b = WindowFrame(b_);
  const Point beside{SInt16(b.bottom + 20), b.left};
  struct Case {
    const char* where;
    Point p;
    SInt16 code;
  } cases[] = {
      {"inside the current frame", Centre(job_), kPWCursorMoveFrame},
      {"on its bottom edge", Point{a.bottom, SInt16((a.left + a.right) / 2)}, kPWCursorBottomEdge},
      {"on another job's frame", Centre(b_), kPWCursorArrow},
      {"beside every frame", beside, kPWCursorNewFrame},
      {"on the Preview button", PreviewWindowTest::Centre(gPreviewWindow->overviewButton), kPWCursorArrow},
  };
  for (const Case& c : cases) EXPECT_EQ(c.code, HoverTracked(c.p)) << c.where;
  HoverTracked(beside);
  Drag(beside, Point{SInt16(beside.v + 60), SInt16(beside.h + 80)});
  const Rect drawn = WindowFrame(job_);
  EXPECT_NEAR(beside.h, drawn.left, 1);
  EXPECT_NEAR(beside.v, drawn.top, 1);
  EXPECT_NEAR(beside.h + 80, drawn.right, 1);
  EXPECT_EQ('A', Current());
  Update();
  Picture("frame_tool_tracked_frame");
}

// A hand that jumps: the pointer rests in the current frame (or on its
// edge), then presses beside every frame before an idle tick has followed
// it. The press draws a new frame where it is, as a slow hand would; the
// frame is neither moved nor resized from where the pointer was.
TEST_F(FrameTool, APressBeforeTheCursorFollowedActsWhereItIs) {
  const Rect a = WindowFrame(job_), b = WindowFrame(b_);
  const Point beside{SInt16(b.bottom + 20), b.left};
  const struct {
    const char* rest;
    Point p;
  } rests[] = {
      {"resting inside the current frame", Centre(job_)},
      {"resting on its bottom edge", Point{a.bottom, SInt16((a.left + a.right) / 2)}},
  };
  for (const auto& r : rests) {
    Reset();
    const LONGRECT before = FrameUnits(job_);
    ASSERT_NE(kPWCursorNewFrame, HoverTracked(r.p)) << r.rest;
    Drag(beside, Point{SInt16(beside.v + 60), SInt16(beside.h + 80)});
    const Rect drawn = WindowFrame(job_);
    EXPECT_NEAR(beside.h, drawn.left, 1) << r.rest;
    EXPECT_NEAR(beside.v, drawn.top, 1) << r.rest;
    EXPECT_NEAR(beside.h + 80, drawn.right, 1) << r.rest;
    EXPECT_NEAR(beside.v + 60, drawn.bottom, 1) << r.rest;
    EXPECT_FALSE(FrameIs(job_, before)) << r.rest;
    // Put back for the next case.
    Handle h = nullptr;
    SJDBGetUISB(job_, nullptr, &h);
    reinterpret_cast<UISB*>(*h)->setRect(uisb::kScanFrame, before);
  }
  Update();
  Picture("frame_tool_jumping_pointer");
}

TEST_F(FrameTool, AClickOnAnotherFrameMakesItCurrentAndShiftTogglesIt) {
  struct Case {
    const char* what;
    SInt16 viewMode;
    EventModifiers modifiers;
    char current;
    const char* selection;
  } cases[] = {
      {"a click makes it current and alone selected", 1, 0, 'B', "B"},
      {"shift adds it to the selection", 1, shiftKey, 'A', "AB"},
      {"with a prescan shown a click does nothing", 2, 0, 'A', "A"},
      {"with a prescan shown shift does nothing", 2, shiftKey, 'A', "A"},
  };
  for (const Case& c : cases) {
    Reset();
    gPreviewWindow->viewMode = c.viewMode;
    Click(Centre(b_), c.modifiers);
    EXPECT_EQ(c.current, Current()) << c.what;
    EXPECT_EQ(c.selection, Selection()) << c.what;
  }
  // A second shift click takes the job out again.
  Reset();
  Click(Centre(c_), shiftKey);
  EXPECT_EQ("AC", Selection());
  TBUITestAdvanceTicks(GetDblTime() + 1);
  Click(Centre(c_), shiftKey);
  EXPECT_EQ("A", Selection());
  // A click outside every frame with the arrow changes nothing.
  Click(Point{SInt16(WindowFrame(c_).bottom + 20), SInt16(WindowFrame(b_).right + 20)});
  EXPECT_EQ('A', Current());
  EXPECT_EQ("A", Selection());
  Update();
  Picture("frame_tool_other_frame");
}

TEST_F(FrameTool, InsideTheCurrentFrameShiftTogglesItAndAClickSelectsItAlone) {
  gPWCurrentCursor = kPWCursorMoveFrame;
  Click(Centre(job_), shiftKey);
  EXPECT_EQ("", Selection());
  TBUITestAdvanceTicks(GetDblTime() + 1);
  Click(Centre(job_), shiftKey);
  EXPECT_EQ("A", Selection());
  SJDB_SetJobSelection(b_, 1);
  TBUITestAdvanceTicks(GetDblTime() + 1);
  Click(Centre(job_));
  EXPECT_EQ("A", Selection());
  EXPECT_EQ('A', Current());
}

TEST_F(FrameTool, WhileTheCurrentJobIsPrescannedItsFrameStaysWhereItIs) {
  // Busy with a prescan and no thread known: the frame is held.
  SJDB_SetJobSelection(b_, 1);
  gPreviewWindow->busy = 2;
  const LONGRECT before = FrameUnits(job_);
  gPWCurrentCursor = kPWCursorMoveFrame;
  const Point from = Centre(job_);
  Drag(from, Point{SInt16(from.v + 30), SInt16(from.h + 30)});
  EXPECT_EQ(before.left, FrameUnits(job_).left);
  EXPECT_EQ(before.top, FrameUnits(job_).top);
  EXPECT_EQ("AB", Selection()) << "nothing is selected either";
  gPWCurrentCursor = kPWCursorNewFrame;
  const Rect a = WindowFrame(job_);
  Drag(Point{SInt16(a.bottom + 10), SInt16(a.left)}, Point{SInt16(a.bottom + 60), SInt16(a.left + 60)});
  EXPECT_EQ(before.bottom, FrameUnits(job_).bottom);
  EXPECT_EQ(before.right, FrameUnits(job_).right);
  // An overview running does not hold the frame.
  gPreviewWindow->busy = 1;
  gPWCurrentCursor = kPWCursorMoveFrame;
  Drag(from, Point{SInt16(from.v + 30), SInt16(from.h + 30)});
  EXPECT_GT(FrameUnits(job_).left, before.left);
  EXPECT_EQ("A", Selection());
}

TEST_F(FrameTool, DoubleClicksPrescanOnlyWhenMoreThanOneJobIsSelected) {
  // The preview is busy with an overview, so a double click that would
  // prescan beeps instead; one that does nothing stays silent.
  struct Case {
    const char* what;
    SInt16 cursor;
    bool onB;
    SInt16 apart;
    SInt16 viewMode;
    bool bSelected;
    UInt32 beeps;
  } cases[] = {
      {"in the current frame", kPWCursorMoveFrame, false, 0, 1, false, 1},
      {"in the current frame, 4 pixels apart", kPWCursorMoveFrame, false, 4, 1, false, 1},
      {"in the current frame, 5 pixels apart: two clicks", kPWCursorMoveFrame, false, 5, 1, false, 0},
      {"in the current frame with two selected", kPWCursorMoveFrame, false, 0, 1, true, 1},
      {"in the current frame with a prescan shown", kPWCursorMoveFrame, false, 0, 2, false, 0},
      {"on another frame with two selected", kPWCursorArrow, true, 0, 1, true, 1},
      {"on another frame with one selected", kPWCursorArrow, true, 0, 1, false, 0},
  };
  for (const Case& c : cases) {
    Reset();
    gPreviewWindow->busy = 1;
    gPreviewWindow->viewMode = c.viewMode;
    if (c.bSelected) SJDB_SetJobSelection(b_, 1);
    gPWCurrentCursor = c.cursor;
    // The arrow's first click would make the other job current; shift
    // keeps the cursor's meaning for the second.
    const Point at = Centre(c.onB ? b_ : job_);
    Click(at, c.onB ? shiftKey : 0);
    if (c.onB) {
      SJDB_JobSelect(1, job_);
      if (c.bSelected) SJDB_SetJobSelection(b_, 1);
    }
    Click(Point{at.v, SInt16(at.h + c.apart)});
    EXPECT_EQ(c.beeps, TBUITestCountEffects(kTBEffectBeep)) << c.what;
  }
}

TEST_F(FrameTool, OutsideEveryFrameADragRedrawsTheCurrentFrameAndShiftAddsAJob) {
  SJDB_SetJobSelection(b_, 1);
  gPWCurrentCursor = kPWCursorNewFrame;
  const Rect b = WindowFrame(b_);
  const Point from{SInt16(b.bottom + 20), b.left};
  Drag(from, Point{SInt16(from.v + 60), SInt16(from.h + 80)});
  const Rect a = WindowFrame(job_);
  EXPECT_NEAR(from.h, a.left, 1);
  EXPECT_NEAR(from.v, a.top, 1);
  EXPECT_EQ("A", Selection());
  EXPECT_EQ('A', Current());

  const SInt32 jobs = SJDBGetTotal();
  const Rect c = WindowFrame(c_);
  const Point more{c.top, SInt16(c.right + 30)};
  gPreviewWindow->viewMode = 2;
  Drag(more, Point{SInt16(more.v + 40), SInt16(more.h + 40)}, shiftKey);
  EXPECT_EQ(jobs, SJDBGetTotal()) << "not while a prescan is shown";
  gPreviewWindow->viewMode = 1;
  const LONGRECT aFrame = FrameUnits(job_);
  Drag(more, Point{SInt16(more.v + 40), SInt16(more.h + 40)}, shiftKey);
  EXPECT_EQ(jobs + 1, SJDBGetTotal());
  const SJDBJobID added = SJDBLast();
  EXPECT_NEAR(more.h, WindowFrame(added).left, 1);
  // The new job is the current one, alone selected; the job the drag
  // started from keeps its frame.
  EXPECT_EQ(SJDBGetCur(), added);
  EXPECT_TRUE(SJDB_IsJobSelected(added));
  EXPECT_EQ("", Selection());
  EXPECT_TRUE(FrameIs(job_, aFrame));
  Update();
  Picture("frame_tool_new_frames");
}

// A frame drawn with Shift is a new job named as the scan-job window's Add
// names one (numbered on from 1), and its output follows the drawn frame
// at the scaling of the job it was drawn from, or keeps that job's output
// size where the job locks it. Read back from the job files written.
TEST_F(FrameTool, AFrameDrawnWithShiftIsNamedAsAddNamesAJobAndKeepsTheScaling) {
  struct Case {
    const char* what;
    SInt16 lock;  // of the job drawn from
    const char* file;
  };
  const Case cases[] = {{"scaling kept", 0, "Reflective Scan 1.rsj"}, {"size locked", 0x4, "Reflective Scan 2.rsj"}};
  const Rect c = WindowFrame(c_);
  Point from{c.top, SInt16(c.right + 30)};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    from.v = SInt16(from.v + 50);  // clear of the frame the case before drew
    Reset();
    gPWCurrentCursor = kPWCursorNewFrame;
    Handle h = nullptr;
    SJDBGetUISB(job_, nullptr, &h);
    auto* a = reinterpret_cast<UISB*>(*h);
    a->setS16(uisb::kFrameLock, k.lock);
    const LONGRECT aFrame = a->rect(uisb::kScanFrame);
    const double aWidth = aFrame.right - aFrame.left, aOutput = a->s32(uisb::kOutputWidth);
    Drag(from, Point{SInt16(from.v + 40), SInt16(from.h + 30)}, shiftKey);
    const std::string job = root_.ReadFile("Context/" + std::string(k.file));
    ASSERT_GE(job.size(), std::size_t(kSJSettingsOffset) + uisb::kOutputWidth + 4) << k.file;
    const auto stored = [&job](std::size_t at) { return be::GetS32(job.data() + std::size_t(kSJSettingsOffset) + at); };
    // The frame is stored left, top, right, bottom.
    const SInt32 left = stored(uisb::kScanFrame), right = stored(uisb::kScanFrame + 8);
    const SInt32 output = stored(uisb::kOutputWidth);
    ASSERT_LT(right - left, aWidth / 2) << "the drawn frame is narrower";
    if (k.lock & 0x4)
      EXPECT_EQ(output, aOutput);
    else
      EXPECT_NEAR(double(output) / (right - left), aOutput / aWidth, 0.01);
  }
}

// A frame moved with Ctrl (or Alt, where the desktop leaves Alt-drag to the
// program) leaves a copy as a new job, which becomes the current job; the
// frame it was copied from stays where it was.
void FrameTool::ExpectACopyDraggedWith(EventModifiers key) {
  gPWCurrentCursor = kPWCursorMoveFrame;
  const LONGRECT aFrame = FrameUnits(job_);
  const Point from = Centre(job_);
  Drag(from, Point{SInt16(from.v + 30), SInt16(from.h + 120)}, key);
  const SJDBJobID copy = SJDBLast();
  ASSERT_NE(copy, c_) << "no copy was made";
  EXPECT_EQ(SJDBGetCur(), copy);
  EXPECT_EQ("", Selection());
  EXPECT_TRUE(FrameIs(job_, aFrame));
  const LONGRECT copied = FrameUnits(copy);
  EXPECT_EQ(copied.right - copied.left, aFrame.right - aFrame.left);
  EXPECT_GT(copied.left, aFrame.left);
}
TEST_F(FrameTool, AFrameCopiedWithCtrlBecomesTheCurrentJob) { ExpectACopyDraggedWith(cmdKey); }
TEST_F(FrameTool, AFrameCopiedWithAltBecomesTheCurrentJob) { ExpectACopyDraggedWith(optionKey); }

// A new job drawn with Shift or copied with Option from a job leaves that
// job its thumbnail (it turned into the placeholder for good). One new job
// a test: the names of new jobs count on across the run.
struct NewJobWay {
  const char* name;
  SInt16 cursor;
  EventModifiers modifiers;
};

class NewJobFromAFrame : public FrameTool, public ::testing::WithParamInterface<NewJobWay> {};

TEST_P(NewJobFromAFrame, LeavesItsJobTheThumbnail) {
  const std::string picture = "the job's own picture";
  Handle h = nullptr;
  ASSERT_TRUE(SJDBGetUISB(job_, nullptr, &h));
  Handle thumbnail = NewHandle(Size(picture.size()));
  ASSERT_NE(nullptr, thumbnail);
  std::memcpy(*thumbnail, picture.data(), picture.size());
  UISB* settings = reinterpret_cast<UISB*>(*h);
  if (Handle old = settings->blockHandle(kBlockThumbnail)) DisposeHandle(old);
  settings->setBlock(kBlockThumbnail, thumbnail, SInt32(picture.size()));
  const SInt32 jobs = SJDBGetTotal();
  gPWCurrentCursor = GetParam().cursor;
  const Rect a = WindowFrame(job_);
  const Point from = GetParam().modifiers == shiftKey ? Point{SInt16(a.bottom + 20), a.left} : Centre(job_);
  Drag(from, Point{SInt16(from.v + 30), SInt16(from.h + 60)}, GetParam().modifiers);
  ASSERT_EQ(jobs + 1, SJDBGetTotal());
  ASSERT_TRUE(SJDBGetUISB(job_, nullptr, &h));
  const Handle kept = reinterpret_cast<UISB*>(*h)->blockHandle(kBlockThumbnail);
  ASSERT_NE(nullptr, kept);
  EXPECT_EQ(picture, std::string(*kept, std::size_t(GetHandleSize(kept))));
}

INSTANTIATE_TEST_SUITE_P(Ways, NewJobFromAFrame,
                         ::testing::Values(NewJobWay{"DrawnWithShift", kPWCursorNewFrame, shiftKey},
                                           NewJobWay{"CopiedWithOption", kPWCursorMoveFrame, optionKey}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameTool, AResizeSelectsTheCurrentJobAlone) {
  SJDB_SetJobSelection(b_, 1);
  const Rect a = WindowFrame(job_);
  gPWCurrentCursor = kPWCursorBottomEdge;
  Drag(Point{a.bottom, SInt16((a.left + a.right) / 2)}, Point{SInt16(a.bottom + 30), SInt16((a.left + a.right) / 2)});
  EXPECT_NEAR(a.bottom + 30, WindowFrame(job_).bottom, 1);
  EXPECT_EQ("A", Selection());
  // Still allowed with a prescan shown.
  gPreviewWindow->viewMode = 2;
  const Rect now = WindowFrame(job_);
  Drag(Point{now.bottom, SInt16((now.left + now.right) / 2)},
       Point{SInt16(now.bottom - 20), SInt16((now.left + now.right) / 2)});
  EXPECT_NEAR(now.bottom - 20, WindowFrame(job_).bottom, 1);
}

}  // namespace
